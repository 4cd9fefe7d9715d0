#pragma once

/// Poses for anything that walks on two legs, whatever its proportions. A stance reads as one
/// expression, and stances add up, so that one can be laid over another:
///
///     Stance().crouch(0.4f).lean(20).arms({.forward = -40}) + Stance().mouth(0.5f)
///
/// Angles are degrees, and all zero is standing at rest, facing +Z, with the left at +X.

#include <array>

#include "platform/base/vectors.h"

namespace sample {

enum Side { Left, Right };

struct Angles {
    float pitch = 0.0f;  ///< Forward.
    float yaw = 0.0f;    ///< To the left.
    float roll = 0.0f;   ///< To the right.
};

/// At rest an arm hangs about 30 degrees from the body. It is raised outward, then forward, then
/// swung across.
struct ArmPose {
    float forward = 0.0f;
    float out = 0.0f;
    float elbow = 0.0f;
    float across = 0.0f;
    float wrist = 0.0f;  ///< At 90, what the hand holds points on along the arm.
};

/// Where a foot is, from its place at rest, in leg lengths. The knee bends to suit.
struct FootPose {
    float forward = 0.0f;
    float up = 0.0f;
    float out = 0.0f;
    float toesDown = 0.0f;
};

struct Stance {
    xVec3 travel;          ///< Of the whole figure, in world units.
    Angles rotation;       ///< Of the whole figure, about its chest.
    float lying = 0.0f;    ///< At 1 the chest is on the floor.
    xVec3 hipShift;        ///< In leg lengths. The feet stay where they are.
    Angles spine;          ///< Shared between hips and chest.
    Angles head;           ///< On top of holding itself half upright.
    float jaw = 0.0f;      ///< 1 is wide open.
    float eyelids = 0.0f;  ///< 1 is shut; a little below 0 is staring.
    float brows = 0.0f;    ///< 1 is fierce, -1 worried.
    Angles eyes;
    std::array<ArmPose, 2> armPoses{};
    std::array<FootPose, 2> footPoses{};
    float tailLift = 0.0f;
    float tailSwing = 0.0f;
    float airflow = 0.0f;  ///< At 1 a scarf streams behind, at 2 upward.

    // Each of these gives a copy with that part replaced.

    Stance at(float x, float y, float z) const { return with(&Stance::travel, {x, y, z}); }
    Stance raised(float height) const { return at(travel.x, height, travel.z); }
    Stance tumble(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    Stance lie(float amount = 1.0f) const { return with(&Stance::lying, amount); }
    Stance crouch(float depth, float forward = 0.0f, float left = 0.0f) const;
    Stance lean(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    Stance look(float pitch, float yaw = 0.0f, float roll = 0.0f) const;
    Stance gaze(float pitch, float yaw) const { return with(&Stance::eyes, {pitch, yaw}); }
    Stance mouth(float open) const { return with(&Stance::jaw, open); }
    Stance lids(float shut) const { return with(&Stance::eyelids, shut); }
    Stance frown(float amount) const { return with(&Stance::brows, amount); }
    Stance arms(const ArmPose& both) const { return arms(both, both); }
    Stance arms(const ArmPose& left, const ArmPose& right) const;
    Stance rightArm(const ArmPose& right) const { return arms(armPoses[Left], right); }
    Stance feet(const FootPose& both) const { return feet(both, both); }
    Stance feet(const FootPose& left, const FootPose& right) const;
    Stance tail(float lift, float swing = 0.0f) const;
    Stance wind(float strength) const { return with(&Stance::airflow, strength); }

    Stance operator+(const Stance& other) const;
    Stance operator*(float weight) const;

    /// With left and right exchanged.
    Stance mirrored() const;

private:
    template <class Field>
    Stance with(Field Stance::*field, const Field& value) const {
        Stance changed = *this;
        changed.*field = value;
        return changed;
    }
};

Stance mix(const Stance& from, const Stance& to, float amount);

}  // namespace sample
