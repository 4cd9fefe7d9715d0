/*
 * Binds the objects of the world list anew in each scene, by the hashes of their names, and drives
 * them on each frame of the pause. The visible highlights decide what is selected:
 * `zUI_ScenePortalUpdate` looks for them, and `currentWorld` and `currentTask` follow. From the
 * selection come the status pictures, the description, the sock count and the taxi. `zUI_ParseINI`
 * has to run before `zUI_ScenePortalInit`, which builds object names and portals from the
 * listings. A task's progress lies in its scene counter, which saving and loading reach through
 * the bound tasks.
 */
#include "ui/menus/zUIWorldSelect.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <sstream>

#include "foundation/text/xIni.h"
#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "ui/hud/zHudNames.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIFont.h"
#include "world/events/zEvent.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"

namespace {

constexpr u32 worldCount = levelCount;
constexpr u32 slotCount = 8;

// Worlds are counted from 0 here but from 1 in the configuration and in object names, so world 4
// is "Menu05".
constexpr u32 firstBossWorld = 4;
constexpr u32 secondBossWorld = 8;
constexpr u32 lastBossWorld = 12;
constexpr u32 firstTownErrands = 13;  ///< From here on the tasks lie in the town's scenes.
constexpr u32 vellickWorld = 14;

struct Arrival {
    float yaw = -1e9f;  ///< Degrees. This one leaves the player facing as the scene has it.
    Character character = Character::Corvel;
};

using enum Character;

// clang-format off
constexpr Arrival arrivals[worldCount][slotCount] = {
    {{322}, {322}, {322}, {200}, {45}, {315}, {190}, {270}},
    {{180}, {55}, {210, Grumbo}, {180}, {180, Grumbo}, {50, Grumbo}, {345}, {105}},
    {{90}, {180, Tewla}, {338}, {180, Tewla}, {180, Tewla}, {180}, {180}, {270}},
    {{225}, {300}, {260}, {225, Grumbo}, {270}, {1, Grumbo}, {335, Grumbo}, {350}},
    {},
    {{90}, {90}, {90}, {345, Tewla}, {180}, {280}, {1, Tewla}, {305, Tewla}},
    {{90}, {225}, {30}, {210, Grumbo}, {180, Grumbo}, {45}, {45}, {}},
    {{270}, {270, Tewla}, {120}, {120}, {130}, {130}, {180}, {180}},
    {},
    {{1}, {90}, {180, Grumbo}, {138, Grumbo}, {160}, {160}, {200}, {200}},
    {{225}, {50}, {180}, {225}, {60}, {250}, {250}, {130, Tewla}},
    {{315}, {315}, {180, Tewla}, {70, Tewla}, {135}, {180}, {1}, {90}},
    {},
    {{180}, {180}, {180}, {180}, {180}, {180}, {180}, {180}},
    {{150}, {150}, {150}, {150}, {150}, {150}, {150}, {150}},
};
// clang-format on

/// Half of a scene code.
using CodeHalf = std::array<char, 2>;
// Stands in for a prefix that cannot be read, and is the scene prefix for the worlds from
// `firstTownErrands` on.
constexpr CodeHalf townPrefix = {'M', 'D'};
// Marks a slot without a destination: `makePortal` then leaves the portal without an asset.
constexpr CodeHalf noScene = {'0', '0'};

/// A world as the configuration has it.
struct WorldListing {
    CodeHalf prefix;
    std::array<CodeHalf, slotCount> scenes;
};

// Once bound, `portal` points at the `portalAsset` of the same task, so a task must stay where it
// is: a copy would still point into the old one.
struct Task {
    _zUI* glow = nullptr;
    zUIFont* description = nullptr;
    _xCounter* counter = nullptr;
    xPortalAsset portalAsset;
    _zPortal portal;  ///< Without an asset when the task cannot be travelled to.

    // Without a counter a task has no status at all, not even `Locked`, and so none of its slot's
    // pictures show.
    bool is(TaskStatus status) const { return counter && TaskStatus{counter->count} == status; }

    /// Found, and with somewhere for the taxi to go.
    bool isReachable() const { return portal.asset && counter && counter->count > 0; }
};

struct World {
    _zUI* levelUI = nullptr;
    std::array<Task, slotCount> tasks;
};

/// The pictures of a task's status, which all worlds share.
struct Slot {
    _zUI* locked = nullptr;
    _zUI* open = nullptr;
    _zUI* done = nullptr;
};

struct SockCounter {
    _zUI* picture = nullptr;
    zUIFont* label = nullptr;
    // Empty until the first update, which therefore always writes the label.
    std::optional<std::pair<u32, u32>> shown;  ///< The world and its count.
    char text[8] = {};
};

/// What is bound anew in each scene.
struct Screen {
    std::array<World, worldCount> worlds;
    std::array<Slot, slotCount> slots;
    SockCounter socks;
    zUIFont* takeBus = nullptr;
    zUIFont* taskNone = nullptr;
    zUIFont* confirmText = nullptr;
    xBase* confirmGroup = nullptr;
    zUIFont* description = nullptr;  ///< The one that is showing.
};

std::array<WorldListing, worldCount> listings;
Screen screen;
// These two lie outside `Screen`, so clearing that at a scene's start leaves the world selected if
// the new scene belongs to no listed world.
u32 currentWorld = 0;
u32 currentTask = 0;

// Saving and loading walk the tasks by these counts: twelve worlds of 8, two of 1 and one of 2
// make 100 values. A change here changes the layout of the save.
constexpr u32 taskCountOf(u32 world) {
    if (world == firstBossWorld || world == secondBossWorld) {
        return 1;
    }
    return world == lastBossWorld ? 2 : slotCount;
}

std::span<Task> tasksOf(u32 world) {
    return std::span(screen.worlds[world].tasks).first(taskCountOf(world));
}

/// The hash of a name that ends in the two-digit number of `index`, counted from 1.
u32 numbered(u32 stem, u32 index) {
    // Index 0 gives "01" and index 9 gives "10". Two digits suffice up to index 98.
    const char digits[] = {char('0' + (index + 1) / 10), char('0' + (index + 1) % 10), '\0'};
    return xStrHashCat(stem, digits);
}

u32 numbered(std::string_view stem, u32 index) {
    return numbered(xStrHash(stem), index);
}

// With the prefix "AB" and slot 2 this hashes "AB", then `middle`, then "03". The listing must
// have been read, as its prefix is part of the name.
u32 taskName(u32 world, std::string_view middle, u32 slot) {
    const CodeHalf& prefix = listings[world].prefix;
    return numbered(xStrHashCat(xStrHash({prefix.data(), prefix.size()}), middle), slot);
}

const char* glowStemOf(u32 world) {
    switch (taskCountOf(world)) {
        case 1:
            return taskGlowStem::ofOne;
        case 2:
            return taskGlowStem::ofTwo;
        default:
            return taskGlowStem::ofEight;
    }
}

// Takes the first two characters of the next word. A shorter word is used up and gives the
// fallback, and so does each read after the words have run out.
CodeHalf readHalf(std::istream& words, CodeHalf fallback) {
    std::string word;
    return words >> word && word.size() >= 2 ? CodeHalf{word[0], word[1]} : fallback;
}

void makePortal(Task& task, u32 world, u32 slot) {
    const CodeHalf number = listings[world].scenes[slot];
    if (number == noScene) {
        return;
    }
    // The errands lie in the town's scenes, but the names of their markers and counters still
    // begin with the world's own prefix, which `taskName` takes from the listing.
    const CodeHalf prefix = world >= firstTownErrands ? townPrefix : listings[world].prefix;
    xPortalAsset& asset = task.portalAsset;
    asset.assetCameraID = xStrHash(taskCameraName);
    asset.assetMarkerID = taskName(world, menuName::taskArrivalInfix, slot);
    asset.ang = arrivals[world][slot].yaw;
    // The code is stored back to front: prefix "MD" and number "03" become '3', '0', 'D', 'M'.
    std::ranges::copy(std::array{number[1], number[0], prefix[1], prefix[0]}, asset.sceneID);
    task.portal.asset = &asset;
}

void bindTask(zScene* scene, u32 world, u32 slot) {
    Task& task = screen.worlds[world].tasks[slot];
    makePortal(task, world, slot);
    task.glow = findUI(scene, numbered(glowStemOf(world), slot));
    // The name carries two numbers, the world's and then the slot's: world 0 and slot 2 end it in
    // "0103".
    task.description =
        findUIFont(scene, numbered(numbered(menuName::taskDescriptionStem, world), slot));
    task.counter =
        objectCast<_xCounter>(zSceneFindObject(taskName(world, menuName::taskCounterInfix, slot)));
    if (task.counter) {
        task.counter->counterFlags.set(CounterFlag::HoldAtTwo);
    }
}

// Takes the place of the manager's own handler, so it passes each event on to the font's handler
// first. On a select it then focuses the highlights of the current world and task, which is how
// the screen opens where `currentWorld` and `currentTask` point.
void pauseManagerEventCB(xBase* from, xBase* to, Event event, EventParams params,
                         EventWidget widget) {
    zUIFontEventCB(from, to, event, params, widget);
    if (event == Event::UISelect) {
        const World& world = screen.worlds[currentWorld];
        zEntEvent(world.levelUI, Event::UIFocusOnSelect);
        zEntEvent(world.tasks[currentTask].glow, Event::UIFocusOnSelect);
    }
}

bool isShowing(const _zUI* ui) {
    return ui && xEntIsVisible(ui);
}

// Takes null, since an object that the scene lacks is bound as null.
void show(_zUI* ui, bool visible) {
    if (ui) {
        ui->flags.set(EntFlag::Visible, visible);
    }
}

void updateSocks(SockCounter& socks, u32 world) {
    // Keeps the text within its eight bytes: 120 found of 150 is written as "99/99", six bytes
    // with the terminator.
    constexpr u32 mostShown = 99;
    const u32 found = globals.player.socks[world];
    const u32 total = globals.player.socksAvailable[world];
    // The update runs on each frame, so the text is written and the events are sent just when the
    // world or its found count has changed.
    if (socks.shown == std::pair(world, found)) {
        return;
    }
    socks.shown = {world, found};
    socks.text[0] = '\0';
    if (total != 0) {
        std::snprintf(socks.text, sizeof socks.text, "%u/%u", std::min(found, mostShown),
                      std::min(total, mostShown));
    }
    if (socks.label) {
        socks.label->text = socks.text;
    }
    for (_zUI* ui : {socks.picture, static_cast<_zUI*>(socks.label)}) {
        zEntEvent(ui, total != 0 ? Event::Enable : Event::Disable);
        show(ui, total != 0);
    }
}

/// The tasks beyond a world's count have no counter, so their slots stay blank.
void updateSlots(const World& world) {
    for (u32 index = 0; index < slotCount; ++index) {
        const Slot& slot = screen.slots[index];
        const Task& task = world.tasks[index];
        show(slot.locked, task.is(TaskStatus::Locked));
        show(slot.open, task.is(TaskStatus::Open) || task.is(TaskStatus::OpenAgain));
        show(slot.done, task.is(TaskStatus::Done));
    }
}

/// The taxi is offered only where the confirm button takes it: a found task that the taxi does
/// not go to shows its description alone.
void describe(const Task& task) {
    // A task without a counter is not locked, so its description shows, but `isReachable` keeps
    // the taxi's line hidden.
    const bool locked = task.is(TaskStatus::Locked);
    // Hidden before the new one is shown, because both may be the same object, which must end up
    // visible.
    show(screen.description, false);
    screen.description = task.description;
    show(screen.description, !locked);
    show(screen.takeBus, !locked && task.isReachable());
    show(screen.taskNone, locked);
}

/// Vellick waits further on with each of the first two bosses that is beaten.
void zUI_PortalToVellick(u32 slot) {
    const auto beaten = [](u32 world) { return tasksOf(world)[0].is(TaskStatus::Done); };
    // Until the first boss is beaten the place is 0, whatever the second's state, which gives the
    // marker "01". The first alone gives "02", and both give "03".
    const u32 place = !beaten(firstBossWorld) ? 0 : beaten(secondBossWorld) ? 2 : 1;
    tasksOf(vellickWorld)[slot].portalAsset.assetMarkerID = numbered("YV_SPAT_MARKER_", place);
}

void travel(u32 world, u32 slot) {
    // The marker is chosen at departure and not when the task is bound, as the bosses' counters
    // may change in between. It must be set before the portal is handed to the scene switch.
    if (world == vellickWorld) {
        zUI_PortalToVellick(slot);
    }
    zSceneSwitch(&tasksOf(world)[slot].portal, true);
    zGameStateSwitchEvent(Event::SetGameStateSceneSwitch);
    gPendingPlayer = arrivals[world][slot].character;
}

void answerConfirmButton(const Task& task) {
    // `glow` needs no check of its own: the update passes a task whose highlight is showing, and a
    // null one does not count as showing.
    if (!task.isReachable() || !task.glow->buttons.has(PadButton::A)) {
        return;
    }
    // Travelling takes two presses. The first finds the question hidden and brings up its group;
    // one that comes while the question is showing departs.
    if (isShowing(screen.confirmText)) {
        travel(currentWorld, currentTask);
    } else {
        zEntEvent(screen.confirmGroup, Event::UIFocusOn);
    }
}

}  // namespace

void zUI_ParseINI(const xIniFile* ini) {
    for (u32 world = 0; world < worldCount; ++world) {
        char key[8];
        std::snprintf(key, sizeof key, "Menu%02u", world + 1);
        // The words are read in order: "AB 01 02" gives the prefix AB, scenes 01 and 02 for the
        // first two tasks, and no scene for the other six.
        std::istringstream words(xIniGetString(ini, key, ""));
        listings[world].prefix = readHalf(words, townPrefix);
        for (CodeHalf& scene : listings[world].scenes) {
            scene = readHalf(words, noScene);
        }
    }
}

void zUI_ScenePortalInit(zScene* scene) {
    // Drops the pointers into the scene before. A scene without UI objects stays in this state:
    // the update then finds no world showing, and the save writes zeros.
    screen = {};
    if (scene->countOf(BaseType::UI) == 0) {
        return;
    }
    screen.socks.picture = findUI(scene, xStrHash(hudName::levelSockPicture));
    screen.socks.label = findUIFont(scene, xStrHash(hudName::levelSockCount));

    for (u32 world = 0; world < worldCount; ++world) {
        screen.worlds[world].levelUI = findUI(scene, numbered(menuName::levelHighlightStem, world));
        for (u32 slot = 0; slot < taskCountOf(world); ++slot) {
            bindTask(scene, world, slot);
        }
    }
    for (u32 slot = 0; slot < slotCount; ++slot) {
        screen.slots[slot] = {.locked = findUI(scene, numbered(menuName::taskLockedStem, slot)),
                              .open = findUI(scene, numbered(menuName::taskOpenStem, slot)),
                              .done = findUI(scene, numbered(menuName::taskDoneStem, slot))};
    }

    screen.takeBus = findUIFont(scene, xStrHash(menuName::takeTaxi));
    screen.taskNone = findUIFont(scene, xStrHash(menuName::taskUnknown));
    screen.confirmText = findUIFont(scene, xStrHash(menuName::taxiConfirm));
    screen.confirmGroup = zSceneFindObject(xStrHash(menuName::taxiConfirmGroup));
    if (zUIFont* manager = findUIFont(scene, xStrHash(menuName::worldSelectKeys))) {
        manager->eventFunc = pauseManagerEventCB;
    }
    zUI_ScenePortalSetToCurrentLevel(scene);
}

void zUI_ScenePortalSetToCurrentLevel(zScene* scene) {
    const SceneCodeText code(scene->sceneID);
    // Several worlds may have the same prefix, and the first of them is taken. When none matches,
    // `currentWorld` stays as it was.
    const auto match =
        std::ranges::find(listings, CodeHalf{code.text[0], code.text[1]}, &WorldListing::prefix);
    if (match != listings.end()) {
        currentWorld = static_cast<u32>(match - listings.begin());
    }
    currentTask = 0;
}

void zUI_ScenePortalUpdate() {
    const auto world = std::ranges::find_if(screen.worlds, isShowing, &World::levelUI);
    if (world == screen.worlds.end()) {
        return;
    }
    currentWorld = static_cast<u32>(world - screen.worlds.begin());
    updateSocks(screen.socks, currentWorld);
    updateSlots(*world);

    // Slots beyond the world's count have no highlight and so are passed over. When no highlight
    // shows, `currentTask` keeps its value.
    const auto task = std::ranges::find_if(world->tasks, isShowing, &Task::glow);
    if (task != world->tasks.end()) {
        currentTask = static_cast<u32>(task - world->tasks.begin());
        describe(*task);
        answerConfirmButton(*task);
    }
}

void zUI_ScenePortalSave(xSerial* serial) {
    for (u32 world = 0; world < worldCount; ++world) {
        for (const Task& task : tasksOf(world)) {
            // A task without a counter still takes its place in the save, as a zero, so that the
            // number of values does not depend on the scene.
            serial->Write(task.counter ? task.counter->count : s16{0});
        }
    }
}

void zUI_ScenePortalLoad(xSerial* serial) {
    for (u32 world = 0; world < worldCount; ++world) {
        for (const Task& task : tasksOf(world)) {
            s16 count = 0;
            // Read even when there is no counter to take it, or every later value would go to the
            // wrong task.
            serial->Read(&count);
            if (task.counter) {
                task.counter->count = count;
            }
        }
    }
}
