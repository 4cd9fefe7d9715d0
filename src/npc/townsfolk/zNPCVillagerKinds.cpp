/*
 * Gives two of the villagers their special behaviour. One sprays water from a hole in her helmet,
 * through an emitter that FOLK_InitEffects has to look up beforehand. The other stays put, greets
 * only a player face to face with him, and takes a special pose once his task is finished, which
 * is read at reset and used by AnimPick until the next one.
 */
#include "npc/townsfolk/zNPCVillagerKinds.h"

#include "effects/emitters/xParEmitter.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCFish.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr int helmetBone = 17;
// Added before the root bone's rotation and the model's scale, so that it turns and grows with the
// body.
constexpr xVec3 leakFromBone = {0.05f, 0.0f, 0.0f};
constexpr float leakPeriod = 0.3f;

constexpr u32 chairTaskScene = fourCC("JV02");

xParEmitter* g_pemit_aqualeak = nullptr;
xParEmitterCustomSettings g_parf_aqualeak;

// The player must stand within 60 degrees of the rider's facing, and the two facings must be at
// least 120 degrees apart. The squared distance of 0.5, about 0.71 units, is tested before
// normal(), so that no zero vector gets there.
GoalRequest MERC_grul_goAlert(xGoal* goal, void* data, float dt, void* ctxt) {
    const auto* rider = static_cast<zNPCVillager*>(goal->GetOwner());
    const xVec3& facing = NPCC_faceDir(rider);
    const xVec3 toPlayer = rider->XZVecToPlayer();
    const bool faceToFace = facing.dot(NPCC_faceDir(&globals.player.ent)) <= -0.5f &&
                            toPlayer.length2() >= 0.5f && facing.dot(toPlayer.normal()) >= 0.5f;
    return faceToFace ? FOLK_grul_goAlert(goal, data, dt, ctxt) : GoalRequest();
}

}  // namespace

void FOLK_InitEffects() {
    g_pemit_aqualeak = zParEmitterFind("PAREMIT_FOLK_TEWLAB_LEAK");
    g_parf_aqualeak.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity};
}

void zNPCTewlaBikini::Reset() {
    zNPCVillager::Reset();
    tmr_leak = 0.0f;
}

void zNPCTewlaBikini::Process(xScene* scene, float dt) {
    zNPCVillager::Process(scene, dt);
    VFXLeakyFaucet(dt);
}

void zNPCTewlaBikini::VFXLeakyFaucet(float dt) {
    const float phase = NPCC_TmrCycle(tmr_leak, dt, leakPeriod);
    // A scale of 0 counts as none given; multiplying by it would put the hole at the root bone.
    const float scale = cfg_npc->ScaleModel.x == 0.0f ? 1.0f : cfg_npc->ScaleModel.x;
    const xVec3 hole =
        BonePos(0) + xMat3x3RMulVec(BoneMat(0), BonePos(helmetBone) + leakFromBone) * scale;
    const xVec3 outward = XZVecToPos(hole);
    // A zero vector has no direction to spray along.
    if (outward == g_O3) {
        return;
    }

    const xVec3 jet = (g_Y3 * 0.25f - outward.normal()).normal();
    g_parf_aqualeak.pos = hole;
    g_parf_aqualeak.vel = jet * (isin(0.25f * pi * phase) * outward.length());
    xParEmitterEmitCustom(g_pemit_aqualeak, dt, &g_parf_aqualeak);
}

void zNPCTidelordChair::Init(xEntAsset* entAsset) {
    zNPCVillager::Init(entAsset);
    // Set after the base's Init, so that these values are the ones that stay.
    flg_move = NpcMoveFlag::Stationary;
    flg_vuln = townsfolkVulnerabilities;
}

void zNPCTidelordChair::addOwnGoals(xPsyche* psyche) {
    psyche->addGoalWith(GoalId::Idle, MERC_grul_goAlert);
    psyche->AddGoal(GoalId::Fidget);
    psyche->AddGoal(GoalId::Hurt);
    AddTalking(psyche, {});
}

void zNPCTidelordChair::Reset() {
    // In any other scene there is no task to ask, and the flag is cleared.
    const auto* task = globals.sceneCur->sceneID == chairTaskScene
                           ? objectCast<ztaskbox>(zSceneFindObject(npcass->otherTaskBoxID))
                           : nullptr;
    flg_chair.set(ChairFlag::TaskFinished, task && task->StatusGet() == TaskStage::End);
    zNPCVillager::Reset();
    npcset.allowPatrol = npcset.allowWander = false;
}

void zNPCTidelordChair::Process(xScene*, float dt) {
    psy_instinct->Timestep(dt);
    if (flg_misc.has(NpcMiscFlag::Scaled)) {
        ModelScaleSet(cfg_npc->ScaleModel);
    }
}

u32 zNPCTidelordChair::AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) {
    const bool sits = goal == GoalId::Idle || goal == GoalId::Fidget || goal == GoalId::Hurt ||
                      goal == GoalId::PlayerNear;
    const bool talks = goal == GoalId::Talk || goal == GoalId::Chatter || goal == GoalId::Speak;
    // With the task finished, a line that asks for talk animation 2 still gets it, while -1 or 4
    // is out of range and gives Special01.
    if (flg_chair.has(ChairFlag::TaskFinished) && (sits || (talks && !wasAskedForTalkAnim()))) {
        return stateIDOf(FolkAnim::Special01);
    }
    return zNPCVillager::AnimPick(goal, spot, asker);
}
