/*
 * Shows off a model by cycling through its animation states, by spinning it while one state
 * repeats, or by standing it still to face +Z. Each goal passes its mail to one shared function,
 * which switches between them or returns to the safety goal. No automatic animations are wanted
 * here, so the goals start their own.
 */
#include "npc/goals/zNPCGoalDev.h"

#include "foundation/math/xVec3.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "render/anim/xAnimTable.h"

namespace {

/// Every developer's message sets its goal, except for the one that this goal does not heed.
bool takeMessage(xPsyche& psyche, NpcMsgId message, NpcMsgId unheeded) {
    // The unheeded message is turned into `None` and falls through to the default: it still counts
    // as taken, but the goal carries on undisturbed.
    switch (message == unheeded ? NpcMsgId::None : message) {
        case NpcMsgId::DevAnimCycle:
            psyche.GoalSet(GoalId::DEVAnimCycle);
            break;
        case NpcMsgId::DevAnimSpin:
            psyche.GoalSet(GoalId::DEVAnimSpin);
            break;
        case NpcMsgId::DevHero:
            psyche.GoalSet(GoalId::DEVHero);
            break;
        case NpcMsgId::DevDone:
            psyche.GoalSet(psyche.GIDOfSafety());
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

void zNPCGoalDEV::poseForCamera(float dt) const {
    npc()->VelStop();
    npc()->TurnToFace(dt, g_Z3);
}

GoalStep zNPCGoalDEVAnimCycle::Enter(float dt, void* ctxt) {
    // Null stands for no state yet, so the cycle begins at the head of the table's list.
    playStateAfter(nullptr);
    return zNPCGoalDEV::Enter(dt, ctxt);
}

GoalRequest zNPCGoalDEVAnimCycle::Process(float dt, void* ctxt) {
    poseForCamera(dt);
    if (animEndsWithin(dt)) {
        playStateAfter(npc()->AnimCurState());
    }
    return zNPCGoalDEV::Process(dt, ctxt);
}

bool zNPCGoalDEVAnimCycle::NPCMessage(NPCMsg* msg) {
    return takeMessage(*psyche, msg->msgid, NpcMsgId::DevAnimSpin);
}

const xAnimState* zNPCGoalDEVAnimCycle::ASTGetNext(const xAnimState* state) const {
    if (state && state->next) {
        return state->next;
    }
    const xAnimTable* table = npc()->AnimGetTable();
    return table ? table->stateList : nullptr;
}

void zNPCGoalDEVAnimCycle::playStateAfter(const xAnimState* state) {
    // Without a table there is no next state, and the animation playing is left alone.
    if (const xAnimState* next = ASTGetNext(state)) {
        DoExplicitAnim(next->id);
    }
}

GoalStep zNPCGoalDEVAnimSpin::Enter(float dt, void* ctxt) {
    const u32 playing = npc()->AnimCurStateID();
    // The state is made to loop before it is restarted. Exit has to undo this, since other NPCs
    // share the table.
    ASTMolestAnim(playing);
    DoExplicitAnim(playing, true);
    return zNPCGoalDEV::Enter(dt, ctxt);
}

void zNPCGoalDEVAnimSpin::ASTMolestAnim(u32 stateID) {
    repeating.begin(*npc(), stateID);
}

GoalStep zNPCGoalDEVAnimSpin::Exit(float dt, void* ctxt) {
    ASTUnmolestAnim();
    return zNPCGoalDEV::Exit(dt, ctxt);
}

GoalRequest zNPCGoalDEVAnimSpin::Process(float dt, void* ctxt) {
    npc()->VelStop();
    // One full turn a second: a step of 0.05 s turns the model by 18 degrees.
    npc()->turnBy(twoPi * dt);
    return zNPCGoalDEV::Process(dt, ctxt);
}

bool zNPCGoalDEVAnimSpin::NPCMessage(NPCMsg* msg) {
    return takeMessage(*psyche, msg->msgid, NpcMsgId::DevAnimCycle);
}

GoalRequest zNPCGoalDEVHero::Process(float dt, void* ctxt) {
    poseForCamera(dt);
    return zNPCGoalDEV::Process(dt, ctxt);
}

bool zNPCGoalDEVHero::NPCMessage(NPCMsg* msg) {
    return takeMessage(*psyche, msg->msgid, NpcMsgId::DevHero);
}
