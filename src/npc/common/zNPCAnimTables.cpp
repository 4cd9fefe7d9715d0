/*
 * Builds two fixed animation tables and wires a family's own states around an idle state. The
 * usual path starts in `npcAddStandardStates`, which numbers the states' names, adds the states to
 * the table and passes names and numbers to `NPCC_BuildStandardAnimTran` for the transitions.
 * States go into a table before the transitions that name them.
 */
#include "npc/common/zNPCAnimTables.h"

#include "foundation/text/xStrHash.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

#include <algorithm>
#include <string_view>
#include <vector>

xAnimTable* ZNPC_AnimTable_Common() {
    constexpr xAnimStateRow states[] = {
        {.name = animState::idle01,
         .flags = {AnimStateFlag::Loop, AnimStateFlag::RandomStart},
         .userFlags = 1},
    };
    return xAnimTableBuild("zNPCCommon", states);
}

xAnimTable* ZNPC_AnimTable_LassoGuide() {
    constexpr xAnimStateRow states[] = {
        {.name = lassoGrabStateName, .userFlags = 1},
        {.name = lassoHoldStateName, .userFlags = 1},
    };
    constexpr xAnimTransitionRow transitions[] = {
        {.from = lassoGrabStateName,
         .to = lassoHoldStateName,
         .flags = AnimTransitionFlag::Default},
    };
    return xAnimTableBuild(lassoGuideTableName, states, transitions);
}

// `hashes` needs room for at least as many entries as `names`, since nothing here checks its
// length. Hash `i` belongs to name `i`.
void npcHashAnimNames(std::span<const char* const> names, std::span<u32> hashes) {
    std::ranges::transform(names, hashes.begin(), [](const char* name) { return xStrHash(name); });
}

void NPCC_BuildStandardAnimTran(xAnimTable* table, std::span<const char* const> names,
                                std::span<const int> list, int idle, float blend) {
    // Without a 0 the search gives the end of the list, and all of it is used. {2, 3, 0, 4} is cut
    // to {2, 3}.
    const std::span<const int> listed(list.begin(), std::ranges::find(list, 0));
    const char* idleName = names[idle];

    // One transition serves every return at the end of a state. For {2, 3, 4} it is created with
    // state 2 as its source, and 3 and 4 are then added as further sources.
    xAnimTransition* returnAtEnd = nullptr;
    for (const int index : listed) {
        if (index == idle) {
            continue;
        }
        if (returnAtEnd) {
            xAnimTableAddTransition(table, returnAtEnd, names[index]);
        } else {
            returnAtEnd = xAnimTableNewTransition(table, {.from = names[index],
                                                          .to = idleName,
                                                          .blend = blend,
                                                          .flags = AnimTransitionFlag::Default});
        }
    }

    for (const int index : listed) {
        if (index != idle) {
            xAnimTableNewTransition(table, {.from = names[index], .to = idleName, .blend = blend});
            xAnimTableNewTransition(table, {.from = idleName, .to = names[index], .blend = blend});
        }
    }
}

void npcAddStandardStates(xAnimTable* table, std::span<const xAnimStateRow> states, float blend) {
    // Index 0 ends a list, so a placeholder holds that place and idle gets 1. The first state that
    // is not idle therefore gets 2.
    constexpr int idle = 1;
    std::vector<const char*> names = {animState::unknown, animState::idle01};
    std::vector<int> list;
    for (const xAnimStateRow& state : states) {
        // Compares the text, not the pointers. An "Idle01" among the rows is still added to the
        // table below, but gets no transitions to itself.
        if (std::string_view(state.name) != names[idle]) {
            list.push_back(static_cast<int>(names.size()));
            names.push_back(state.name);
        }
    }
    xAnimTableAddStates(table, states);
    NPCC_BuildStandardAnimTran(table, names, list, idle, blend);
}

void npcAddFollowUp(xAnimTable* table, const char* from, const char* to, float blend) {
    xAnimTableNewTransition(
        table, {.from = from, .to = to, .blend = blend, .flags = AnimTransitionFlag::Default});
}
