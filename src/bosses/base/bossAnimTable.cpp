/*
 * Turns rows of data into the animation tables of bosses and sub-bosses, and looks up the state
 * hash for a goal. The public functions only choose the family's name or hash array; two templates
 * do the work, with the enum value as the index into that array. Enum, names and hashes must
 * therefore keep the same order. The boss hashes are zero until ZNPC_Boss_Startup has filled them.
 */
#include "bosses/base/bossAnimTable.h"

#include "bosses/base/zNPCBoss.h"
#include "bosses/base/zNPCSubBoss.h"
#include "npc/common/zNPCAnimTables.h"

#include <vector>

namespace {

template <class Anim>
xAnimTable* buildTable(const char* name, std::span<const char* const> names,
                       std::span<const AnimStateRowOf<Anim>> states,
                       std::span<const AnimFollowUpOf<Anim>> followUps, AnimTableBlends blends) {
    const auto nameOf = [names](Anim anim) { return names[static_cast<int>(anim)]; };
    xAnimTable* table = xAnimTableNew(name);
    std::vector<int> standard;
    for (const AnimStateRowOf<Anim>& row : states) {
        xAnimTableNewState(table, nameOf(row.name), row.flags, row.userFlags);
        if (row.fromIdle) {
            standard.push_back(static_cast<int>(row.name));
        }
    }
    // A 0 closes the list. It is the index of the unknown state in the boss name table, so it
    // cannot be confused with a state that a row adds.
    standard.push_back(0);
    NPCC_BuildStandardAnimTran(table, names, standard, static_cast<int>(Anim::Idle01),
                               blends.standard);
    for (const AnimFollowUpOf<Anim>& row : followUps) {
        xAnimTableNewTransition(table, {.from = nameOf(row.from),
                                        .to = nameOf(row.to),
                                        .blend = blends.followUp,
                                        .flags = row.atEnd ? AnimTransitionFlag::Default
                                                           : Flags<AnimTransitionFlag>()});
    }
    return table;
}

template <class Anim>
u32 pickAnim(std::span<const u32> hashes, std::span<const GoalAnimOf<Anim>> rows, GoalId goal) {
    // The scan stops at the first row for the goal, so a duplicate further down has no effect. An
    // Unknown row answers 0 at once, which keeps "plays nothing" apart from the idle fallback
    // after the loop.
    for (const GoalAnimOf<Anim>& row : rows) {
        if (row.goal == goal) {
            return row.anim == Anim::Unknown ? 0 : hashes[static_cast<int>(row.anim)];
        }
    }
    return hashes[static_cast<int>(Anim::Idle01)];
}

}  // namespace

u32 pickBossAnim(std::span<const BossGoalAnim> rows, GoalId goal) {
    return pickAnim(g_hash_bossanim, rows, goal);
}

u32 pickSubBossAnim(std::span<const SubBossGoalAnim> rows, GoalId goal) {
    return pickAnim(g_hash_subbanim, rows, goal);
}

xAnimTable* buildBossAnimTable(const char* name, std::span<const BossStateRow> states,
                               std::span<const BossTranRow> followUps, AnimTableBlends blends) {
    return buildTable(name, g_strz_bossanim, states, followUps, blends);
}

xAnimTable* buildSubBossAnimTable(const char* name, std::span<const SubBossStateRow> states,
                                  std::span<const SubBossTranRow> followUps,
                                  AnimTableBlends blends) {
    return buildTable(name, g_strz_subbanim, states, followUps, blends);
}
