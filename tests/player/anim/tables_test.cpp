/*
 * Builds the players' animation tables and checks them as graphs of states joined by transitions.
 * One test walks each table from the head of its state list, then compares the states it cannot
 * reach, and those that end with nowhere to go, with lists of known exceptions. The other asks of
 * single pairs of states in the hero's table whether a transition joins them. Both call xMemInit
 * before they build a table.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/memory/xMemMgr.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace {

using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

// Gives the names in the order of the state list, and none for an empty list. The callers compare
// without regard to order.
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

// Walks depth first. The insert marks a state and tells whether it was seen before, in one step
// and ahead of the recursion, so that loops in the graph come to an end.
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

// Looks one step ahead and only at the ordinary transitions, not at the default ones that
// visitFrom also follows.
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
         {animState::fallHigh01, animState::bbowl01, animState::tongueTumble01, animState::goo01,
          animState::goo02},
         {animState::bbowl01, animState::tongueTumble01, animState::goo02}},
        {zGrumbo_AnimTable,
         {animState::fallHigh01, animState::landHigh01, animState::hit01, animState::hit02,
          animState::hit03, animState::defeatedProjectile01, animState::carryPickupItem,
          animState::carryIdleItem, animState::carryWalkItem, animState::carryThrowItem},
         {}},
        {zTewla_AnimTable,
         {animState::hit01, animState::jumpLift01, animState::fallHigh01, animState::landHigh01,
          animState::lassoSwingRelease, animState::lassoEnemyRope, animState::lassoEnemyFight,
          animState::lassoEnemyWin, animState::lassoEnemyLose},
         {animState::jumpLift01, animState::lassoSwingRelease}},
        {zEntPlayer_BoulderVehicleAnimTable, {}, {}},
    };
    xMemInit();
    for (const auto& expected : cases) {
        const xAnimTable* const table = expected.build();
        SCOPED_TRACE(table->name);
        std::set<const xAnimState*> reached;
        // The head of the list counts as reached even if no transition leads to it.
        visitFrom(table->stateList, reached);

        // The abilities add states of their own, named in lower case, and enter them by code.
        const auto cutOff = [&](const xAnimState& state) {
            return std::isupper(state.name[0]) && !reached.contains(&state);
        };
        // A state that plays once and has no default transition has nothing to go on to by itself.
        // goo01 is expected in the first list alone, since it can be left, but goo02 in both.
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
    // Each refusal stands near a similar state that allows the move: inactive07 may start a spin,
    // and inactive08 may not.
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {animState::inactive07, animState::bspin01, true},
        {animState::inactive08, animState::bspin01, false},
        {animState::inactive08, animState::bbowlStart01, false},
        {animState::run03, animState::bbashStart01, true},
        {animState::runOutOfWorld01, animState::bbashStart01, false},
        {animState::bbashStrike01, animState::hit01, true},
        {animState::bbashMiss01, animState::hit01, false},
        {animState::jumpLift01, animState::defeated01, false},
    };
    for (const auto& [from, to, allowed] : cases) {
        EXPECT_EQ(leadsTo(*xAnimTableGetState(table, from), to), allowed) << from << " " << to;
    }

    // A state that led to both would have two moves competing for one press.
    const auto bowlsAndBounces = [](const xAnimState& state) {
        return leadsTo(state, animState::bbowlStart01) && leadsTo(state, animState::bbounceStart01);
    };
    EXPECT_THAT(statesWhere(table, bowlsAndBounces), testing::IsEmpty()) << "both are on X";
}

}  // namespace
