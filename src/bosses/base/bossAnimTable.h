#pragma once

/// How a boss or a sub-boss builds its own animation table: its states, each started from "Idle01"
/// and left for it, then the follow-ups from one state to another; and how its `AnimPick` finds
/// what a goal plays. The states are named by their numbers in the family's name table.

#include "bosses/base/BossAnim.h"
#include "npc/brain/GoalId.h"
#include "render/anim/xAnimTable.h"

#include <span>

/// A state of the table.
template <class Anim>
struct AnimStateRowOf {
    Anim name;
    Flags<AnimStateFlag> flags;
    u32 userFlags = 0;
    /// Started from "Idle01", left for it and returning to it at its end; without this, only a
    /// follow-up or a pick of the owner reaches it.
    bool fromIdle = true;
};

/// A follow-up from one state to another: at the source's end, or on request.
template <class Anim>
struct AnimFollowUpOf {
    Anim from;
    Anim to;
    bool atEnd;
};

using BossStateRow = AnimStateRowOf<BossAnim>;
using BossTranRow = AnimFollowUpOf<BossAnim>;
using SubBossStateRow = AnimStateRowOf<SubBossAnim>;
using SubBossTranRow = AnimFollowUpOf<SubBossAnim>;

/// Seconds of blending in and out of idle, and along a follow-up.
struct AnimTableBlends {
    float standard = 0.2f;
    float followUp = 0.1f;
};

/// The state that a goal plays.
template <class Anim>
struct GoalAnimOf {
    GoalId goal;
    Anim anim;  ///< Unknown: none.
};

using BossGoalAnim = GoalAnimOf<BossAnim>;
using SubBossGoalAnim = GoalAnimOf<SubBossAnim>;

/// The hash of the state that `goal` plays by its row, 0 for none; "Idle01" for a goal without a
/// row.
u32 pickBossAnim(std::span<const BossGoalAnim> rows, GoalId goal);
u32 pickSubBossAnim(std::span<const SubBossGoalAnim> rows, GoalId goal);

xAnimTable* buildBossAnimTable(const char* name, std::span<const BossStateRow> states,
                               std::span<const BossTranRow> followUps, AnimTableBlends blends = {});
xAnimTable* buildSubBossAnimTable(const char* name, std::span<const SubBossStateRow> states,
                                  std::span<const SubBossTranRow> followUps,
                                  AnimTableBlends blends = {});
