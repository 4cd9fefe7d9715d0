#pragma once

/// The larger steps of `zEntPlayer_Update`, which gives their order.

#include <algorithm>

#include "platform/base/vectors.h"

struct xEnt;
struct xScene;
enum class TargetType : s32;

inline void countDown(float& timer, float dt) {
    timer = std::max(timer - dt, 0.0f);
}

/// Moves the player through this frame in substeps, and out of what that runs into. Returns how far
/// the thing ridden carried the player.
xVec3 movePlayer(xEnt* ent, xScene* scene, float dt);

// Ways out for a player who is wedged, or about to go through something.
void slideOutOfSlopeTrap(xEnt* ent, xScene* scene, float dt);
void watchForWallTrap(xEnt* ent, float dt);
void catchTunnelling(xEnt* ent, xScene* scene, float dt);

// The hero's.
void updateSneakSound(float dt);
void windUpBubbleBowl(float dt);
void trailHeroContrails();
void releaseHeldSpin();
void updateBashCamera(float dt);
void updateSpinWindow();
void updateCollisionLift(const xEnt* ent, float dt);

/// The lift raises the collision sphere, not the feet: of the lift, called while the frame is still
/// raised by it, the part that may be taken off again without lowering the player below the ground
/// under him. The rest stays with the player, and leaves the lift. `verticalSpeed` is from before
/// the move.
float liftToTakeOff(const xEnt* ent, float verticalSpeed);

void strikeWithSpin(xEnt* ent, float dt);

/// The bash, the bounce and Grumbo's slam. A player who breaks through goes on at `verticalSpeed`.
void strikeAboveAndBelow(xEnt* ent, float verticalSpeed);

// Grumbo's.
void updateGrumboActions(xEnt* ent, float dt);
void spreadStun();
void updateCarriedObject(xEnt* ent);
void strikeWithBelly(xEnt* ent);

// Tewla's.
void spinHitches(float dt);
void updateTewla(xEnt* ent, float dt);

/// Whether the last thing in the sphere took the hit.
bool strikeWithSphere(xEnt* ent, const xVec3& center, float radius);

/// Seconds between two searches for a target.
inline constexpr float retargetInterval = 0.25f;

/// A new target fades in anew.
void setReticleTarget(xEnt* target, TargetType type);
