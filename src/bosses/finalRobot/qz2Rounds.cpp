/*
 * Holds the row of attacks for each round and the code that steps through it. `update_round` is to
 * be called after `nodes_left` changes; it rewinds the row that `next_goal` then walks through
 * `stage`. `next_goal` sets `stage_delay` but does not count it down, so the caller's side has to.
 */
#include "bosses/finalRobot/qz2Rounds.h"

namespace qz2 {

namespace {

constexpr SequenceEntry idle(float seconds) {
    return {GoalId::BossQZ2Idle, seconds};
}
constexpr SequenceEntry swipe(float seconds) {
    return {GoalId::BossQZ2Swipe, seconds};
}
constexpr SequenceEntry chop(float seconds) {
    return {GoalId::BossQZ2Chop, seconds};
}
constexpr SequenceEntry karate(float seconds) {
    return {GoalId::BossQZ2Karate, seconds};
}
/// Ends a row, which then starts over.
constexpr SequenceEntry rowEnd = {GoalId::None, -1.0f};

}  // namespace

// clang-format off
const SequenceRow sequence[roundCount] = {
    {idle(0.5f), swipe(0.5f), rowEnd},
    {idle(0.5f), swipe(0.01f), swipe(0.5f), rowEnd},
    {idle(0.5f), chop(0.01f), swipe(0.01f), swipe(0.5f), rowEnd},
    {idle(0.5f), chop(0), chop(0.01f), swipe(0.01f), swipe(0.5f), rowEnd},
    {idle(0.5f), chop(0), chop(0), chop(0.01f), swipe(0.01f), swipe(0.5f), rowEnd},
    {idle(0.5f), karate(0.01f), chop(0), chop(0), chop(0.01f), swipe(0.01f), swipe(0.5f), rowEnd},
    {idle(0.5f), karate(0), karate(0.01f), chop(0), chop(0), chop(0.01f), swipe(0.01f),
     swipe(0.5f), rowEnd},
    {idle(0.5f), karate(0), karate(0.01f), chop(0), chop(0), chop(0), chop(0.01f), swipe(0.01f),
     swipe(0.5f), rowEnd},
    {idle(0.5f), karate(0), karate(0), karate(0.01f), chop(0), chop(0), chop(0), chop(0.01f),
     swipe(0.01f), swipe(0.5f), rowEnd},
};
// clang-format on

const bool dizzy_round[roundCount] = {false, false, true, false, false, true, false, false, true};

// With 9 nodes left the round is 0; with 7 it is 2, a dizzy round; with none it is 9, one past
// both tables, hence the bound test before `dizzy_round` is read. An unchanged count leaves the
// row where it is.
void RoundState::update_round() {
    const s32 previous = round;
    round = nodeCount - nodes_left;
    if (round == previous) {
        return;
    }
    reset_stage();
    if (round > previous) {
        needs_help = round < roundCount && dizzy_round[round];
    }
}

GoalId RoundState::next_goal(const Conditions& now) {
    if (needs_help) {
        return GoalId::BossQZ2Dizzy;
    }
    if (now.playerOnGround) {
        return GoalId::BossQZ2Hunt;
    }
    if (now.playerDamaged) {
        return GoalId::BossQZ2Taunt;
    }
    if (stage_delay > 0.0f || round < 0 || round >= roundCount) {
        return GoalId::BossQZ2Idle;
    }
    // From -1 the first step lands on entry 0. In round 0 the calls give idle, swipe, then entry 2
    // ends the row and idle comes again.
    ++stage;
    if (stage >= sequenceLength || sequence[round][stage].goal == GoalId::None) {
        stage = 0;
    }
    const SequenceEntry& entry = sequence[round][stage];
    stage_delay = entry.delay;
    return entry.goal;
}

}  // namespace qz2
