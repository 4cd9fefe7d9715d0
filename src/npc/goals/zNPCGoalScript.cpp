/*
 * Puts an NPC under the control of a script and creates the goals that scripts use. On entry the
 * main goal reports to its own NPC that it is ready, and from then on messages decide when it
 * ends.
 */
#include "npc/goals/zNPCGoalScript.h"

#include "npc/brain/xFactory.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "world/events/zEvent.h"

zNPCGoalScript::zNPCGoalScript(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery, GoalFlag::WantsEvents});
}

GoalStep zNPCGoalScript::Enter(float dt, void* ctxt) {
    zEntEvent(GetOwner(), GetOwner(), Event::NPCScriptScriptReady);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

bool zNPCGoalScript::NPCMessage(NPCMsg* msg) {
    switch (msg->msgid) {
        // Already in the script, so there is nothing to do, but the message still counts as taken.
        case NpcMsgId::ScriptBegin:
            return true;
        case NpcMsgId::ScriptEnd:
            psyche->GoalSet(GoalId::Idle);
            return true;
        case NpcMsgId::ScriptHalt:
            // A halt pops this goal, whereas the end of the script above sets idle.
            psyche->GoalPop(GoalId::Script);
            return true;
        default:
            return false;
    }
}

zNPCGoalScriptAction::zNPCGoalScriptAction(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

namespace {

// Ties each goal id to the class made for it; a new script goal needs a row here to be created.
constexpr FactoryClass scriptGoalClasses[] = {
    classRow<zNPCGoalScript>(GoalId::Script),
    classRow<zNPCGoalScriptAnim>(GoalId::ScriptAnim),
    classRow<zNPCGoalScriptAttack>(GoalId::ScriptAttack),
    classRow<zNPCGoalScriptMove>(GoalId::ScriptMove),
    classRow<zNPCGoalScriptTalk>(GoalId::ScriptTalk),
    classRow<zNPCGoalScriptFollow>(GoalId::ScriptFollow),
    classRow<zNPCGoalScriptLead>(GoalId::ScriptLead),
    classRow<zNPCGoalScriptWait>(GoalId::ScriptWait),
};

}  // namespace

xFactoryInst* GOALCreate_Script(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(scriptGoalClasses, type, grow);
}
