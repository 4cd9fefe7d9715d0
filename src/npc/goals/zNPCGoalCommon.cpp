/*
 * Gives every NPC goal its starting animation and the means to time itself by it. Entering or
 * resuming asks the NPC for an animation, unless another goal is pending, and records the state
 * that was started. Goals can then ask whether that animation ends within the step.
 */
#include "npc/goals/zNPCGoalCommon.h"

#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"

namespace {

/// How much sooner than the step's end an animation's end is taken to fall within it.
constexpr float animEndSlack = 0.001f;

}  // namespace

void zNPCGoalCommon::Clear() {
    flg_info = {};
    xGoal::Clear();
}

GoalStep zNPCGoalCommon::Enter(float dt, void* ctxt) {
    // A mark left from an earlier run would swallow the first loop end of this one.
    loopEndSeenEarly = false;
    if (wantsAutoAnim(GoalAutoAnim::OnEnter)) {
        DoAutoAnim(GoalSpot::Start);
    }
    return xGoal::Enter(dt, ctxt);
}

GoalStep zNPCGoalCommon::Resume(float dt, void* ctxt) {
    if (wantsAutoAnim({GoalAutoAnim::OnEnter, GoalAutoAnim::OnResume})) {
        DoAutoAnim(GoalSpot::Resume);
    }
    return xGoal::Resume(dt, ctxt);
}

void zNPCGoalCommon::PreCalc(float dt, void* ctxt) {
    if (flg_npcgauto.has(GoalAutoAnim::Watched)) {
        flg_info.set(GoalInfo::AnimationDue);
    }
    xGoal::PreCalc(dt, ctxt);
}

u32 zNPCGoalCommon::DoAutoAnim(GoalSpot spot, bool forceRestart) {
    // When the NPC picks nothing, the current animation goes on and `anid_played` keeps its old
    // value.
    if (const u32 animID = npc()->AnimPick(GetID(), spot, this)) {
        DoExplicitAnim(animID, forceRestart);
    }
    return anid_played;
}

u32 zNPCGoalCommon::DoExplicitAnim(u32 animID, bool forceRestart) {
    anid_played = npc()->AnimStart(animID, forceRestart);
    if (flg_npcgauto.has(GoalAutoAnim::Watched)) {
        flg_info.clear(GoalInfo::AnimationDue);
    }
    return anid_played;
}

bool zNPCGoalCommon::animEndsWithin(float dt) const {
    return npc()->AnimZoruRemain() < dt + animEndSlack;
}

bool zNPCGoalCommon::animLoopEnds(float dt) {
    const float left = npc()->AnimZoruRemain();
    const bool ends = left < dt + animEndSlack;
    const bool countedAlready = loopEndSeenEarly;
    // With a step of 0.020 s and 0.0205 s left, the end counts now and is marked; the next step
    // finds 0.0005 s left and does not count it again.
    loopEndSeenEarly = ends && left >= dt;
    return ends && !countedAlready;
}

/// There is no point in starting an animation when another goal is about to take over.
bool zNPCGoalCommon::wantsAutoAnim(Flags<GoalAutoAnim> needed) const {
    const GoalId pending = psyche->GIDOfPending();
    return pending == GetID() || (pending == GoalId::None && flg_npcgauto.has(needed));
}
