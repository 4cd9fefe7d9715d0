/*
 * Gives a small walking robot its brain, its attack animations and two lamps that blink while it
 * attacks. SelfSetup adds the attack goals and rules on top of the base robot's brain. Process
 * then asks that brain for the active goal each step and, if the goal has an urgency, advances
 * both lamps and asks for the extra render pass in which RenderExtra draws them. The blink raster
 * is shared by the whole kind: Init drops it and a later Setup looks it up again, so Init has to
 * come first.
 */
#include "enemies/kinds/zNPCArfArf.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

RwRaster* zNPCArfDog::rast_blink = nullptr;

namespace {

using enum RoboAnim;

constexpr GoalId puppyGoals[] = {GoalId::AlertPuppy, GoalId::DogLaunch, GoalId::DogBark,
                                 GoalId::DogDash, GoalId::DogPounce};

// Each row holds a goal and its animations for the four spots AnimPick can be asked about.
// DogLaunch has no row because AnimPick answers for it before reading the table.
constexpr SpotAnims puppyAnims[] = {
    {GoalId::Alert, AlertIdle01, AlertIdle01, AlertMove01, AlertIdle01},
    {GoalId::AlertPuppy, AlertIdle01, AlertIdle01, AlertMove01, AlertIdle01},
    {GoalId::DogBark, Notice01, Notice01, Notice01, Notice01},
    {GoalId::DogDash, AlertMove01, AlertMove01, AlertMove01, AlertMove01},
    {GoalId::DogPounce, AttackLoop01, AttackLoop01, AttackLoop01, AttackLoop01},
};

/// How urgently its lights blink in each goal of its attack, the flight the most.
struct Urgency {
    GoalId goal;
    float urgency;
};
// A goal without a row leaves the lamps as they are. DogPounce needs its row even at 0, since the
// row is what keeps BlinkUpdate running during the pounce.
constexpr Urgency blinkUrgencies[] = {{GoalId::DogLaunch, 0.9999f},
                                      {GoalId::DogBark, 0.6666f},
                                      {GoalId::DogDash, 0.3333f},
                                      {GoalId::DogPounce, 0.0f}};
constexpr float blinkSeconds = 0.03f;

struct Light {
    int bone;
    xVec3 offset;
    float size;
};
constexpr Light headLamp = {5, {0, 0.23f, 0}, 0.25f};
constexpr Light tailLamp = {9, {0, 0, -0.32f}, 0.22f};

const char* const blinkTexture = npcTexture::fodBombBlinker;

}  // namespace

void zNPCArfDog::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.set(NpcMoveFlag::Walks);
    flg_vuln.clear({Vulnerable::Carry, Vulnerable::Throw, Vulnerable::Rope});
    idx_headBone = -1;
    rast_blink = nullptr;
}

void zNPCArfDog::Setup() {
    zNPCRobot::Setup();
    // The first robot to get here finds the raster for the others. If the lookup yields null, the
    // next Setup tries again.
    if (!rast_blink) {
        rast_blink = NPCC_FindRWRaster(blinkTexture);
    }
}

void zNPCArfDog::Reset() {
    zNPCRobot::Reset();
    BlinkReset();
}

void zNPCArfDog::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_ArfDog);
}

void zNPCArfDog::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertMelee, .alert = PUPY_grul_alert, .goals = puppyGoals});
    // Testing the higher bone covers bone 5 too. A boneCount of 9 passes and 8 brings the
    // complaint.
    if (model->boneCount < tailLamp.bone) {
        complainOfModel("bones 5 and 9 for its lights", "they shine from its root");
    }
}

// A stun is too much for a puppy: it takes the blow as a hit.
void zNPCArfDog::Stun(float) {
    // A robot already wounded takes no second hit and makes no second cry.
    if (IsWounded()) {
        return;
    }
    // Points from the player to the robot, so the blow drives it away from him.
    const xVec3 away = xVec3Normalized(Pos() - xEntGetPos(&globals.player.ent));
    Damage(NpcDamage::Melee, &globals.player.ent, &away);
    SndPlayRandom(NpcSound::Ouch);
}

u32 zNPCArfDog::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    if (goal == GoalId::DogLaunch) {
        return stateIDOf(spot == GoalSpot::Finish ? LaunchEnd01 : Launch01);
    }
    return animPickFrom(puppyAnims, goal, spot, which);
}

void zNPCArfDog::Process(xScene* scene, float dt) {
    zNPCRobot::Process(scene, dt);
    // The base step runs first and may leave the robot dead, so this is tested after it. The brain
    // may also be absent.
    if (IsDead() || !psy_instinct) {
        return;
    }
    const GoalId active = psy_instinct->GIDOfActive();
    for (const Urgency& row : blinkUrgencies) {
        if (row.goal == active) {
            BlinkUpdate(dt, row.urgency);
        }
    }
}

void zNPCArfDog::BlinkReset() {
    headLight.Reset();
    tailLight.Reset();
    flg_xtrarend.clear(ExtraRender::AfterScene);
}

void zNPCArfDog::BlinkUpdate(float dt, float urgency) {
    headLight.Update(dt, urgency, blinkSeconds, blinkSeconds);
    tailLight.Update(dt, urgency, blinkSeconds, blinkSeconds);
    flg_xtrarend.set(ExtraRender::AfterScene);
}

void zNPCArfDog::RenderExtra() {
    BlinkRender();
    zNPCCommon::RenderExtra();
}

void zNPCArfDog::BlinkRender() {
    const xMat4x3& root = BoneMat(0);
    for (const auto& [light, lamp] : {std::pair{&headLight, headLamp}, {&tailLight, tailLamp}}) {
        // The offset goes through the bone's matrix first and the root's second, because bone
        // matrices are relative to the root. Swapping the two would put the lamps in the wrong
        // place.
        const xVec3 onBone = xMat4x3Toworld(BoneMat(lamp.bone), lamp.offset);
        light->Render(xMat4x3Toworld(root, onBone), lamp.size, rast_blink);
    }
}
