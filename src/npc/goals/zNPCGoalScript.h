#pragma once

/// The goals of an NPC that a level's script has taken over. Its kind sets the first of them when
/// it gets `NpcMsgId::ScriptBegin`.

#include "npc/goals/zNPCGoalCommon.h"

/// Tells the NPC's links that it is ready, and waits to be given back.
class zNPCGoalScript : public zNPCGoalCommon {
public:
    explicit zNPCGoalScript(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

/// One action of a script. All that it does comes from the callback that the kind gives it.
class zNPCGoalScriptAction : public zNPCGoalCommon {
public:
    explicit zNPCGoalScriptAction(GoalId id);
};

using zNPCGoalScriptAnim = zNPCGoalScriptAction;
using zNPCGoalScriptAttack = zNPCGoalScriptAction;
using zNPCGoalScriptMove = zNPCGoalScriptAction;
using zNPCGoalScriptTalk = zNPCGoalScriptAction;
using zNPCGoalScriptFollow = zNPCGoalScriptAction;
using zNPCGoalScriptLead = zNPCGoalScriptAction;
using zNPCGoalScriptWait = zNPCGoalScriptAction;

/// The eight script goals, 'NGS0' to 'NGS7'; null for any other code, or when there is no memory.
xFactoryInst* GOALCreate_Script(u32 type, VrzMemGrow* grow, void* user);
