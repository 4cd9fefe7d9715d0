/// A platform's life and frame, and the types that are too small for a file of their own.

#include "collision/movers/zPlatform.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "collision/motion/xMovePoint.h"
#include "collision/movers/zPlatformTypes.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/xScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

void zPlatform_Move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame) {
    auto* platform = static_cast<zPlatform*>(ent);
    // The motion writes its step into the frame first; the drive, which carries the platform along
    // with something else, follows.
    xEntMotionMove(&platform->motion, scene, dt, frame);
    xEntDriveUpdate(&platform->drive, scene, dt, nullptr);
}

void zPlatformTranslate(xEnt* ent, const xVec3* dpos, const xMat4x3* dmat) {
    xEntDefaultTranslate(ent, dpos, dmat);
    xEntMotionTranslate(&static_cast<zPlatform*>(ent)->motion, dpos, dmat);
}

void genericPlatRender(xEnt* ent) {
    if (ent->model && xEntIsVisible(ent)) {
        xEntRender(ent);
    }
}

// Called by both Init and Reset, because Reset overwrites all the flags.
void markIfSeesaw(zPlatform& platform) {
    const u32 model = platform.asset->modelID;
    if (model == xStrHash(seesawModelName) || model == xStrHash("teeter_totter_grum_bind")) {
        platform.platformFlags.set(PlatformFlag::Seesaw);
    }
}

void giveSpringAnimations(zPlatform& board) {
    const zSpringboardAsset fields = board.platformAsset->springboard();
    const xAnimRaw spring = xAnimRawFromAsset(xSTFindAsset(fields.springAnimID));
    const xAnimRaw idle = xAnimRawFromAsset(xSTFindAsset(fields.idleAnimID));
    // With neither animation the board gets no table at all. With only the resting one it gets a
    // table without a Spring state.
    if (!spring && !idle) {
        return;
    }

    // Without an animation for resting, it holds the first pose of its spring.
    xAnimTable* table = xAnimTableNew("Springboard");
    xAnimTableNewState(table, {.name = springboardState::idle,
                               .flags = AnimStateFlag::Loop,
                               .speed = idle ? 1.0f : 0.0f});
    if (spring) {
        xAnimTableNewState(table, {.name = springboardState::spring, .flags = AnimStateFlag::Once});
        xAnimTableNewTransition(table, {.from = springboardState::spring,
                                        .to = springboardState::idle,
                                        .blend = 0.1f,
                                        .flags = AnimTransitionFlag::Default});
        xAnimTableAddFile(table, xAnimFileNew(spring, springboardState::spring),
                          springboardState::spring);
    }
    // The early return above ensures that at least one of the two exists here.
    xAnimTableAddFile(table, xAnimFileNew(idle ? idle : spring, springboardState::idle),
                      springboardState::idle);
    board.animTable = table;
    xAnimPoolAlloc(&g_xSceneCur->animPool, &board, table, board.model);
}

void resetSpringboard(zPlatform& board) {
    // The update only ever counts this down, so a negative value means that no time is running.
    board.timer = -1.0f;
    board.counter = 0;

    // The entity's reset has set "Idle" playing, which would make a held pose spring for ever.
    xAnimSingle* layer = board.model->anim ? board.model->anim->singles : nullptr;
    // Puts back the speed that the state was made with, which is 0 for a held pose. A board
    // without animations has no layer to mend.
    if (layer && layer->state) {
        layer->speed = layer->state->speed;
    }
}

void resetType(zPlatform& platform) {
    switch (platform.type()) {
        case PlatformType::ExtendRetract:
            platform.enter(ExtendRetractState::Retracted);
            break;
        case PlatformType::Mechanism:
            // Copies the state that the motion was just reset to, so the next update sees no
            // change and announces no arrival.
            platform.enter(platform.motion.mechanism.state);
            break;
        case PlatformType::Breakaway:
            zPlatformBreakawayReset(&platform);
            break;
        case PlatformType::Springboard:
            resetSpringboard(platform);
            break;
        case PlatformType::Paddle:
            zPlatformPaddleReset(&platform);
            break;
        // Init allocates the commands for this type alone. Assigning an empty run drops whatever
        // was still going.
        case PlatformType::FreeMotion:
            *platform.freeMotion = {};
            break;
        default:
            break;
    }
}

void announceMechanismArrivals(zPlatform& platform) {
    using enum MechanismState;
    const MechanismState now = platform.motion.mechanism.state;
    // The platform's own state is the copy from the last update, so a difference means that the
    // mechanism has gone on to another stage.
    const MechanismState before = platform.stateAs<MechanismState>();
    if (now == before) {
        return;
    }
    const bool repeats = !platform.platformAsset->motion.mechanism.flags.has(MechanismFlag::Once);
    const bool beganAgain = repeats && (now == SlidingForth || now == RotatingForth);
    // Tested first, so the end of the wait is announced as halfway whatever stage comes next.
    if (before == WaitingToReturn) {
        zEntEvent(&platform, &platform, Event::ArriveHalfway);
    } else if (now == Done || now == Undone || beganAgain) {
        zEntEvent(&platform, &platform, Event::Arrive);
    }
    // The links of those events may have turned it round or reset it.
    platform.enter(platform.motion.mechanism.state);
}

/// How firmly the player rides the platform, from 0 to 1. Nothing when he has left it for good.
std::optional<float> riderWeight(const zPlatform& platform) {
    // A platform he has just left still counts through the old driver's weight. A weight of 0 is
    // not the same as no rider: a teeter levels itself only in the second case.
    if (player.drive.driver == &platform) {
        return player.drive.weight;
    }
    if (player.drive.old_driver == &platform) {
        return player.drive.old_weight;
    }
    return std::nullopt;
}

void conveyRider(const zPlatform& belt, float dt) {
    if (const std::optional<float> weight = riderWeight(belt)) {
        const float speed = belt.platformAsset->conveyor().speed;
        // With a weight of 0.5, a speed of 4 and a dt of 0.1 he is carried 0.2 along the belt's
        // right axis. The dt has been scaled by the speed factor, so a paused belt hardly moves
        // him.
        player.ent.frame->dpos = xEntGetFrame(&belt).right * (*weight * speed * dt);
        xEntGetPos(&player.ent) += player.ent.frame->dpos;
    }
}

void tiltUnderRider(zPlatform& teeter, float dt) {
    const zTeeterAsset fields = teeter.platformAsset->teeter();
    const float step = degreesToRadians(fields.tiltRate) * dt;
    xVec3& angles = teeter.frame->rot.axis;
    float& roll = angles.z;

    if (const std::optional<float> weight = riderWeight(teeter)) {
        // The rider's distance from the middle, along the platform's own x. The farther out he
        // stands the faster it tilts, and the sign picks the side: at a full weight, a lever of 2
        // and a step of 0.01, the roll drops by 0.02.
        const float lever = xMat4x3Tolocal(xEntGetFrame(&teeter), xEntGetPos(&player.ent)).x;
        const float limit = fields.maxTilt;
        roll = range_limit(roll - *weight * lever * step, -limit, limit);
    } else {
        // Limits the resting angle to one step around the present one, which moves the roll
        // towards rest without overshooting. From 0.5 with a step of 0.02 and a rest of 0 it goes
        // to 0.48.
        roll = range_limit(teeter.asset->rotation.get().z, roll - step, roll + step);
    }
    // The matrix is rebuilt from the angles, so the asset's scale has to be put in again.
    xEntEulerWithScale(xEntGetFrame(&teeter), angles, teeter.asset->scale);
}

void updateType(zPlatform& platform, xScene* scene, float dt) {
    switch (platform.type()) {
        case PlatformType::ExtendRetract:
            platform.enter(platform.motion.extendRetract.state);
            break;
        case PlatformType::Mechanism:
            announceMechanismArrivals(platform);
            break;
        case PlatformType::Conveyor:
            conveyRider(platform, dt);
            break;
        case PlatformType::Breakaway:
            zPlatformBreakawayUpdate(&platform, scene, dt);
            break;
        case PlatformType::Springboard:
            platform.timer -= dt;
            break;
        case PlatformType::Teeter:
            tiltUnderRider(platform, dt);
            break;
        case PlatformType::Paddle:
            zPlatformPaddleUpdate(&platform, dt);
            break;
        case PlatformType::FreeMotion:
            if (!platform.platformFlags.has(PlatformFlag::CommandsPaused)) {
                zPlatFM_Update(&platform, dt);
            }
            break;
        default:
            break;
    }
}

void announcePathArrival(zPlatform& platform) {
    xMovePoint* reached = platform.motion.path.source;
    if (platform.motion.kind == MotionKind::MovePoint && reached != platform.lastPoint) {
        // Stored before the event goes out, so one arrival is announced once. The event goes to
        // the point, not to the platform.
        platform.lastPoint = reached;
        zEntEvent(&platform, reached, Event::Arrive);
    }
}

bool hasMoved(const zPlatform& platform) {
    const xEntFrame& frame = *platform.frame;
    switch (platform.type()) {
        case PlatformType::Teeter:
            // Each type is judged by what really drives it: a teeter by its angles, a paddle by
            // its timer, the rest by an exact comparison with the last frame. Two axes are enough
            // there, as they settle the third.
            return frame.rot.axis != frame.oldRot.axis;
        case PlatformType::Paddle:
            return platform.timer != 0.0f;
        default:
            return frame.mat.pos != frame.oldMat.pos || frame.mat.right != frame.oldMat.right ||
                   frame.mat.up != frame.oldMat.up;
    }
}

void announceStartOrStop(zPlatform& platform) {
    const bool moving = hasMoved(platform);
    // Stores the new value and compares the old one with it, so an event goes out only on a
    // change.
    if (std::exchange(platform.moving, moving) != moving) {
        zEntEvent(&platform, &platform, moving ? Event::StartMoving : Event::StopMoving);
    }
}

}  // namespace

bool zPlatform_Init(zPlatform* platform, AssetView asset) {
    auto* record =
        zEntInitFromAsset<zPlatformAsset>(platform, asset, AssetType::Platform, zPlatformEventCB);
    // A paddle whose record fails its check is refused before any of the platform's own callbacks
    // are set.
    if (!record || (record->type == PlatformType::Paddle && !zPlatformPaddleCheck(*record))) {
        return false;
    }
    platform->platformAsset = record;
    platform->subtype = static_cast<u8>(record->type);
    platform->update = zPlatform_Update;
    platform->move = zPlatform_Move;
    platform->render = genericPlatRender;
    platform->translate = zPlatformTranslate;

    // These need the record and the model, so they come after the entity's init. Reset relies on
    // what they set up, such as the intact model and the free-motion commands.
    if (record->type == PlatformType::Breakaway) {
        zPlatformBreakawayInit(platform);
    } else if (record->type == PlatformType::Springboard) {
        giveSpringAnimations(*platform);
    } else if (record->type == PlatformType::FreeMotion) {
        platform->freeMotion = xMemNew<zPlatFMRun>();
    }

    xEntMotionInit(&platform->motion, platform, &record->motion);
    xEntDriveInit(&platform->drive, platform);
    platform->drive.flags = DriveFlag::FollowYaw;
    markIfSeesaw(*platform);
    return true;
}

void zPlatform_Setup(zPlatform* platform) {
    zEntSetup(platform);
    zPlatformFindEmitters();
    if (platform->type() == PlatformType::Paddle) {
        zPlatformPaddleReset(platform);
    }
}

void zPlatform_Reset(zPlatform* platform, xScene* scene) {
    // The intact model has to be back before the entity's reset, so that the reset works on it and
    // not on the broken one.
    if (platform->type() == PlatformType::Breakaway) {
        platform->model = platform->intactModel;
        platform->collisionModel = nullptr;
    }
    zEntReset(platform);
    xEntMotionInit(&platform->motion, platform, platform->motion.asset);
    // The motion is reset before resetType, which copies a mechanism's state from it.
    xEntMotionReset(&platform->motion, scene);
    // Wipes every other flag, including a pause of the commands; the seesaw mark is set again
    // further down.
    platform->platformFlags = PlatformFlag::On;
    resetType(*platform);
    if (platform->motion.kind == MotionKind::MovePoint) {
        // The starting point counts as already reached, so the first update does not announce it.
        platform->lastPoint = platform->motion.path.source;
    }

    platform->gatheredBy.clear(CollisionClass::Dynamic);
    // Characters collide with it only if its asset is solid, whatever was changed during play.
    platform->gatheredBy.set(characterClasses, platform->assetHas(PlatformAssetFlag::Solid));
    zEntRefreshBound(platform);
    platform->moving = false;
    markIfSeesaw(*platform);
    platform->speedFactor = 1.0f;
    platform->speedFactorChange = 0.0f;
}

void zPlatform_Save(const zPlatform* platform, xSerial* serial) {
    zEntSave(platform, serial);
}

void zPlatform_Load(zPlatform* platform, xSerial* serial) {
    zEntLoad(platform, serial);
}

void zPlatform_Update(xEnt* ent, xScene* scene, float dt) {
    zPlatform& platform = *static_cast<zPlatform*>(ent);
    if (platform.type() == PlatformType::Breakaway) {
        constexpr float fadeInRate = 4.0f;
        // Takes a quarter of a second from 0 to 1. A breakaway keeps its true dt, since the speed
        // factor is applied in the other branch only.
        platform.model->alpha = std::min(platform.model->alpha + fadeInRate * dt, 1.0f);
    } else {
        // Per update, not per second: level data is tuned to it.
        platform.speedFactor = range_limit(platform.speedFactor + platform.speedFactorChange,
                                           zPlatform::pausedFactor, 1.0f);
        // Everything below runs on the scaled time. A change of -0.1 brings a platform from full
        // speed to the paused factor in about ten updates.
        dt *= platform.speedFactor;
    }

    // The motion goes first, for the rest compares its result with the update before. Starting and
    // stopping come last, so that a teeter's tilt from updateType is counted.
    xEntUpdate(&platform, scene, dt);
    updateType(platform, scene, dt);
    announcePathArrival(platform);
    announceStartOrStop(platform);
}
