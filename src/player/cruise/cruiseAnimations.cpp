// The hero's cruise animations, and the missile's table.

#include <algorithm>

#include "foundation/text/xString.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace cruise_bubble {
namespace {

// The aim can begin from these. `isStartAnim` and `insert_player_animations` share the list, so a
// state added here is both recognised and given its way into the aim.
constexpr const char* start_anim_states[] = {
    animState::idle01,     animState::idle02,     animState::idle03,     animState::idle04,
    animState::idle05,     animState::idle06,     animState::idle07,     animState::idle08,
    animState::idle09,     animState::idle10,     animState::idle11,     animState::idle12,
    animState::idle13,     animState::slipIdle01, animState::inactive01, animState::inactive02,
    animState::inactive03, animState::inactive04, animState::inactive05, animState::inactive06,
    animState::inactive07, animState::inactive08, animState::inactive09, animState::inactive10,
    animState::walk01,     animState::run01,      animState::run02,      animState::run03,
    animState::land01,     animState::landRun01,  animState::landHigh01, animState::wallLand01,
    animState::hit01,      animState::hit02,      animState::hit03,      animState::hit04,
    animState::hit05,
};

constexpr float blend = 0.15f;

/// Only the launch starts that transition.
bool check_anim_aim(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

constexpr xAnimStateRow heroStates[] = {
    {animState::cruiseBubbleAim, AnimStateFlag::Loop},
    {animState::cruiseBubbleFire, AnimStateFlag::Once},
    {animState::cruiseBubbleIdle, AnimStateFlag::Loop},
};

// The last row names three sources in one string, separated by spaces. `bindPlayerAnimations`
// takes the first transition that leaves the idle state as the way back to normal, so another one
// leaving that state could take its place.
constexpr xAnimTransitionRow heroTransitions[] = {
    {.from = animState::cruiseBubbleAim, .to = animState::cruiseBubbleFire, .blend = blend},
    {.from = animState::cruiseBubbleFire,
     .to = animState::cruiseBubbleIdle,
     .blend = blend,
     .flags = AnimTransitionFlag::Default},
    {.from = "cruise_bubble_aim cruise_bubble_fire cruise_bubble_idle",
     .to = animState::idle01,
     .blend = blend},
};

// The missile plays its launch once and then loops its flight.
constexpr xAnimStateRow missileStates[] = {
    {animState::fire, AnimStateFlag::Once},
    {animState::fly, AnimStateFlag::Loop},
};

constexpr xAnimTransitionRow missileTransitions[] = {
    {.from = animState::fire,
     .to = animState::fly,
     .blend = blend,
     .flags = AnimTransitionFlag::Default},
};

xAnimTransition* transitionInto(const xAnimTable& table, const xAnimState* state) {
    xAnimTransition* transition = table.transitionList;
    // Compares pointers and not names, so the state must come from the same table. The first match
    // wins, and the result is null when nothing leads there.
    while (transition && transition->dest != state) {
        transition = transition->next;
    }
    return transition;
}

}  // namespace

bool isStartAnim(const xAnimState& state) {
    // Names are compared without regard to case, so a state from another table counts too if its
    // name matches.
    return std::ranges::any_of(start_anim_states,
                               [&](const char* name) { return xStricmp(name, state.name) == 0; });
}

void insert_player_animations(xAnimTable& table) {
    xAnimTableAddStates(&table, heroStates);

    // The transition is made with the first name as its source, and the loop attaches the others
    // to it. One transition thus serves all 37 start states, and `transitionInto` needs to find
    // just that one.
    xAnimTransition* const toAim =
        xAnimTableNewTransition(&table, {.from = start_anim_states[0],
                                         .to = animState::cruiseBubbleAim,
                                         .when = check_anim_aim,
                                         .blend = blend});
    for (const char* source : std::span(start_anim_states).subspan(1)) {
        xAnimTableAddTransition(&table, toAim, source);
    }
    xAnimTableAddTransitions(&table, heroTransitions);
}

void bindPlayerAnimations(const xAnimTable& table) {
    // These pointers belong to the table that was passed in, so this must run again when the hero
    // plays another one.
    shared.anim_aim = xAnimTableGetState(&table, animState::cruiseBubbleAim);
    shared.anim_fire = xAnimTableGetState(&table, animState::cruiseBubbleFire);
    shared.anim_idle = xAnimTableGetState(&table, animState::cruiseBubbleIdle);

    // A hero whose table comes from another builder has none of them, and never launches.
    const xAnimTransitionNode* wayOut = shared.anim_idle ? shared.anim_idle->transitions : nullptr;
    // The idle state's first transition decides for all three. Without it they become null, which
    // also clears what an earlier table left, and `transitionInto` is never asked to look for a
    // missing state.
    shared.tran_to_normal = wayOut ? wayOut->transition : nullptr;
    shared.tran_to_aim = wayOut ? transitionInto(table, shared.anim_aim) : nullptr;
    shared.tran_to_fire = wayOut ? transitionInto(table, shared.anim_fire) : nullptr;
}

xAnimTable* anim_table() {
    return xAnimTableBuild("Cruise Bubble", missileStates, missileTransitions);
}

}  // namespace cruise_bubble
