/// Riding what the player stands on, and being launched by it.

#include <algorithm>
#include <utility>

#include "collision/movers/zPlatform.h"
#include "foundation/text/xStrHash.h"
#include "npc/common/xNPCBasic.h"
#include "npc/manager/NpcType.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "world/events/zEvent.h"

namespace {

// Decides from the floor contact which object carries the player, and starts springboard launches.
// A launch requested through `launchPlatform` comes first and ends the update. Otherwise waiting
// events and faded drivers are dealt with, then the floor is compared with the current driver. A
// new floor object that does not hurt ends the old ride and, depending on its kind, starts another
// or launches the player. The carry blends through `player.drive`, while mount and dismount events
// are held back by a timer of their own.
constexpr float mountEventGap = 0.1f;
constexpr float springSoundRadius = 40.0f;

// Seconds over which the carry blends in or out.
constexpr float mountAtOnce = -1.0f;
constexpr float mountGently = 0.15f;
constexpr float mountPendulum = 0.3f;
constexpr float stepOffFade = 0.3f;
// So short that the old driver's pull is gone almost at once.
constexpr float jumpOffFade = 0.0001f;

zPlayerRecord& player = globals.player;
PlayerMountState& mount = sPlayer.mount;

// Thins out events when contact flickers. Stepping from one platform to another takes two actions
// in one update: after a quiet spell the `Dismount` goes out at once and resets the timer, so the
// `Mount` has to wait until more than 0.1 seconds have passed. Another action in that time
// replaces the waiting one and starts the wait again.
void PlayerMountHackTakeAction(xEnt* object, Event event) {
    if (mount.mount_tmr > mountEventGap) {
        zEntEvent(object, event);
    } else {
        mount.mount_object = object;
        mount.mount_type = event;
    }
    mount.mount_tmr = 0.0f;
}

void PlayerMountHackUpdate(float dt) {
    mount.mount_tmr += dt;
    if (mount.mount_tmr > mountEventGap && mount.mount_object) {
        // The object is cleared in the same step, so the event goes out once.
        zEntEvent(std::exchange(mount.mount_object, nullptr), mount.mount_type);
    }
}

void shakeIfLoose(zPlatform* platform, float dt) {
    if (platform->assetHas(PlatformAssetFlag::ShakeOnMount)) {
        zPlatform_Shake(platform, dt, 0.2f, 6.0f * twoPi);
    }
}

void forgetFadedDriver(float dt) {
    xEntDrive& drive = player.drive;
    // Leaving is complete only when the old driver's weight has reached zero. A breakaway platform
    // therefore gets its `zPlatform_Dismount` after the fade, not from `dismount`.
    if (!drive.old_driver || drive.old_weight != 0.0f) {
        return;
    }
    drive.old_fade_zoru = 0.0f;
    if (auto* platform = objectCast<zPlatform>(std::exchange(drive.old_driver, nullptr))) {
        if (platform->type() == PlatformType::Breakaway) {
            zPlatform_Dismount(platform);
        }
        shakeIfLoose(platform, dt);
    }
}

void dismount(float fadeTime) {
    if (player.drive.driver) {
        PlayerMountHackTakeAction(player.drive.driver, Event::Dismount);
        xEntDriveDismount(&player.drive, fadeTime);
    }
}

void mountPlatform(zPlatform* platform, const xCollis& floor, float dt) {
    xEntDriveMount(&player.drive, platform, mountAtOnce, &floor);
    PlayerMountHackTakeAction(platform, Event::Mount);
    if (platform->type() == PlatformType::Breakaway) {
        zPlatform_Mount(platform);
    }
    shakeIfLoose(platform, dt);
}

void mountIfItMoves(xEnt* object, const xCollis& floor) {
    const BaseType type = object->baseType;
    const bool tiki = isNpcOfFamily(object, NpcFamily::Tiki);
    const bool animated =
        object->moreFlags.has({MoreFlag::TriangleCollision, MoreFlag::AnimatedCollision});
    // Of the kinds handled here, only the pendulum is sent a `Mount` event. A simple object counts
    // only if it has a driver itself.
    if (tiki || type == BaseType::Boulder || animated) {
        xEntDriveMount(&player.drive, object, mountGently, &floor);
    } else if (type == BaseType::Pendulum) {
        xEntDriveMount(&player.drive, object, mountPendulum, &floor);
        PlayerMountHackTakeAction(object, Event::Mount);
    } else if (type == BaseType::SimpleObject && object->driver) {
        xEntDriveMount(&player.drive, object, mountAtOnce, &floor);
    }
}

void showSpring(zPlatform& board) {
    constexpr u32 bigSpringModel = xStrHash("tree_bounce_bind_top");
    const bool big = board.asset->modelID == bigSpringModel;
    xSndPlay3D(big ? xStrHash(worldSound::springboardBig) : xStrHash(worldSound::springboard),
               xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, &xEntGetPos(&board),
               springSoundRadius, sound_category::Effects, 0.0f);

    xAnimPlay* play = board.model->anim;
    // A board without animation, or without this state, still makes its sound.
    if (xAnimState* spring =
            play ? xAnimTableGetState(play->table, springboardState::spring) : nullptr) {
        xAnimPlaySetState(&play->singles[0], spring, 0.0f);
    }
}

void aimLaunchCamera(const zSpringboardAsset& spring, bool fromBounceAttack) {
    const Flags<SpringboardFlag> flags = spring.flags;
    zCameraSetBbounce(true);
    if (flags.has(SpringboardFlag::HighCamera) &&
        (fromBounceAttack || !flags.has(SpringboardFlag::HighCameraOnlyForBounce))) {
        zCameraSetHighbounce(true);
    } else if (const xVec3 way = spring.launchDirection; way.horizontal().length2() > SQ(way.y)) {
        // The launch is nearer to level than to upright: a direction of (0.8, 0.6, 0) compares
        // 0.64 with 0.36 and counts as long.
        zCameraSetLongbounce(true);
    } else {
        zCameraSetHighbounce(false);
    }
}

void launchFrom(zPlatform& board, xEnt* ent) {
    const zSpringboardAsset spring = board.platformAsset->springboard();
    const bool fromBounceAttack =
        playerStateIs(animState::bbounceAttack01) && spring.bounceHeight != 0.0f;
    const float greatest = std::max<float>(
        {spring.launchHeights[0], spring.launchHeights[1], spring.launchHeights[2]});
    // Launches while the timer runs take the counter from 0 to 1 to 2, where it stays. One after
    // the timer has run out starts again at 0.
    board.counter = board.timer > 0.0f ? std::min(board.counter + 1, 2) : 0;

    zJumpParam jump = {fromBounceAttack ? spring.bounceHeight.get() : greatest, 0.3f};
    CalcJumpImpulse(&jump, player.settings);
    zEntPlayerJumpStart(ent, &jump);
    // Set after `zEntPlayerJumpStart`, so this is the velocity that stays. It replaces the
    // horizontal part too, so a board that points straight up ends any run.
    ent->frame->vel = spring.launchDirection.get() * jump.impulse;

    player.canDoubleJump = false;
    player.bounceSource = &board;
    player.bounceLatch = true;
    player.bounceRequested = true;
    // Both cases are set, so a board without the flag gives back the control that an earlier
    // springboard took.
    if (spring.flags.get().has(SpringboardFlag::TakesControl)) {
        zEntPlayerControlOff(zControlOwner::Springboard);
    } else {
        zEntPlayerControlOn(zControlOwner::Springboard);
    }
    showSpring(board);
    aimLaunchCamera(spring, fromBounceAttack);
    endTrackFlight();
}

bool springsOnTouch(const zPlatform& board) {
    const bool needsFall = board.assetHas(PlatformAssetFlag::LaunchOnlyFromAir);
    return player.health != 0 && !(needsFall && player.hasFooting()) &&
           !board.platformFlags.has(PlatformFlag::Seesaw);
}

}  // namespace

void zEntPlayerDriveUpdate(xEnt* ent, xScene*, float dt) {
    // Taken out whether it is used or not, so a request made for a dead player does not wait for a
    // later update.
    auto* launcher = objectCast<zPlatform>(std::exchange(player.launchPlatform, nullptr));
    if (launcher && player.health != 0) {
        launchFrom(*launcher, ent);
        return;
    }
    PlayerMountHackUpdate(dt);
    forgetFadedDriver(dt);

    // The collision pass must have run before this, since it fills the slot and decides whether it
    // is a hit.
    const xCollis& floor = ent->collis->floor();
    xEnt* object = floor.hit() ? floor.object : nullptr;
    if (!object) {
        dismount(player.hasFooting() ? stepOffFade : jumpOffFade);
        return;
    }
    // A floor that hurts changes nothing: it is not mounted, and the current driver is kept.
    if (damageOf(floor) != SurfaceDamage::None || object == player.drive.driver) {
        return;
    }

    // Has to come before any new mount, while `driver` is still the object being left.
    dismount(stepOffFade);
    auto* platform = objectCast<zPlatform>(object);
    if (!platform) {
        mountIfItMoves(object, floor);
    } else if (!platform->platformFlags.has(PlatformFlag::On)) {
        // Nothing was mounted, so the platform is looked at again in the next update and can be
        // mounted once it is on.
        return;
    } else if (platform->type() != PlatformType::Springboard) {
        mountPlatform(platform, floor, dt);
    } else if (springsOnTouch(*platform)) {
        // A springboard is never mounted here, so one that does not launch now is tested again at
        // each update while the player touches it.
        launchFrom(*platform, ent);
    }
}
