/// The title screen and its menu.

#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "ui/text/xFontAsset.h"

namespace sample {

using namespace authoring;

namespace {

constexpr const char* titleTexture = "ui_title";
constexpr ScreenRect titleArea = {30, 24, 580, 145};

// Returns the page's name for the caller to link to; `parent` is the page that B leads back to.
Name addNewGameQuestion(Scene& scene, const Name& parent) {
    Page page(scene, menuName::newGameQuestion);
    page.panel(widePanel, "New game", chooseOrBack);
    page.text("Give the game a place on a memory card, and it will save itself as you play.",
              {100, 200, 440, 70})
        .centered();
    // closeOn adds its links first, so the question is put away before the dispatcher is asked to
    // change the state.
    page.closeOn(page.choice(menuName::newGameWithSave, "Choose a place", listRow(290, 0, 420))
                     .centered(),
                 press::A)
        .on(press::A, menuName::dispatcher, Event::SetSaveStateSelectMemCard);
    page.closeOn(
            page.choice(menuName::newGameWithoutSave, "Play without saving", listRow(290, 1, 420))
                .centered(),
            press::A)
        .on(press::A, menuName::dispatcher, Event::SetGameStateFirstZoru);
    page.linkChoices();
    page.turnOn(page.keys(), press::B, parent);

    // The save screen takes the veil away when it comes back here, so the page has its own.
    page.picture(pictures::veil, {}).atDepth(depth::veil);
    // Only one of the two veils should darken the picture at a time, so the shared one goes while
    // this page is open and comes back as it closes.
    page.group.on(openPage, menuName::frontEndVeil, Event::Invisible)
        .on(closePage, menuName::frontEndVeil, Event::Visible);
    return page.group;
}

void addMainMenu(Scene& scene, Page& page, const Name& pressStart) {
    page.picture(titleTexture, titleArea);
    page.panel({352, 236, 260, 204});
    // Counts up with each choice made, so the calls below set the order on screen: y 260, 300, 340
    // and 380. The last ends at 416, inside the panel, which ends at 440.
    int row = 0;
    const auto choice = [&](const char* name, const char* words) -> UIText& {
        return page.choice(name, words, {376, 260.0f + 40 * row++, 212, 36}).centered();
    };
    // Made ahead of the choices because the Credits choice needs it as a target. Its end brings
    // this menu back.
    Dispatcher& credits =
        creditsRoll(scene, menuName::credits).on(Event::CreditsEnded, page, openPage);

    page.turnOn(choice(menuName::startNewGame, "New game"), press::A,
                addNewGameQuestion(scene, page));
    // The menu closes and the shared veil comes up before the load state is asked for, so the veil
    // is already there behind the card pages.
    page.closeOn(choice(menuName::startLoad, "Load game"), press::A)
        .on(press::A, menuName::frontEndVeil, Event::Visible)
        .on(press::A, menuName::dispatcher, Event::SetLoadStateSelectMemCard);
    page.turnOn(choice(menuName::startOptions, "Options"), press::A,
                addOptions(scene, page, menuName::frontEndOptions))
        .on(press::A, menuName::frontEndVeil, Event::Visible);
    // Leaves the shared veil alone, as the credits page brings its own two.
    page.closeOn(choice(menuName::startCredits, "Credits"), press::A)
        .on(press::A, credits, Event::Run);
    page.linkChoices();
    page.turnOn(page.keys(), press::B, pressStart);
    // Undoes the veil that closing the new game question or choosing Options has shown. On B in
    // the question, the close link shows the veil first and this one then hides it, so turnOn must
    // keep closing before it opens.
    page.group.on(openPage, menuName::frontEndVeil, Event::Invisible);
}

void addPressStart(Page& page, const Name& mainMenu) {
    page.picture(titleTexture, titleArea);
    page.panel({200, 376, 240, 70});
    UIText& prompt = page.text("Press Start", {200, 397, 240, 32}, 24, menuName::pressStart)
                         .font(fontId::heading, 26)
                         .centered()
                         .listensUnselected();
    page.turnOn(prompt, press::start, mainMenu);
    page.turnOn(prompt, press::A, mainMenu);
}

}  // namespace

void addFrontEnd(Scene& scene) {
    scene.bareTexture(titleTexture, titleLettering());
    // Belongs to no page's group, so it stays up when a page closes and changes only by the links
    // that name it.
    scene.place<UIPicture>(menuName::frontEndVeil, ScreenRect{})
        .texture(pictures::veil)
        .atDepth(depth::veil)
        .hidden();

    // Both pages must exist before either is filled, since each links to the other.
    Page pressStart(scene, "MNU3 PRESS START GROUP");
    Page mainMenu(scene, menuName::startGroup);
    addPressStart(pressStart, mainMenu);
    addMainMenu(scene, mainMenu, pressStart);

    // The title state also follows the demo and the load screen. It leads back to whichever of the
    // two pages was open last.
    auto& toPressStart =
        scene.dispatcher("MNU3 TO PRESS START").on(Event::TitleStateStart, pressStart, openPage);
    auto& toMainMenu = scene.dispatcher("MNU3 TO MAIN MENU")
                           .on(Event::TitleStateStart, mainMenu, openPage)
                           .disabled();
    // Each page, on opening, enables its own dispatcher and disables the other, so one answers
    // TitleStateStart. At first that is Press Start; once the main menu has been opened, coming
    // back from the load screen leads to the menu.
    pressStart.group.on(openPage, toPressStart, Event::Enable)
        .on(openPage, toMainMenu, Event::Disable);
    mainMenu.group.on(openPage, toPressStart, Event::Disable)
        .on(openPage, toMainMenu, Event::Enable);
}

}  // namespace sample
