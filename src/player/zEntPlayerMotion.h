#pragma once

/// The steps of the player's frame that follow the move and its collisions, and what starts a jump.
/// The frame runs them in the order in which they stand here.

#include "platform/base/vectors.h"

struct xEnt;
struct xEntFrame;
struct xModelInstance;
struct xScene;
struct zJumpParam;
struct zLedgeGrabParams;
struct zPlayerSettings;

// Before and during the move.

void zEntPlayer_UpdateVelocityBlur();

/// Hurts the player in the arc of an electric generator.
void zEntPlayerEGenUpdate(xEnt* ent, xScene* scene, float dt);

/// Keeps a player who has moved from `start` down on a floor that falls away. `requested` is the
/// part of that move which the stick asked for.
void snapToGround(xEntFrame& frame, const xVec3& start, const xVec3& requested, float dt);

// After the collisions.

/// Looks for a ledge while falling, and climbs the one that was grabbed.
void PlayerLedgeUpdate(xEnt* ent, xScene* scene, float dt);

/// The floor's grip and normal, the last safe place, and sliding down slopes.
void zEntPlayerFloorUpdate(xEnt* ent, xScene* scene, float dt);
void zEntPlayerSurfDamageUpdate(xEnt* ent, xScene* scene, float dt);

/// Mounts and leaves what the player stands on, and launches from springboards.
void zEntPlayerDriveUpdate(xEnt* ent, xScene* scene, float dt);

/// Landing, leaving the ground, and gravity.
void zEntPlayerJumpUpdate(xEnt* ent, xScene* scene, float dt);
void zEntPlayerTSlideUpdate(xEnt* ent, xScene* scene, float dt);
void zEntPlayerCollTrigger(xEnt* ent, xScene* scene);

/// Brakes on the ground, and takes out speed that goes into walls.
void zEntPlayerVelUpdate(xEnt* ent, xScene* scene, float dt);

// Jumps.

/// The launch speed that peaks at `height`, when `jumpGravity` holds for `holdTime` and then blends
/// into `gravity` over `smoothTime`.
float CalcJumpImpulse_Smooth(float gravity, float jumpGravity, float height, float holdTime,
                             float smoothTime);

/// Null settings are the current character's.
void CalcJumpImpulse(zJumpParam* jump, const zPlayerSettings* settings);

void zEntPlayerJumpStart(xEnt* ent, const zJumpParam* jump);

/// Adds the speed of a rising platform to a jump that has just started.
void zEntPlayerJumpAddDriver(xEnt* ent);
void zEntPlayerJumpLand(xEnt* ent);

// Others.

/// Takes `damping` of each axis away in a second, but never turns an axis round.
void dampen_velocity(xVec3& velocity, const xVec3& damping, float dt);

/// Whether it is the identifier of `trackNamePrefix` followed by up to two digits.
bool zEntPlayer_ObjIDIsTrack(u32 id);

/// Takes the root motion out of the model's grab animation, the first time that it meets it.
void PlayerLedgeInit(zLedgeGrabParams* ledge, xModelInstance* model);

/// One step on the lasso, in place of the stick control. `stickAngle` is in the world.
void PlayerSwingUpdate(xEnt* ent, float stickMagnitude, float stickAngle, float dt);

/// The entity effect that tilts the player to the floor. `record` is an `xFFXRotMatchState`.
void PlayerRotMatchUpdateEnt(xEnt* ent, xScene* scene, float dt, void* record);
