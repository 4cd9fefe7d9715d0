/*
 * Here a goal lasts as long as an animation. The push goal lets its base start the animation and
 * pops when that state ends or gives way to one it was not told to follow. The loop goal goes
 * through a start, a counted loop and a finish, and knows that a lap is over when the animation
 * clock runs backwards between two steps. To make the loop repeat it changes the flags of the
 * shared state through a holder; the holders form one list, and the last to let go of a state
 * restores its flags.
 */
#include "npc/goals/zNPCGoalAnim.h"

#include "npc/common/zNPCCommon.h"
#include "render/anim/xAnimTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Flags<PushAnimFlag> followsChanges = {PushAnimFlag::FollowsFirstChange,
                                                PushAnimFlag::FollowsSecondChange};

/// So that the next goal starts its animation before the table falls back to the idle one.
constexpr float stepsAheadOfEnd = 2.1f;

/// Heads the list of those that hold a state now.
RepeatingState holders;

}  // namespace

zNPCGoalPushAnim::zNPCGoalPushAnim(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalPushAnim::Enter(float dt, void* ctxt) {
    // Keeps what was asked for before entry but drops a stale `Resumed`, which would pop the goal
    // in its first step. Exit wipes everything, so the follow flags must be set anew for each
    // entry.
    flg_pushanim = flg_pushanim & (followsChanges | PushAnimFlag::User);
    tym_lastAnim = -1.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPushAnim::Exit(float dt, void* ctxt) {
    flg_pushanim = {};
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalStep zNPCGoalPushAnim::Resume(float dt, void* ctxt) {
    // The next Process sees this mark and pops, however much of the animation is left.
    flg_pushanim.set(PushAnimFlag::Resumed);
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalPushAnim::Process(float dt, void* ctxt) {
    const float time = npc()->AnimZoruCurrent();
    const bool over = isOver(dt, time);
    tym_lastAnim = time;
    return over ? GoalRequest::pop() : zNPCGoalCommon::Process(dt, ctxt);
}

bool zNPCGoalPushAnim::isOver(float dt, float time) {
    if (flg_pushanim.has(PushAnimFlag::Resumed)) {
        return true;
    }
    const u32 playing = npc()->AnimCurStateID();
    if (playing == anid_played) {
        // With a step of 0.02 s the state counts as ended once 0.042 s or less remain. The clock
        // test catches one that has already wrapped.
        const bool ends = time < tym_lastAnim || npc()->AnimZoruRemain() <= stepsAheadOfEnd * dt;
        return ends && !flg_pushanim.hasAny(followsChanges);
    }
    // Each change of state uses up one flag: with both set, two changes are followed and the third
    // ends the goal.
    for (const auto change :
         {PushAnimFlag::FollowsFirstChange, PushAnimFlag::FollowsSecondChange}) {
        if (flg_pushanim.has(change)) {
            flg_pushanim.clear(change);
            anid_played = playing;
            return false;
        }
    }
    return true;
}

void RepeatingState::begin(const zNPCCommon& npc, u32 stateID) {
    end();
    held = npc.AnimFindState(stateID);
    if (!held) {
        return;
    }
    // Searched before this holder joins the list, lest it find itself. If another already holds
    // the state, its flags are altered by now, so the original ones are copied from that holder's
    // stash.
    const RepeatingState* earlier = holderOf(held);
    flg_stashed = earlier ? earlier->flg_stashed : held->flags;
    held->flags.clear(AnimStateFlag::Once);
    held->flags.set(AnimStateFlag::Loop);
    Insert(&holders);
}

void RepeatingState::end() {
    // Must leave the list before the search below, which looks for other holders. If A and B hold
    // one state, A's end leaves it looping and B's end restores the flags.
    Remove();
    xAnimState* state = std::exchange(held, nullptr);
    if (state && !holderOf(state)) {
        state->flags = flg_stashed;
    }
}

const RepeatingState* RepeatingState::holderOf(const xAnimState* state) {
    const RepeatingState* holder = holders.Next();
    while (holder && holder->held != state) {
        holder = holder->Next();
    }
    return holder;
}

zNPCGoalLoopAnim::zNPCGoalLoopAnim(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalLoopAnim::Enter(float dt, void* ctxt) {
    cnt_loop = flg_info.has(GoalInfo::InputGiven) ? std::clamp(cnt_loop, 1, mostLoops) : 1;
    if (!flg_info.has(GoalInfo::AnimationsGiven)) {
        UseDefaultAnims();
    }
    // Has to come before the first animation is chosen: a start equal to the loop becomes 0 here,
    // and the loop is then played directly.
    ValidateStages();
    MolestLoopAnim();

    noAutoAnims();
    DoExplicitAnim(anid_start != 0 ? anid_start : anid_loop, true);
    flg_info = {};
    tym_lastAnim = -1.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalLoopAnim::Exit(float dt, void* ctxt) {
    UnmolestAnim();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest zNPCGoalLoopAnim::Process(float dt, void* ctxt) {
    const float time = npc()->AnimZoruCurrent();
    const bool goesOn = advanceStages(time < tym_lastAnim);
    tym_lastAnim = time;
    return goesOn ? zNPCGoalCommon::Process(dt, ctxt) : GoalRequest::pop();
}

void zNPCGoalLoopAnim::LoopCountSet(int count) {
    cnt_loop = std::max(count, 1);
    flg_info.set(GoalInfo::InputGiven);
}

void zNPCGoalLoopAnim::UseDefaultAnims() {
    anid_loop = npc()->AnimPick(GetID(), GoalSpot::Resume, this);
    anid_start = npc()->AnimPick(GetID(), GoalSpot::Start, this);
    anid_finish = npc()->AnimPick(GetID(), GoalSpot::Finish, this);
    flg_loopanim = {LoopAnimFlag::Starting, LoopAnimFlag::HasFinish};
}

void zNPCGoalLoopAnim::ValidateStages() {
    const auto validate = [this](u32& stage, LoopAnimFlag present) {
        if (stage == anid_loop || stage == 0) {
            stage = 0;
            flg_loopanim.clear(present);
        }
    };
    validate(anid_start, LoopAnimFlag::Starting);
    validate(anid_finish, LoopAnimFlag::HasFinish);
}

void zNPCGoalLoopAnim::MolestLoopAnim() {
    repeating.begin(*npc(), anid_loop);
}

void zNPCGoalLoopAnim::UnmolestAnim() {
    repeating.end();
}

bool zNPCGoalLoopAnim::advanceStages(bool wrapped) {
    const u32 playing = npc()->AnimCurStateID();
    const bool hasFinish = flg_loopanim.has(LoopAnimFlag::HasFinish);

    // A start that could not be played has nothing to wait for.
    if (flg_loopanim.has(LoopAnimFlag::Starting) && anid_played != 0) {
        if (playing != anid_played) {
            flg_loopanim.clear(LoopAnimFlag::Starting);
            anid_played = playing;
        }
        // The clock may drop as the start gives way to the loop; returning here keeps that from
        // counting as a lap.
        return true;
    }
    if (playing != anid_loop) {
        // Once the finish plays, the goal lasts until it wraps or another state replaces it.
        return hasFinish && playing == anid_finish && !wrapped;
    }
    if (!wrapped) {
        return true;
    }
    // A count of 3 falls to 2 and 1 at the first two wraps, and the third wrap moves on to the
    // finish.
    if (cnt_loop > 1) {
        --cnt_loop;
        return true;
    }
    return hasFinish && DoExplicitAnim(anid_finish) != 0;
}
