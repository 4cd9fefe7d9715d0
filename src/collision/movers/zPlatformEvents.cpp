/// What level links can tell a platform.

#include "collision/movers/zPlatformTypes.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/input/zRumble.h"
#include "foundation/text/xStrHash.h"
#include "npc/support/zNPCSoundNames.h"
#include "platform/base/convert.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

// A white glare and a tinted one at the same place, with random numbers in both, so repeated kicks
// don't look alike.
void flashBumper(const xVec3& pos) {
    xScrFXGlareAdd(pos, 0.5f + 0.25f * xurand(), 0.5f + 0.3f * xurand(), 4.0f + xurand(), 1.0f,
                   1.0f, 1.0f, 1.0f, nullptr);

    // Braces draw the three colour parts from left to right; as arguments of the call below, their
    // order would be unspecified.
    const xVec3 tint = {xurand(), xurand(), xurand()};
    xScrFXGlareAdd(pos, 0.25f + 0.25f * xurand(), 0.7f, 6.0f, tint.x, tint.y, tint.z, 1.0f,
                   nullptr);
}

/// The ball playground is a pinball table, whose parts ring and flash when they kick.
void ringIfPinballPart(const zPlatform& platform) {
    // The parts are known by their model alone: the asset's model ID is compared with the hash of
    // each name.
    const u32 model = platform.asset->modelID;
    const bool bumper = model == xStrHash("skatepark_bumper");
    const bool flipper = model == xStrHash("skatepark_flipper");
    if (globals.sceneCur->sceneID != ballPlaygroundScene || !(bumper || flipper)) {
        return;
    }
    const xVec3& pos = xEntGetPos(&platform);
    xSndPlay3D(xStrHash(npcSound::check1), xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, &pos,
               0.0f, sound_category::Effects, 0.0f);
    zRumbleStartDistance(globals.padPort, 10.0f * xurand(), 48.0f, _tagRumbleType::MediumSharp,
                         0.35f);
    // Both parts sound and rumble, but only the bumper flashes.
    if (bumper) {
        flashBumper(pos);
    }
}

void runMechanism(zPlatform& platform) {
    const auto state = platform.stateAs<MechanismState>();
    // A mechanism that has reached either end state is put back to its start before it runs again.
    // In any other state it runs on from where it is.
    if (state == MechanismState::Done || state == MechanismState::Undone) {
        zPlatform_Reset(&platform, globals.sceneCur);
    }
    xEntMotionRun(&platform.motion);
    ringIfPinballPart(platform);
}

// Types without a case of their own just have their motion started. Only the paddle looks at the
// parameters, which tell it where to turn.
void run(zPlatform& platform, EventParams params) {
    switch (platform.type()) {
        case PlatformType::Breakaway:
            zPlatformBreakawayTrigger(&platform);
            break;
        case PlatformType::FreeMotion:
            // Lifts the pause that stop sets.
            platform.platformFlags.clear(PlatformFlag::CommandsPaused);
            break;
        case PlatformType::Paddle:
            zPlatformPaddleRun(&platform, params);
            break;
        case PlatformType::Mechanism:
            runMechanism(platform);
            break;
        default:
            xEntMotionRun(&platform.motion);
            break;
    }
}

// Free motion is held by a flag that leaves its commands in place, so that Run can take them up
// again; every other type has its motion stopped.
void stop(zPlatform& platform) {
    if (platform.type() == PlatformType::FreeMotion) {
        platform.platformFlags.set(PlatformFlag::CommandsPaused);
    } else {
        xEntMotionStop(&platform.motion);
    }
}

/// To `factor` over so many updates, or at once for 0. `direction` is the sign of the way there.
void rampSpeed(zPlatform& platform, float factor, float direction, float updates) {
    // Breakaway platforms take no part in pausing: both their factor and its rate of change stay
    // as they were.
    if (platform.type() == PlatformType::Breakaway) {
        return;
    }
    if (updates == 0.0f) {
        platform.speedFactor = factor;
    }
    // A rate for each update, not each second: pausing over 20 updates gives -1 / 20 = -0.05. Zero
    // updates give a rate of 0, which leaves the factor just set above alone.
    platform.speedFactorChange = divideOr(direction, updates, 0.0f);
}

void rideOrLeave(zPlatform& platform, Event event, EventParams params, xEnt* driver) {
    // The event's widget may not name an entity, and one without a model can't ride. The same test
    // holds for leaving, though the driver isn't used there.
    if (!driver || !driver->model) {
        return;
    }
    // A time of zero becomes a tiny one, so the change is practically immediate and the drive
    // never receives a duration of exactly 0 from here.
    const float seconds = params[0] != 0.0f ? params[0] : 0.00001f;
    if (event == Event::Mount) {
        xEntDriveMount(&platform.drive, driver, seconds, nullptr);
    } else {
        xEntDriveDismount(&platform.drive, seconds);
    }
}

// The pieces inherit the platform's own speed, taken from how far it moved since its old matrix:
// 0.5 units in a step of 0.05 seconds gives 10 units a second. A step of zero gives no velocity.
void launchShrapnel(const zPlatform& platform, const AssetView& shrapnel) {
    const xVec3 moved = platform.frame->mat.pos - platform.frame->oldMat.pos;
    const xVec3 velocity = moved * divideOr(1.0f, globals.frameStep, 0.0f);
    zShrapnelLaunch(shrapnel, platform.model, &velocity);
}

// The change is added to the present speed, so a negative one slows the platform down.
void xEntMPAccelerate(xEntMotion* motion, float change) {
    xEntMPSetSpeed(motion, motion->path.speed + change);
}

void commandFreeMotion(zPlatform& platform, Event event, EventParams params) {
    // This range test and the subtraction below need the twelve events to stand in one unbroken
    // run: local moves, world moves, local turns, world turns, each for x, y and z.
    if (event < Event::TranslateLocalX || event > Event::RotateWorldZ) {
        return;
    }
    // Holds for local and world turns alike, as both come after the moves. Only the first
    // parameter is an angle; the others are times and pass unchanged.
    if (event >= Event::RotateLocalX) {
        params = {degreesToRadians(params[0]), params[1], params[2], params[3]};
    }
    // The distance from the first event is the command's number: RotateLocalZ gives 8, which
    // zPlatFM_Update splits into group 8 / 3 = 2 and axis 8 % 3 = 2.
    const int command = static_cast<int>(event) - static_cast<int>(Event::TranslateLocalX);
    zPlatFM_EventSetup(&platform, params, command);
}

/// The events that only one type of platform understands.
void answerForType(zPlatform& platform, Event event, EventParams params) {
    const PlatformType type = platform.type();
    // Type and event must both match. A move-point event sent to a mechanism, for example, does
    // nothing here.
    if (type == PlatformType::Mechanism && event == Event::Forward) {
        xEntMechForward(&platform.motion);
    } else if (type == PlatformType::Mechanism && event == Event::Reverse) {
        xEntMechReverse(&platform.motion);
    } else if (type == PlatformType::MovePoint && event == Event::SetSpeed) {
        xEntMPSetSpeed(&platform.motion, params[0]);
    } else if (type == PlatformType::MovePoint && event == Event::Accelerate) {
        xEntMPAccelerate(&platform.motion, params[0]);
    } else if (type == PlatformType::FreeMotion) {
        commandFreeMotion(platform, event, params);
    }
}

}  // namespace

// The cast is unchecked, so this may be set as the callback of platforms only. What the parameters
// mean depends on the event: updates for a pause, seconds for a mount, a distance for culling.
void zPlatformEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    zPlatform& platform = *static_cast<zPlatform*>(to);
    switch (event) {
        case Event::Reset:
            zPlatform_Reset(&platform, globals.sceneCur);
            break;
        case Event::On:
        case Event::Off:
            platform.platformFlags.set(PlatformFlag::On, event == Event::On);
            break;
        case Event::Toggle:
            platform.platformFlags.toggle(PlatformFlag::On);
            break;
        case Event::Run:
            run(platform, params);
            break;
        case Event::Stop:
            stop(platform);
            break;
        case Event::PlatformPause:
            // The sign has to agree with the target, since the ramp is given only a rate: down
            // towards the paused factor here, up towards 1 for the unpause.
            rampSpeed(platform, zPlatform::pausedFactor, -1.0f, params[0]);
            break;
        case Event::PlatformUnpause:
            rampSpeed(platform, 1.0f, 1.0f, params[0]);
            break;
        case Event::Mount:
        case Event::Dismount:
            rideOrLeave(platform, event, params, entityCast(widget.object()));
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, &platform, params[0]);
            break;
        case Event::LaunchShrapnel:
            launchShrapnel(platform, widget.asset());
            break;
        default:
            // An event without a case goes to both handlers, even if the platform's type has
            // already answered it. Those with a case above are not passed on to the scenery.
            answerForType(platform, event, params);
            zEntSceneryEvent(&platform, event, params, widget);
            break;
    }
}
