#include <gtest/gtest.h>

#include <vector>

#include "render/anim/iAnim.h"
#include "render/anim/xAnimKeptPoses.h"

namespace {

/// Only the address of a recipe's keys is compared, so any object stands for a block.
const int someKeys = 0;

/// Skeletons of every length a pose can have, so that entries of all sizes meet round the ring.
struct KeptPoses : testing::Test {
    KeptPoses() {
        xAnimKeptPosesForget();
        for (u32 length = 1; length <= maxPoseBones; ++length) {
            skeletons.emplace_back(length, RpNodeFlag::Push);
        }
    }

    xAnimPoseRecipe recipe(u32 pose) const {
        return {
            .clip = {reinterpret_cast<const iAnimSKBHeader*>(&someKeys), static_cast<float>(pose)},
            .clipBones = maxPoseBones,
            .skeleton = skeletons[pose % maxPoseBones],
        };
    }

    /// Bones that tell which pose they belong to.
    static std::vector<xMat4x3> bonesOf(u32 pose) {
        std::vector<xMat4x3> bones(maxPoseBones);
        for (u32 bone = 0; bone < maxPoseBones; ++bone) {
            const float marks = static_cast<float>(pose);
            bones[bone].right = {marks, 1.0f, 0.0f};
            bones[bone].up = {0.0f, marks, 1.0f};
            bones[bone].at = {1.0f, 0.0f, marks};
            bones[bone].pos = {marks, static_cast<float>(bone), 2.0f};
        }
        return bones;
    }

    void store(u32 pose) const { xAnimKeptPoseStore(recipe(pose), bonesOf(pose).data()); }

    /// Whether the pose was found; what is found must be what was kept, bone for bone.
    bool recall(u32 pose) const {
        std::vector<xMat4x3> bones(maxPoseBones);
        if (!xAnimKeptPoseRecall(recipe(pose), bones.data())) {
            return false;
        }
        const std::vector<xMat4x3> expected = bonesOf(pose);
        const auto placedAlike = [](const xMat4x3& found, const xMat4x3& kept) {
            return found.right == kept.right && found.up == kept.up && found.at == kept.at &&
                   found.pos == kept.pos;
        };
        for (u32 bone = 0; bone < recipe(pose).skeleton.size(); ++bone) {
            if (!placedAlike(bones[bone], expected[bone])) {
                ADD_FAILURE() << "pose " << pose << " comes back other at bone " << bone;
                break;
            }
        }
        return true;
    }

    std::vector<std::vector<Flags<RpNodeFlag>>> skeletons;
};

TEST_F(KeptPoses, ThePosesInUseOutlastTheRingAndNoneIsGivenBackOverwritten) {
    // Many times what the ring holds, so that it comes round again and again, with entries of
    // every size leaving tails at its end.
    constexpr u32 inUse = 0;
    constexpr u32 poses = 40000;
    store(inUse);
    u32 foundOld = 0;
    for (u32 pose = 1; pose < poses; ++pose) {
        store(pose);
        ASSERT_TRUE(recall(pose)) << "the pose just kept, " << pose;
        ASSERT_TRUE(recall(inUse)) << "the pose in use, after " << pose;
        // Poses of about the ring's age are the likeliest to have been written over.
        for (const u32 age : {500u, 2000u, 3000u, 4000u, 5000u, 6000u, 8000u}) {
            if (pose > age && recall(pose - age)) {
                ++foundOld;
            }
        }
        if (HasFailure()) {
            return;
        }
    }
    EXPECT_GT(foundOld, 0u);
}

TEST_F(KeptPoses, AnotherSkeletonOrForgottenKeysFindNothing) {
    store(7);
    xAnimPoseRecipe branching = recipe(7);
    std::vector<Flags<RpNodeFlag>> otherwise(branching.skeleton.begin(), branching.skeleton.end());
    otherwise.back() = RpNodeFlag::Pop;
    branching.skeleton = otherwise;
    std::vector<xMat4x3> bones(maxPoseBones);
    EXPECT_FALSE(xAnimKeptPoseRecall(branching, bones.data()));
    EXPECT_TRUE(recall(7));

    xAnimKeptPosesForget();
    EXPECT_FALSE(recall(7));
}

}  // namespace
