/*
 * Keeps an NPC in place while it idles, fidgets, waits, is dead or is switched off, and makes the
 * standard goals by their codes. Idle looks each frame for something better to do and pushes it;
 * when that goal ends, Idle resumes and settles the NPC again. Idle, Fidget and Waiting share the
 * NPC's fidget timer and take away its physics and contacts, so each gives them back on its way
 * out. Dead and Limbo also hide the NPC, and send or withhold the Death event.
 */
#include "npc/goals/zNPCGoalStd.h"

#include "collision/motion/xEntDrive.h"
#include "collision/motion/zMovePoint.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"

#include <utility>
#include "npc/brain/xFactory.h"
#include "npc/goals/zNPCGoalDev.h"
#include "npc/goals/zNPCGoalPatrol.h"
#include "npc/goals/zNPCGoalWander.h"

namespace {

// Serves twice: a move point's delay counts only if it is longer than this, and a wait never
// starts with less.
constexpr float shortestWait = 0.75f;
constexpr float usualWait = 10.0f;

/// One who stands still needs neither physics nor contacts. `RestoreColFlags` undoes it.
void freeze(zNPCCommon& npc) {
    npc.flg_colCheck = npc.flg_penCheck = {};
    npc.physicsFlags.clear(
        {PhysicsFlag::Moves, PhysicsFlag::Simulated, PhysicsFlag::Gravity, PhysicsFlag::Drag});
}

// A rider keeps his physics and contacts, and so does one whose drive still holds an `old_driver`.
void freezeUnlessRiding(zNPCCommon& npc) {
    const xEntDrive* drive = npc.drv_data;
    if (!drive || (!drive->driver && !drive->old_driver)) {
        freeze(npc);
    }
}

}  // namespace

void restartFidgetTimer(zNPCCommon& npc) {
    npc.tmr_fidget = jittered(npc.cfg_npc->DelayFidget);
}

// Both values must be above zero: a point with a delay of 5 seconds but no zone radius gives
// false.
bool mayWanderHere(const zNPCCommon& npc) {
    const zMovePoint* here = npc.nav_curr;
    return npc.npcset.allowWander && here && here->Delay() > 0.0f && here->RadiusZone() > 0.0f;
}

zNPCGoalIdle::zNPCGoalIdle(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
    noAutoAnims();
}

GoalStep zNPCGoalIdle::Enter(float dt, void* ctxt) {
    settle();
    npc()->VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalIdle::Exit(float dt, void* ctxt) {
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

// The goal pushed on top may have to walk and touch things, so the freeze must not outlast Idle's
// turn. `Resume` freezes again.
GoalStep zNPCGoalIdle::Suspend(float dt, void* ctxt) {
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Suspend(dt, ctxt);
}

GoalStep zNPCGoalIdle::Resume(float dt, void* ctxt) {
    settle();
    if (!npc()->nav_dest) {
        npc()->MvptCycle();
    }
    return zNPCGoalCommon::Resume(dt, ctxt);
}

// The search comes before the animation, so an NPC that has somewhere to go on its first frame is
// sent off without starting to idle.
GoalRequest zNPCGoalIdle::Process(float dt, void* ctxt) {
    if (const GoalRequest request = somethingToDo()) {
        return request;
    }
    if (std::exchange(startAnimPending, false)) {
        DoAutoAnim(GoalSpot::Start);
    }
    countDown(npc()->tmr_fidget, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

/// Fear changes what the NPC picks for any goal, so the one on top is made to ask again.
bool zNPCGoalIdle::NPCMessage(NPCMsg* msg) {
    if (msg->msgid == NpcMsgId::CowerStart || msg->msgid == NpcMsgId::CowerEnd) {
        // The current goal is often another than this one. The cast requires that whatever is on
        // top derives from `zNPCGoalCommon`.
        static_cast<zNPCGoalCommon*>(psyche->GetCurGoal())->DoAutoAnim(GoalSpot::Resume);
    }
    return false;
}

void zNPCGoalIdle::settle() {
    restartFidgetTimer(*npc());
    startAnimPending = true;
    freezeUnlessRiding(*npc());
}

// The order is the priority: a patrol beats a fidget that is due, and a fidget beats wandering.
// After the fidget, `Resume` draws a new time, so the next search can reach the wandering.
GoalRequest zNPCGoalIdle::somethingToDo() const {
    const zNPCCommon& self = *npc();
    if (self.nav_dest && self.npcset.allowPatrol) {
        return GoalRequest::push(GoalId::Patrol);
    }
    if (!flg_idle.has(FidgetFlag::NeverFidgets) && self.tmr_fidget < 0.0f) {
        return GoalRequest::push(GoalId::Fidget);
    }
    return mayWanderHere(self) ? GoalRequest::push(GoalId::Wander) : GoalRequest();
}

GoalStep zNPCGoalFidget::Enter(float dt, void* ctxt) {
    npc()->VelStop();
    freezeUnlessRiding(*npc());
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalFidget::Exit(float dt, void* ctxt) {
    npc()->RestoreColFlags();
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

zNPCGoalWaiting::zNPCGoalWaiting(GoalId id) : zNPCGoalLoopAnim(id) {
    AddFlags(GoalFlag::Suspendable);
}

GoalStep zNPCGoalWaiting::Enter(float dt, void* ctxt) {
    zNPCCommon& self = *npc();
    // A time given by the caller is used once, since the flags are cleared below. Otherwise a
    // point's delay of 4 seconds gives about 4, while 0.5 is too short to count and gives about
    // 10. A given time of 0.2 is raised to 0.75.
    if (!flg_info.has(GoalInfo::InputGiven)) {
        const float delay = self.nav_curr ? self.nav_curr->Delay() : 0.0f;
        tmr_wait = jittered(delay > shortestWait ? delay : usualWait);
    }
    flg_info = {};
    tmr_wait = std::max(tmr_wait, shortestWait);
    freeze(self);
    restartFidgetTimer(self);
    // Goes straight to `zNPCGoalCommon`, past the loop goal's own `Enter`.
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalWaiting::Exit(float dt, void* ctxt) {
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalStep zNPCGoalWaiting::Resume(float dt, void* ctxt) {
    // With next to no time left, the NPC still stands for half a second after an interruption
    // instead of leaving at once.
    if (tmr_wait < 0.15f) {
        tmr_wait = 0.5f;
    }
    freeze(*npc());
    restartFidgetTimer(*npc());
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalWaiting::Process(float dt, void* ctxt) {
    zNPCCommon& self = *npc();
    self.VelStop();
    if (tmr_wait < 0.0f) {
        TriggerExit();
    } else if (!flg_waiting.has(FidgetFlag::NeverFidgets) && self.tmr_fidget < 0.0f) {
        return GoalRequest::push(GoalId::Fidget);
    } else {
        // Set afresh on each waiting frame, so that the timer and not the loop count decides when
        // the wait ends.
        LoopCountSet(2);
    }
    countDown(tmr_wait, dt);
    countDown(self.tmr_fidget, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

zNPCGoalDead::zNPCGoalDead(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalDead::Enter(float dt, void* ctxt) {
    zNPCCommon* self = npc();
    xEntHide(self);
    // `Exit` puts these back. A second `Enter` without an `Exit` between would save the empty set
    // and lose them.
    flg_entSaved = std::exchange(self->moreFlags, {});
    self->physicsFlags = {};
    self->flg_colCheck = self->flg_penCheck = self->gatheredBy = self->pushedBy = {};
    self->model->flags.clear(ModelFlag::Evaluate);
    self->flg_upward.set(NpcUpwardFlag::KeepEvaluateFlag);

    // A whimper sends the event too; only a quiet death leaves it out.
    if (flg_dead != DeathManner::Quiet) {
        zEntEvent(self, self, Event::Death);
    }
    // The manner holds for one entry. It is reset only after the test above has used it.
    DieWithABang();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalDead::Exit(float dt, void* ctxt) {
    zNPCCommon* self = npc();
    xEntShow(self);
    self->RestoreColFlags();
    self->moreFlags = flg_entSaved;
    self->model->flags.set(ModelFlag::Evaluate);
    self->flg_upward.clear(NpcUpwardFlag::KeepEvaluateFlag);
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalStep zNPCGoalLimbo::Enter(float dt, void* ctxt) {
    // Has to be chosen anew on each entry and before the call, because `zNPCGoalDead::Enter` reads
    // the manner and then resets it.
    DieQuietly();
    return zNPCGoalDead::Enter(dt, ctxt);
}

bool zNPCGoalLimbo::NPCMessage(NPCMsg* msg) {
    // Only this event leads out of limbo. The others named below are answered with true and have
    // no effect here.
    if (msg->isEvent(Event::NPCSetActiveOn)) {
        psyche->GoalSet(psyche->GIDOfSafety());
        return true;
    }
    return msg->isEvent(Event::Respawn) || msg->isEvent(Event::NPCSetActiveOff) ||
           msg->msgid == NpcMsgId::Respawn || msg->msgid == NpcMsgId::Damage;
}

namespace {

// A new standard goal needs a row here, and its code must also lie in one of the ranges registered
// for `GOALCreate_Standard`.
constexpr FactoryClass standardGoalClasses[] = {
    classRow<zNPCGoalIdle>(GoalId::Idle),
    classRow<zNPCGoalWander>(GoalId::Wander),
    classRow<zNPCGoalPatrol>(GoalId::Patrol),
    classRow<zNPCGoalFidget>(GoalId::Fidget),
    classRow<zNPCGoalWaiting>(GoalId::Waiting),
    classRow<zNPCGoalDead>(GoalId::Dead),
    classRow<zNPCGoalNoManLand>(GoalId::NoManLand),
    classRow<zNPCGoalLimbo>(GoalId::Limbo),
    classRow<zNPCGoalDEVAnimCycle>(GoalId::DEVAnimCycle),
    classRow<zNPCGoalDEVAnimSpin>(GoalId::DEVAnimSpin),
    classRow<zNPCGoalDEVHero>(GoalId::DEVHero),
};

}  // namespace

xFactoryInst* GOALCreate_Standard(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(standardGoalClasses, type, grow);
}
