#pragma once

/// Skeletal animations, written by sampling a function of time:
///
///     addClip(package, "CRAB WAVE", rig, 1.0f, [](Pose& pose, float time) {
///         pose.turnZ("claw", 30.0f * std::sin(6.28f * time)).move("body", {0.0f, 0.1f, 0.0f});
///     });

#include <functional>
#include <variant>

#include "authoring/Package.h"
#include "authoring/art/Rig.h"
#include "foundation/math/xQuat.h"

namespace authoring {

/// How the bones of a rig differ from their rest. A bone turns about its own position, with the
/// axes of its parent, and carries its children along.
class Pose {
public:
    /// A bone's number or name.
    using BoneRef = std::variant<int, std::string_view>;

    explicit Pose(const Rig& rig);

    /// In degrees, the same way round as `Mesh::turnedX` and its like. Each turn follows those
    /// before it.
    Pose& turn(BoneRef bone, const xVec3& axis, float degrees);
    Pose& turn(BoneRef bone, const xQuat& turn);
    Pose& turnX(BoneRef bone, float degrees) { return turn(bone, {1.0f, 0.0f, 0.0f}, degrees); }
    Pose& turnY(BoneRef bone, float degrees) { return turn(bone, {0.0f, 1.0f, 0.0f}, degrees); }
    Pose& turnZ(BoneRef bone, float degrees) { return turn(bone, {0.0f, 0.0f, 1.0f}, degrees); }

    Pose& move(BoneRef bone, const xVec3& offset);

    /// As the keys hold them.
    const xQuat& rotation(int bone) const { return rotations_[bone]; }
    xVec3 translation(int bone) const { return rig_->restOffset(bone) + offsets_[bone]; }

private:
    int numberOf(BoneRef bone) const;

    const Rig* rig_;
    std::vector<xQuat> rotations_;
    std::vector<xVec3> offsets_;
};

/// Is given the rest pose and a time in seconds.
using Motion = std::function<void(Pose& pose, float time)>;

/// The key block of a motion; duration 0 gives a single pose. The rig's root must lie at the
/// origin, and an animation player ignores what the motion does to it.
Bytes writeClip(const Rig& rig, float duration, const Motion& motion, float keysPerSecond = 30.0f);

Name addClip(Package& package, Name name, const Rig& rig, float duration, const Motion& motion,
             float keysPerSecond = 30.0f);

}  // namespace authoring
