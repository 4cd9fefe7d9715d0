/*
 * Builds a small animation table for each list asset at `zAnimListInit`, and answers lookups by
 * asset id until `zAnimListExit`. `buildList` goes through the ids in order and adds states for
 * each animation that it finds. Entry 0 has to be handled first, because `addPlayOnceState` looks
 * for the idle state to decide how the later animations end.
 */
#include "render/anim/zAnimList.h"

#include <algorithm>

#include "foundation/memory/xMemMgr.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/anim/xAnimFile.h"

namespace {

struct AnimList {
    u32 assetId = 0;
    xAnimTable* table = nullptr;
    u32 numUsed = 0;
};

struct EntryNames {
    const char* once;
    const char* loop;
};

// Indexed by the entry's place in the asset. Entry 0 has no name for playing once, so it gets only
// its looping state.
constexpr EntryNames entryNames[zAnimListAsset::capacity] = {
    {nullptr, animListIdleState}, {"stop1", "loop1"}, {"stop2", "loop2"}, {"stop3", "loop3"},
    {"stop4", "loop4"},           {"stop5", "loop5"}, {"stop6", "loop6"}, {"stop7", "loop7"},
    {"stop8", "loop8"},           {"stop9", "loop9"},
};

std::span<AnimList> lists;

void addState(xAnimTable* table, const char* name, AnimStateFlag endMode, xAnimFile* file) {
    xAnimTableNewState(table, name, endMode);
    xAnimTableAddFile(table, file, name);
}

/// It returns to the idle animation if there is one, and keeps its last pose otherwise.
void addPlayOnceState(xAnimTable* table, const char* name, xAnimFile* file) {
    // True when entry 0 was empty or its animation was not found; there is then no state to return
    // to.
    if (!xAnimTableGetState(table, animListIdleState)) {
        addState(table, name, AnimStateFlag::Hold, file);
        return;
    }
    // Both states must exist before the transition that names them is added.
    addState(table, name, AnimStateFlag::Once, file);
    xAnimTableNewTransition(table, {.from = name,
                                    .to = animListIdleState,
                                    .when = AlwaysConditional,
                                    .flags = AnimTransitionFlag::Default});
}

AnimList buildList(const AssetView& view) {
    AnimList list = {view.id(), xAnimTableNew("")};
    const zAnimListAsset* const asset = view.record<zAnimListAsset>();
    if (!asset) {
        reportProblem("animation list %08X is left out: its %u bytes are fewer than its %zu",
                      view.id(), view.size(), sizeof(zAnimListAsset));
        // The list keeps its id and an empty table, so a lookup gives a table without states
        // rather than null.
        return list;
    }
    for (u32 entry = 0; entry < zAnimListAsset::capacity; ++entry) {
        const u32 id = asset->ids[entry];
        const xAnimRaw raw = id != 0 ? xAnimRawFromAsset(xSTFindAsset(id)) : xAnimRaw();
        if (!raw) {
            // The remaining entries keep their numbers: if only 0 and 3 are found, the states are
            // "idle", "stop3" and "loop3".
            continue;
        }
        xAnimFile* const file = xAnimFileNew(raw, "");
        if (entryNames[entry].once) {
            addPlayOnceState(list.table, entryNames[entry].once, file);
        }
        addState(list.table, entryNames[entry].loop, AnimStateFlag::Loop, file);
        // Counts animations, not states, so that example gives 2.
        ++list.numUsed;
    }
    return list;
}

AnimList findList(u32 assetId) {
    for (const AnimList& list : lists) {
        if (list.assetId == assetId) {
            return list;
        }
    }
    // Id 0, a null table and a count of 0, which the getters pass on for an unknown list.
    return {};
}

}  // namespace

void zAnimListInit() {
    zAnimListInit(xSTAssetsByType(AssetType::AnimList));
}

void zAnimListInit(std::span<const AssetView> assets) {
    lists = xMemNewSpan<AnimList>(assets.size());
    std::ranges::transform(assets, lists.begin(), buildList);
}

void zAnimListExit() {
    // Only forgets the span and frees nothing itself; lookups after this find no list.
    lists = {};
}

xAnimTable* zAnimListGetTable(u32 assetId) {
    return findList(assetId).table;
}

u32 zAnimListGetNumUsed(u32 assetId) {
    return findList(assetId).numUsed;
}

bool AlwaysConditional(xAnimTransition*, xAnimSingle*, void*) {
    return true;
}
