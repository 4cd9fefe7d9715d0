/// The jellyfish: how they float, glow, crackle, take offence and take blows.

#include "collision/grid/zGrid.h"
#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMatrix.h"
#include "foundation/util/xUtil.h"
#include "npc/ambient/zNPCAmbientAnims.h"
#include "npc/ambient/zNPCGoalAmbient.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// Open to everything but being roped, carried and thrown, and harmful floors.
constexpr Flags<Vulnerable> jellyVulnerabilities = vulnerableToAll.without(
    {Vulnerable::Rope, Vulnerable::Carry, Vulnerable::Throw, Vulnerable::Surface});
// Stops the build if the set, or the bit values of Vulnerable, ever change.
static_assert(jellyVulnerabilities.raw() == 0x9EFFFFEF);

/// The scene where every jellyfish is quick and short-tempered.
constexpr u32 swarmScene = fourCC("SW04");

struct Temperament {
    float moveSpeed;  ///< Units a second.
    float turnSpeed;  ///< Radians a second.
};

constexpr Temperament placid = {0.75f, 0.4363323f};
constexpr Temperament darting = {3.5f, 3.4906585f};

/// Frames.
constexpr int swarmPatience = 100;
constexpr int pinkPatience = 300;
constexpr int bluePatience = 150;
constexpr int graceFrames = 10;

constexpr float nearSquared = 5.0f * 5.0f;
constexpr float strikeSquared = 3.0f * 3.0f;

constexpr float pulsePeriod = 0.5f;  ///< Seconds: two pulses a second.
constexpr float dimmest = 0.7f;
constexpr float pulseDepth = 0.25f;

constexpr float sparkChance = 0.05f;  ///< A frame.
constexpr float sparkTime = 0.1f;
constexpr int sparksAtOnce = 2;

constexpr float slowestPumpSpeed = 4.0f;  ///< Or the top speed, if that is more.
constexpr float extraPump = 1.5f;

constexpr int bellCentreBone = 2;
constexpr float bellRadius = 0.5f;

constexpr u32 bubbleJets = 16;
constexpr u32 bubblesPerJet = 4;

bool inSwarm() {
    return globals.sceneCur->sceneID == swarmScene;
}

// The scene outranks the colour: in the swarm a pink one waits 100 frames and not 300.
int patienceOf(const zNPCJelly& jelly) {
    if (inSwarm()) {
        return swarmPatience;
    }
    return jelly.SelfType() == NpcType::JellyBlue ? bluePatience : pinkPatience;
}

// While this holds, the anger count is kept at 0. The cooldown covers a player who was just hurt,
// so the jellyfish must build up its full patience again afterwards.
bool keepsCalm(const zNPCJelly& jelly) {
    const zPlayerRecord& player = globals.player;
    return !jelly.npcset.allowDetect || player.health < 1 || player.damageCooldown > 0.0f ||
           jelly.SomethingWonderful().any();
}

bool swims(GoalId goal) {
    return goal == GoalId::Patrol || goal == GoalId::Wander;
}

}  // namespace

void zNPCJelly::Init(xEntAsset* entAsset) {
    zNPCAmbient::Init(entAsset);
    flg_move.set(NpcMoveFlag::Flies);
    flg_vuln = jellyVulnerabilities;
}

/// The type and the scene decide how it swims, whatever the model says.
void zNPCJelly::ParseINI() {
    // The common settings are read first, as the values below overwrite some of them. Blue ones
    // are darting in every scene, pink ones only in the swarm.
    zNPCCommon::ParseINI();
    cfg_npc->otherSounds = g_sndTrax_Jelly;
    NPCS_SndTablePrepare(g_sndTrax_Jelly);

    const Temperament& temper = isBlue() || inSwarm() ? darting : placid;
    cfg_npc->MoveSpeed = temper.moveSpeed;
    cfg_npc->TurnSpeed = temper.turnSpeed;
}

void zNPCJelly::Reset() {
    // The base puts the brain on Idle, so it has to run before the switch to Dead. A jellyfish
    // starts without hit points only if MeetTheKing has given it a boss by now.
    zNPCAmbient::Reset();
    cnt_angry = 0;
    hitpoints = cfg_npc->HitPoints;
    if (npc_king) {
        hitpoints = 0;
        if (psy_instinct) {
            psy_instinct->GoalSet(GoalId::Dead, true);
        }
    }
}

// Does not call the base's setup, which would subscribe a second brain. The anger rule goes to the
// five standard goals and not to the four added after them, which have their own course to run.
void zNPCJelly::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    AddBaseline(psy_instinct, {.idle = JELY_grul_getAngry,
                               .patrol = JELY_grul_getAngry,
                               .wander = JELY_grul_getAngry,
                               .waiting = JELY_grul_getAngry,
                               .fidget = JELY_grul_getAngry});
    psy_instinct->AddGoal(GoalId::JellyBumped);
    psy_instinct->AddGoal(GoalId::JellyAttack);
    psy_instinct->AddGoal(GoalId::JellyBirth);
    psy_instinct->AddGoal(GoalId::Dead);
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::Idle);
}

void zNPCJelly::Process(xScene* scene, float dt) {
    zNPCAmbient::Process(scene, dt);
    // Tested after the brain has run, since a goal may have taken the last hit point in this same
    // frame.
    if (!IsAlive()) {
        return;
    }
    PlayWithAlpha(dt);
    PlayWithAnimSpd();
    if (xEntIsVisible(this) && xUtil_yesno(sparkChance) &&
        psy_instinct->GIDOfActive() != GoalId::Dead) {
        PlayWithLightnin();
    }
}

/// The bound follows the bell, not the root.
void zNPCJelly::BUpdate(const xVec3&) {
    bound.kind = XBOUND_SPHERE;
    // The bone's position is relative to the model, so it is turned by the model's matrix and then
    // moved by its position. The position passed in is not used. The bound must be complete before
    // the grid is updated.
    bound.sphere = {xMat3x3RMulVec(BoneMat(0), BonePos(bellCentreBone)) + BonePos(0), bellRadius};
    xBoundUpdate(bound);
    zGridUpdateEnt(this);
}

u32 zNPCJelly::AnimPick(GoalId goal, GoalSpot, xGoal*) {
    switch (goal) {
        case GoalId::JellyAttack:
            return stateIDOf(AmbiAnim::Attack01);
        case GoalId::JellyBumped:
            return stateIDOf(AmbiAnim::Bumped01);
        case GoalId::Wander:
        case GoalId::Patrol:
            return stateIDOf(AmbiAnim::Move01);
        case GoalId::Fidget:
            return stateIDOf(AmbiAnim::Fidget01);
        default:
            return stateIDOf(AmbiAnim::Idle01);
    }
}

/// Takes every blow, but the bump that follows is what costs it a hit point.
bool zNPCJelly::AmbiHandleMail(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    // A dead or brainless one still reports the blow as taken, so that the common NPC does not
    // handle it.
    if (!psy_instinct || hitpoints < 1) {
        return true;
    }
    if (msg->infotype == NpcMsgInfo::Damage && msg->damage.type == NpcDamage::Missile) {
        // A missile leaves at most one hit point for the bump to take: 3 becomes 1, and 1 stays 1.
        hitpoints = std::min(hitpoints, 1);
    }
    // A blow during a bump starts no second one, though a missile has already cut the hit points
    // above.
    if (psy_instinct->GIDInStack(GoalId::JellyBumped)) {
        return true;
    }
    if (psy_instinct->GIDInStack(GoalId::Fidget)) {
        psy_instinct->GoalSwap(GoalId::JellyBumped);
        return true;
    }
    // Idle replaces the attack first, so that the bump is pushed on top of Idle and not of the
    // zap.
    if (psy_instinct->GIDInStack(GoalId::JellyAttack)) {
        psy_instinct->GoalSet(GoalId::Idle);
    }
    psy_instinct->GoalPush(GoalId::JellyBumped);
    return true;
}

void zNPCJelly::JellySpawn(const xVec3& pos, float time) {
    if (!psy_instinct) {
        return;
    }
    // The place and time are handed over before the goal is made current, so that it starts with
    // them.
    psy_instinct->getGoal<zNPCGoalJellyBirth>(GoalId::JellyBirth)->BirthInfoSet(pos, time);
    psy_instinct->GoalSet(GoalId::JellyBirth);
}

void zNPCJelly::JellyKill() {
    if (!psy_instinct || psy_instinct->GIDInStack(GoalId::Dead)) {
        return;
    }
    hitpoints = 0;
    psy_instinct->GoalSet(GoalId::Dead);
}

/// Bones 0 and 1 are not on the bell, so a random pick lifts them to 2 and 3.
xVec3 zNPCJelly::JellyBoneWorldPos(int bone) const {
    if (bone < 1) {
        // Bones 2 and 3 come up about twice as often as the others, since picks of 0 and 1 land on
        // them too.
        bone = saturate<int>(xurand() * static_cast<float>(model->boneCount));
        if (bone < firstBellBone) {
            bone += firstBellBone;
        }
    }
    return xMat3x3RMulVec(BoneMat(0), BonePos(bone)) + BonePos(0);
}

void zNPCJelly::PlayWithAlpha(float dt) {
    const float cycle = NPCC_TmrCycle(tmr_pulse, dt, pulsePeriod);
    const float swell = range_limit(std::fabs(isin(pi * cycle)), 0.0f, 1.0f);
    // Runs from 0.7 to 0.95; a swell of 0.5 gives 0.825.
    SetAlpha(dimmest + swell * pulseDepth);
}

void zNPCJelly::SetAlpha(float alpha) {
    for (xModelInstance* instance = model; instance; instance = instance->next) {
        instance->flags.set(ModelFlag::Tinted);
        instance->alpha = alpha;
    }
}

void zNPCJelly::PlayWithAnimSpd() {
    if (swims(psy_instinct->GIDOfActive())) {
        PumpFaster();
    }
}

/// At full speed it pumps its bell two and a half times as fast.
void zNPCJelly::PumpFaster() {
    xAnimSingle* single = AnimCurSingle();
    if (!single) {
        return;
    }
    // The floor of 4 keeps slow ones from pumping at the full rate: before easing, 0.75 units a
    // second gives a share of 0.1875, and 3.5 gives 0.875.
    const float share =
        range_limit(spd_throttle / std::max(slowestPumpSpeed, cfg_npc->MoveSpeed), 0.0f, 1.0f);
    single->speed = 1.0f + extraPump * EASE(share);
}

/// A spark at one point of the bell.
void zNPCJelly::PlayWithLightnin() {
    const xVec3 spot = JellyBoneWorldPos(-1);
    _tagLightningAdd spark;
    // Has to come first, as it clears the whole request; the time and the ends are filled in after
    // it.
    fillLightning(spark);
    spark.time = sparkTime;
    spark.start = &spot;
    spark.end = &spot;
    for (int count = 0; count < sparksAtOnce; ++count) {
        zLightningAdd(spark);
    }
}

void zNPCJelly::fillLightning(_tagLightningAdd& info) const {
    info = {};
    NPCC_MakeLightningInfo(isBlue() ? en_npclyt::BlueJelly : en_npclyt::PinkJelly, &info);
}

void zNPCJelly::ActLikeOctopus() {
    RpAtomic* atomic = model->data;
    const u32 vertices = iModelVertCount(atomic);
    // One vertex in every `step` gets a jet: 200 vertices make a step of 12 and so 17 jets. With
    // fewer than 16 vertices the division gives 0, and the floor of 1 keeps the loop moving.
    const u32 step = std::max(vertices / bubbleJets, 1u);
    for (u32 vertex = 0; vertex < vertices; vertex += step) {
        xVec3 spot;
        if (iModelVertEval(atomic, vertex, 1, model->mat, nullptr, &spot) > 0) {
            zFX_SpawnBubbleTrail(spot, bubblesPerJet);
        }
    }
}

GoalRequest JELY_grul_getAngry(xGoal* goal, void*, float, void*) {
    auto& jelly = *static_cast<zNPCJelly*>(goal->GetOwner());
    if (keepsCalm(jelly)) {
        jelly.cnt_angry = 0;
        return {};
    }

    const int patience = patienceOf(jelly);
    const float distance2 = jelly.XYZDstSqToPlayer();
    // Counts frames, not time, so the length of a frame plays no part. The floor of 0 below means
    // that a long absence does not delay later anger.
    jelly.cnt_angry += distance2 < nearSquared ? 1 : -1;
    if (jelly.cnt_angry < 0) {
        jelly.cnt_angry = 0;
    } else if (jelly.cnt_angry > patience) {
        // A pink one's count jumps from 301 to 310. It is put back there each frame, even with the
        // player out of range, until a strike or keepsCalm clears it.
        jelly.cnt_angry = patience + graceFrames;
    }

    // A player between 3 and 5 units away feeds the anger but is not struck until he comes closer.
    if (jelly.cnt_angry > patience && distance2 < strikeSquared) {
        jelly.cnt_angry = 0;
        return GoalRequest::push(GoalId::JellyAttack);
    }
    return {};
}
