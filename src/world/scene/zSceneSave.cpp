/// What a scene leaves in the serializer: the player's progress, the counters that all scenes
/// share, and the state of its own objects. Each stream begins with a bit that says it was written.

#include <array>

#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "platform/base/report.h"
#include "player/rescue/oob_state.h"
#include "render/cinema/zCutsceneMgr.h"
#include "ui/menus/zUIWorldSelect.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/objects/zEntPickup.h"
#include "world/scene/zSceneInternal.h"
#include "world/scene/zSceneKind.h"
#include "world/scene/zSharedCounters.h"

namespace {

// Writes and reads three streams: one for the player, one for the shared counters, and one under
// the scene's own ID. The streams carry no field names, so each load function must read the same
// fields, in the same widths and order, as its save function writes; a change to one needs the
// same change in the other. Where a stream was not written, the load leaves the present values
// alone. Separately, zSceneEnableVisited goes through the streams to enable the marks of scenes
// that have been saved.
constexpr u32 playerClient = fourCC("PLYR");
constexpr u32 counterClient = fourCC("CNTR");

// The robot counters fill the first 15 places and the reminder counter the last. Number 12 gives
// the digits "12", and its hash lands at index 11. This order is also the order of the counts in
// the stream, so a change to it would give saved counts to other counters.
constexpr auto sharedCounterIDs = [] {
    std::array<u32, robotCounterCount + 1> ids{};
    for (int number = 1; number <= robotCounterCount; ++number) {
        const char digits[] = {char('0' + number / 10), char('0' + number % 10), '\0'};
        ids[number - 1] = xStrHashCat(xStrHash(robotCounterStem), digits);
    }
    ids.back() = xStrHash(reminderSockCounter);
    return ids;
}();

xSerial beginWriting(u32 client) {
    xSerial serial(client);
    serial.Write_b1(1);
    return serial;
}

// Uses up the leading bit, so it must be called once, before anything else is read from the
// stream.
bool wasWritten(xSerial& serial) {
    bool written = false;
    serial.Read_b1(&written);
    return written;
}

bool readByteFlag(xSerial& serial) {
    u8 byte = 0;
    serial.Read(&byte);
    return byte != 0;
}

Character readCharacter(xSerial& serial) {
    s32 index = 0;
    serial.Read(&index);
    // An index of -1, or of characterCount itself, gives Corvel, so a number out of range never
    // becomes a Character.
    return index >= 0 && index < characterCount ? Character{index} : Character::Corvel;
}

void savePlayer(const zPlayerRecord& player) {
    xSerial serial = beginWriting(playerClient);
    serial.Write(player.maxHealth);
    serial.Write(static_cast<s32>(gCurrentPlayer));
    serial.Write(player.shinies);
    serial.Write(player.spatulas);
    serial.Write(u8{player.bubbleBowlUnlocked});
    serial.Write(u8{player.cruiseBubbleUnlocked});
    for (u32 level = 0; level < levelCount; ++level) {
        serial.Write(player.socks[level]);
        serial.Write(player.levelPickups[level]);
    }
    serial.Write(player.totalSocks);
    zCutsceneMgrSave(&serial);
    oob_state::write_persistent(serial);
}

void loadPlayer(zPlayerRecord& player) {
    xSerial serial(playerClient);
    if (!wasWritten(serial)) {
        return;
    }
    serial.Read(&player.maxHealth);
    // Current health is not in the stream: a loaded player starts with full health.
    player.health = player.maxHealth;
    gCurrentPlayer = readCharacter(serial);
    serial.Read(&player.shinies);
    serial.Read(&player.spatulas);
    player.bubbleBowlUnlocked = readByteFlag(serial);
    player.cruiseBubbleUnlocked = readByteFlag(serial);
    for (u32 level = 0; level < levelCount; ++level) {
        serial.Read(&player.socks[level]);
        serial.Read(&player.levelPickups[level]);
    }
    serial.Read(&player.totalSocks);
    zCutsceneMgrLoad(&serial);
    oob_state::read_persistent(serial);
}

void saveCounters() {
    xSerial serial = beginWriting(counterClient);
    zUI_ScenePortalSave(&serial);
    for (const u32 id : sharedCounterIDs) {
        const auto* counter = objectCast<_xCounter>(zSceneFindObject(id));
        // A counter that is not found still fills its place with 0, so that the counts after it
        // and the game extras stay where loadCounters looks for them.
        serial.Write(counter ? counter->count : s16{0});
    }
    zGameExtras_Save(&serial);
}

void loadCounters() {
    xSerial serial(counterClient);
    if (!wasWritten(serial)) {
        return;
    }
    zUI_ScenePortalLoad(&serial);
    for (const u32 id : sharedCounterIDs) {
        s16 count = 0;
        // Read even if the counter is not found, to keep step with the stream.
        serial.Read(&count);
        if (auto* counter = objectCast<_xCounter>(zSceneFindObject(id))) {
            counter->count = count;
        }
    }
    zGameExtras_Load(&serial);
}

// Saving and loading both choose objects by this test. If they differed, each later object would
// read another's bits.
bool hasSavedState(const xBase* object) {
    return object->baseFlags.has(BaseFlag::Persistent) && zSceneKindOf(object->baseType).save;
}

// Measures a state by a trial save into a serial without a client, which keeps nothing and counts
// what it drops. A state of one flag bit and a 16-bit count gives 17.
s32 bitsOfState(xBase* object) {
    xSerial nowhere;
    zSceneKindOf(object->baseType).save(object, &nowhere);
    return nowhere.bitsDropped();
}

void saveObjects(zScene* scene) {
    xSerial serial = beginWriting(scene->sceneID);
    xSceneSave(scene, &serial);
    serial.Write(gScreenAdjustment.offsetx);
    serial.Write(gScreenAdjustment.offsety);
    for (xBase* object : scene->objects()) {
        if (hasSavedState(object)) {
            zSceneKindOf(object->baseType).save(object, &serial);
        }
    }
    if (serial.overran()) {
        reportProblem(
            "scene %s: its objects' states are %d bits too long, so the last are not kept",
            SceneCodeText(scene->sceneID).text, serial.bitsDropped());
    }
}

void loadObjects(zScene* scene) {
    xSerial serial(scene->sceneID);
    if (!wasWritten(serial)) {
        return;
    }
    xSceneLoad(scene, &serial);
    serial.Read(&gScreenAdjustment.offsetx);
    serial.Read(&gScreenAdjustment.offsety);
    for (xBase* object : scene->objects()) {
        if (!hasSavedState(object)) {
            continue;
        }
        // What lies past the stream's end would load as zeros: disabled and hidden.
        if (bitsOfState(object) > serial.bitsLeft()) {
            // This object and all after it keep the state they have. With 40 bits left and 41
            // needed, none of the 40 is read, so no object is loaded by half.
            return;
        }
        zSceneKindOf(object->baseType).load(object, &serial);
    }
}

/// The object that marks `MD01` as visited is called "M 01 VISITED".
xBase* findVisitedMark(u32 sceneID) {
    SceneCodeText code(sceneID);
    code.text[1] = ' ';
    return zSceneFindObject(xStrHashCat(xStrHash(code.text), " VISITED"));
}

// Clients that are not scenes do no harm to the search: "PLYR" would give "P YR VISITED", and
// without an object of that name nothing is enabled.
bool zSceneSetup_serialTraverseCB(u32 client, xSerial* serial) {
    xBase* mark = wasWritten(*serial) ? findVisitedMark(client) : nullptr;
    if (mark) {
        xBaseEnable(mark);
    }
    return true;
}

}  // namespace

void zSceneSave(zScene* scene) {
    // Comes before the streams are written, so that whatever it settles is part of what they save.
    zEntPickup_FlushGrabbed();
    savePlayer(globals.player);
    saveCounters();
    saveObjects(scene);
}

void zSceneLoad(zScene* scene) {
    loadPlayer(globals.player);
    loadCounters();
    loadObjects(scene);
}

void zSceneEnableVisited(zScene* scene) {
    // The present scene is marked directly, since on a first visit it has no written stream for
    // the traversal to find.
    xBase* mark = findVisitedMark(scene->sceneID);
    if (mark && mark->baseType == BaseType::UI) {
        xBaseEnable(mark);
    }
    xSerialTraverse(zSceneSetup_serialTraverseCB);
}

u32 zSceneCalcProgress() {
    return globals.player.spatulas;
}
