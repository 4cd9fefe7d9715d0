/*
 * Divides entities into active and inactive by swapping them across a boundary, `entActive`, in
 * one array. `xUpdateCull_Init` lays out entries and groups in vectors, copies them to the heap
 * and only then links each entity's entries into a ring, because the links are addresses. An
 * update runs `testCurrent` from a cursor that wraps round, and the result can move one entity or
 * wake or put to sleep a group. Each move goes through `xUpdateCull_Swap`, which keeps `ent`,
 * `mgrList` and the entries' indexes in step.
 */
#include "render/visibility/xUpdateCull.h"

#include <algorithm>
#include <vector>

#include "foundation/memory/xMemMgr.h"
#include "platform/base/report.h"
#include "world/flow/zGlobals.h"

namespace {

// `endIndex` is the last entry itself, hence the + 1: a group from 4 to 9 gives six entries.
std::span<xUpdateCullEnt> entriesOf(const xUpdateCullMgr& mgr, const xUpdateCullGroup& group) {
    return {mgr.mgr + group.startIndex, mgr.mgr + group.endIndex + 1};
}

/// Calls `visit` for `first` and for the other entries of its entity.
template <class Visitor>
void forRing(xUpdateCullEnt& first, Visitor visit) {
    xUpdateCullEnt* entry = &first;
    // A lone entry has a null link while a ring leads back to `first`, so the loop has to end on
    // either.
    do {
        visit(*entry);
        entry = entry->nextInGroup;
    } while (entry && entry != &first);
}

// Entities change places, but entries stay where they are in `mgr.mgr`, so every entry in both
// rings has to be given its entity's new position. Swapping a position with itself changes
// nothing.
void xUpdateCull_Swap(xUpdateCullMgr& mgr, u32 a, u32 b) {
    std::swap(mgr.ent[a], mgr.ent[b]);
    std::swap(mgr.mgrList[a], mgr.mgrList[b]);
    for (const u32 position : {a, b}) {
        forRing(*mgr.mgrList[position],
                [position](xUpdateCullEnt& entry) { entry.index = static_cast<u16>(position); });
    }
}

void xUpdateCull_MakeActive(xUpdateCullMgr& mgr, const xUpdateCullEnt& entry) {
    if (entry.index < mgr.entActive) {
        return;
    }
    xUpdateCull_Swap(mgr, entry.index, mgr.entActive);
    // The swap has rewritten `entry.index`, so it still leads to the same entity, now at the
    // boundary. The callback runs before the count takes it in.
    if (mgr.activateCB) {
        mgr.activateCB(mgr.ent[entry.index]);
    }
    ++mgr.entActive;
}

void xUpdateCull_MakeInactive(xUpdateCullMgr& mgr, const xUpdateCullEnt& entry) {
    if (entry.index >= mgr.entActive) {
        return;
    }
    // The last active entity fills the gap, so the active ones stay together: with 5 active,
    // putting position 1 to sleep swaps it with position 4, and 0 to 3 remain.
    xUpdateCull_Swap(mgr, entry.index, mgr.entActive - 1);
    if (mgr.deactivateCB) {
        mgr.deactivateCB(mgr.ent[entry.index]);
    }
    --mgr.entActive;
}

void wakeGroup(xUpdateCullMgr& mgr, xUpdateCullGroup& group) {
    group.active = true;
    for (const xUpdateCullEnt& entry : entriesOf(mgr, group)) {
        xUpdateCull_MakeActive(mgr, entry);
    }
}

void sleepGroup(xUpdateCullMgr& mgr, xUpdateCullGroup& group) {
    // Cleared before the loop, or the group's own entries would count below as a reason to stay
    // awake. An entity that is also in another active group is left active.
    group.active = false;
    for (xUpdateCullEnt& entry : entriesOf(mgr, group)) {
        bool wanted = false;
        forRing(entry, [&](const xUpdateCullEnt& membership) {
            wanted = wanted || mgr.grpList[membership.groupIndex].active;
        });
        if (!wanted) {
            xUpdateCull_MakeInactive(mgr, entry);
        }
    }
}

/// Tests the current entry, and returns how many entries that has settled.
u32 testCurrent(xUpdateCullMgr& mgr) {
    const xUpdateCullEnt& entry = mgr.mgr[mgr.mgrCurr];
    const bool passed = entry.cb(mgr.ent[entry.index], entry.cbdata);
    if (entry.groupIndex == xUpdateCullEnt::noGroup) {
        passed ? xUpdateCull_MakeActive(mgr, entry) : xUpdateCull_MakeInactive(mgr, entry);
        return 1;
    }

    xUpdateCullGroup& group = mgr.grpList[entry.groupIndex];
    if (passed) {
        if (!group.active) {
            wakeGroup(mgr, group);
        }
        // Settles everything up to the group's end: in a group from 4 to 9, a pass at 6 settles 4
        // entries and the cursor goes on to 10.
        return group.endIndex + 1u - mgr.mgrCurr;
    }
    // A pass skips the rest of its group, so only a round of failures gets to the last entry.
    if (mgr.mgrCurr == group.endIndex && group.active) {
        sleepGroup(mgr, group);
    }
    return 1;
}

/// The entries and groups of a manager, before they move into the scene's memory.
struct Layout {
    std::vector<xEnt*> ents;
    std::vector<xUpdateCullEnt> entries;
    std::vector<xUpdateCullGroup> groups;

    void addEntry(std::size_t position, s16 groupIndex) {
        // Group indexes are `s16` too. Each group that is kept has at least one entry, so this one
        // limit covers both.
        if (entries.size() == std::numeric_limits<s16>::max()) {
            reportFatal("the scene has too many entities in its update groups");
        }
        entries.push_back({static_cast<u16>(position), groupIndex, xUpdateCull_AlwaysTrueCB});
    }

    void addGroup(const xUpdateCullMembers& members) {
        const std::size_t first = entries.size();
        for (const xBase* item : members.items) {
            if (const auto ent = std::ranges::find(ents, item); ent != ents.end()) {
                addEntry(ent - ents.begin(), static_cast<s16>(groups.size()));
            }
        }
        // Items that are not in `ents` add no entry. A group left with none is dropped, since
        // `size() - 1` could not name its last entry, and its index goes to the next group.
        if (entries.size() > first) {
            groups.push_back({true, static_cast<u16>(first), static_cast<u16>(entries.size() - 1),
                              members.groupObject});
        }
    }

    // Has to run after the groups are added. It leaves no entity without an entry, which
    // `xUpdateCull_Swap` relies on when it follows `mgrList`.
    void addUngrouped() {
        std::vector<bool> grouped(ents.size());
        for (const xUpdateCullEnt& entry : entries) {
            grouped[entry.index] = true;
        }
        for (std::size_t position = 0; position < ents.size(); ++position) {
            if (!grouped[position]) {
                addEntry(position, xUpdateCullEnt::noGroup);
            }
        }
    }
};

template <class T>
T* copyToHeap(const std::vector<T>& items) {
    T* copy = xMemNewArray<T>(items.size());
    std::ranges::copy(items, copy);
    return copy;
}

void linkRings(xUpdateCullMgr& mgr) {
    for (xUpdateCullEnt& entry : std::span(mgr.mgr, mgr.mgrCount)) {
        // Null until the entity's first entry is seen. A second entry B after A makes A to B to A;
        // a third, C, goes in behind B and takes over its link to A.
        xUpdateCullEnt*& newest = mgr.mgrList[entry.index];
        if (newest) {
            entry.nextInGroup = newest->nextInGroup ? newest->nextInGroup : newest;
            newest->nextInGroup = &entry;
        }
        newest = &entry;
    }
}

}  // namespace

xUpdateCullMgr* xUpdateCull_Init(std::span<xEnt* const> ents,
                                 std::span<const xUpdateCullMembers> groups) {
    Layout layout;
    std::ranges::copy_if(ents, std::back_inserter(layout.ents), [](const xEnt* ent) {
        return !ent->baseFlags.has(BaseFlag::NeverUpdateCulled);
    });
    for (const xUpdateCullMembers& group : groups) {
        layout.addGroup(group);
    }
    layout.addUngrouped();

    auto* mgr = xMemNew<xUpdateCullMgr>();
    mgr->entCount = mgr->entActive = static_cast<u32>(layout.ents.size());
    mgr->ent = copyToHeap(layout.ents);
    mgr->mgrList = xMemNewArray<xUpdateCullEnt*>(mgr->entCount);
    mgr->mgrCount = static_cast<u32>(layout.entries.size());
    mgr->mgr = copyToHeap(layout.entries);
    mgr->grpCount = static_cast<u32>(layout.groups.size());
    mgr->grpList = copyToHeap(layout.groups);
    linkRings(*mgr);
    return mgr;
}

void xUpdateCull_Update(xUpdateCullMgr* mgr, u32 percent) {
    if (mgr->mgrCount == 0) {
        return;
    }
    // With 250 entries, 10 percent is 25 tests; with 5 it rounds down to 0 and is raised to 1. A
    // pass that settles a whole group can overshoot the budget.
    const u32 budget = std::max(mgr->mgrCount * percent / 100, 1u);
    for (u32 spent = 0; spent < budget;) {
        const u32 settled = testCurrent(*mgr);
        spent += settled;
        mgr->mgrCurr = (mgr->mgrCurr + settled) % mgr->mgrCount;
    }
}

void xUpdateCull_Reset(xUpdateCullMgr* mgr) {
    while (mgr->entActive < mgr->entCount) {
        // The entity at the boundary is swapped with itself, so each turn just calls the callback
        // and raises `entActive` by one.
        xUpdateCull_MakeActive(*mgr, *mgr->mgrList[mgr->entActive]);
    }
}

// Changes the test in every group the entity is in. Whether it is active stays as it is until one
// of its entries is next tested.
void xUpdateCull_SetCB(xUpdateCullMgr* mgr, const xEnt* ent, xUpdateCullTest test, void* data) {
    for (xUpdateCullEnt& entry : std::span(mgr->mgr, mgr->mgrCount)) {
        if (mgr->ent[entry.index] == ent) {
            entry.cb = test;
            entry.cbdata = data;
        }
    }
}

void xUpdateCullSetDistance(xUpdateCullMgr* mgr, const xEnt* ent, float distance) {
    if (mgr) {
        xUpdateCull_SetCB(
            mgr, ent, distance > 0.0f ? xUpdateCull_DistanceSquaredCB : xUpdateCull_AlwaysTrueCB,
            xUpdateCullPackDistance(SQ(distance)));
    }
}

bool xUpdateCull_AlwaysTrueCB(xEnt* /*ent*/, void* /*data*/) {
    return true;
}

// Compares squares, so no root is needed. An entity without a model passes at any distance.
bool xUpdateCull_DistanceSquaredCB(xEnt* ent, void* data) {
    return ent->baseFlags.has(BaseFlag::NeverUpdateCulled) || !ent->model ||
           xVec3Dist2(globals.camera.matrix.pos, xEntGetPos(ent)) < xUpdateCullUnpackDistance(data);
}

// The pointer carries the float's bits and is no address, so it must not be dereferenced.
void* xUpdateCullPackDistance(float distanceSquared) {
    return std::bit_cast<void*>(std::uintptr_t{std::bit_cast<u32>(distanceSquared)});
}

float xUpdateCullUnpackDistance(void* data) {
    return std::bit_cast<float>(static_cast<u32>(std::bit_cast<std::uintptr_t>(data)));
}
