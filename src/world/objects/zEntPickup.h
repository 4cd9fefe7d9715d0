#pragma once

/// What the player collects. A pickup that is touched flies to the player, and is credited when it
/// arrives; it then sends itself Pickup.

#include "collision/motion/xEntDrive.h"
#include "render/shadow/xShadowSimple.h"
#include "world/entity/zEnt.h"
#include "world/objects/LoopingAnim.h"
#include "world/objects/zEntPickupAsset.h"
#include "world/objects/zPickupTable.h"

/// The numbers are those in saved games.
enum class PickupState : u8 {
    Idle = 0x01,
    Falling = 0x02,
    Flying = 0x04,  ///< Touched, and on its way to the player.
    Collected = 0x08,
    Waiting = 0x10,  ///< To be dropped.
    Resting = 0x20,  ///< Becomes idle when its timer has run out.
};

enum class DropFlag : u32 {
    Straight = 0x1,    ///< Up and down again, rather than over to its home.
    FromSource = 0x2,  ///< From wherever `dropSource` is by then.
};

struct zEntPickup : zEnt {
    static constexpr BaseType kind = BaseType::Pickup;

    xShadowSimpleCache shadowCache;
    PickupState state = PickupState::Idle;
    bool touchable = true;
    bool risesThroughWorld = false;
    bool isReward = false;
    PickupKind what;
    LoopingAnim anim;
    float blockTimer = 0.0f;  ///< It cannot be touched until this is 0.
    float scale = 1.0f;

    xVec3 flyStart;
    bool flightEffects = false;

    Flags<DropFlag> dropFlags;
    xVec3 vel;
    xVec3 dropHome;  ///< Where it was placed, and is to land.
    xEnt* dropSource = nullptr;

    xEnt* followTarget = nullptr;
    xVec3 followOffset;
    xEntDrive drive;
    Flags<PickupFlag> pickupFlags;
};

inline bool isRewardPickup(const zEntPickup* pickup) {
    return pickup->isReward;
}

// One pickup.

bool zEntPickupInit(zEntPickup* pickup, AssetView asset);
void zEntPickup_Reset(zEntPickup* pickup);
void zEntPickup_Save(const zEntPickup* pickup, xSerial* serial);
void zEntPickup_Load(zEntPickup* pickup, xSerial* serial);
void zEntPickup_Update(xEnt* ent, xScene* scene, float dt);

/// Hides it at `pos` until it is dropped.
void zEntPickup_MakeDroppable(zEntPickup* pickup, const xVec3& pos);
void zEntPickup_Drop(zEntPickup* pickup);

/// The steps of collection: the start of the flight, its end, and the crediting that is part of it.
void zEntPickup_DoPickup(zEntPickup* pickup);
void collectPickup(zEntPickup* pickup);
void zEntPickup_GivePickup(zEntPickup* pickup);

// The scene's pickups.

/// Empties the reward queue, and holds back every pickup that a link drops.
void zEntPickup_Setup();
void zEntPickup_SceneEnter();
void zEntPickup_SceneReset();
void zEntPickup_SceneUpdate(float dt);

/// Starts collecting what the player touches.
void zEntPickup_CheckAllPickupsAgainstPlayer(xScene* scene, float dt);

/// Credits those that are still flying, apart from rewards.
void zEntPickup_FlushGrabbed();
