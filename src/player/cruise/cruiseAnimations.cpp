// The hero's cruise animations, and the missile's table.

#include <algorithm>

#include "foundation/text/xString.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace cruise_bubble {
namespace {

constexpr const char* start_anim_states[] = {
    anim_state::idle01,     anim_state::idle02,     anim_state::idle03,     anim_state::idle04,
    anim_state::idle05,     anim_state::idle06,     anim_state::idle07,     anim_state::idle08,
    anim_state::idle09,     anim_state::idle10,     anim_state::idle11,     anim_state::idle12,
    anim_state::idle13,     anim_state::slipIdle01, anim_state::inactive01, anim_state::inactive02,
    anim_state::inactive03, anim_state::inactive04, anim_state::inactive05, anim_state::inactive06,
    anim_state::inactive07, anim_state::inactive08, anim_state::inactive09, anim_state::inactive10,
    anim_state::walk01,     anim_state::run01,      anim_state::run02,      anim_state::run03,
    anim_state::land01,     anim_state::landRun01,  anim_state::landHigh01, anim_state::wallLand01,
    anim_state::hit01,      anim_state::hit02,      anim_state::hit03,      anim_state::hit04,
    anim_state::hit05,
};

constexpr float blend = 0.15f;

/// Only the launch starts that transition.
bool check_anim_aim(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

constexpr xAnimStateRow heroStates[] = {
    {anim_state::cruiseBubbleAim, AnimStateFlag::Loop},
    {anim_state::cruiseBubbleFire, AnimStateFlag::Once},
    {anim_state::cruiseBubbleIdle, AnimStateFlag::Loop},
};

constexpr xAnimTransitionRow heroTransitions[] = {
    {.from = anim_state::cruiseBubbleAim, .to = anim_state::cruiseBubbleFire, .blend = blend},
    {.from = anim_state::cruiseBubbleFire,
     .to = anim_state::cruiseBubbleIdle,
     .blend = blend,
     .flags = AnimTransitionFlag::Default},
    {.from = "cruise_bubble_aim cruise_bubble_fire cruise_bubble_idle",
     .to = anim_state::idle01,
     .blend = blend},
};

constexpr xAnimStateRow missileStates[] = {
    {anim_state::fire, AnimStateFlag::Once},
    {anim_state::fly, AnimStateFlag::Loop},
};

constexpr xAnimTransitionRow missileTransitions[] = {
    {.from = anim_state::fire,
     .to = anim_state::fly,
     .blend = blend,
     .flags = AnimTransitionFlag::Default},
};

xAnimTransition* transitionInto(const xAnimTable& table, const xAnimState* state) {
    xAnimTransition* transition = table.transitionList;
    while (transition && transition->dest != state) {
        transition = transition->next;
    }
    return transition;
}

}  // namespace

bool isStartAnim(const xAnimState& state) {
    return std::ranges::any_of(start_anim_states,
                               [&](const char* name) { return xStricmp(name, state.name) == 0; });
}

void insert_player_animations(xAnimTable& table) {
    xAnimTableAddStates(&table, heroStates);

    xAnimTransition* const toAim =
        xAnimTableNewTransition(&table, {.from = start_anim_states[0],
                                         .to = anim_state::cruiseBubbleAim,
                                         .when = check_anim_aim,
                                         .blend = blend});
    for (const char* source : std::span(start_anim_states).subspan(1)) {
        xAnimTableAddTransition(&table, toAim, source);
    }
    xAnimTableAddTransitions(&table, heroTransitions);
}

void bindPlayerAnimations(const xAnimTable& table) {
    shared.anim_aim = xAnimTableGetState(&table, anim_state::cruiseBubbleAim);
    shared.anim_fire = xAnimTableGetState(&table, anim_state::cruiseBubbleFire);
    shared.anim_idle = xAnimTableGetState(&table, anim_state::cruiseBubbleIdle);

    // A hero whose table comes from another builder has none of them, and never launches.
    const xAnimTransitionNode* wayOut = shared.anim_idle ? shared.anim_idle->transitions : nullptr;
    shared.tran_to_normal = wayOut ? wayOut->transition : nullptr;
    shared.tran_to_aim = wayOut ? transitionInto(table, shared.anim_aim) : nullptr;
    shared.tran_to_fire = wayOut ? transitionInto(table, shared.anim_fire) : nullptr;
}

xAnimTable* anim_table() {
    return xAnimTableBuild("Cruise Bubble", missileStates, missileTransitions);
}

}  // namespace cruise_bubble
