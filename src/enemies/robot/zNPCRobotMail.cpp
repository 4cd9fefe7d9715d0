/// What reaches a robot from outside: scene events, messages, stuns, the lasso and the player's
/// hands. A message is offered to the goals on the stack first, then to the kind, then to the
/// common NPC.

#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "enemies/robot/zNPCGoalRoboLasso.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"

#include <cstdio>

namespace {

zNPCGoalCommon* currentGoal(const zNPCRobot& robot) {
    return robot.psy_instinct ? static_cast<zNPCGoalCommon*>(robot.psy_instinct->GetCurGoal())
                              : nullptr;
}

/// The current goal, then each recovery goal below it.
bool goalsTake(const zNPCRobot& robot, NPCMsg* msg) {
    zNPCGoalCommon* current = currentGoal(robot);
    if (!current) {
        return false;
    }
    if (current->NPCMessage(msg)) {
        return true;
    }
    for (auto* recovery = static_cast<zNPCGoalCommon*>(robot.psy_instinct->GetPrevRecovery());
         recovery; recovery = static_cast<zNPCGoalCommon*>(
                       robot.psy_instinct->GetPrevRecovery(recovery->GetID()))) {
        if (recovery != current && recovery->NPCMessage(msg)) {
            return true;
        }
    }
    return false;
}

/// Offers a scene event to a goal that wants them. True when the goal dealt with it.
bool goalTakesEvent(xGoal* goal, xBase* from, xBase* to, Event event, EventParams params,
                    EventWidget widget, bool* handled, bool& result) {
    if (!goal || !goal->GetFlags().has(GoalFlag::WantsEvents)) {
        return false;
    }
    bool goalHandled = false;
    result = goal->SysEvent(from, to, event, params, widget, &goalHandled);
    // Only a goal that says it dealt with the event keeps it from the common NPC; the script
    // goal passes its end on to be turned into a message.
    if (handled && goalHandled) {
        *handled = true;
        return true;
    }
    return false;
}

}  // namespace

bool zNPCRobot::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                         EventWidget widget, bool* handled) {
    if (psy_instinct) {
        bool result = false;
        xGoal* current = psy_instinct->GetCurGoal();
        if (goalTakesEvent(current, from, to, event, params, widget, handled, result)) {
            return result;
        }
        xGoal* recovery = psy_instinct->GetPrevRecovery();
        if (recovery != current &&
            goalTakesEvent(recovery, from, to, event, params, widget, handled, result)) {
            return result;
        }
    }
    return zNPCCommon::SysEvent(from, to, event, params, widget, handled);
}

bool zNPCRobot::NPCMessage(NPCMsg* msg) {
    return goalsTake(*this, msg) || RoboHandleMail(msg) || zNPCCommon::NPCMessage(msg);
}

bool zNPCRobot::RoboHandleMail(NPCMsg* msg) {
    switch (msg->msgid) {
        case NpcMsgId::SysEvent:
            // The spawner decides when its robots live.
            return npc_duplodude &&
                   (msg->isEvent(Event::NPCSetActiveOn) || msg->isEvent(Event::NPCSetActiveOff));
        case NpcMsgId::Respawn:
            // Only the afterlife, which is offered it first, takes a respawn.
            msg->spawn.accepted = false;
            return true;
        case NpcMsgId::Damage:
        case NpcMsgId::Hit:
            if (psy_instinct && psy_instinct->GIDOfPending() != GoalId::Damage) {
                if (auto* damage = psy_instinct->getGoal<zNPCGoalDamage>(GoalId::Damage)) {
                    damage->InputInfo(msg->damage);
                }
                psy_instinct->GoalSet(GoalId::Damage);
            }
            return true;
        case NpcMsgId::StopFalling:
            BunnyHopSet();
            return true;
        case NpcMsgId::Stun:
            if (psy_instinct && flg_vuln.has(Vulnerable::Stun) &&
                psy_instinct->GIDOfPending() != GoalId::Damage &&
                !psy_instinct->GIDInStack(GoalId::Damage) && !IsDead()) {
                if (auto* grum = psy_instinct->getGoal<zNPCGoalEvilGrum>(GoalId::EvilGrum)) {
                    grum->InputStun(msg->stun);
                    psy_instinct->GoalSet(GoalId::EvilGrum);
                }
            }
            return true;
        case NpcMsgId::ScriptBegin:
            if (psy_instinct) {
                psy_instinct->GoalSet(GoalId::Script);
            }
            return true;
        case NpcMsgId::ScriptEnd:
        case NpcMsgId::ScriptHalt:
            return true;
        default:
            return false;
    }
}

void zNPCRobot::DuploOwner(zNPCCommon* owner) {
    zNPCCommon::DuploOwner(owner);
    if (psy_instinct) {
        psy_instinct->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieQuietly();
        psy_instinct->GoalSet(GoalId::Afterlife, true);
    }
}

void zNPCRobot::LassoNotify(LassoEvent event) {
    if (IsDead()) {
        return;
    }
    zNPCCommon::LassoNotify(event);
    if (event == LassoEvent::GrabStart && psy_instinct) {
        psy_instinct->GoalSet(GoalId::LassoBase);
    }
}

bool zNPCRobot::LassoSetup() {
    const LassoModels guides = LassoModelIndex();
    if (guides.hold >= 0 && guides.grab >= 0 && !LassoUseGuides(guides.hold, guides.grab)) {
        std::fprintf(stderr, "robot %08x: its lasso guides are missing, so it cannot be roped\n",
                     id);
    }
    ropeable = zNPCCommon::LassoSetup();
    return ropeable;
}

// A robot without the carried goal in its brain has too many hit points to be picked up, and is
// not offered to the player's hands.
bool zNPCRobot::SetCarryState(CarryState state) {
    const GoalId current = psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
    if (IsDead() || current == GoalId::None) {
        return false;
    }
    const bool carriable = psy_instinct->HasGoal(GoalId::GrumCarry);
    switch (state) {
        case CarryState::Dropped:
            psy_instinct->GoalSet(GoalId::Damage);
            return false;
        case CarryState::PickedUp:
            if (current == GoalId::Stunned && carriable) {
                psy_instinct->GoalSwap(GoalId::GrumCarry);
                return true;
            }
            return false;
        case CarryState::Thrown:
            if (current == GoalId::GrumCarry) {
                psy_instinct->GoalSwap(GoalId::GrumThrow);
            }
            return false;
        case CarryState::MayPickUp:
            return flg_vuln.has(Vulnerable::Carry) && current == GoalId::Stunned && carriable;
    }
    return false;
}

void zNPCRobot::Stun(float seconds) {
    const bool grumPending = psy_instinct && psy_instinct->GIDOfPending() == GoalId::EvilGrum;
    if (!flg_vuln.has(Vulnerable::Stun) || IsDying() != npcAlive || grumPending) {
        return;
    }
    static NPCMsg stunMessage;
    stunMessage = NPCMsg(NpcMsgId::Stun, id, id);
    zNPCMsg_SendMsg(&stunMessage.with(NPCStunInfo{seconds}), this);
}
