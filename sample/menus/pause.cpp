/// The pause menu. The save screen knows some of its objects by name, and comes back to them.

#include "sample/art/colors.h"
#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "ui/text/xFontAsset.h"

namespace sample {

using namespace authoring;

namespace {

// Room for five choices, a tip and the keys, each apart from the next.
constexpr ScreenRect narrowPanel = {160, 110, 320, 350};
constexpr float firstRow = 174;

Name addQuitQuestion(Scene& scene, const Name& parent) {
    Page page(scene, "PAUSE QUIT PAGE");
    page.panel(widePanel, "Quit the game?", chooseOrBack);
    page.text("What you have done since the game was last saved will be lost.", {110, 200, 420, 70})
        .centered();
    page.turnOn(page.choice(menuName::quitNo, "Keep playing", listRow(290, 0)).centered(), press::A,
                parent);
    page.choice(menuName::quitYes, "Quit", listRow(290, 1))
        .centered()
        .on(press::A, menuName::dispatcher, Event::SetGameStateExit);
    page.linkChoices();
    page.turnOn(page.keys(), press::B, parent);
    return page.group;
}

/// While the game stands still only pause timers run. This one turns over a tip every few seconds
/// while the first page of the pause is open, from a group that hands out its members in turn.
void addTips(Scene& scene, Group& page, Dispatcher& closer) {
    constexpr ScreenRect tipArea = {170, 380, 300, 20};
    constexpr float tipSeconds = 6.0f;
    constexpr const char* tips[] = {
        "Hold {i:button_A} to jump higher.",
        "Crates and jars hide shiny objects.",
        "Spatulas open the ways onward.",
        "A fall takes you back to your flag.",
    };
    Group& shown = scene.group("PAUSE TIPS");
    Group& next = scene.group("PAUSE TIP TURNS").oneInTurn();
    for (int number = 1; const char* words : tips) {
        const std::string name = "PAUSE TIP " + std::to_string(number++) + " UIF";
        UIText& tip = scene.place<UIText>(name, tipArea)
                          .says(words)
                          .font(fontId::body, 16)
                          .color(colors::oldBone)
                          .centered()
                          .hidden();
        shown.add(tip);
        next.add(tip);
    }
    const Name turner = scene.timer(Timer::pauseTimerName(0))
                            .seconds(tipSeconds)
                            .on(Event::Expired, shown, Event::Invisible)
                            .on(Event::Expired, next, Event::Visible)
                            .repeating();
    page.on(openPage, next, Event::Visible)
        .on(openPage, turner, Event::Reset)
        .on(openPage, turner, Event::Run)
        .on(closePage, shown, Event::Invisible)
        .on(closePage, turner, Event::Stop);
    closer.on(Event::GameStatePlay, shown, Event::Invisible)
        .on(Event::GameStatePlay, turner, Event::Stop);
}

}  // namespace

void addPauseMenu(Scene& scene) {
    Page background(scene, menuName::pauseBackdrop);
    background.picture(pictures::veil, {}).atDepth(depth::veil);

    Page page(scene, menuName::pausePage);
    page.panel(narrowPanel, "Paused", chooseOrBack);
    int row = 0;
    const auto choice = [&](const char* name, const char* words) -> UIText& {
        return page.choice(name, words, listRow(firstRow, row++)).centered();
    };
    const Name worldSelect = addWorldSelect(scene, page);
    const Name options = addOptions(scene, page, menuName::pauseOptionControls);
    const Name quit = addQuitQuestion(scene, page);

    choice(menuName::pauseResume, "Resume")
        .on(press::A, menuName::dispatcher, Event::SetGameStatePlay);
    page.turnOn(choice(menuName::pauseWorlds, "World select"), press::A, worldSelect);
    page.turnOn(choice(menuName::pauseOptions, "Options"), press::A, options);
    // This state tells the save screen that it was not opened from the front-end.
    page.closeOn(choice(menuName::pauseSave, "Save"), press::A)
        .on(press::A, menuName::dispatcher, Event::SetSaveStateSelectSlot);
    page.turnOn(choice(menuName::pauseQuit, "Quit"), press::A, quit);
    page.linkChoices();
    page.keys(menuName::pauseKeys)
        .on(press::B, menuName::dispatcher, Event::SetGameStatePlay)
        .on(press::start, menuName::dispatcher, Event::SetGameStatePlay);

    // However the pause ends, all its pages go. They are not unselected, which would stop the
    // music.
    Dispatcher& closer = scene.dispatcher("PAUSE CLOSER").disabled();
    for (const Name& open :
         {background.group.name(), page.group.name(), worldSelect, options, quit}) {
        closer.on(Event::GameStatePlay, open, Event::UIFocusOff);
    }
    addTips(scene, page.group, closer);
    closer.on(Event::GameStatePlay, closer, Event::Disable);

    scene.dispatcher("PAUSE OPENER")
        .on(Event::PauseStatePause, background, openPage)
        .on(Event::PauseStatePause, page, openPage)
        .on(Event::PauseStatePause, menuName::acceptSound, Event::Play)
        .on(Event::PauseStatePause, closer, Event::Enable);
}

}  // namespace sample
