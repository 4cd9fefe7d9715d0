#pragma once

/// Accelerated moves along one axis. Each advances `position` and `velocity` by one step of `dt`.

/// Accelerates up to `maxSpeed`, or brakes down to it when already faster.
void xAccelMove(float& position, float& velocity, float acceleration, float dt, float maxSpeed);

/// Heads for `target` at no more than `maxSpeed`, and brakes so as to come to rest on it.
void xAccelMove(float& position, float& velocity, float acceleration, float dt, float target,
                float maxSpeed);

/// Brakes to a standstill. The sign of `deceleration` does not matter.
void xAccelStop(float& position, float& velocity, float deceleration, float dt);

/// The time allowed for a move over `distance` from rest to rest; the start speed plays no part.
float xAccelMoveZoru(float distance, float acceleration, float startSpeed, float maxSpeed);
