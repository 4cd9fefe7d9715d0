#pragma once

/// Ways to release bubbles. A spread is the full width of the random offset on each axis, and a
/// null one stands for the default below. What the bubble tank has no room for is dropped.

#include "platform/base/vectors.h"

inline xVec3 bubblehit_pos_rnd = {0.25f, 0.25f, 0.25f};
inline xVec3 bubblehit_vel_rnd = {6.0f, 6.0f, 6.0f};
inline float bubblehit_vel_scale = 1.0f;
inline xVec3 bubbletrail_pos_rnd = {0.25f, 0.25f, 0.25f};
inline xVec3 bubbletrail_vel_rnd = {0.25f, 0.25f, 0.25f};

/// Flying apart in all directions.
void zFX_SpawnBubbleHit(const xVec3& pos, u32 count, const xVec3* posSpread = nullptr,
                        const xVec3* velSpread = nullptr, float speed = bubblehit_vel_scale);

/// Drifting from a point.
void zFX_SpawnBubbleTrail(const xVec3& pos, u32 count, const xVec3* posSpread = nullptr,
                          const xVec3* velSpread = nullptr);

/// The same, with each component of the velocity between 0 and its spread.
void zFX_SpawnBubbleTrailNoNegRandVel(const xVec3& pos, u32 count, const xVec3* posSpread,
                                      const xVec3* velSpread);

/// Drifting from anywhere along a segment.
void zFX_SpawnBubbleTrail(const xVec3& from, const xVec3& to, u32 count, const xVec3* posSpread,
                          const xVec3* velSpread);

/// The same, with a velocity that changes along the segment.
void zFX_SpawnBubbleTrail(const xVec3& pos0, const xVec3& pos1, const xVec3& vel0,
                          const xVec3& vel1, u32 count, const xVec3* posSpread,
                          const xVec3* velSpread, float size);

/// A trail that lives on while the game is paused.
void zFX_SpawnBubbleMenuTrail(const xVec3& pos, u32 count, const xVec3* posSpread = nullptr,
                              const xVec3* velSpread = nullptr);

/// Fifty in front of the kit's current camera, if there is one.
void zFX_SpawnBubbleWall();

/// A flat ring that runs out along the ground.
void zFX_SpawnBubbleSlam(const xVec3& pos, u32 count, float angleJitter, float speed, float spread);

/// A growing sphere.
void zFX_SpawnBubbleBlast(const xVec3& pos, u32 count, float radius, float speed, float jitter);
