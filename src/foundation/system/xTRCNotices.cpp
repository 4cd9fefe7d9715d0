/// The engine's notices, which need the game's fonts and modes.

#include "foundation/math/basic_rect.h"
#include "foundation/system/xTRC.h"
#include "sound/xSnd.h"
#include "ui/text/xTextBox.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

s32 bad_card_needed = 0;
s32 bad_card_available = 0;

namespace {

/// In place of a number that the card check could not give.
constexpr s32 unknown = -1;

constexpr u32 noticeFont = 1;
constexpr iColor_tag noticeColor = {255, 230, 0, 255};
constexpr iColor_tag shadeColor = {0, 0, 0, 150};
constexpr basic_rect<float> wholeScreen = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr basic_rect<float> noticeArea = basic_rect(wholeScreen).contract(0.1f);

/// Nothing posts one: a missing controller is not announced.
const char* message_text = nullptr;

xtextbox makeNoticeBox() {
    const xfont font =
        xfont::create(noticeFont, NSCREENX(19.0f), NSCREENY(22.0f), 0.0f, noticeColor, wholeScreen);
    return xtextbox::create(font, wholeScreen, TextFlag::Centered, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

void xTRCReset() {
    message_text = nullptr;
    globals.padNoticeLatch = false;
    // Only a stalled game is set going again. In any other mode the sound and the mode stay as
    // they are, and just the message and the latch are cleared.
    if (zGameModeGet() == eGameMode::Stall) {
        zGameModeSwitch(eGameMode::Game);
        xSndResume();
    }
}

void xTRCRender() {
    if (message_text) {
        RenderText(message_text, true);
    }
}

const char* xTRCCardSpaceMessage(s32 needed, s32 available, s32 filesNeeded) {
    constexpr const char* noSave = "{i:text_mem_card_no_space_no_save}";
    // Needing 5 with 3 available gives the overwrite text when `filesNeeded` is 0, and the no-save
    // text otherwise. Needing 3 with 5 available means that space is not the obstacle: -1 files
    // then gives the no-save text, and any other count the general one.
    if (needed > available) {
        return filesNeeded == 0 ? "{i:text_mem_card_no_space_overwrite}" : noSave;
    }
    return filesNeeded == unknown ? noSave : "{i:text_mem_card_no_space}";
}

void render_mem_card_no_space(s32 needed, s32 available, s32 filesNeeded, bool full) {
    // A negative amount of free space is shown as 0, so needing 4 with -2 available displays 0. If
    // either other number is -1, the value is left as it came.
    if (available < 0 && needed != unknown && filesNeeded != unknown) {
        available = 0;
    }
    // Stored before drawing, because the card texts show these two numbers.
    bad_card_needed = needed;
    bad_card_available = available;
    RenderText(xTRCCardSpaceMessage(needed, available, filesNeeded), full);
}

void RenderText(const char* text, bool full) {
    // Built at the first call rather than at program start, then reused, so text and bounds must
    // be set anew each time.
    static xtextbox box = makeNoticeBox();
    box.set_text(full ? text : "");
    box.bounds = noticeArea;
    // The full area is restored first, as the last call shrank it. The measured height then
    // centres the box: 0.2 puts its top at 0.4.
    box.bounds.h = box.yextent(true);
    box.bounds.y = 0.5f - 0.5f * box.bounds.h;
    box.render(true);
    if (!full) {
        render_fill_rect(box.bounds, shadeColor);
    }
}
