// Which objects can be thrown, the list of those that have been, and how a throw is aimed.

#include "collision/movers/xEntBoulder.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "foundation/math/xMath3.h"
#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCTypeNames.h"
#include "player/thrown/zThrownRecord.h"
#include "player/zEntPlayerContact.h"
#include "player/zPlayerModelNames.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// How far above a fruit's position the next one in a stack is placed: on a fruit at height 1, the
// upper one goes to 1.92.
constexpr float fruitHeight = 0.92f;
constexpr float freezyFruitHeight = 0.77f;

/// The first row serves for the models that are not listed.
constexpr ThrowableModel zThrowableModels[] = {
    {"__default__"},
    {playerModel::tikiWooden},
    {playerModel::reallyBigRock},
    {"b3_roof_chunk_sm_a"},
    {"b3_roof_chunk_sm_b"},
    {"b3_roof_chunk_sm_c"},
    {"b3_roof_chunk_sm_d"},
    {"b3_roof_chunk_sm_e"},
    {"b3_roof_chunk_sm_f"},
    {npcModelName::tikiWoodenBind, zThrownCollide_Tiki},
    {npcModelName::tikiThunderBind, zThrownCollide_Tiki},
    {npcModelName::tikiStoneBind, zThrownCollide_StoneTiki},
    {playerModel::fruitFreezy, zThrownCollide_ThrowFreeze, &c_fruit, shrapnelName::fruitFreezy,
     freezyFruitHeight},
    {"fruit_freezy_bind", zThrownCollide_ThrowFreeze, &c_fruit, shrapnelName::fruitFreezy,
     freezyFruitHeight},
    {playerModel::fruitGlowBlue, zThrownCollide_ThrowFruit, &c_fruit, nullptr, fruitHeight},
    {playerModel::fruitGlowGreen, zThrownCollide_ThrowFruit, &c_fruit, nullptr, fruitHeight},
    {playerModel::fruitGlowOrange, zThrownCollide_ThrowFruit, &c_fruit, nullptr, fruitHeight},
    {playerModel::fruitGlowRed, zThrownCollide_ThrowFruit, &c_fruit, nullptr, fruitHeight},
    {playerModel::fruitGlowYellow, zThrownCollide_ThrowFruit, &c_fruit, nullptr, fruitHeight},
    {playerModel::fruitThrow, zThrownCollide_ThrowFruit, &c_fruit, shrapnelName::fruitThrow,
     fruitHeight},
    {"fruit_throw_bind", zThrownCollide_ThrowFruit, &c_fruit, shrapnelName::fruitThrow,
     fruitHeight},
    {playerModel::wrestlerHead, zThrownCollide_BTewlaHead},
};

// Hashed at compile time. Entry n belongs to row n of the table, and listedRow relies on that to
// turn a matching hash into a row.
constexpr auto nameHashes = [] {
    std::array<u32, std::size(zThrowableModels)> hashes{};
    for (std::size_t row = 0; row < hashes.size(); ++row) {
        hashes[row] = xStrHash(zThrowableModels[row].name);
    }
    return hashes;
}();

/// The plain throw, which is the same for everything.
struct Launch {
    // Both speeds are 0 until zThrown_Setup works them out from the carry settings.
    float horizontal = 0.0f;
    float vertical = 0.0f;
    // Not derived from the settings. Each launch copies it into the record's own timer.
    float noPlayerCollideTime = 0.2f;
};

Launch l_normal;

// A model matches by its plain name or by that name with modelInfoSuffix added. Null tells an
// unlisted model apart, which rowOf hides by falling back to the first row.
const ThrowableModel* listedRow(const xEnt* ent) {
    const u32 modelID = ent->asset->modelID;
    for (std::size_t row = 0; row < nameHashes.size(); ++row) {
        if (modelID == nameHashes[row] ||
            modelID == xStrHashCat(nameHashes[row], modelInfoSuffix)) {
            return &zThrowableModels[row];
        }
    }
    return nullptr;
}

const ThrowableModel& rowOf(const xEnt* ent) {
    const ThrowableModel* row = listedRow(ent);
    return row ? *row : zThrowableModels[0];
}

/// Null when the list is full.
zThrownStruct* addRecord(xEnt* ent) {
    // A record without an entity is free. The entity must not have a record already: its current
    // update is saved here as the one to give back, and that would then be this module's own.
    for (zThrownStruct& thrown : zThrownList) {
        if (!thrown.ent) {
            const ThrowableModel& row = rowOf(ent);
            thrown = {.ent = ent,
                      .oldUpdate = ent->update,
                      .lifetime = *row.lifetime,
                      .row = &row,
                      .savedFlags = ent->baseFlags & BaseFlag::ReceivesShadows};
            // After the assignment above, which overwrites the whole record, the drive included.
            xEntDriveInit(&thrown.drive, ent);
            return &thrown;
        }
    }
    return nullptr;
}

// An entity without a frame borrows the one inside its record, so the record must not move or be
// reused until giveBack has taken the frame away again.
void takeOver(zThrownStruct& thrown, xEntUpdateCB update) {
    xEnt& ent = *thrown.ent;
    ent.update = update;
    ent.baseFlags.set(BaseFlag::NeverUpdateCulled);
    if (!ent.frame) {
        thrown.tempFrame = {.mat = xEntGetFrame(&ent)};
        ent.frame = &thrown.tempFrame;
    }
}

// Undoes takeOver, and also the fade and the shadow flag that a bursting fruit changes. Clearing
// `ent` frees the record, but its row and velocity stay readable until it is used again.
void giveBack(zThrownStruct& thrown) {
    xEnt& ent = *thrown.ent;
    ent.update = thrown.oldUpdate;
    ent.baseFlags.clear(BaseFlag::NeverUpdateCulled);
    ent.baseFlags.set(thrown.savedFlags);
    // Only a borrowed frame is taken away; an entity's own frame stays.
    if (ent.frame == &thrown.tempFrame) {
        ent.frame = nullptr;
    }
    ent.model->redMultiplier = ent.model->greenMultiplier = ent.model->blueMultiplier = 1.0f;
    thrown.ent = thrown.restingOn = thrown.stackTarget = nullptr;
}

void returnToItsPlace(xEnt* ent) {
    if (auto* npc = objectCast<zNPCCommon>(ent)) {
        npc->SetCarryState(CarryState::Dropped);
    } else {
        xEntReset(ent);
    }
    ent->gatheredBy.set(CollisionClass::Player);
}

// Told by the collide function, since these two destroy the object on impact. zThrownCollide_Tiki
// merely calls the other, but it has an address of its own and so needs its own test.
bool survivesLanding(const ThrowableModel& row) {
    return row.collide != zThrownCollide_DestructObj && row.collide != zThrownCollide_Tiki;
}

// The height of `dir` is ignored and the upward speed is the same for all throws, so they rise
// equally far. Aiming changes nothing but the horizontal speed.
xVec3 throwVelocity(const xVec3& dir, float horizontalSpeed) {
    return dir.horizontal() * horizontalSpeed + g_Y3 * l_normal.vertical;
}

float topOf(const xEnt& ent) {
    if (ent.bound.kind == XBOUND_NONE) {
        return xEntGetPos(&ent).y;
    }
    xBox box;
    xBoundGetBox(box, ent.bound);
    return box.upper.y;
}

}  // namespace

// Free records have a null entity, so without the test of `ent` a null argument would find one of
// them.
zThrownStruct* zThrownFind(const xEnt* ent) {
    for (zThrownStruct& thrown : zThrownList) {
        if (ent && thrown.ent == ent) {
            return &thrown;
        }
    }
    return nullptr;
}

void zThrown_Setup(zScene* scene) {
    const zCarrySettings& carry = globals.carry;
    c_fruit = carry.fruitLifetime;
    // From height = gravity * time² / 2. With a height of 2 and a gravity of 16, the rise takes
    // 0.5 s and needs an upward speed of 8. A distance of 4 is covered in rise and fall together,
    // 1 s, so the horizontal speed is 4.
    const float riseTime = xsqrt(divideOr(2.0f * carry.throwHeight, carry.throwGravity, 0.0f));
    l_normal.vertical = carry.throwGravity * riseTime;
    l_normal.horizontal = divideOr(carry.throwDistance, 2.0f * riseTime, 0.0f);

    for (const BaseType type : {BaseType::SimpleObject, BaseType::Destructible}) {
        for (xBase* object : scene->objectsOf(type)) {
            auto* ent = static_cast<xEnt*>(object);
            // listedRow and not rowOf, whose fallback row would make every object grabbable.
            if (listedRow(ent)) {
                ent->moreFlags.set(MoreFlag::Grabbable);
                ent->asset->moreFlags.set(MoreFlag::Grabbable);
            }
        }
    }
}

// Shorter than zThrown_Remove: NPCs are not told that they were dropped, and boulders get no
// velocity. The collision flag is set first, because giveBack clears `thrown.ent`.
void zThrown_Reset() {
    for (zThrownStruct& thrown : zThrownList) {
        if (thrown.ent) {
            thrown.ent->gatheredBy.set(CollisionClass::Player);
            giveBack(thrown);
        }
    }
}

void zThrown_LaunchVel(xEnt* ent, const xVec3& vel) {
    // A carried fruit has been ageing since it was picked up, and goes on from there.
    zThrownStruct* thrown = ent->update == zFruit_Update ? zThrownFind(ent) : nullptr;
    if (!thrown) {
        // An object thrown again in flight still has a record. Removing that restores the object's
        // own update, so that addRecord saves it and not zThrown_Update.
        zThrown_Remove(ent);
        thrown = addRecord(ent);
    }
    if (!thrown) {
        returnToItsPlace(ent);
        return;
    }
    thrown->vel = vel;
    thrown->noPlayerCollideTimer = l_normal.noPlayerCollideTime;
    takeOver(*thrown, zThrown_Update);
}

void zThrown_LaunchDir(xEnt* ent, const xVec3& dir) {
    globals.player.lastThrowTarget = nullptr;
    zThrown_LaunchVel(ent, throwVelocity(dir, l_normal.horizontal));
}

// With an upward speed of 8, a gravity of 16 and a lifting point at height 1, the apex is at 3. A
// target at height 1 is then reached after 0.5 s up and 0.5 s down, so a distance of 6 needs a
// horizontal speed of 6. A target at 2.6 is too high, since 3 is less than 3.1.
bool zThrown_LaunchPos(xEnt* ent, const xVec3& target, const xVec3& dir) {
    constexpr float clearance = 0.5f;
    const float gravity = globals.carry.throwGravity;
    const float riseTime = divideOr(l_normal.vertical, gravity, 0.0f);
    const float apex =
        liftingPoint(ent).y + l_normal.vertical * riseTime - 0.5f * gravity * riseTime * riseTime;
    if (apex < target.y + clearance) {
        zThrown_LaunchVel(ent, throwVelocity(dir, l_normal.horizontal));
        return false;
    }
    // The test above leaves at least the clearance between apex and target, so the root is never
    // taken of a negative drop.
    const float fallTime = xsqrt(divideOr(2.0f * (apex - target.y), gravity, 0.0f));
    const float distance = (target - xEntGetPos(ent)).horizontal().length();
    zThrown_LaunchVel(ent, throwVelocity(dir, divideOr(distance, riseTime + fallTime, 0.0f)));
    return true;
}

bool zThrown_LaunchStack(xEnt* ent, xEnt* target) {
    // Aims a little above the target's top, so that the object comes down onto it.
    const xVec3 aim = xEntGetPos(target).horizontal() + g_Y3 * (topOf(*target) + 0.2f);
    const bool reaches = zThrown_LaunchPos(ent, aim, (aim - xEntGetPos(ent)).horizontal().normal());
    zThrownStruct* thrown = zThrownFind(ent);
    // A target within reach does not prove that the throw took place: zThrown_LaunchPos is also
    // true when the list was full and there is no record.
    if (reaches && thrown) {
        thrown->stackTarget = target;
    }
    return reaches;
}

// Call it after the launch, which makes the record; without one it does nothing.
void zThrown_GrumboLauncher(xEnt* ent, xEnt* launcher) {
    if (zThrownStruct* thrown = zThrownFind(ent)) {
        thrown->launcher = launcher;
    }
}

// A fruit that already has a record keeps its remaining lifetime, so picking it up again does not
// make it fresh.
void zThrown_AddFruit(xEnt* ent) {
    zThrownStruct* thrown = zThrownFind(ent);
    if (!thrown && zThrown_IsFruit(ent)) {
        thrown = addRecord(ent);
    }
    if (!thrown) {
        return;
    }
    // In the hand it neither lies on anything nor flies towards anything. Old links would outlast
    // the next throw, because zThrown_LaunchVel keeps this record.
    thrown->restingOn = thrown->stackTarget = thrown->lastFloor = nullptr;
    thrown->mountCount = 0;
    if (thrown->drive.driver) {
        xEntDriveDismount(&thrown->drive, 0.00001f);
    }
    // This update is also the mark by which zThrown_LaunchVel knows a fruit whose record it must
    // keep.
    takeOver(*thrown, zFruit_Update);
}

// Just shortens the lifetime and leaves the burst to zFruitAge, so the entity is not reset while
// the caller is still using it.
bool zThrown_KillFruit(xEnt* ent) {
    zThrownStruct* thrown = zThrownFind(ent);
    if (!thrown || !thrown->row->isFruit()) {
        return false;
    }
    thrown->lifetime = zThrownStruct::lastMoment;
    return true;
}

void zThrown_Remove(xEnt* ent) {
    zThrownStruct* thrown = zThrownFind(ent);
    if (!thrown) {
        return;
    }
    const bool solidAgain = survivesLanding(*thrown->row);
    giveBack(*thrown);
    if (auto* npc = objectCast<zNPCCommon>(ent)) {
        npc->SetCarryState(CarryState::Dropped);
    } else if (auto* boulder = objectCast<xEntBoulder>(ent)) {
        // The boulder rolls on at the speed of the throw, which giveBack leaves in the record.
        boulder->vel = thrown->vel;
    }
    // An object that was destroyed or is hidden must not block the player.
    if (solidAgain && xEntIsVisible(ent)) {
        ent->gatheredBy.set(CollisionClass::Player);
    }
}

// For anything but a fruit, `stackHeight` is left as the caller set it.
bool zThrown_IsFruit(const xEnt* ent, float* stackHeight) {
    const ThrowableModel& row = rowOf(ent);
    if (row.isFruit() && stackHeight) {
        *stackHeight = row.stackHeight;
    }
    return row.isFruit();
}

// The lowest fruit of a stack may have no record of its own, so it is found through those that
// rest on it. A throw still on its way to a fruit does not count.
bool zThrown_IsStacked(const xEnt* ent) {
    for (const zThrownStruct& thrown : zThrownList) {
        if (thrown.restingOn && (thrown.restingOn == ent || thrown.ent == ent)) {
            return true;
        }
    }
    return false;
}
