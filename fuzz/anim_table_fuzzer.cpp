// The input is an animation table asset. The table is built by the game's builder that the asset
// names, those of the NPCs, robots and bosses among them, or else by a small one of its own. Every
// animation that the asset asks for is one of two clips, with three bones and with one, except that
// an identifier divisible by 3 is missing. Every state of a table that is accepted is played.

#include "authoring/anim/Clip.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/memory/xMemPool.h"
#include "packages/AssetView.h"
#include "platform/kit/atomic.h"
#include "platform/kit/skin.h"
#include "render/anim/xAnim.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"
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
    constexpr u32 choices = std::size(clips) + 1;
    if (id % choices == 0) {
        return {};
    }
    Bytes& clip = clips[id % choices - 1];
    return AssetView(id, AssetType::Animation, clip.data(), clip.size());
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
    ATBL_Init();
    RpAtomic* const atomic = rpAtomicCreate();
    RpAtomicSetFrame(atomic, RwFrameCreate());
    rpHierarchyCreate(atomic->frame, boneCount);
    return atomic;
}

/// The game's builders give transitions whose callbacks expect their owner, the hero or an NPC, so
/// the states of their tables are only posed at one time after another, and never run.
void playEveryState(xAnimTable* table, RpAtomic* atomic, bool runs) {
    xMat4x3 matrices[1 + boneCount];
    xModelInstance model = {.data = atomic, .boneCount = boneCount, .mat = matrices};
    xMemPool pool;
    xAnimPoolInit(&pool, 1, 1, 1, 2);
    xAnimPlay* const play = xAnimPoolAlloc(&pool, nullptr, table, &model);
    for (xAnimState* state = table->stateList; state; state = state->next) {
        xAnimTransition transition = {.dest = state, .blendRecip = 2.0f};
        if (runs) {
            xAnimPlayStartTransition(play, &transition);
        }
        for (int frame = 0; frame < 4; ++frame) {
            const float time = 0.4f * static_cast<float>(frame);
            if (!runs) {
                xAnimPlaySetState(play->singles, state, time);
            }
            play->singles->bilinear[0] = play->singles->bilinear[1] = 0.7f * frame;
            if (runs) {
                xAnimPlayUpdate(play, 0.4f);
            }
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
    const auto* const header = asset.record<zAnimTableAsset>();
    const xAnimTableBuilder named = header ? zAnimFindTableBuilder(header->builder) : nullptr;
    if (xAnimTable* const table =
            zAnimTableFromAsset(asset, named ? named : buildTable, findAsset)) {
        playEveryState(table, atomic, !named);
    }
    xMemPopBase(level);
    return 0;
}
