// The input is an animation table asset. Clips 1 and 2 are loaded, with three bones and with one.
// Every state of a table that is accepted is played.

#include "authoring/anim/Clip.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/memory/xMemPool.h"
#include "packages/AssetView.h"
#include "platform/kit/atomic.h"
#include "platform/kit/skin.h"
#include "render/anim/xAnim.h"
#include "render/anim/zAnimAssets.h"
#include "render/model/xModel.h"

namespace {

using namespace authoring;

constexpr u8 boneCount = 3;

Bytes makeClip(int bones, float duration) {
    Rig rig;
    for (int bone = 0; bone < bones; ++bone) {
        rig.add("bone", bone - 1, {});
    }
    return writeClip(
        rig, duration, [](Pose& pose, float time) { pose.turnY(0, 90.0f * time); }, 4.0f);
}

AssetView findAsset(u32 id, const char*) {
    static Bytes clips[] = {makeClip(boneCount, 1.0f), makeClip(1, 0.0f)};
    if (id < 1 || id > std::size(clips)) {
        return {};
    }
    return AssetView(id, AssetType::Animation, clips[id - 1].data(), clips[id - 1].size());
}

/// The hashes of these names are small numbers, which a fuzzer finds.
xAnimTable* buildTable() {
    static constexpr xAnimStateRow states[] = {
        {.name = "A", .flags = AnimStateFlag::Loop},
        {.name = "B", .flags = {AnimStateFlag::Once, AnimStateFlag::RandomStart}},
        {.name = "C", .flags = AnimStateFlag::FadeOut, .fadeRecip = 2.0f},
    };
    static constexpr xAnimTransitionRow transitions[] = {
        {.from = "B", .to = "A", .blend = 0.3f, .flags = AnimTransitionFlag::Default},
    };
    return xAnimTableBuild("Fuzz", states, transitions);
}

RpAtomic* startEngine() {
    xMemInit();
    RpAtomic* const atomic = RpAtomicCreate();
    RpAtomicSetFrame(atomic, RwFrameCreate());
    RpHierarchyCreate(atomic->frame, boneCount);
    return atomic;
}

void playEveryState(xAnimTable* table, RpAtomic* atomic) {
    xMat4x3 matrices[1 + boneCount];
    xModelInstance model = {.data = atomic, .boneCount = boneCount, .mat = matrices};
    xMemPool pool;
    xAnimPoolInit(&pool, 1, 1, 1, 2);
    xAnimPlay* const play = xAnimPoolAlloc(&pool, nullptr, table, &model);
    for (xAnimState* state = table->stateList; state; state = state->next) {
        xAnimTransition transition = {.dest = state, .blendRecip = 2.0f};
        xAnimPlayStartTransition(play, &transition);
        for (int frame = 0; frame < 4; ++frame) {
            play->singles->bilinear[0] = play->singles->bilinear[1] = 0.7f * frame;
            xAnimPlayUpdate(play, 0.4f);
            xAnimPlayEval(play);
        }
        xAnimPlaySetState(play->singles, table->stateList, 0.0f);
    }
    xAnimPoolFree(play);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    static RpAtomic* const atomic = startEngine();
    const s32 level = xMemPushBase();
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(3, AssetType::AnimTable, bytes.data(), bytes.size());
    if (xAnimTable* const table = zAnimTableFromAsset(asset, buildTable, findAsset)) {
        playEveryState(table, atomic);
    }
    xMemPopBase(level);
    return 0;
}
