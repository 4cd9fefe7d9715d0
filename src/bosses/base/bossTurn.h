#pragma once

/// How the big bosses turn: their yaw accelerates toward a wanted direction and brakes to rest on
/// it. Directions are horizontal unit vectors (x, z); angles are radians.

#include "platform/base/vectors.h"

/// Whether a boss facing `facing` still turns toward `target`.
bool bossTurning(const xVec2& target, float yawSpeed, float accel, const xVec3& facing);

/// One step of the turn toward `target`. The frame's rotation becomes a pure yaw.
void bossTurnStep(xMat4x3& mat, const xVec2& target, float& yawSpeed, float accel, float maxSpeed,
                  float dt);
