/// The plain ambient creature, the sea king and the mime.

#include "npc/ambient/zNPCTypeAmbient.h"

#include "foundation/util/xUtil.h"
#include "npc/ambient/zNPCAmbientAnims.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xFactory.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"

namespace {

constexpr float usualShadowCast = 1.0f;

constexpr AmbiAnim kingsIdles[] = {AmbiAnim::Idle01, AmbiAnim::Idle02, AmbiAnim::Idle03};
constexpr AmbiAnim kingsFidgets[] = {AmbiAnim::Fidget01, AmbiAnim::Fidget02, AmbiAnim::Fidget03};

/// The coin that the sea king tosses between idling and fidgeting.
constexpr u32 idlesRatherThanFidgets = 0x00800000;

u32 anyOf(std::span<const AmbiAnim> anims) {
    return stateIDOf(xUtil_choose(anims.data(), static_cast<s32>(anims.size())));
}

// Gives the message to one goal and returns that goal if it took it, or null if it refused or
// there is no goal. The cast is unchecked, so each goal in an ambient brain must derive from
// zNPCGoalCommon.
zNPCGoalCommon* offerTo(xGoal* goal, NPCMsg* msg) {
    auto* common = static_cast<zNPCGoalCommon*>(goal);
    return common && common->NPCMessage(msg) ? common : nullptr;
}

}  // namespace

namespace {

// Two codes may share a class: both jellyfish are zNPCJelly and tell their colour by SelfType. A
// new ambient code needs a row here before it can be created.
constexpr FactoryClass ambientClasses[] = {
    classRow<zNPCAmbient>(NpcType::Ambient),   classRow<zNPCJelly>(NpcType::JellyPink),
    classRow<zNPCJelly>(NpcType::JellyBlue),   classRow<zNPCSaltcrown>(NpcType::KingSaltcrown),
    classRow<zNPCMimeFish>(NpcType::MimeFish), classRow<zNPCMimeFish>(NpcType::Cow),
};

}  // namespace

xFactoryInst* ZNPC_Create_Ambient(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(ambientClasses, type, grow);
}

void ZNPC_Destroy_Ambient(xFactoryInst* item) {
    delete item;
}

void ZNPC_Ambient_Startup() {
    npcHashAnimNames(g_strz_ambianim, g_hash_ambianim);
}

void zNPCAmbient::Init(xEntAsset* entAsset) {
    zNPCCommon::Init(entAsset);
    // A negative distance counts as not set and becomes 1. A distance of 0 is kept.
    if (cfg_npc->DistShadowCast < 0.0f) {
        cfg_npc->DistShadowCast = usualShadowCast;
    }
}

void zNPCAmbient::Reset() {
    zNPCCommon::Reset();
    // The sea king and the mime have an empty SelfSetup and so no brain, which is why the pointer
    // is tested here, in Process and in NPCMessage.
    if (psy_instinct) {
        psy_instinct->GoalSet(GoalId::Idle, true);
    }
}

void zNPCAmbient::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    // Goals are added between BrainBegin and BrainEnd, and the safety goal is one of those added.
    psy_instinct->AddGoal(GoalId::Idle);
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::Idle);
}

void zNPCAmbient::Process(xScene* scene, float dt) {
    // The brain steps first, so the common frame already sees what the goals have set.
    if (psy_instinct) {
        psy_instinct->Timestep(dt);
    }
    zNPCCommon::Process(scene, dt);
}

u32 zNPCAmbient::AnimPick(GoalId, GoalSpot, xGoal*) {
    return stateIDOf(AmbiAnim::Idle01);
}

/// The goal on top, then each recovery goal below it, then the kind, then the common NPC.
bool zNPCAmbient::NPCMessage(NPCMsg* msg) {
    xGoal* current = psy_instinct ? psy_instinct->GetCurGoal() : nullptr;
    if (offerTo(current, msg)) {
        return true;
    }
    if (current) {
        for (xGoal* recovery = psy_instinct->GetPrevRecovery(); recovery;
             recovery = psy_instinct->GetPrevRecovery(recovery->GetID())) {
            // The walk may come upon the top goal again. It has already refused the message, so it
            // is passed over.
            if (recovery != current && offerTo(recovery, msg)) {
                return true;
            }
        }
    }
    return AmbiHandleMail(msg) || zNPCCommon::NPCMessage(msg);
}

void zNPCSaltcrown::ParseINI() {
    zNPCCommon::ParseINI();
    cfg_npc->ownSounds = {};
    cfg_npc->otherSounds = g_sndTrax_Saltcrown;
    NPCS_SndTablePrepare(g_sndTrax_Saltcrown);
}

void zNPCSaltcrown::Reset() {
    zNPCAmbient::Reset();
    // Set after the base has reset, so that nothing in that reset can undo it.
    flags.set(EntFlag::NoShadow);
}

void zNPCSaltcrown::Process(xScene* scene, float dt) {
    // With no brain to change goals, this timer picks the animations. Once it is below 0 it is
    // drawn anew and one animation starts; on other frames it just runs down. A pick of 0 leaves
    // the current animation playing.
    if (tmr_fidget < 0.0f) {
        tmr_fidget = jittered(cfg_npc->DelayFidget);
        const bool idles = (xrand() & idlesRatherThanFidgets) != 0;
        if (const u32 anim =
                AnimPick(idles ? GoalId::Idle : GoalId::Fidget, GoalSpot::Start, nullptr)) {
            AnimStart(anim);
        }
    } else {
        countDown(tmr_fidget, dt);
    }

    TurnToFace(dt, XZVecToPlayer().normal());
    VelStop();
    zNPCAmbient::Process(scene, dt);
}

u32 zNPCSaltcrown::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    switch (goal) {
        case GoalId::Idle:
            return anyOf(kingsIdles);
        case GoalId::Fidget:
            return anyOf(kingsFidgets);
        default:
            return stateIDOf(AmbiAnim::Idle01);
    }
}

void zNPCMimeFish::Reset() {
    zNPCAmbient::Reset();
    // Assigned, not added: it replaces whatever move flags were there.
    flg_move = NpcMoveFlag::Stationary;
}

u32 zNPCMimeFish::AnimPick(GoalId, GoalSpot, xGoal*) {
    return stateIDOf(AmbiAnim::Idle01);
}
