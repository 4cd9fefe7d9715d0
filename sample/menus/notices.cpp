/// What the game shows by name while it is being played.

#include "authoring/text/Text.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "sample/pieces/talk.h"

namespace sample {

using namespace authoring;

namespace {

// Signs are centred on x 320: one 130 wide runs from 255 to 385. The height is 22 for a line of
// text, plus 16 for the margins of 8 above and below, so one line gives 38 and two give 60.
// `lines` must agree with the line breaks in `words`, as nothing counts them.
UIText& addSign(Scene& scene, const std::string& name, std::string words, float width, float top,
                int lines = 1) {
    return scene.place<UIText>(name, ScreenRect{320 - width / 2, top, width, 16.0f + 22 * lines})
        .says(std::move(words))
        .color(colors::ivory)
        .backdrop(colors::ink.withAlpha(0.75f))
        .margins(8, 8)
        .centered()
        .hiddenInPause()
        .shownByFocus();
}

// The timer takes its name from the notice, so two notices need different names.
void hideAfter(Scene& scene, UIText& notice, float seconds) {
    Timer& timer = scene.timer(notice.name().text + " TIMER")
                       .seconds(seconds)
                       .on(Event::Expired, notice, Event::Invisible);
    // Becoming visible first resets the timer and then runs it, so a notice shown again before its
    // time is up gets its full time anew.
    notice.on(Event::Visible, timer, Event::Reset).on(Event::Visible, timer, Event::Run);
}

}  // namespace

void addNotices(Scene& scene) {
    constexpr float promptTop = 404;
    addSign(scene, menuName::talkPrompt, "{i:button_R} Talk", 130, promptTop);
    addSign(scene, menuName::busStopPrompt, "{i:button_R} Change places with a friend", 400,
            promptTop);
    addSign(scene, menuName::teleportBoxPrompt, "Open its twin to travel by box", 400, promptTop);
    addSign(scene, menuName::continuePrompt, goOnPrompt, 140, promptTop);

    constexpr float noticeTop = 132;
    hideAfter(scene, addSign(scene, menuName::saveCompleted, "Game saved", 190, noticeTop), 2.5f);
    // The text has one line break, hence the 2 for `lines`.
    hideAfter(scene,
              addSign(scene, menuName::autoSaveFailed,
                      "The game could not save itself in slot {var:MCAutoSaveCard}.\n"
                      "Save from the pause menu to try again.",
                      540, noticeTop, 2),
              6.0f);
    scene.place<UIPicture>(menuName::savingIcon, ScreenRect{552, 392, 60, 60})
        .texture(pictures::memoryCard)
        .hidden();
    addText(scene, "MNU4 AUTO SAVE TXT",
            "Saving the game.\nLeave the memory card in slot {var:MCAutoSaveCard}.");
}

}  // namespace sample
