#pragma once

/// A two-legged character's skeleton, made from its proportions. It skins meshes and turns moves
/// into clips.
///
///     const Figure mole(moleBuild);
///     const Mesh skin = mole.onTorso(body) + mole.bothSides(leftArm(mole, 0.06f, 0.04f));
///     package.model("MOLE", {skin.painted(fur), mole.rig()});
///     table.play("Idle01", mole.addClip(package, "MOLE IDLE", moves::breathe(moleTemper)));

#include <utility>

#include "authoring/anim/Clip.h"
#include "authoring/art/Mesh.h"
#include "sample/characters/figure/Move.h"

namespace sample {

/// In the order of the bones.
enum class Joint {
    Hips,
    Board,  ///< Keeps its place under the feet however the hips move.
    Chest,
    Head,
    Jaw,
    LeftEye,
    LeftLid,
    LeftBrow,
    RightEye,
    RightLid,
    RightBrow,
    Scarf,
    ScarfEnd,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    Tether,  ///< Never posed: the game may tie it to something.
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Tail,
    TailMiddle,
    TailEnd,
    Count,
};

/// Where the joints are at rest; of a pair, the left one. Legs hang straight.
struct Build {
    xVec3 hip;
    float ankleHeight = 0.0f;
    xVec3 chest;
    float girth = 0.0f;  ///< How high the chest is when lying down.
    xVec3 shoulder;
    xVec3 elbow;
    xVec3 hand;
    xVec3 neck;
    xVec3 jawHinge;
    float gape = 35.0f;    ///< Degrees that the jaw opens.
    float headTip = 0.0f;  ///< Degrees that the head tips back to make room for that.
    xVec3 eye;
    float eyeRadius = 0.0f;
    std::array<xVec3, 2> scarf{};  ///< Or whatever else hangs down the back.
    std::array<xVec3, 3> tail{};
};

class Figure {
public:
    /// `pinned` joints get those bone numbers, with unused bones to fill the gaps.
    explicit Figure(const Build& build, const std::vector<std::pair<Joint, int>>& pinned = {});

    const Build& build() const { return build_; }
    const authoring::Rig& rig() const { return rig_; }
    int bone(Joint joint) const { return bones_[static_cast<int>(joint)]; }
    const xVec3& place(Joint joint) const { return rig_.bones[bone(joint)].position; }
    float legLength() const { return build_.hip.y - build_.ankleHeight; }

    /// The tail and scarf trail behind the move, and in a long one the eyes blink.
    authoring::Name addClip(authoring::Package& package, authoring::Name name,
                            const Move& move) const;

    /// The same move at one moment, as a cutscene needs it.
    void pose(authoring::Pose& pose, const Move& move, float time) const;

    // Skinning.

    authoring::Mesh on(Joint joint, const authoring::Mesh& mesh) const;

    /// Bending between the hips and the chest.
    authoring::Mesh onTorso(const authoring::Mesh& mesh) const;

    /// Each vertex on the nearest stretch of the chain of joints from `first` to `last`.
    authoring::Mesh along(Joint first, Joint last, const authoring::Mesh& mesh) const;

    /// The mirror image of a skinned part of the left side.
    authoring::Mesh rightOf(const authoring::Mesh& left) const;
    authoring::Mesh bothSides(const authoring::Mesh& left) const { return left + rightOf(left); }

private:
    Build build_;
    authoring::Rig rig_;
    std::array<int, static_cast<int>(Joint::Count)> bones_{};
};

}  // namespace sample
