/*
 * Times what one animated model costs per frame before drawing: sampling a clip and turning the
 * pose into bone matrices. The rig, model and clip are built in memory first, outside the timed
 * loop. Running it with clips of 1 and 30 seconds shows whether a longer clip makes sampling
 * dearer.
 */
#include <benchmark/benchmark.h>

#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/streams/streams.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"
#include "render/model/iModel.h"

namespace {

using namespace authoring;

constexpr int boneCount = 64;

/// Nine limbs of seven bones.
Rig limbedRig() {
    Rig rig;
    rig.add("root", -1, {});
    for (int bone = 1; bone < boneCount; ++bone) {
        // Bones 1, 8, 15 and so on hang from the root, the others from the bone before them.
        rig.add("limb", bone % 7 == 1 ? 0 : bone - 1, {0.1f * bone, 1.0f, 0.0f});
    }
    return rig;
}

/// Samples a clip of that many seconds, in which every bone moves, and makes its matrices.
void poseOf64Bones(benchmark::State& state) {
    const auto duration = static_cast<float>(state.range(0));
    const Rig rig = limbedRig();
    const Bytes clump = writeClump({box({1.0f, 1.0f, 1.0f}), rig});
    RpAtomic* const atomic = iModelFileNew(clump.data(), clump.size());
    Bytes clip = writeClip(rig, duration, [](Pose& pose, float time) {
        for (int bone = 0; bone < boneCount; ++bone) {
            pose.turn(bone, {1.0f, 2.0f, 0.1f * bone}, 60.0f * std::sin(7.0f * time + bone));
        }
    });
    const iAnimSKBHeader* const keys = iAnimSKBFromBytes({clip.data(), clip.size()});

    xAnimPose pose;
    xMat4x3 bones[boneCount];
    float time = 0.0f;
    for (auto _ : state) {
        // The time runs on in small steps and starts again at 0 once it has reached the end.
        time = time < duration ? time + 0.0171f : 0.0f;
        iAnimEval(keys, time, {}, pose.translations, pose.rotations);
        iModelAnimMatrices(atomic, pose.rotations, pose.translations, bones);
        benchmark::DoNotOptimize(bones);
    }
    iModelUnload(atomic);
}
BENCHMARK(poseOf64Bones)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
