// The player's way through one frame, in steps short enough for the collision sphere.

#include "collision/movers/xEntBoulder.h"
#include "collision/surfaces/zSurface.h"
#include "effects/chains/xFFX.h"
#include "foundation/math/xMath3.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerContact.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "world/events/zEvent.h"
#include "world/objects/zGust.h"
#include "world/scene/xEnv.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

int substepCount(float dt) {
    if (player.hangable || player.lassoInfo.swingTarget) {
        return 1;
    }
    constexpr float longerFrames[] = {0.05f, 1.0f / 15.0f, 1.0f / 12.0f, 0.1f};
    int count = 2;
    for (const float limit : longerFrames) {
        count += dt > limit ? 1 : 0;
    }
    return count;
}

/// Wind moves only a player who has no grip.
void switchGusts(xEnt* ent) {
    if (globals.sceneCur->countOf(BaseType::Gust) == 0) {
        sPlayer.step.gust_data.active = false;
        return;
    }
    const bool blown = player.jumpState == JumpState::SlopeBlocked || sPlayer.surface.slick();
    for (xFFX* effect = ent->effects; effect; effect = effect->next) {
        if (effect->doEffect != zGustUpdateEnt) {
            continue;
        }
        if (blown) {
            xFFXTurnOn(effect);
        } else {
            xFFXTurnOff(effect);
            sPlayer.step.gust_data = {};
        }
    }
}

/// A tilting deck tips the player off, and the push lasts for a moment beyond its edge.
void slipOffDeck(xVec3& pos, float dt) {
    const PlayerSurfaceState& surface = sPlayer.surface;
    if (!surface.lastFloorEnt) {
        return;
    }
    if (surface.slick()) {
        const xVec3 downhill = player.floorNormal.horizontal();
        pos += (downhill - g_Y3 * downhill.length()) * (13.0f * dt);
    } else if (player.slipOffTimer > 0.0f) {
        pos += surface.lastFloorNorm.horizontal() * (30.0f * (player.slipOffTimer / 0.8f) * dt);
    }
}

/// One pass can push the player out of one thing and into another. What follows still goes by the
/// contacts of the first.
void collideOnceMore(xEnt* ent, xScene* scene, float dt) {
    const xEntCollis firstPass = *ent->collis;
    zEntPlayerCollide(ent, scene, dt);
    *ent->collis = firstPass;
}

/// Returns how far the thing ridden carried the player.
xVec3 substep(xEnt* ent, xScene* scene, float dt) {
    xEntFrame& frame = *ent->frame;
    xVec3& pos = frame.mat.pos;
    const xVec3 start = pos;

    xEntApplyPhysics(ent, scene, dt);
    xEntMove(ent, scene, dt);
    sPlayer.step.req_motion = frame.dpos;

    const xVec3 beforeRide = pos;
    xEntDriveUpdate(&player.drive, scene, dt, nullptr);
    const xVec3 ride = pos - beforeRide;

    switchGusts(ent);
    xFFXApply(ent, scene, dt);
    snapToGround(frame, start, sPlayer.step.req_motion, dt);
    slipOffDeck(pos, dt);

    sPlayer.step.precollide_motion = pos - frame.oldMat.pos;
    zEntPlayerCollide(ent, scene, dt);
    watchForWallTrap(ent, dt);
    collideOnceMore(ent, scene, dt);
    zEntPlayer_CheckCritterContact(ent, dt);
    xEntBoulder_ApplyForces(ent->collis);
    return ride;
}

void checkWorldBounds(xEnt* ent, const xScene& scene) {
    xBox world = xEnvGetBBox(scene.env);
    if (const _zEnv* env = globals.sceneCur->zen) {
        world.upper.y += env->asset->headroom;
    }
    xIsect isect;
    iBoxIsectSphere(world, ent->bound.sphere, isect);
    if (isect.penned > 0.0f) {
        zEntEvent(ent, ent, Event::OutOfBounds);
    }
}

/// A stair that the player walks into becomes the floor.
void climbSteps(xEnt* ent, float dt) {
    xEntCollis& collis = *ent->collis;
    for (xCollis& side : sideContacts(collis)) {
        if (side.hit() && side.heading.horizontal().dot(sPlayer.step.req_motion) > 0.0f &&
            side.heading.y < 0.0f && zSurfaceGetStep(zSurfaceGetSurface(side))) {
            ent->frame->mat.pos.y += 1.5f * dt;
            collis.floor() = side;
            side.setHit(false);
        }
    }
}

}  // namespace

xVec3 movePlayer(xEnt* ent, xScene* scene, float dt) {
    PlayerStepState& step = sPlayer.step;
    slideOutOfSlopeTrap(ent, scene, dt);

    const int count = substepCount(dt);
    xVec3 ride;
    for (int i = 0; i < count; ++i) {
        ride += substep(ent, scene, dt / count);
    }
    step.sDriveVel = dt > 0.0001f ? ride / dt : ride;
    step.update_motion = ent->frame->mat.pos - ent->frame->oldMat.pos;

    checkWorldBounds(ent, *scene);
    catchTunnelling(ent, scene, dt);
    climbSteps(ent, dt);
    return ride;
}
