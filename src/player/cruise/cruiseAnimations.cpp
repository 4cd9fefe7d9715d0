// The hero's cruise animations, and the missile's table.

#include <algorithm>

#include "foundation/text/xString.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimTable.h"

namespace cruise_bubble {
namespace {

constexpr const char* start_anim_states[] = {
    "Idle01",     "Idle02",     "Idle03",     "Idle04",     "Idle05",     "Idle06",
    "Idle07",     "Idle08",     "Idle09",     "Idle10",     "Idle11",     "Idle12",
    "Idle13",     "SlipIdle01", "Inactive01", "Inactive02", "Inactive03", "Inactive04",
    "Inactive05", "Inactive06", "Inactive07", "Inactive08", "Inactive09", "Inactive10",
    "Walk01",     "Run01",      "Run02",      "Run03",      "Land01",     "LandRun01",
    "LandHigh01", "WallLand01", "Hit01",      "Hit02",      "Hit03",      "Hit04",
    "Hit05",
};

constexpr const char* aim = "cruise_bubble_aim";
constexpr const char* fire = "cruise_bubble_fire";
constexpr const char* idle = "cruise_bubble_idle";
constexpr float blend = 0.15f;

/// Only the launch starts that transition.
bool check_anim_aim(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

constexpr xAnimStateRow heroStates[] = {
    {aim, AnimStateFlag::Loop},
    {fire, AnimStateFlag::Once},
    {idle, AnimStateFlag::Loop},
};

constexpr xAnimTransitionRow heroTransitions[] = {
    {.from = aim, .to = fire, .blend = blend},
    {.from = fire, .to = idle, .blend = blend, .flags = AnimTransitionFlag::Default},
    {.from = "cruise_bubble_aim cruise_bubble_fire cruise_bubble_idle",
     .to = "Idle01",
     .blend = blend},
};

constexpr xAnimStateRow missileStates[] = {
    {"fire", AnimStateFlag::Once},
    {"fly", AnimStateFlag::Loop},
};

constexpr xAnimTransitionRow missileTransitions[] = {
    {.from = "fire", .to = "fly", .blend = blend, .flags = AnimTransitionFlag::Default},
};

xAnimTransition* transition_into(const xAnimTable& table, const xAnimState* state) {
    xAnimTransition* transition = table.transitionList;
    while (transition && transition->dest != state) {
        transition = transition->next;
    }
    return transition;
}

}  // namespace

bool is_start_anim(const xAnimState& state) {
    return std::ranges::any_of(start_anim_states,
                               [&](const char* name) { return xStricmp(name, state.name) == 0; });
}

void insert_player_animations(xAnimTable& table) {
    xAnimTableAddStates(&table, heroStates);

    xAnimTransition* const toAim = xAnimTableNewTransition(
        &table, {.from = start_anim_states[0], .to = aim, .when = check_anim_aim, .blend = blend});
    for (const char* source : std::span(start_anim_states).subspan(1)) {
        xAnimTableAddTransition(&table, toAim, source);
    }
    xAnimTableAddTransitions(&table, heroTransitions);
}

void bind_player_animations(const xAnimTable& table) {
    shared.anim_aim = xAnimTableGetState(&table, aim);
    shared.anim_fire = xAnimTableGetState(&table, fire);
    shared.anim_idle = xAnimTableGetState(&table, idle);

    // A hero whose table comes from another builder has none of them, and never launches.
    const xAnimTransitionNode* wayOut = shared.anim_idle ? shared.anim_idle->transitions : nullptr;
    shared.tran_to_normal = wayOut ? wayOut->transition : nullptr;
    shared.tran_to_aim = wayOut ? transition_into(table, shared.anim_aim) : nullptr;
    shared.tran_to_fire = wayOut ? transition_into(table, shared.anim_fire) : nullptr;
}

xAnimTable* anim_table() {
    return xAnimTableBuild("Cruise Bubble", missileStates, missileTransitions);
}

}  // namespace cruise_bubble
