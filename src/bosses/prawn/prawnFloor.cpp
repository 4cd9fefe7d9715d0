// The looks that the prawn asks of its dance floor, and when they land.

#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "foundation/math/xMath.h"
#include "world/objects/zDiscoFloor.h"

namespace {

using prawn::tweak;
using floor_state_enum = zNPCPrawn::floor_state_enum;

/// So long that the safe floor never moves on.
constexpr float forEver = 1000000000.0f;

/// A random choice among `count`, or the first when there is nothing to choose from.
int randomChoice(int count) {
    // The cast keeps the remainder unsigned, so the index falls in 0 to count - 1.
    return count > 0 ? static_cast<int>(xrand() % static_cast<u32>(count)) : 0;
}

}  // namespace

// Besides filling its outputs, this draws patternIndex for AimLane and Danger, and Lane reads it
// back. So Lane must be asked for after AimLane with no Danger between, or it lights another lane
// than the one marked.
void zNPCPrawn::get_floor_info(floor_state_enum state, range_type& range, float& transitionDelay,
                               float& stateDelay) {
    prawn::FloorTiming timing;
    switch (state) {
        case floor_state_enum::Safe:
            range = tweak.safe.pattern;
            timing = {forEver, 0.0f};
            break;
        case floor_state_enum::Begin:
            range = tweak.begin.pattern;
            timing = tweak.begin.timing;
            break;
        case floor_state_enum::Beam:
            range = tweak.beam.pattern;
            timing = tweak.beam.timing;
            break;
        case floor_state_enum::AimLane:
            patternIndex = randomChoice(tweak.aim_lane.pattern.size);
            range = tweak.aim_lane.pattern.lane(patternIndex);
            timing = tweak.aim_lane.timing;
            break;
        case floor_state_enum::Lane:
            // The lane that was marked just before.
            range = tweak.lane.pattern.lane(patternIndex);
            timing = tweak.lane.timing;
            break;
        case floor_state_enum::Danger:
        default:
            patternIndex = randomChoice(tweak.danger.patternCount);
            range = tweak.danger.patterns[patternIndex];
            // With an offset of 93, the range 6 to 11 becomes 99 to 104.
            range.min += tweak.danger.pattern_offset;
            range.max += tweak.danger.pattern_offset;
            timing = tweak.danger.timing;
            break;
    }
    transitionDelay = timing.transition_delay;
    stateDelay = timing.state_delay;
}

// floorState changes only when a change lands, so asking again for a state that is still pending
// is not dropped: it draws any random pattern anew and counts the wait afresh. With force, the
// state already shown can be asked for again too.
void zNPCPrawn::set_floor_state(floor_state_enum state, bool immediate, bool force) {
    if (state == floorState && !force) {
        return;
    }
    pendingFloorState = state;
    get_floor_info(state, pendingRange, pendingTransitionDelay, pendingStateDelay);
    if (immediate) {
        apply_pending();
        return;
    }
    // The change waits until the floor has shown the rest of its current run of states.
    u32 remaining = 1;
    if (floor && floor->state >= floor->minState && floor->state <= floor->maxState) {
        remaining = floor->maxState - floor->state + 1;
    }
    // With state 8 showing in a run that ends at 11 and the counter at 20, the change lands at 20
    // + 4 = 24. A floor outside its run waits for one more count.
    pendingApplyCount = (floor ? floor->stateCounter : 0) + remaining;
    floorChangePending = true;
}

void zNPCPrawn::apply_pending() {
    floorChangePending = false;
    if (floor) {
        floor->set_state_range(pendingRange.min, pendingRange.max, false);
        floor->set_transition_delay(pendingTransitionDelay);
        floor->set_state_delay(pendingStateDelay);
    }
    // Recorded even without a floor, because set_floor_state compares new requests with it.
    floorState = pendingFloorState;
}

void zNPCPrawn::update_floor(float dt) {
    // The timer stands still while a change is pending, so a new pattern is timed from when it
    // lands, not from when it was asked for. The request needs force, since the state stays
    // Danger.
    if (floorState == floor_state_enum::Danger && !floorChangePending) {
        dangerTimer += dt;
        if (dangerTimer >= tweak.danger.cycle_delay) {
            set_floor_state(floor_state_enum::Danger, false, true);
            dangerTimer = 0.0f;
        }
    }
    if (floorChangePending && floor && floor->stateCounter >= pendingApplyCount) {
        apply_pending();
    }
}
