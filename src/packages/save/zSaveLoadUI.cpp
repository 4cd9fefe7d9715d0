/// The frames and the prompts of the load and save screens.

#include "effects/particles/xParMgr.h"
#include "foundation/input/xPad.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xDebug.h"
#include "foundation/system/xTRC.h"
#include "packages/save/zSaveLoadScreen.h"
#include "render/camera/zCamera.h"
#include "sound/xSnd.h"
#include "ui/hud/zHud.h"
#include "ui/menus/zUI.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/scene/zScene.h"

namespace saveload {
namespace {

// Runs the game's frames while the load and save screens wait, so that a caller can ask a question
// and get the answer as a return value. ask shows a prompt and repeats zSaveLoad_Tick until the
// shared state.promptSel is no longer Waiting; for some prompts zSaveLoad_poll can also end the
// wait when the card goes. zSaveLoadSGInit and zSaveLoadSGDone go in pairs around longer work on
// the card.
constexpr float secondsBetweenPolls = 1.0f;
constexpr float longestStep = 0.1f;
constexpr int framesOfNotice = 5;

// The pages of choices that a prompt hides while it is up.
enum class Covers { Nothing, Slots, SlotsAndCards };

struct PromptRow {
    ScreenObject object;
    Covers covers = Covers::Nothing;
    Answer withoutCard = Answer::Waiting;  ///< `Waiting` when the card is not polled.
    Event shownBy = Event::UIFocusOnSelect;
};

/// In the order of `Prompt`.
constexpr PromptRow prompts[] = {
    {noCardPrompt, Covers::SlotsAndCards},
    {{formatQuestion, formatQuestion}, Covers::SlotsAndCards, Answer::Confirm, Event::UIFocusOn},
    {noSpacePrompt, Covers::SlotsAndCards, Answer::Confirm},
    {noGamesPrompt, Covers::SlotsAndCards, Answer::Confirm},
    {noGamesPrompt, Covers::Slots},
    {overwritePrompt, Covers::Slots, Answer::CardGone},
    {overwriteDamagedPrompt, Covers::Slots, Answer::CardGone},
    {errorPrompt},
    {damagedSaveGamePrompt},
    {wrongDevicePrompt},
    {cardDamagedPrompt},
    {saveDamagedPrompt},
    {cardYankedPrompt},
    {formatErrorPrompt},
    {formatCardYankedPrompt},
};
// Rows are found by the enum's value, so a new prompt needs a row at the same place. This catches
// a missing row, but not two in the wrong order.
static_assert(std::size(prompts) == static_cast<int>(Prompt::FormatCardYanked) + 1);

s64 zoru_last = 0;
// Seconds until the card may be looked at again; a look is due once this is below zero.
float dontPoll = 0.0f;

/// Keeps the game loop's clock going too, so that it does not jump when the screen closes.
float stepClock() {
    const s64 now = iZoruGet();
    const float seconds = iZoruDiffSec(std::exchange(zoru_last, now), now);
    gFrameClock.restart(now);
    // A negative or overlong step is replaced, not clamped: 0.05 s is kept, while 0.25 s becomes
    // nominalFrameStep. This keeps a long halt from moving the scene in one jump.
    return seconds < 0.0f || seconds > longestStep ? nominalFrameStep : seconds;
}

/// The camera goes on while either screen is up, though behind the pause menu the game is paused.
void present(float dt) {
    xCamera* camera = &globals.camera;
    zCameraUpdate(camera, dt);
    xCameraBegin(camera, true);
    // Comes before the scene is rendered, so that a newly selected row and its picture can appear
    // together.
    zUpdateThumbIcon();
    zSceneRender();
    xDebugUpdate();
    xDrawEnd();
    xCameraEnd(camera, dt, true);
    xCameraShowRaster(camera);
}

Screen screenOf(en_SAVEGAME_MODE mode) {
    return mode == en_SAVEGAME_MODE::Load ? Screen::Load : Screen::Save;
}

void cover(Screen screen, Covers covers) {
    if (covers != Covers::Nothing) {
        zSaveLoad_UIEvent(screen, slotGroup, Event::UIFocusOff);
    }
    if (covers == Covers::SlotsAndCards) {
        zSaveLoad_UIEvent(screen, cardGroup, Event::UIFocusOff);
    }
}

}  // namespace

void zSaveLoad_UIEvent(Screen screen, const ScreenObject& object, Event event) {
    // A prompt that one screen lacks has a null name there, and the event is dropped.
    if (const char* name = object.on(screen)) {
        zEntEvent(name, event);
    }
}

void zSaveLoad_Tick() {
    const float dt = stepClock();
    dontPoll -= dt;

    zUIUpdateMenuKeys();
    xPadUpdate(globals.padPort, dt);
    iTRCDisk::CheckDVDAndResetState();
    // Opens the drawing that present closes with xDrawEnd, so the two must stay in the same frame.
    xDrawBegin();
    xParMgrUpdate(dt);
    zSceneUpdate(dt);
    zGameUpdateListeners();
    xSndUpdate();
    if (zGameModeGet() == eGameMode::Save && zGameStateGet() != GameState::SaveSelectCard) {
        zhud::update(dt);
    }
    present(dt);
    ++gFrameCount;
    zObserverFrameEnd();
}

void zSaveLoad_poll(Answer answer) {
    if (dontPoll >= 0.0f) {
        return;
    }
    dontPoll = secondsBetweenPolls;
    // A wrong device counts as a missing card here.
    if (zSaveLoad_CardCheckSingle(state.currentCard) != Presence::Present) {
        state.promptSel = answer;
        state.currentGame = 0;
    }
}

Answer ask(Screen screen, Prompt prompt) {
    const PromptRow& row = prompts[static_cast<int>(prompt)];
    if (prompt == Prompt::NoCard) {
        // The rows of empty slots are disabled, and would not hear that they are to hide.
        zSaveLoad_UIEvent(screen, slotGroup, Event::Enable);
    }
    cover(screen, row.covers);
    zSaveLoad_UIEvent(screen, row.object, row.shownBy);

    // Cleared before the loop, or the answer to the last prompt would end this one at once.
    state.promptSel = Answer::Waiting;
    while (state.promptSel == Answer::Waiting) {
        zSaveLoad_Tick();
        if (row.withoutCard != Answer::Waiting) {
            // Polled after the frame, so a missing card replaces an answer given in that same
            // frame. For NoSpace it counts as Confirm: insistOn checks again, cannot select the
            // card and returns Unsettled.
            zSaveLoad_poll(row.withoutCard);
        }
    }

    // Only the prompt is hidden; the pages that cover turned off stay off.
    zSaveLoad_UIEvent(screen, row.object, Event::UIFocusOffUnselect);
    if (prompt == Prompt::NoCard && screen == Screen::Load) {
        zSaveLoad_UIEvent(screen, slotGroup, Event::Disable);
    }
    return state.promptSel;
}

st_XSAVEGAME_DATA* zSaveLoadSGInit(en_SAVEGAME_MODE mode) {
    zSaveLoad_UIEvent(screenOf(mode), dontRemoveNotice, Event::UIFocusOn);
    // These frames put the notice on the screen before the session opens, since no frame may run
    // while it is open.
    for (int frame = 0; frame < framesOfNotice; ++frame) {
        zSaveLoad_Tick();
    }
    return xSGInit(mode);
}

void zSaveLoadSGDone(st_XSAVEGAME_DATA* session) {
    // The mode is read before xSGDone, while the session is still open, and picks the same
    // screen's notice that zSaveLoadSGInit showed.
    zSaveLoad_UIEvent(screenOf(session->mode), dontRemoveNotice, Event::UIFocusOff);
    xSGDone(session);
}

}  // namespace saveload
