#include <gmock/gmock.h>

#include <set>

#include "foundation/memory/xMemMgr.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace {

using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

template <class Predicate>
Names statesWhere(const xAnimTable* table, Predicate holds) {
    Names names;
    for (const xAnimState* state = table->stateList; state; state = state->next) {
        if (holds(*state)) {
            names.emplace_back(state->name);
        }
    }
    return names;
}

void visitFrom(const xAnimState* state, std::set<const xAnimState*>& seen) {
    if (!seen.insert(state).second) {
        return;
    }
    for (const xAnimTransitionNode* list : {state->transitions, state->defaultTransitions}) {
        for (const xAnimTransitionNode* node = list; node; node = node->next) {
            visitFrom(node->transition->dest, seen);
        }
    }
}

bool leadsTo(const xAnimState& state, std::string_view dest) {
    for (const xAnimTransitionNode* node = state.transitions; node; node = node->next) {
        if (node->transition->dest->name == dest) {
            return true;
        }
    }
    return false;
}

/// A misspelt name is silently passed over, and would show here as a state cut off.
TEST(PlayerTables, OnlyTheKnownStatesLackAWayInOrOut) {
    const struct {
        xAnimTable* (*build)();
        Names noWayIn;
        Names stuckAtEnd;
    } cases[] = {
        {zEntPlayer_AnimTable,
         {anim_state::fallHigh01, anim_state::bbowl01, anim_state::tongueTumble01,
          anim_state::goo01, anim_state::goo02},
         {anim_state::bbowl01, anim_state::tongueTumble01, anim_state::goo02}},
        {zGrumbo_AnimTable,
         {anim_state::fallHigh01, anim_state::landHigh01, anim_state::hit01, anim_state::hit02,
          anim_state::hit03, anim_state::defeatedProjectile01, anim_state::carryPickupItem,
          anim_state::carryIdleItem, anim_state::carryWalkItem, anim_state::carryThrowItem},
         {}},
        {zTewla_AnimTable,
         {anim_state::hit01, anim_state::jumpLift01, anim_state::fallHigh01, anim_state::landHigh01,
          anim_state::lassoSwingRelease, anim_state::lassoEnemyRope, anim_state::lassoEnemyFight,
          anim_state::lassoEnemyWin, anim_state::lassoEnemyLose},
         {anim_state::jumpLift01, anim_state::lassoSwingRelease}},
        {zEntPlayer_BoulderVehicleAnimTable, {}, {}},
    };
    xMemInit();
    for (const auto& expected : cases) {
        const xAnimTable* const table = expected.build();
        SCOPED_TRACE(table->name);
        std::set<const xAnimState*> reached;
        visitFrom(table->stateList, reached);

        // The abilities add states of their own, named in lower case, and enter them by code.
        const auto cutOff = [&](const xAnimState& state) {
            return std::isupper(state.name[0]) && !reached.contains(&state);
        };
        const auto stuck = [](const xAnimState& state) {
            return std::isupper(state.name[0]) && state.endMode() == AnimStateFlag::Once &&
                   !state.defaultTransitions;
        };
        EXPECT_THAT(statesWhere(table, cutOff), UnorderedElementsAreArray(expected.noWayIn));
        EXPECT_THAT(statesWhere(table, stuck), UnorderedElementsAreArray(expected.stuckAtEnd));
    }
}

TEST(PlayerTables, PatternsKeepTheGapsInTheHerosMoves) {
    xMemInit();
    const xAnimTable* const table = zEntPlayer_AnimTable();
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {anim_state::inactive07, anim_state::bspin01, true},
        {anim_state::inactive08, anim_state::bspin01, false},
        {anim_state::inactive08, anim_state::bbowlStart01, false},
        {anim_state::run03, anim_state::bbashStart01, true},
        {anim_state::runOutOfWorld01, anim_state::bbashStart01, false},
        {anim_state::bbashStrike01, anim_state::hit01, true},
        {anim_state::bbashMiss01, anim_state::hit01, false},
        {anim_state::jumpLift01, anim_state::defeated01, false},
    };
    for (const auto& [from, to, allowed] : cases) {
        EXPECT_EQ(leadsTo(*xAnimTableGetState(table, from), to), allowed) << from << " " << to;
    }

    const auto bowlsAndBounces = [](const xAnimState& state) {
        return leadsTo(state, anim_state::bbowlStart01) &&
               leadsTo(state, anim_state::bbounceStart01);
    };
    EXPECT_THAT(statesWhere(table, bowlsAndBounces), testing::IsEmpty()) << "both are on X";
}

}  // namespace
