/// The FodBomb: a walking bomb. Once it has noticed the player it homes on him with its fuse
/// burning and its blinker speeding up, beeping as it goes, and blows itself up when the fuse is
/// out or it strays from its yard. Its own blast is a quiet death: no reward, no bounty.

#include "enemies/fodder/zNPCFodderSteer.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int blinkerBone = 3;
constexpr xVec3 blinkerOffset = {0, 0.49f, 0};
constexpr float blinkerSize = 0.42f;
/// Seconds a cell of the blinker lasts with the fuse full, and with it out.
constexpr float slowestBlink = 0.1f;
constexpr float fastestBlink = 0.03f;

/// Seconds. The expert cheat shortens the fuse and speeds the homing.
constexpr float fuseSeconds = 6.0f;
constexpr float expertFuseSeconds = 4.0f;
constexpr float slowBeepSeconds = 2.0f;
constexpr float fastBeepSeconds = 1.0f;
/// With less of the fuse than this left, it beeps the faster.
constexpr float hurriedFuse = 2.0f;

constexpr Steering homing = {4.0f, 1.0f, 0.75f * pi};
constexpr Steering expertHoming = {6.0f, 6.0f, twoPi};

bool expert() {
    return zGameExtras_CheatFlags().has(CheatFlag::ExpertMode);
}

}  // namespace

RwRaster* zNPCFodBomb::rast_blink = nullptr;

void zNPCFodBomb::Init(xEntAsset* entAsset) {
    fodderKind::Init(*this, entAsset);
    rast_blink = nullptr;
}

void zNPCFodBomb::Setup() {
    zNPCCommon::Setup();
    if (!rast_blink) {
        rast_blink = NPCC_FindRWRaster(npcTexture::fodBombBlinker);
    }
}

void zNPCFodBomb::RenderExtra() {
    BlinkerRender();
    zNPCCommon::RenderExtra();
}

void zNPCFodBomb::ParseINI() {
    fodderKind::ParseINI(*this);
}

void zNPCFodBomb::SelfSetup() {
    flg_vuln.clear(Vulnerable::Rope);
    fodderKind::SelfSetup(*this);
}

void zNPCFodBomb::Stun(float) {
    fodderKind::Stun(*this);
}

u32 zNPCFodBomb::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return fodderKind::AnimPick(*this, goal, spot, which);
}

void zNPCFodBomb::BlinkerReset() {
    blinker.Reset();
    flg_xtrarend.clear(ExtraRender::AfterScene);
}

void zNPCFodBomb::BlinkerUpdate(float dt, float fuseLeft) {
    blinker.Update(dt, 1.0f - fuseLeft, slowestBlink, fastestBlink);
    flg_xtrarend.set(ExtraRender::AfterScene);
}

void zNPCFodBomb::BlinkerRender() {
    blinker.Render(boneToWorld(*this, blinkerBone, blinkerOffset), blinkerSize, rast_blink);
}

zNPCGoalAlertFodBomb::zNPCGoalAlertFodBomb(GoalId id) : zNPCGoalAlertFodderKind(id) {}

GoalStep zNPCGoalAlertFodBomb::Enter(float dt, void* ctxt) {
    stage = Start;
    npc<zNPCFodBomb>()->BlinkerReset();
    return zNPCGoalAlertFodderKind::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertFodBomb::Resume(float dt, void* ctxt) {
    cue.raise();
    return zNPCGoalAlertFodderKind::Resume(dt, ctxt);
}

GoalRequest zNPCGoalAlertFodBomb::runStages(float dt, bool begun) {
    zNPCFodBomb& bomb = *npc<zNPCFodBomb>();
    const float fuse = expert() ? expertFuseSeconds : fuseSeconds;
    switch (stage) {
        case Start:
            stage = Homing;
            return GoalRequest::push(GoalId::Notice);
        case Homing:
            if (begun) {
                playStageAnim();
                tmr_fuse = fuse;
                tmr_beep = slowBeepSeconds;
                bomb.BlinkerReset();
            }
            bomb.BlinkerUpdate(dt, std::clamp(tmr_fuse / fuse, 0.0f, 1.0f));
            if (!bomb.arena.IncludesNPC(bomb, 0.0f)) {
                stage = Detonating;
                break;
            }
            SonarHoming(dt);
            if (tmr_beep < 0.0f) {
                bomb.SndPlayRandom(NpcSound::WarnBang);
                tmr_beep = tmr_fuse > hurriedFuse ? slowBeepSeconds : fastBeepSeconds;
            } else {
                countDown(tmr_beep, dt);
            }
            if (tmr_fuse < 0.0f) {
                stage = Detonating;
            }
            countDown(tmr_fuse, dt);
            break;
        case Detonating:
            Detonate();
            psyche->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieWithAWhimper();
            return GoalRequest::set(GoalId::Afterlife);
    }
    return {};
}

void zNPCGoalAlertFodBomb::Detonate() {
    zNPCFodBomb& bomb = *npc<zNPCFodBomb>();
    bomb.SndPlayRandom(NpcSound::Attack);
    NPCHazard* blast = HAZ_Acquire();
    if (!blast) {
        return;
    }
    if (!blast->ConfigHelper(NPC_HAZ_FODBOMB)) {
        blast->Discard();
        return;
    }
    blast->SetNPCOwner(&bomb);
    const xVec3 centre = xEntGetCenter(&bomb);
    blast->Start(&centre, -1.0f);
}

void zNPCGoalAlertFodBomb::SonarHoming(float dt) {
    steerToward(robot(), dt, xEntGetPos(&globals.player.ent), NPCC_rightDir(&globals.player.ent),
                expert() ? expertHoming : homing);
}
