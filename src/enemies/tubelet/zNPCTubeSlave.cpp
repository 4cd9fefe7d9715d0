#include "enemies/tubelet/zNPCTubeSlave.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "render/model/xModel.h"

#include <algorithm>
#include <cstdio>

NPCLaser zNPCTubeSlave::laser;

namespace {

using enum RoboAnim;

constexpr GoalId slaveGoals[] = {
    GoalId::Taunt,        GoalId::Fidget,     GoalId::Limbo,     GoalId::TubePal,
    GoalId::TubeDuckling, GoalId::TubeAttack, GoalId::TubeLasso, GoalId::TubeBirth,
    GoalId::TubeBonked,   GoalId::TubeDying,  GoalId::TubeDead,
};

struct SlaveAnim {
    GoalId goal;
    RoboAnim anim;
};

constexpr SlaveAnim slaveAnims[] = {
    {GoalId::TubePal, Idle01},     {GoalId::TubeDuckling, Move01}, {GoalId::TubeAttack, Move01},
    {GoalId::TubeLasso, Attack01}, {GoalId::TubeBirth, Idle01},    {GoalId::TubeDead, Death01},
};

constexpr const char* laserTexture = npcTexture::tubeletLaser;
constexpr RwRGBA laserColour = {0xFF, 0x80, 0xFF, 0xFF};
constexpr float laserScrollU = 0.1f;
constexpr float laserRadiusStart = 0.1f;
constexpr float laserRadiusEnd = 0.0f;

constexpr CollisionMask hitByOthers = {CollisionClass::Player};

}  // namespace

void zNPCTubeSlave::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.clear(NpcMoveFlag::Walks);
    flg_move.set(NpcMoveFlag::Flies);
    flg_vuln.clear({Vulnerable::Stun, Vulnerable::Carry, Vulnerable::Throw, Vulnerable::Rope});
    idx_headBone = -1;
    spot = TubeSpot::Lower;
    npc_master = nullptr;
    laser.Prepare();
    if (xModelInstance* deflated = tubeletAtomic(*this, TubeAtomic::Deflated)) {
        deflated->flags.clear(ModelFlag::FollowBone);
        deflated->flags.set(ModelFlag::CopyParent);
    }
}

void zNPCTubeSlave::Setup() {
    zNPCRobot::Setup();
    if (!laser.TextureGet()) {
        laser.TextureSet(NPCC_FindRWRaster(laserTexture));
        laser.ColorSet(laserColour, laserColour);
        laser.UVScrollSet(laserScrollU, 0.0f);
        laser.RadiusSet(laserRadiusStart, laserRadiusEnd);
    }
}

void zNPCTubeSlave::Reset() {
    zNPCRobot::Reset();
    flags.set(EntFlag::NoShadow);
    WeGotAGig();
}

void zNPCTubeSlave::Process(xScene* scene, float dt) {
    if (!npc_master && !warnedMasterless) {
        warnedMasterless = true;
        std::fprintf(stderr, "tube slave %08x: no Tubelet owns it, so it stays still\n", id);
    }
    zNPCRobot::Process(scene, dt);
}

CollisionMask zNPCTubeSlave::ColChkByFlags() const {
    return hitByOthers;
}

CollisionMask zNPCTubeSlave::ColPenByFlags() const {
    return hitByOthers;
}

Flags<PhysicsFlag> zNPCTubeSlave::PhysicsFlags() const {
    return {PhysicsFlag::Moves, PhysicsFlag::Simulated};
}

void zNPCTubeSlave::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Tubelet);
}

void zNPCTubeSlave::SelfSetup() {
    flg_vuln.clear(Vulnerable::Rope);
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    xPsyche* psyche = psy_instinct;
    psyche->BrainBegin();
    for (const GoalId goal : slaveGoals) {
        psyche->AddGoal(goal);
    }
    psyche->BrainEnd();
    psyche->SetSafety(GoalId::TubePal);
    xVec3 propeller;
    if (!GetVertPos(NpcVertex::Propel, propeller)) {
        complainOfModel("propel vertex for its float",
                        "a beaten float's bubbles trail from its centre");
    }
}

u32 zNPCTubeSlave::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    const auto row = std::ranges::find(slaveAnims, goal, &SlaveAnim::goal);
    if (row != std::end(slaveAnims)) {
        return stateIDOf(row->anim);
    }
    return zNPCRobot::AnimPick(goal, spot, which);
}

bool zNPCTubeSlave::RoboHandleMail(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    if (!isWhole()) {
        return false;
    }
    if (psy_instinct && !psy_instinct->GIDInStack(GoalId::TubeBonked)) {
        psy_instinct->GoalPush(GoalId::TubeBonked);
    }
    return true;
}

int zNPCTubeSlave::IsDying() const {
    return npc_master ? npc_master->IsDying() : npcAlive;
}

void zNPCTubeSlave::WeGotAGig() {
    PartyOn();
    if (psy_instinct) {
        psy_instinct->GoalSet(GoalId::TubePal, true);
    }
}

void zNPCTubeSlave::PartyOn() {
    tubeletShowWhole(*this);
    hitpoints = cfg_npc->HitPoints;
}

void zNPCTubeSlave::SetMaster(zNPCTubelet* master, TubeSpot where) {
    npc_master = master;
    spot = where;
    if (master) {
        placeWithModel(PosStacked());
    }
}

xVec3 zNPCTubeSlave::PosStacked() const {
    return npc_master->Pos() + xVec3{0.0f, heightOnStack(), 0.0f};
}

void zNPCTubeSlave::placeWithModel(const xVec3& pos) {
    MatPosSet(&pos);
    if (frame) {
        frame->mat.pos = pos;
        frame->mode.set(FrameMode::PositionSet);
    }
}

void zNPCTubeSlave::sitStacked() {
    placeWithModel(PosStacked());
    const xMat4x3& turned = npc_master->model->mat[0];
    model->mat[0].right = turned.right;
    model->mat[0].up = turned.up;
    model->mat[0].at = turned.at;
    if (frame) {
        frame->mat.right = turned.right;
        frame->mat.up = turned.up;
        frame->mat.at = turned.at;
        frame->rot.angle = npc_master->frame ? npc_master->frame->rot.angle : frame->rot.angle;
    }
}

void zNPCTubeSlave::RenderExtra() {
    DoLaserRendering();
    zNPCRobot::RenderExtra();
}

// Nothing in the goal aims the laser; while its two ends are one point it is not drawn at all.
void zNPCTubeSlave::DoLaserRendering() {
    if (spot != TubeSpot::Lower || !psy_instinct ||
        psy_instinct->GIDOfActive() != GoalId::TubeAttack) {
        return;
    }
    const auto* attack = psy_instinct->getGoal<zNPCGoalTubeAttack>(GoalId::TubeAttack);
    if (attack->posLaserSource == attack->posLaserTarget) {
        return;
    }
    laser.Render(attack->posLaserSource, attack->posLaserTarget);
}
