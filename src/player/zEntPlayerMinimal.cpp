/*
 * Updates and draws a player whose stick counts as centred while physics, rides, collisions and
 * damage still apply. The update lets `oob_state` claim the frame first, then moves the player,
 * resolves collisions, and only then runs the steps that follow from them. Rendering is separate
 * and shares only the global reticle target.
 */
#include "player/zEntPlayerMinimal.h"

#include <utility>

#include "collision/movers/xEntBoulder.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerContact.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerMove.h"
#include "player/zEntPlayerRender.h"
#include "player/zPlayerState.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zGoo.h"

namespace {

void dont_move(xEnt* ent, xScene*, float dt, xEntFrame*) {
    PlayerAbsControl(ent, 0.0f, 0.0f, dt);
}

/// Gives how far the thing ridden moved the player.
xVec3 moveWithoutInput(xEnt* ent, xScene* scene, float dt) {
    xEntFrame& frame = *ent->frame;
    const xVec3 start = frame.mat.pos;
    xEntApplyPhysics(ent, scene, dt);
    // The swap lasts for this one `xEntMove`, so the usual callback is back in place before the
    // later steps.
    const xEntMoveCB move = std::exchange(ent->move, dont_move);
    xEntMove(ent, scene, dt);
    ent->move = move;

    // Both values are read before the drive update, so the ride's share can be told apart from the
    // player's own move.
    const xVec3 requested = frame.dpos;
    const xVec3 beforeRide = frame.mat.pos;
    xEntDriveUpdate(&globals.player.drive, scene, dt, nullptr);
    const xVec3 rideDelta = frame.mat.pos - beforeRide;

    snapToGround(frame, start, requested, dt);
    return rideDelta;
}

/// Holds down a button under the player, and answers whether that is goo.
bool standOnFloorObject(const xCollis& floor) {
    if (!floor.hit() || !floor.object) {
        return false;
    }
    if (auto* button = objectCast<_zEntButton>(floor.object)) {
        zEntButton_Hold(button, ButtonHit::PlayerStanding);
    }
    return zGooIs(floor.object);
}

}  // namespace

bool zEntPlayer_MinimalUpdate(xEnt* ent, xScene* scene, float dt, xVec3& rideDelta) {
    // On this path `rideDelta` keeps the value that the caller gave it.
    if (oob_state::update(scene, dt)) {
        return true;
    }
    zEntPickup_CheckAllPickupsAgainstPlayer(scene, dt);
    xEntBeginUpdate(ent, scene, dt);

    zGooCollsBegin();
    rideDelta = moveWithoutInput(ent, scene, dt);
    zEntPlayerCollide(ent, scene, dt);
    zEntPlayer_CheckCritterContact(ent, dt);
    xEntBoulder_ApplyForces(ent->collis);
    zGooCollsEnd();
    // The result reports goo only, since holding a button down does not end anything.
    const bool inGoo = standOnFloorObject(ent->collis->floor());

    zEntPlayerFloorUpdate(ent, scene, dt);
    zEntPlayerSurfDamageUpdate(ent, scene, dt);
    zEntPlayerDriveUpdate(ent, scene, dt);
    zEntPlayerJumpUpdate(ent, scene, dt);
    zEntPlayerCollTrigger(ent, scene);
    zEntPlayerVelUpdate(ent, scene, dt);
    xEntEndUpdate(ent, scene, dt);
    return inGoo;
}

void zEntPlayer_MinimalRender(xEnt* ent) {
    // Whichever of the reticle and the player is nearer gets drawn last.
    const bool reticleInFront = gReticleTarget && zEntPlayerReticleIsInFront(ent);
    if (gReticleTarget && !reticleInFront) {
        zEntPlayer_ReticleRender(ent);
    }
    xEntRender(ent);
    if (reticleInFront) {
        zEntPlayer_ReticleRender(ent);
    }
}

bool zEntPlayerDyingInGoo() {
    return sPlayer.goo.in_goo;
}
