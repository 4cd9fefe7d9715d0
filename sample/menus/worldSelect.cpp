/// The world-select page. Links move the two highlights; the game looks at which are showing, and
/// shows the tasks' states and descriptions to match.

#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"

namespace sample {

using namespace authoring;

namespace {

constexpr const char* manager = "PAUSE MGR UIF";
constexpr const char* confirmation = "TAXI CONFIRM GROUP";
constexpr ScreenRect descriptionArea = {276, 306, 290, 92};
constexpr int worldCount = std::size(worlds);

std::string levelHighlight(int index) {
    return "LEVEL ON UI " + twoDigits(numberOf(worlds[(index + worldCount) % worldCount]));
}

std::string taskHighlight(int index) {
    return "TASK GLOW UI " + twoDigits((index + World::taskCount) % World::taskCount + 1);
}

void handOver(UIPicture& highlight, Event button, const Name& next) {
    highlight.on(button, confirmation, closePage)
        .on(button, highlight, closePage)
        .on(button, next, Event::UIFocusOnSelect)
        .on(button, moveSound, Event::Play);
}

/// `parts` are the objects that the game shows, and that only go with the page.
void addWorld(Scene& scene, Page& page, Page& parts, int index) {
    const World& world = worlds[index];
    const ScreenRect row = {74, 188.0f + 44 * index, 186, 36};
    UIText& label = page.text(nameOf(world), row, 22).margins(7, 14).dimmedUnlessSelected();
    UIPicture& picture = parts.picture(thumbnailOf(world), {276, 186, 148, 111});
    UIPicture& highlight = parts.picture(highlightTexture(scene, row), row, levelHighlight(index))
                               .on(Event::UIFocusOn, picture, Event::Visible)
                               .on(Event::UIFocusOn, label, Event::UISelect)
                               .on(Event::UIFocusOff, picture, Event::Invisible)
                               .on(Event::UIFocusOff, label, Event::UIUnselect);
    handOver(highlight, Event::PadPressUp, levelHighlight(index - 1));
    handOver(highlight, Event::PadPressDown, levelHighlight(index + 1));

    int number = 0;
    for (const WorldTask& task : world.tasks) {
        parts.text("{c=FFFFD34E}" + std::string(task.title) + "{~:c}\n" + std::string(task.hint),
                   descriptionArea, 19,
                   "PAUSE TASK UIF " + twoDigits(numberOf(world)) + twoDigits(++number));
    }
}

void addTaskSlot(Page& parts, int index) {
    const ScreenRect area = {430.0f + 70 * index, 186, 72, 72};
    const std::string number = twoDigits(index + 1);
    parts.picture(pictures::taskLocked, area, "TASK NONE UI " + number);
    parts.picture(pictures::taskOpen, area, "TASK UI " + number);
    parts.picture(pictures::taskDone, area, "TASK GOLDEN UI " + number);
    UIPicture& glow =
        parts.picture(pictures::taskGlow, area, taskHighlight(index)).atDepth(depth::highlight);
    handOver(glow, Event::PadPressLeft, taskHighlight(index - 1));
    handOver(glow, Event::PadPressRight, taskHighlight(index + 1));
}

/// The task's highlight goes on listening: the game takes its next A for a yes.
void addConfirmation(Scene& scene) {
    Page page(scene, confirmation);
    UIText& question = page.text("Take the taxi there now?\n\n{i:button_A} Yes     {i:button_B} No",
                                 {268, 302, 302, 96}, 20, "TAXI CONFIRM UIF")
                           .backdrop(colors::deepMoss)
                           .margins(17, 8)
                           .centered()
                           .atDepth(-1)
                           .listensUnselected();
    page.closeOn(question, press::B);
    page.group.on(openPage, acceptSound, Event::Play)
        .on(openPage, manager, Event::UIFocusOff)
        .on(closePage, manager, Event::UIFocusOn);
}

}  // namespace

Name addWorldSelect(Scene& scene, const Name& parent) {
    Page page(scene, "PAUSE WORLDS PAGE");
    page.panel(widePanel, "World select");
    page.text("{i:button_PAD} Look     {i:button_B} Back", {90, 408, 240, 24}, 18);
    page.picture(pictures::sock, {456, 264, 32, 32}, "UI_LEVEL_GRUMSOCK");
    page.text({}, {492, 269, 70, 26}, 22, "UIF_LEVEL_GRUMSOCK");
    page.turnOn(page.keys(manager), press::B, parent);

    Page parts(scene, "PAUSE WORLDS PARTS");
    for (int index = 0; index < worldCount; ++index) {
        addWorld(scene, page, parts, index);
    }
    for (int index = 0; index < World::taskCount; ++index) {
        addTaskSlot(parts, index);
    }
    parts.text("You have not found this task yet.", descriptionArea, 19, "PAUSE TASK NONE UIF");
    parts.text("{i:button_A} Take the taxi", {330, 408, 220, 24}, 18, "PAUSE TAKE BUS UIF")
        .rightAligned();
    addConfirmation(scene);
    parts.group.add(confirmation);

    // Selecting the manager makes the game light up the world that the player is in.
    return page.group.on(openPage, manager, Event::UISelect)
        .on(closePage, parts, Event::UIFocusOff)
        .on(Event::UIFocusOff, parts, Event::UIFocusOff);
}

}  // namespace sample
