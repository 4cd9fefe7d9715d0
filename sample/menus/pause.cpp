/// The pause menu. The save screen knows some of its objects by name, and comes back to them.

#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"

namespace sample {

using namespace authoring;

namespace {

constexpr ScreenRect narrowPanel = {160, 122, 320, 330};
constexpr float firstRow = 188;

Name addQuitQuestion(Scene& scene, const Name& parent) {
    Page page(scene, "PAUSE QUIT PAGE");
    page.panel(widePanel, "Quit the game?", chooseOrBack);
    page.text("What you have done since the game was last saved will be lost.", {110, 200, 420, 70})
        .centered();
    page.turnOn(page.choice("PAUSE QUIT NO UIF", "Keep playing", listRow(290, 0)).centered(),
                press::A, parent);
    page.choice("PAUSE QUIT YES UIF", "Quit", listRow(290, 1))
        .centered()
        .on(press::A, menuDispatcher, Event::SetGameStateExit);
    page.linkChoices();
    page.turnOn(page.keys(), press::B, parent);
    return page.group;
}

}  // namespace

void addPauseMenu(Scene& scene) {
    Page background(scene, "PAUSE OPTIONS BKG GROUP");
    background.picture(pictures::veil, {}).atDepth(depth::veil);

    Page page(scene, "PAUSE OPTIONS GROUP");
    page.panel(narrowPanel, "Paused", chooseOrBack);
    int row = 0;
    const auto choice = [&](const std::string& name, const char* words) -> UIText& {
        return page.choice("PAUSE OPTION " + name + " UIF", words, listRow(firstRow, row++))
            .centered();
    };
    const Name worldSelect = addWorldSelect(scene, page);
    const Name options = addOptions(scene, page);
    const Name quit = addQuitQuestion(scene, page);

    choice("RESUME", "Resume").on(press::A, menuDispatcher, Event::SetGameStatePlay);
    page.turnOn(choice("WORLDS", "World select"), press::A, worldSelect);
    page.turnOn(choice("OPTIONS", "Options"), press::A, options);
    // This state tells the save screen that it was not opened from the front-end.
    page.closeOn(choice("SAVE", "Save"), press::A)
        .on(press::A, menuDispatcher, Event::SetSaveStateSelectSlot);
    page.turnOn(choice("QUIT", "Quit"), press::A, quit);
    page.linkChoices();
    page.keys("PAUSE OPTION MGR UIF")
        .on(press::B, menuDispatcher, Event::SetGameStatePlay)
        .on(press::start, menuDispatcher, Event::SetGameStatePlay);

    // However the pause ends, all its pages go. They are not unselected, which would stop the
    // music.
    Dispatcher& closer = scene.dispatcher("PAUSE CLOSER").disabled();
    for (const Name& open :
         {background.group.name(), page.group.name(), worldSelect, options, quit}) {
        closer.on(Event::GameStatePlay, open, Event::UIFocusOff);
    }
    closer.on(Event::GameStatePlay, closer, Event::Disable);

    scene.dispatcher("PAUSE OPENER")
        .on(Event::PauseStatePause, background, openPage)
        .on(Event::PauseStatePause, page, openPage)
        .on(Event::PauseStatePause, acceptSound, Event::Play)
        .on(Event::PauseStatePause, closer, Event::Enable);
}

}  // namespace sample
