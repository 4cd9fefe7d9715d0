/// The Chomper: it rushes the player, breathes a cone of stinging breath at him, and backs off to
/// the far side of its yard, with wisps trailing from its sides all the while.

#include "enemies/fodder/zNPCFodderSteer.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int wispBone = 3;
constexpr xVec3 wispFromBone = {0.32f, -0.2f, 0.3f};
/// Frames of wisps, less one, and the most frames of rest between them.
constexpr int wispFrames = 10;
constexpr int longestRest = 20;
constexpr int restBias = 4;

constexpr int mouthBone = 4;
constexpr xVec3 mouthFromBone = {0, -0.75f, 0.75f};
constexpr int breathsAFrame = 8;
/// Seconds into the bite.
constexpr float breathStart = 0.5f;
constexpr float breathEnd = 0.83f;

constexpr Steering backToArena = {2.5f, zNPCCommon::configured, zNPCCommon::configured};
constexpr Steering rush = {5.0f, 10.0f, 1.5f * pi};
constexpr Steering evade = backToArena;

/// Where the breath reaches: over a second ahead of the player, within 2.5 and straight ahead.
constexpr SpotRule breathReach = {.lead = 1.3f,
                                  .mostHeight = 3.0f,
                                  .alwaysWithin = 0.3f,
                                  .neverBeyond = 2.5f,
                                  .leastFacing = 0.86f};

/// It backs off this far from home, but always inside the rim.
constexpr float farthestEvade = 10.0f;
constexpr float evadeRimMargin = 2.0f;
constexpr float shortestEvade = 2.0f;
constexpr float tooNearToEvade = 2.0f;  ///< Squared.
// Divides the distance to an evade spot into a time, so it has to match the speed in backToArena,
// which evade copies; nothing ties the two numbers together.
constexpr float evadeSpeed = 2.5f;
constexpr float shortestEvadeSeconds = 1.0f;
constexpr float longestEvadeSeconds = 2.0f;

float spread() {
    return 2.0f * xurand() - 1.0f;
}

}  // namespace

void zNPCChomper::Init(xEntAsset* entAsset) {
    fodderKind::Init(*this, entAsset);
    NPAR_PartySetup(en_nparptyp::DogBreath);
}

// Wisps are held back during the bite and while it is dead or respawning. The goal is read before
// the base class runs, so it is the one in force as the frame begins.
void zNPCChomper::Process(xScene* scene, float dt) {
    const GoalId active = psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
    if (IsAlive() && active != GoalId::AttackChomper && active != GoalId::Respawn) {
        BreathTrail();
    }
    zNPCRobot::Process(scene, dt);
}

void zNPCChomper::ParseINI() {
    fodderKind::ParseINI(*this);
}

void zNPCChomper::SelfSetup() {
    flg_vuln.clear(Vulnerable::Rope);
    fodderKind::SelfSetup(*this);
}

void zNPCChomper::Stun(float) {
    fodderKind::Stun(*this);
}

u32 zNPCChomper::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return fodderKind::AnimPick(*this, goal, spot, which);
}

// Eleven frames on, and then up to 23 off, or none at all when the rest drawn is 1 or less.
void zNPCChomper::BreathTrail() {
    if (--cnt_wispWait > 0) {
        return;
    }
    if (--cnt_wispRun < 0) {
        // The frame that draws the rest still emits, which makes it the eleventh of the run. A
        // draw of 4 then gives three silent frames, as the fourth brings the wait to 0 and emits.
        cnt_wispRun = wispFrames;
        cnt_wispWait = static_cast<int>(longestRest * spread()) + restBias;
    }
    const xVec3& right = NPCC_rightDir(this);
    for (const float side : {1.0f, -1.0f}) {
        const xVec3 from =
            boneToWorld(*this, wispBone, {side * wispFromBone.x, wispFromBone.y, wispFromBone.z});
        NPAR_EmitDoggyWisps(from, right * (side * (2.5f * xurand() + 1.75f)));
    }
}

zNPCGoalAlertChomper::zNPCGoalAlertChomper(GoalId id) : zNPCGoalAlertFodderKind(id) {}

GoalStep zNPCGoalAlertChomper::Enter(float dt, void* ctxt) {
    stage = Start;
    robot().VelStop();
    pos_evade = {};
    tmr_evade = -1.0f;
    return zNPCGoalAlertFodderKind::Enter(dt, ctxt);
}

// Cycles through rush, bite and evasion. The stage is moved on before a goal is pushed, so that
// after Notice or the bite the alert carries on with what comes next instead of pushing the same
// goal again.
GoalRequest zNPCGoalAlertChomper::runStages(float dt, bool begun) {
    // Every frame that it is out, it starts its way back afresh.
    if (keepToArena(BackToArena, Rushing) == ArenaStep::Strayed) {
        playStageAnim();
    }

    switch (stage) {
        case Start:
            stage = Rushing;
            return GoalRequest::push(GoalId::Notice);
        case BackToArena:
            GetInArena(dt);
            break;
        case Rushing:
            if (begun) {
                playStageAnim();
            }
            CirclePlayer(dt);
            // While the player's damage cooldown runs he is not bitten, however near; the Chomper
            // just keeps steering at him.
            if (CheckSpot(dt) && globals.player.damageCooldown <= 0.0f) {
                stage = Evading;
                return GoalRequest::push(GoalId::AttackChomper);
            }
            break;
        case Evading:
            if (begun) {
                // Spot and time are chosen once, as the stage begins. A spot 4 units off gets 1.6
                // seconds; one 10 off would need 4 but is held to 2, so the evasion may end short
                // of its spot.
                if (!CalcEvadePos(pos_evade)) {
                    stage = Rushing;
                    break;
                }
                const float distance = std::sqrt(robot().XZDstSqToPos(pos_evade));
                tmr_evade =
                    std::clamp(distance / evadeSpeed, shortestEvadeSeconds, longestEvadeSeconds);
                playStageAnim();
            }
            if (tmr_evade < 0.0f) {
                stage = Rushing;
            }
            countDown(tmr_evade, dt);
            if (MoveEvadePos(pos_evade, dt)) {
                stage = Rushing;
            }
            break;
    }
    return {};
}

// Heads straight at him. Only within a unit does it take the player's right instead, and so slides
// past him.
void zNPCGoalAlertChomper::CirclePlayer(float dt) {
    steerToward(robot(), dt, xEntGetPos(&globals.player.ent), NPCC_rightDir(&globals.player.ent),
                rush);
}

void zNPCGoalAlertChomper::GetInArena(float dt) {
    steerToward(robot(), dt, robot().arena.Pos(), NPCC_rightDir(&robot()), backToArena);
}

bool zNPCGoalAlertChomper::CheckSpot(float) {
    return playerInReach(robot(), breathReach);
}

// Tries four spots on a circle about the arena's centre, a quarter turn apart, and keeps the one
// farthest from the player. The circle stays inside the rim: a radius of 9 gives a reach of 7,
// while one of 3.5 leaves 1.5, too little, and the call fails with `out` at the Chomper's own
// place.
bool zNPCGoalAlertChomper::CalcEvadePos(xVec3& out) const {
    const zNPCRobot& chomper = robot();
    out = chomper.Pos();
    const float reach = std::min(farthestEvade, chomper.arena.Radius(1.0f) - evadeRimMargin);
    if (reach < shortestEvade) {
        return false;
    }
    // A quarter turn of chance is enough, since the four ways cover the rest of the circle.
    const float angle = xurand() * 0.5f * pi;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const xVec3 ways[] = {{c, 0, s}, {-s, 0, c}, {-c, 0, -s}, {s, 0, -c}};
    const xVec3& player = xEntGetPos(&globals.player.ent);
    float farthest = -1.0f;
    for (const xVec3& way : ways) {
        const xVec3 candidate = chomper.arena.Pos() + way * reach;
        // Drops a spot less than about 1.41 units away. At the shortest reach of 2, neighbouring
        // spots are 2.83 apart, so no more than one of the four can be dropped.
        if (chomper.XZDstSqToPos(candidate) < tooNearToEvade) {
            continue;
        }
        const float fromPlayer = NPCC_DstSq(player, candidate);
        if (fromPlayer > farthest) {
            farthest = fromPlayer;
            out = candidate;
        }
    }
    return farthest >= 0.0f;
}

bool zNPCGoalAlertChomper::MoveEvadePos(const xVec3& pos, float dt) {
    if (robot().XZDstSqToPos(pos) < 1.0f) {
        return true;
    }
    steerToward(robot(), dt, pos, NPCC_rightDir(&robot()), evade);
    return false;
}

zNPCGoalAttackChomper::zNPCGoalAttackChomper(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackChomper::Enter(float dt, void* ctxt) {
    zNPCRobot& chomper = *npc<zNPCRobot>();
    chomper.VelStop();
    chomper.SndPlayRandom(NpcSound::Attack);
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAttackChomper::Process(float dt, void* ctxt) {
    const float time = npc()->AnimZoruCurrent();
    // A window of 0.33 seconds: at 60 frames a second about twenty frames, or some 160 puffs. The
    // number follows the frame rate, as dt plays no part in it.
    if (time > breathStart && time < breathEnd) {
        BreathAttack();
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

void zNPCGoalAttackChomper::BreathAttack() {
    const zNPCRobot& chomper = *npc<zNPCRobot>();
    const xVec3 mouth = boneToWorld(chomper, mouthBone, mouthFromBone);
    const xVec3& facing = NPCC_faceDir(&chomper);
    const xVec3& right = NPCC_rightDir(&chomper);
    const xVec3& up = NPCC_upDir(&chomper);
    for (int breath = 0; breath < breathsAFrame; ++breath) {
        // Up to about 27 degrees to either side and 19 up or down. Normalizing keeps the slanted
        // puffs from flying faster, so the speed is the random 5 to 17 alone.
        const xVec3 way = facing + right * (0.5f * spread()) + up * (0.35f * spread());
        NPAR_EmitDoggyAttack(mouth, xVec3Normalized(way) * (12.0f * xurand() + 5.0f));
    }
}
