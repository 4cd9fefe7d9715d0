/// The world-select page. Links move the two highlights; the game looks at which are showing, and
/// shows the tasks' states and descriptions to match.

#include <algorithm>
#include <vector>

#include "sample/menus/Page.h"
#include "sample/menus/menus.h"
#include "sample/menus/pictures.h"
#include "ui/hud/zHudNames.h"

namespace sample {

using namespace authoring;

namespace {

constexpr int worldCount = std::size(worlds);

// The list of worlds runs down the left; the picture, the task slots, the sock count and the
// description stand to its right.
constexpr ScreenRect firstRow = {70, 178, 240, 23};
constexpr float rowPitch = 24.0f;
constexpr ScreenRect pictureArea = {322, 184, 120, 90};
constexpr ScreenRect firstSlot = {452, 184, 60, 60};
constexpr float slotPitch = 64.0f;
constexpr ScreenRect sockArea = {456, 252, 28, 28};
constexpr ScreenRect sockCountArea = {488, 255, 70, 26};
constexpr ScreenRect descriptionArea = {322, 290, 252, 108};

std::string levelHighlight(int index) {
    return menuName::levelHighlightStem +
           twoDigits(numberOf(worlds[(index + worldCount) % worldCount]));
}

std::string taskHighlight(std::string_view family, int slot) {
    return std::string(family) + twoDigits(slot + 1);
}

/// A family of task highlights has a slot for each task of the world that has most.
int slotsOf(std::string_view family) {
    int slots = 0;
    for (const World& world : worlds) {
        slots = world.taskHighlight == family ? std::max(slots, world.taskCount()) : slots;
    }
    return slots;
}

std::vector<std::string_view> highlightFamilies() {
    std::vector<std::string_view> families;
    for (const World& world : worlds) {
        if (std::ranges::find(families, world.taskHighlight) == families.end()) {
            families.push_back(world.taskHighlight);
        }
    }
    return families;
}

/// Moves the highlight on to the task slot `slot` of the family. A world with fewer tasks than
/// its family has slots turns it off.
std::string taskStep(std::string_view family, int slot) {
    return "TASK STEP " + taskHighlight(family, slot);
}

ScreenRect slotArea(int slot) {
    return {firstSlot.x + slotPitch * static_cast<float>(slot), firstSlot.y, firstSlot.width,
            firstSlot.height};
}

template <class Listener>
void handOver(Listener& from, Event trigger, const Name& current, const Name& next) {
    from.on(trigger, menuName::taxiConfirmGroup, closePage)
        .on(trigger, current, closePage)
        .on(trigger, next, Event::UIFocusOnSelect)
        .on(trigger, menuName::moveSound, Event::Play);
}

/// Coming to a world lights its first task, in the highlights of its family, and lets the
/// highlight step to a second task only where it has one.
void lightFirstTask(UIPicture& levelHighlight, const World& world) {
    for (const std::string_view family : highlightFamilies()) {
        for (int slot = 0; slot < slotsOf(family); ++slot) {
            levelHighlight.on(Event::UIFocusOn, taskHighlight(family, slot), closePage);
        }
    }
    levelHighlight.on(Event::UIFocusOn, taskHighlight(world.taskHighlight, 0),
                      Event::UIFocusOnSelect);
    const int slots = slotsOf(world.taskHighlight);
    for (int slot = 0; slot < slots && slots > 1; ++slot) {
        levelHighlight.on(Event::UIFocusOn, taskStep(world.taskHighlight, slot),
                          world.taskCount() > 1 ? Event::Enable : Event::Disable);
    }
}

/// `parts` are the objects that the game shows, and that only go with the page.
void addWorld(Scene& scene, Page& page, Page& parts, int index) {
    const World& world = worlds[index];
    const ScreenRect row = {firstRow.x, firstRow.y + rowPitch * static_cast<float>(index),
                            firstRow.width, firstRow.height};
    UIText& label = page.text(nameOf(world), row, 17).margins(3, 10).dimmedUnlessSelected();
    UIPicture& picture = parts.picture(thumbnailOf(world), pictureArea);
    UIPicture& highlight = parts.picture(highlightTexture(scene, row), row, levelHighlight(index))
                               .on(Event::UIFocusOn, picture, Event::Visible)
                               .on(Event::UIFocusOn, label, Event::UISelect)
                               .on(Event::UIFocusOff, picture, Event::Invisible)
                               .on(Event::UIFocusOff, label, Event::UIUnselect);
    lightFirstTask(highlight, world);
    handOver(highlight, Event::PadPressUp, highlight.name(), levelHighlight(index - 1));
    handOver(highlight, Event::PadPressDown, highlight.name(), levelHighlight(index + 1));

    for (int task = 0; task < world.taskCount(); ++task) {
        const WorldTask& about = world.tasks[task];
        parts.text(
            "{c=FFFFD34E}" + std::string(about.title) + "{~:c}\n" + std::string(about.hint),
            descriptionArea, 18,
            menuName::taskDescriptionStem + twoDigits(numberOf(world)) + twoDigits(task + 1));
    }
}

void addTaskSlot(Page& parts, int slot) {
    const std::string number = twoDigits(slot + 1);
    parts.picture(pictures::taskLocked, slotArea(slot), menuName::taskLockedStem + number);
    parts.picture(pictures::taskOpen, slotArea(slot), menuName::taskOpenStem + number);
    parts.picture(pictures::taskDone, slotArea(slot), menuName::taskDoneStem + number);
}

/// The highlights of one family's slots. With two, Left and Right step between them.
void addTaskHighlights(Scene& scene, Page& parts, std::string_view family) {
    const int slots = slotsOf(family);
    for (int slot = 0; slot < slots; ++slot) {
        UIPicture& glow =
            parts.picture(pictures::taskGlow, slotArea(slot), taskHighlight(family, slot))
                .atDepth(depth::highlight);
        if (slots < 2) {
            continue;
        }
        const int other = (slot + 1) % slots;
        Dispatcher& step = scene.dispatcher(taskStep(family, other));
        handOver(step, Event::Run, glow.name(), taskHighlight(family, other));
        glow.on(Event::PadPressLeft, step, Event::Run).on(Event::PadPressRight, step, Event::Run);
    }
}

/// The task's highlight goes on listening: the game takes its next A for a yes.
void addConfirmation(Scene& scene) {
    Page page(scene, menuName::taxiConfirmGroup);
    UIText& question = page.text("Take the taxi there now?\n\n{i:button_A} Yes     {i:button_B} No",
                                 {268, 302, 302, 96}, 20, menuName::taxiConfirm)
                           .backdrop(colors::deepMoss)
                           .margins(17, 8)
                           .centered()
                           .atDepth(-1)
                           .listensUnselected();
    page.closeOn(question, press::B);
    page.group.on(openPage, menuName::acceptSound, Event::Play)
        .on(openPage, menuName::worldSelectKeys, Event::UIFocusOff)
        .on(closePage, menuName::worldSelectKeys, Event::UIFocusOn);
}

}  // namespace

Name addWorldSelect(Scene& scene, const Name& parent) {
    Page page(scene, "PAUSE WORLDS PAGE");
    page.panel(widePanel, "World select");
    page.text("{i:button_PAD} Look     {i:button_B} Back", {90, 408, 240, 24}, 18);
    page.picture(pictures::sock, sockArea, hudName::levelSockPicture);
    page.text({}, sockCountArea, 20, hudName::levelSockCount);
    page.turnOn(page.keys(menuName::worldSelectKeys), press::B, parent);

    Page parts(scene, "PAUSE WORLDS PARTS");
    for (int index = 0; index < worldCount; ++index) {
        addWorld(scene, page, parts, index);
    }
    for (int slot = 0; slot < World::mostTasks; ++slot) {
        addTaskSlot(parts, slot);
    }
    for (const std::string_view family : highlightFamilies()) {
        addTaskHighlights(scene, parts, family);
    }
    parts.text("You have not found this task yet.", descriptionArea, 18, menuName::taskUnknown);
    parts.text("{i:button_A} Take the taxi", {330, 408, 220, 24}, 18, menuName::takeTaxi)
        .rightAligned();
    addConfirmation(scene);
    parts.group.add(menuName::taxiConfirmGroup);

    // Selecting the manager makes the game light up the world that the player is in.
    return page.group.on(openPage, menuName::worldSelectKeys, Event::UISelect)
        .on(closePage, parts, Event::UIFocusOff)
        .on(Event::UIFocusOff, parts, Event::UIFocusOff);
}

}  // namespace sample
