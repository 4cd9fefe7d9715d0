/// A pickup's life until it is touched: building, events, idling, dropping, and saved state.

#include "world/objects/zEntPickup.h"

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/response/xEntCollis.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "player/zEntPlayer.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/objects/zEntPickupCollect.h"
#include "world/objects/zEntPickupRender.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"

namespace {

// Builds pickups from their assets and the pickup table, then moves them through their states
// frame by frame. zEntPickupInit must have run for the scene's pickups before zEntPickup_Setup
// scans the links and puts the ones to be dropped into Waiting, hidden. A DropPickup event throws
// such a pickup into Falling, and touching a floor makes it Idle; a Pickup event sends an idle one
// Flying. zEntPickup_Load compares the saved state with Waiting, so it counts on the setup having
// been done. Falling pickups borrow one collision record in turn.
constexpr float fallGravity = 15.0f;
constexpr float fastestFall = 20.0f;
constexpr float dropHeight = 2.5f;  ///< How high a dropped pickup is thrown.

/// How far above the ground a dropped pickup comes to rest.
constexpr float hoverHeight = 0.8f;

/// In a saved state, above the six bits of a `PickupState`.
constexpr u32 savedTouchableBit = 0x40;

/// Shared by all falling pickups.
xEntCollis gPickupCollis;

/// Pickups have no motion frame. While this exists one has, and its model then takes the result.
class BorrowedFrame {
public:
    // Both matrices start as the model's, so the frame begins with no movement between old and
    // new. The entity must already have a model.
    explicit BorrowedFrame(xEnt& ent) : ent_(ent), own_(std::exchange(ent.frame, &frame_)) {
        frame_.mat = frame_.oldMat = xEntGetFrame(&ent);
    }

    // The model takes the matrix before the old frame pointer returns. Code that needs the new
    // position from the model must therefore wait until this object's scope has ended.
    ~BorrowedFrame() {
        xEntGetFrame(&ent_) = frame_.mat;
        ent_.frame = own_;
    }

    // A copy would write the matrix and restore the pointer a second time, and the entity's frame
    // would point into the wrong object.
    BorrowedFrame(const BorrowedFrame&) = delete;
    BorrowedFrame& operator=(const BorrowedFrame&) = delete;

private:
    xEntFrame frame_;
    xEnt& ent_;
    xEntFrame* own_;
};

// Building.

RpAtomic* modelOf(const zAssetPickup& record) {
    return xSTFindAsset(record.modelID).object<RpAtomic>(AssetType::Model);
}

/// The first record stands in for an unknown name or a missing model. Null when that has none too.
const zAssetPickup* findRecord(u32 nameHash) {
    const std::span<zAssetPickup> records = zPickupTableRecords();
    const auto named = std::ranges::find_if(
        records, [=](const zAssetPickup& record) { return record.nameHash == nameHash; });
    // A record that matches by name but has no model is passed over like an unknown name. With
    // duplicate names the first one counts.
    if (named != records.end() && modelOf(*named)) {
        return &*named;
    }
    return !records.empty() && modelOf(records.front()) ? &records.front() : nullptr;
}

// Whatever object such a link named, it now points at the pickup, whose callback has no case for
// the event. The link is changed in place.
void aimSavingLinksAtItself(zEntPickup& pickup) {
    for (xLinkAsset& link : pickup.links()) {
        if (link.dstEvent == Event::SetSaveStateSaving) {
            link.dstAssetID = pickup.id;
        }
    }
}

// The model's own sphere centre is added without rotation, and the radius is left alone.
void centerBound(zEntPickup& pickup) {
    pickup.bound.center() = xEntGetPos(&pickup) + iModelBoundingSphere(pickup.model->data).center;
}

// A reward begins as if already collected: hidden, and passed over by zEntPickup_Update until
// something gives it another state.
void restInStock(zEntPickup& pickup) {
    pickup.state = PickupState::Collected;
    xEntHide(&pickup);
}

// Dropping.

void holdBack(zEntPickup& pickup, xBase& dropper) {
    constexpr BaseType droppingFromOwnPlace[] = {BaseType::LooseEntity, BaseType::SimpleObject,
                                                 BaseType::BodyPart, BaseType::Button,
                                                 BaseType::Destructible};
    // An entity of the listed types drops the pickup from its own place. For other droppers the
    // pickup is its own source, so it is thrown up where it stands.
    xEnt* source = entityCast(&dropper);
    if (!source || std::ranges::count(droppingFromOwnPlace, dropper.baseType) == 0) {
        source = &pickup;
    } else if (dropper.baseType == BaseType::LooseEntity) {
        // A loose entity may have moved by the time of the drop, so zEntPickup_Drop reads its
        // position then, and the pickup comes down there instead of at its first home.
        pickup.dropFlags.set({DropFlag::Straight, DropFlag::FromSource});
        pickup.dropSource = source;
    }
    zEntPickup_MakeDroppable(&pickup, source->asset->pos);
}

/// Gives it the level speed with which its arc ends at its home.
void aimForHome(zEntPickup& pickup) {
    const xVec3 toHome = pickup.dropHome - xEntGetPos(&pickup);
    float sooner = 0.0f;
    float later = 0.0f;
    // Solves for the time at which the height equals that of home. The later root is the way down.
    // With home level with the start and 8.66 upward, the roots are 0 and about 1.15 seconds, so a
    // home 3 units away needs a level speed of about 2.6.
    xMathSolveQuadratic(-0.5f * fallGravity, pickup.vel.y, -toHome.y, sooner, later);
    // With no positive time, as when the two roots stay 0, no level speed is added and the
    // division is avoided.
    if (const float flightTime = std::max(sooner, later); flightTime > 0.0001f) {
        pickup.vel += toHome.horizontal() / flightTime;
    }
}

void PickupFallPhysics(zEntPickup& pickup, xScene* scene, float dt) {
    const BorrowedFrame borrowed(pickup);
    xEntFrame& frame = *pickup.frame;
    // Collision is tested at the point that should meet the ground, 0.8 below the pickup; the same
    // amount is added back afterwards. The old matrix is copied after the shift, so that the shift
    // does not count as movement.
    frame.mat.pos.y -= hoverHeight;
    frame.oldMat = frame.mat;

    pickup.vel.y = std::max(pickup.vel.y - fallGravity * dt, -fastestFall);
    frame.mat.pos += pickup.vel * dt;
    // A dropped pickup passes through the world on its way up, so that it can leave the object
    // that held it. It collides once it is falling.
    if (!pickup.risesThroughWorld || pickup.vel.y < 0.0f) {
        gPickupCollis.check_mask = {CollisionClass::Static, CollisionClass::Level};
        gPickupCollis.push_mask = gPickupCollis.check_mask;
        pickup.collis = &gPickupCollis;
        xEntCollide(&pickup, scene, dt);
        // The record is shared, so the pickup must not keep a pointer to it.
        pickup.collis = nullptr;
    }
    frame.mat.pos.y += hoverHeight;

    // A negative vertical speed means that the collision above has just run, so the floor result
    // belongs to this pickup and is not left over from another.
    if (pickup.vel.y < 0.0f && gPickupCollis.floor().flags.has(XCOLLIS_HIT)) {
        pickup.vel = {};
        pickup.state = PickupState::Idle;
    }
}

// The frame.

bool respawnIfDue(zEntPickup& pickup) {
    // The timer can be compared with exactly 0 because zEntPickup_Update clamps it there. The new
    // 0.3 seconds keep the returned pickup from being touched at once.
    if (!pickup.pickupFlags.has(PickupFlag::Respawns) || pickup.blockTimer != 0.0f) {
        return false;
    }
    pickup.blockTimer = 0.3f;
    pickup.state = PickupState::Idle;
    pickup.baseFlags.set(BaseFlag::NeverUpdateCulled);
    xEntShow(&pickup);
    return true;
}

void carry(zEntPickup& pickup, xScene* scene, float dt) {
    const BorrowedFrame borrowed(pickup);
    xEntDriveUpdate(&pickup.drive, scene, dt, nullptr);
}

void ride(zEntPickup& pickup, xScene* scene, float dt) {
    // The borrowed frame ends inside this call, so the model already has the new position when the
    // bound is centred on it. The grid comes last, as it needs the updated bound.
    carry(pickup, scene, dt);
    centerBound(pickup);
    xBoundUpdate(pickup.bound);
    zGridUpdateEnt(&pickup);
}

void idle(zEntPickup& pickup, float dt) {
    if (pickup.followTarget && pickup.followTarget->model) {
        zEntPickupPlace(&pickup, xEntGetPos(pickup.followTarget) + pickup.followOffset);
    }
    // Renewed each idle frame, this keeps the ball untouchable while gCorvelBall is set and for
    // about a quarter of a second after.
    if (gCorvelBall && pickup.what == PickupItem::Ball) {
        pickup.blockTimer = 0.25f;
    }
    pickup.scale = 1.0f;
    zEntPickup_UpdateFX(&pickup, dt);
}

void rest(zEntPickup& pickup, float dt) {
    if (globals.player.inControl()) {
        pickup.blockTimer = std::max(pickup.blockTimer - dt, 0.0f);
    }
    if (pickup.blockTimer == 0.0f) {
        pickup.state = PickupState::Idle;
    }
    zEntPickup_UpdateFX(&pickup, dt);
}

void zEntPickupEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    constexpr float atOnce = 0.00001f;
    auto* pickup = static_cast<zEntPickup*>(to);
    // An event may wake a pickup at rest while the touch is walking the grids: back in its list
    // where it stood, it is found there as it would have been.
    if (pickup->gridLink.parked) {
        xGridUnpark(&pickup->gridLink);
    }
    // Read before the switch so that the events that show a pickup cannot bring back one that has
    // been collected.
    const bool collected = pickup->state == PickupState::Collected;
    switch (event) {
        case Event::Visible:
            if (!collected) {
                zEntShowWithPop(pickup, params);
            }
            break;
        case Event::CollisionVisibleOn:
            if (!collected) {
                pickup->pickupFlags.set(PickupFlag::CollectedByTouch);
                zEntShowWithPop(pickup, params);
            }
            break;
        case Event::CollisionVisibleOff:
            pickup->pickupFlags.clear(PickupFlag::CollectedByTouch);
            [[fallthrough]];
        case Event::Invisible:
            zEntHideWithPop(pickup, params);
            break;
        case Event::Reset:
            zEntPickup_Reset(pickup);
            break;
        case Event::Pickup:
            // Collecting ends with the pickup sending itself this same event. Its state is
            // Collected by then, so the test keeps the collection from starting over.
            if (pickup->state == PickupState::Idle) {
                zEntPickup_DoPickup(pickup);
            }
            break;
        case Event::DropPickup:
            // Further drop events are ignored once it has left Waiting.
            if (pickup->state == PickupState::Waiting) {
                zEntPickup_Drop(pickup);
            }
            break;
        case Event::FollowTarget:
            pickup->followTarget = entityCast(widget.object());
            pickup->followOffset = {params[0], params[1], params[2]};
            break;
        case Event::Mount: {
            // The drive works on the entity's frame, which a pickup lacks, so one is lent for the
            // call.
            const BorrowedFrame borrowed(*pickup);
            xEntDriveMount(&pickup->drive, entityCast(widget.object()), atOnce, nullptr);
            break;
        }
        case Event::Dismount: {
            const BorrowedFrame borrowed(*pickup);
            xEntDriveDismount(&pickup->drive, atOnce);
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool zEntPickupInit(zEntPickup* pickup, AssetView asset) {
    constexpr u8 shadowAlpha = 80;
    const auto* own =
        zEntInitFromAsset<xEntPickupAsset>(pickup, asset, AssetType::Pickup, zEntPickupEventCB);
    if (!own) {
        return false;
    }
    const zAssetPickup* record = findRecord(own->nameHash);
    if (!record) {
        return refuseAsset("neither its kind %08X nor the pickup table's first has a model",
                           u32{own->nameHash});
    }
    pickup->model = xModelInstanceAlloc(modelOf(*record), pickup);
    if (!pickup->model) {
        return refuseAsset("no instance could be made of its model %08X", u32{record->modelID});
    }
    aimSavingLinksAtItself(*pickup);
    pickup->physicsFlags = {};
    pickup->gatheredBy = pickup->pushedBy = {};
    pickup->update = zEntPickup_Update;
    pickup->render = nullptr;
    // The kind comes from the record that was found. If the first record stood in, the pickup also
    // gives what that record gives, not what its name asked for.
    pickup->what = record->kind;
    pickup->pickupFlags = own->pickupFlags;

    pickup->model->flags.clear(ModelFlag::Evaluate);
    pickup->model->modelID = record->modelID;
    pickup->anim.bind(record->animID, *pickup->model);
    // This points into the pickup itself, so the pickup must stay at the same address from here
    // on.
    pickup->simpleShadow = &pickup->shadowCache;
    xShadowSimple_CacheInit(&pickup->shadowCache, pickup, shadowAlpha);
    pickup->shadowCache.flags.set(SimpleShadowFlag::FallsOnNpcs);
    zEntPickupSetupLooks(pickup);

    // The reset comes before the bound is centred, because the centre is worked out from the
    // pickup's position.
    zEntReset(pickup);
    pickup->bound.kind = XBOUND_SPHERE;
    pickup->bound.sphere.r = 1.0f;
    centerBound(*pickup);
    xEntDriveInit(&pickup->drive, pickup);

    pickup->isReward = zEntPickupRegisterReward(pickup);
    if (pickup->isReward) {
        restInStock(*pickup);
    }
    return true;
}

void zEntPickup_Setup() {
    zEntPickupClearRewardQueue();
    gEnableRewardsQueue = true;
    for (xBase* object : globals.sceneCur->objects()) {
        for (const xLinkAsset& link : object->links()) {
            if (link.dstEvent != Event::DropPickup) {
                continue;
            }
            auto* pickup = objectCast<zEntPickup>(zSceneFindObject(link.dstAssetID));
            // Several links may drop the same pickup, and the first one found decides its source.
            // Holding it back twice would store the hidden position as its home and lose the real
            // one.
            if (pickup && pickup->state != PickupState::Waiting) {
                holdBack(*pickup, *object);
            }
        }
    }
}

// This also ends Waiting: a pickup that a link drops must be held back again afterwards, as
// zEntPickup_Setup does.
void zEntPickup_Reset(zEntPickup* pickup) {
    zEntReset(pickup);
    pickup->state = PickupState::Idle;
    pickup->touchable = true;
    pickup->risesThroughWorld = false;
    pickup->anim.time = 0.0f;
    pickup->blockTimer = 0.0f;
    pickup->vel = {};
    pickup->scale = 1.0f;
    pickup->flightEffects = pickup->isReward;
    if (pickup->isReward) {
        restInStock(*pickup);
    }
    zEntPickupFindFX();
}

void zEntPickup_Save(const zEntPickup* pickup, xSerial* serial) {
    zEntSave(pickup, serial);
    // An idle, touchable pickup is written as 0x41, a waiting one as 0x10. zEntPickup_Load must
    // read these seven bits and the flag in the same order. Velocity and timer are not written.
    serial->Write_b7(static_cast<u32>(pickup->state) | (pickup->touchable ? savedTouchableBit : 0));
    serial->Write_b1(pickup->pickupFlags.has(PickupFlag::CollectedByTouch));
}

void zEntPickup_Load(zEntPickup* pickup, xSerial* serial) {
    using enum PickupState;
    zEntLoad(pickup, serial);
    u32 bits = 0;
    bool byTouch = false;
    serial->Read_b7(&bits);
    serial->Read_b1(&byTouch);

    const auto stored = static_cast<PickupState>(bits & ~savedTouchableBit);
    // Since it is hidden, zEntPickup_Update returns before the flight step, and the flight is not
    // resumed.
    if (stored == Flying) {
        xEntHide(pickup);
    }
    // It is held back now but had been dropped when saved, so it goes straight to its home. This
    // must be tested before the stored state replaces the current one.
    if (pickup->state == Waiting && (stored == Idle || stored == Falling || stored == Resting)) {
        zEntPickupPlace(pickup, pickup->dropHome);
    }
    pickup->state = stored;
    pickup->touchable = (bits & savedTouchableBit) != 0;
    pickup->risesThroughWorld = false;
    pickup->pickupFlags.set(PickupFlag::CollectedByTouch, byTouch);
    // One that was saved as collected comes back a second after the load.
    if (pickup->pickupFlags.has(PickupFlag::Respawns)) {
        pickup->blockTimer = 1.0f;
    }
}

void zEntPickupPlace(zEntPickup* pickup, const xVec3& pos) {
    xEntGetPos(pickup) = pos;
    zEntRefreshBound(pickup);
}

void zEntPickup_MakeDroppable(zEntPickup* pickup, const xVec3& pos) {
    // The exchange keeps the old position as the home and moves the pickup to where it will wait.
    pickup->dropHome = std::exchange(xEntGetPos(pickup), pos);
    pickup->state = PickupState::Waiting;
    pickup->touchable = false;
    xEntHide(pickup);
}

void zEntPickup_Drop(zEntPickup* pickup) {
    pickup->state = PickupState::Falling;
    pickup->touchable = true;
    pickup->risesThroughWorld = true;
    // The throw takes about 1.15 seconds to come back to its starting height, so the pickup cannot
    // be touched until it is roughly down.
    pickup->blockTimer = 1.2f;
    xEntShow(pickup);

    if (pickup->dropFlags.has(DropFlag::FromSource) && pickup->dropSource) {
        pickup->dropHome = xEntGetPos(pickup) = xEntGetPos(pickup->dropSource);
    }
    // The speed that just reaches the drop height: the root of 2 × 15 × 2.5 is about 8.66. It must
    // be set before aimForHome, which reads it.
    pickup->vel = g_Y3 * std::sqrt(2.0f * fallGravity * dropHeight);
    if (!pickup->dropFlags.has(DropFlag::Straight)) {
        aimForHome(*pickup);
    }
}

void zEntPickup_Update(xEnt* ent, xScene* scene, float dt) {
    auto& pickup = static_cast<zEntPickup&>(*ent);
    pickup.blockTimer = std::max(pickup.blockTimer - dt, 0.0f);
    // A collected pickup stops here unless it respawns in this frame, in which case it goes on as
    // an idle one.
    if (pickup.state == PickupState::Collected && !respawnIfDue(pickup)) {
        return;
    }
    // Placed before the visibility test, so a hidden pickup still moves with its driver. It also
    // runs while only the old driver is set.
    if (pickup.drive.driver || pickup.drive.old_driver) {
        ride(pickup, scene, dt);
    }
    if (!xEntIsVisible(ent) || ent->model->flags.has(ModelFlag::Hidden)) {
        return;
    }

    pickup.anim.advance(*ent->model, dt);
    switch (pickup.state) {
        case PickupState::Idle:
            idle(pickup, dt);
            break;
        case PickupState::Falling:
            PickupFallPhysics(pickup, scene, dt);
            break;
        case PickupState::Resting:
            rest(pickup, dt);
            break;
        case PickupState::Flying:
            zEntPickupFly(&pickup, dt);
            break;
        default:
            break;
    }
}
