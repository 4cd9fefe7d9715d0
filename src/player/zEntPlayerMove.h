#pragma once

/// From the controller to a turn and a motion of the player's frame, and what others may ask about
/// that motion. Stick values are raw, from -127 to 127, with x to the left and y forward.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct PadStick;
struct xBase;
struct xEnt;
struct xEntFrame;
struct xScene;

/// The entity's move callback.
void zEntPlayer_Move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame);
void PlayerAbsControl(xEnt* ent, float stickX, float stickY, float dt);

/// A stick with its dead zone taken out.
struct StickDeflection {
    float angle = 0.0f;      ///< 0 is forward, and left is positive.
    float magnitude = 0.0f;  ///< From 0 to 1.
};

StickDeflection DampenControls(float x, float y);

/// The ball's shaping of the stick as the pad gives it, axis by axis.
xVec2 getPadDefl(const PadStick& stick);

/// Plays the base layer in step with the ground. `list` is one of the settings' `Anim...`.
void CalcAnimSpeed(xEnt* ent, float speed, const float (&list)[3]);
void LeanUpdate(float turnError, float dt);
void TurnToFace(xEnt* ent, const xVec3& dir, float rate, float dt);
void PlayerArrive(xEnt* ent, xBase* target);

void zEntPlayer_PredictionUpdate(xEnt* ent, float dt);

/// Where the player will be in `time` seconds, at `speedScale` times the present speed.
void zEntPlayer_PredictPos(xVec3& out, float time, float speedScale, bool useTurning);

enum class MoveInfo : u32 {
    Idle = 0x01,
    Walking = 0x02,
    Running = 0x04,
    Bashing = 0x08,
    Bouncing = 0x10,
    Spinning = 0x20,
    Quiet = 0x40,  ///< Idle, sneaking or walking.
};

Flags<MoveInfo> zEntPlayer_MoveInfo();

/// The camera's matrix when the stick was last read.
inline xMat4x3 gPlayerAbsMat;
