#pragma once

/// How the family's goals move and aim: one steering step toward a point, the test of whether the
/// player stands where an attack reaches, and the places on a robot's bones.

#include "platform/base/vectors.h"

struct zNPCRobot;

struct Steering {
    float speed;     ///< Units a second.
    float accel;     ///< Negative for the model's own.
    float turnRate;  ///< Radians a second; negative for the model's own.
};

/// Turns toward `target` as far as the rate allows and moves the way it then faces. Closer than a
/// unit, `fallback` is the way instead.
void steerToward(zNPCRobot& robot, float dt, const xVec3& target, const xVec3& fallback,
                 const Steering& steering);
/// The same along a way already chosen.
void steerAlong(zNPCRobot& robot, float dt, const xVec3& way, const Steering& steering);

/// Where an attack reaches, about the player's place some seconds ahead.
struct SpotRule {
    float lead;        ///< Seconds of his movement to allow for.
    float mostHeight;  ///< Above or below.
    float alwaysWithin;
    float neverBeyond;
    float leastFacing;  ///< The cosine of the widest angle off the robot's facing.
};

bool playerInReach(const zNPCRobot& robot, const SpotRule& rule);

/// A point given in a bone's frame of the model, in the world: through the bone, then through the
/// model's own matrix.
xVec3 boneToWorld(const zNPCRobot& robot, int bone, const xVec3& offset);
