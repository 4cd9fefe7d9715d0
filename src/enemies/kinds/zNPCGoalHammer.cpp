// The Hammer's chase and its swing.

#include "collision/level/iCollide.h"
#include "collision/shapes/xCollis.h"
#include "effects/game/zFX.h"
#include "effects/trails/xFXStreak.h"
#include "enemies/kinds/zNPCHammer.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMove.h"
#include "render/anim/xAnimPlay.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// The chase. Distances are in units, speeds in units a second and rates in radians a second.

/// So near, a swing always reaches him.
constexpr float alwaysInSpot = 2.25f;
constexpr float spotMostHeight = 3.75f;
// The cosine between the robot's facing and the way to the player: 0.5 lets him stand up to 60
// degrees off to either side.
constexpr float spotLeastFacing = 0.5f;
/// Where the blow lands, ahead of the robot.
constexpr float blowReach = 3.5f;
constexpr float blowLeastSpeed = 12.0f;
// Added to the blow's flight time in `PlayerInSpot`, with the sum held to `blowMostLead`: 0.5 s
// plus 6 units at 12 a second looks 1 s ahead.
constexpr float blowLeadSeconds = 0.5f;
constexpr float blowMostLead = 2.0f;
/// A predicted place this far above or below the blow counts as level with it.
constexpr float blowIgnoredHeight = 2.5f;
// In square units, so the predicted place may miss the blow by about 1.12 units.
constexpr float blowHitsWithin2 = 1.25f;

constexpr float chaseLeastSpeed = 6.0f;
constexpr float chaseMostLead = 2.0f;
constexpr float chaseTurnRate = 2.0f * pi;
/// Nearer than this the robot slows down.
constexpr float chaseNear = 5.0f;
/// Speeds in units a second, reached at these accelerations.
struct Pace {
    float speed;
    float accel;
};
constexpr Pace chaseNearby = {4.0f, zNPCCommon::configured};
constexpr Pace chaseFar = {7.0f, 14.0f};
/// A player running past is cut off, this share of the way along his run.
constexpr float interceptShare = 0.75f;
// A cosine, about 107 degrees: seen from the robot, the player's place and his predicted place
// must lie at least this far apart.
constexpr float runningPast = -0.3f;

constexpr float evadeSeconds = 0.25f;
constexpr float evadeFallbackWithin = 0.5f;
constexpr Pace evade = {7.0f, 14.0f};
constexpr float faceRate = 3.0f * pi;

// The swing.

constexpr float swingSpeed = 1.5f;  ///< Times the clip's own.
constexpr float expertSwingSpeed = 2.5f;
constexpr float slideStopAccel = 10.0f;
/// Animation times, in seconds, in which the blow and the shockwave are looked for, and the
/// streaks follow the head.
constexpr float blowFrom = 1.0f;
constexpr float shockFrom = 1.15f;
constexpr float hitsFrom = 0.5f;
constexpr float hitsUntil = 1.8f;
constexpr float streaksFrom = 0.75f;
constexpr float streaksUntil = 1.6f;
/// A head that moves further than this in a frame leaves points in between.
constexpr float streakSmoothing = 0.25f;
constexpr float streakHalfWidth = 0.75f;
/// With less of the swing left, a player still recovering is taunted.
constexpr float tauntBeforeEnd = 0.15f;

constexpr float headRadius = 0.55f;
constexpr int mostShockContacts = 6;
constexpr float shockHurtsWithin2 = 2.25f * 2.25f;
constexpr float shockHurtsHeight = 1.0f;
constexpr float shockRumbleWithin2 = 25.0f;

constexpr float bunnyRadius = 8.0f;
constexpr NpcType bunnies[] = {NpcType::Fodder, NpcType::FodBomb, NpcType::Chomper};

zNPCHammer& hammerOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCHammer>();
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

bool expert() {
    return zGameExtras_CheatFlags().has(CheatFlag::ExpertMode);
}

xBound sphereAt(const xVec3& center, float radius) {
    xBound bound;
    bound.kind = XBOUND_SPHERE;
    bound.sphere = {center, radius};
    return bound;
}

xVec3 predicted(float seconds, bool turning) {
    xVec3 pos;
    zEntPlayer_PredictPos(pos, seconds, 1.0f, turning);
    return pos;
}

/// The way to steer to cut off a player who runs past the robot toward `ahead`, if he does.
std::optional<xVec3> interception(const zNPCRobot& robot, const xVec3& ahead) {
    const xVec3& player = playerPos();
    const xVec3& self = robot.Pos();
    // The differences between these places are normalized below, and one near zero has no usable
    // direction. A player who stands still is predicted close to where he is, so the first test
    // drops him as well.
    if (xVec3Dist(ahead, player) < 0.1f || xVec3Dist(ahead, self) < 0.1f ||
        xVec3Dist(player, self) < 0.1f) {
        return std::nullopt;
    }
    // A player who comes straight at the robot and past it gives a cosine near -1. One whose run
    // stays on his own side of it gives a positive one, and is chased without a cut-off.
    const xVec3 toPlayer = (player - self).normal();
    if (toPlayer.dot((ahead - self).normal()) > runningPast) {
        return std::nullopt;
    }
    const xVec3 run = (ahead - player).normal();
    // How far along his run the player passes nearest to the robot; the wide angle at the robot
    // makes it positive. With the robot at the origin, the player at (5, 0, 0) and `ahead` at (-3,
    // 0, 6), `run` is (-0.8, 0, 0.6) and `along` is 4, so the point returned lies 3 units along
    // the run, at (2.6, 0, 1.8).
    const float along = run.dot((self - player).normal()) * xVec3Dist(player, self);
    return player + run * (interceptShare * along);
}

}  // namespace

// The chase.

zNPCGoalAlertHammer::zNPCGoalAlertHammer(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertHammer::Enter(float dt, void* ctxt) {
    stage = Start;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// It taunts as soon as the player is recovering at all, where the other kinds wait for half a
// second of it.
GoalRequest zNPCGoalAlertHammer::Process(float dt, void* ctxt) {
    zNPCHammer& robot = hammerOf(*this);
    if (const GoalRequest calm = robotTauntOrCalm(robot, 0.0f)) {
        return calm;
    }
    if (!robot.arena.IncludesPlayer(0.0f)) {
        return GoalRequest::set(GoalId::Idle);
    }

    const bool cued = cue.take(stage);
    GoalRequest request;
    switch (stage) {
        case Start:
            if (cued) {
                DoAutoAnim(GoalSpot::Resume);
            }
            stage = Chase;
            break;
        case Restart:
            stage = Chase;
            break;
        case Chase:
            // While the player still recovers from a hit no swing starts, and the chase goes on
            // even with him in the spot.
            if (PlayerInSpot() && globals.player.damageCooldown <= 0.0f) {
                stage = Swing;
                break;
            }
            if (cued) {
                DoAutoAnim(GoalSpot::FirstCue);
            }
            MoveChase(dt);
            break;
        case Swing:
            // Set before the push, so that the goal backs off once the swing hands back to it,
            // instead of swinging again at once.
            stage = BackOff;
            request = GoalRequest::push(GoalId::AttackHammer);
            break;
        case BackOff:
            if (cued) {
                // Filled ahead of the test below: the last retreat left the timer below zero, and
                // that value would end this one on its first pass.
                tmr_evade = evadeSeconds;
            }
            if (tmr_evade < 0.0f) {
                stage = Chase;
                break;
            }
            MoveEvade(dt);
            robot.FacePlayer(dt, faceRate);
            countDown(tmr_evade, dt);
            if (cued) {
                DoAutoAnim(GoalSpot::FirstCue);
            }
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

// Close in, the answer is yes even with the player behind the robot. Further out he must be in
// front and near its height, and the place predicted for him must lie near the point where the
// blow lands.
bool zNPCGoalAlertHammer::PlayerInSpot() const {
    const zNPCHammer& robot = hammerOf(*this);
    xVec3 offset;
    float height = 0.0f;
    const float distance2 = robot.XZDstSqToPlayer(&offset, &height);
    if (distance2 < SQ(alwaysInSpot)) {
        return true;
    }
    const xVec3& facing = NPCC_faceDir(&robot);
    if (std::fabs(height) > spotMostHeight || offset.normal().dot(facing) < spotLeastFacing) {
        return false;
    }
    const xVec3 blow = robot.Pos() + facing * blowReach;
    // The floor of 12 units a second keeps a standing robot from dividing by zero and a slow one
    // from looking too far ahead.
    const float flight =
        xVec3Dist(playerPos(), blow) / std::max(robot.spd_throttle, blowLeastSpeed);
    xVec3 miss = predicted(std::min(blowLeadSeconds + flight, blowMostLead), false) - blow;
    // A predicted place 2 units up counts as level. One 2.5 units up keeps its height, and since
    // 2.5 squared is 6.25 against a limit of 1.25, it fails however near it is on the ground.
    if (std::fabs(miss.y) < blowIgnoredHeight) {
        miss.y = 0.0f;
    }
    return miss.length2() < blowHitsWithin2;
}

void zNPCGoalAlertHammer::MoveChase(float dt) {
    zNPCHammer& robot = hammerOf(*this);
    // The lead grows with the distance: 9 units at a throttle of 4 are divided by the floor of 6,
    // which gives 1.5 s.
    const float lead =
        xVec3Dist(robot.Pos(), playerPos()) / std::max(robot.spd_throttle, chaseLeastSpeed);
    const xVec3 ahead = predicted(std::min(lead, chaseMostLead), false);

    xVec3 steer = robot.XZVecToPos(ahead);
    float distance = steer.length();
    // On top of the predicted place there is no direction to normalize, so the robot sidesteps to
    // its right. The made-up distance of 1 picks the slow pace.
    if (distance < 0.2f) {
        steer = NPCC_rightDir(&robot);
        distance = 1.0f;
    } else {
        steer /= distance;
    }
    if (const std::optional<xVec3> cutOff = interception(robot, ahead)) {
        const xVec3 way = robot.XZVecToPos(*cutOff);
        // A cut-off point at the robot's own place gives no direction, and the steering toward the
        // predicted place stands.
        if (way.length2() >= 0.00001f) {
            steer = way.normal();
            // Squared, so the slow pace begins within about 2.24 of the point.
            distance = way.length2();
        }
    }
    robot.TurnToFace(dt, steer, chaseTurnRate);
    const Pace& pace = distance < chaseNear ? chaseNearby : chaseFar;
    robot.ThrottleAdjust(dt, pace.speed, pace.accel);
    robot.ThrottleApply(dt, steer, false);
}

void zNPCGoalAlertHammer::MoveEvade(float dt) {
    zNPCHammer& robot = hammerOf(*this);
    const xVec3 away = -robot.XZVecToPlayer();
    // Nearly on top of the player the way from him is unreliable, so his own right is taken
    // instead.
    const xVec3 dir =
        away.length() < evadeFallbackWithin ? NPCC_rightDir(&globals.player.ent) : away.normal();
    // From a standstill, 0.25 s at an acceleration of 14 reaches about 3.5 units a second, half of
    // the speed asked for.
    robot.ThrottleAdjust(dt, evade.speed, evade.accel);
    robot.ThrottleApply(dt, dir, false);
}

// The swing.

zNPCGoalAttackHammer::zNPCGoalAttackHammer(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackHammer::Enter(float dt, void* ctxt) {
    zNPCHammer& robot = hammerOf(*this);
    // A `Landed` or `Done` kept from the last swing would stop this one from testing its blow.
    flg_swing = {};
    FXStreakPrep();
    // The center stands as the hammer's place should `GetVertPos` leave the vector as it is.
    pos_hammer = robot.Center();
    robot.GetVertPos(NpcVertex::Attack, pos_hammer);
    pos_hammerOld = pos_hammer;
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalAttackHammer::Exit(float dt, void* ctxt) {
    FXStreakDone();
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAttackHammer::Process(float dt, void* ctxt) {
    // Comes first, so that a swing about to end neither moves the robot nor hurts the player on
    // this pass.
    if (const GoalRequest early = ChkPrelimTran()) {
        return early;
    }
    zNPCHammer& robot = hammerOf(*this);
    ModifyAnimSpeed();
    robot.ThrottleAdjust(dt, 0.0f, slideStopAccel);
    robot.ThrottleApply(dt, NPCC_faceDir(&robot), false);

    const xVec3 head = robot.hammerHead();
    const float time = robot.AnimZoruCurrent();
    const bool hitsNow = time > hitsFrom && time < hitsUntil;
    const Flags<SwingFlag> playerHit = {SwingFlag::Landed, SwingFlag::Done};
    // `PlayerTests` answers yes for damage done, not for a mere touch. A touch that does no damage
    // leaves the flags clear, and the blow is tried again on later passes until `hitsUntil`.
    if (hitsNow && time > blowFrom && !flg_swing.hasAny(playerHit) && PlayerTests(head, dt)) {
        flg_swing.set(playerHit);
    }
    // Tested after the blow on the same pass, so a blow that has just landed keeps the shockwave
    // from hurting the player a second time.
    if (hitsNow && time > shockFrom && !flg_swing.has(SwingFlag::Shockwave) &&
        ShockwaveTests(head, dt)) {
        flg_swing.set(playerHit);
        TellBunnies();
    }
    if (time > streaksFrom && time < streaksUntil) {
        if (xVec3Dist(head, pos_hammer) > streakSmoothing) {
            const xVec3 lastMove = pos_hammer - pos_hammerOld;
            // The curve runs through the last two places and the new one; the fourth point, a
            // guess at where the head goes next, shapes its end. A head that moved 0.6 units adds
            // three points here and its own place after them.
            const auto between = NPCC_GenSmooth(
                {pos_hammerOld, pos_hammer, head, head + NPCC_faceDir(&robot) - lastMove});
            for (int step = 0; step < 3; ++step) {
                FXStreakUpdate(between[step]);
            }
        }
        FXStreakUpdate(head);
    }
    // Kept up outside the streaks' time as well, so that the curve has two real earlier places
    // when the streaks begin.
    pos_hammerOld = pos_hammer;
    pos_hammer = head;
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

GoalRequest zNPCGoalAttackHammer::ChkPrelimTran() const {
    const zNPCHammer& robot = hammerOf(*this);
    if (globals.player.health < 1) {
        robotTauntForever(robot);
        return GoalRequest::swap(GoalId::Taunt);
    }
    // A player who is hurt but alive is not taunted until the clip's last 0.15 s, which lets the
    // swing play nearly to its end.
    if (robot.AnimZoruRemain() < tauntBeforeEnd && globals.player.damageCooldown > robotJustHurt) {
        return GoalRequest::swap(GoalId::Taunt);
    }
    if (robot.SomethingWonderful().any()) {
        return GoalRequest::set(GoalId::Idle);
    }
    return {};
}

void zNPCGoalAttackHammer::ModifyAnimSpeed() const {
    // Without a playing animation there is no speed to set. `Process` calls this on each pass that
    // goes on swinging.
    if (xAnimSingle* layer = hammerOf(*this).AnimCurSingle()) {
        layer->speed = expert() ? expertSwingSpeed : swingSpeed;
    }
}

bool zNPCGoalAttackHammer::PlayerTests(const xVec3& head, float) {
    zNPCHammer& robot = hammerOf(*this);
    xBound blow = sphereAt(head, headRadius);
    if (!NPCC_chk_hitPlyr(blow)) {
        return false;
    }
    const bool hurt = zEntPlayer_DamageNPCKnockBack(&robot, 1, robot.Pos());
    if (hurt) {
        robot.Vibrate(NpcVibration::Hard, -1.0f);
    }
    return hurt;
}

bool zNPCGoalAttackHammer::ShockwaveTests(const xVec3& head, float) {
    zNPCHammer& robot = hammerOf(*this);
    std::array<xCollis, mostShockContacts> contacts;
    for (xCollis& contact : contacts) {
        // The hit vectors are asked for because `to_hit` places the effect below.
        contact = {.flags = xCollisAllVectors};
    }
    const xSphere blow = {head, headRadius};
    const int found = iSphereHitsEnv3(blow, globals.sceneCur->env, contacts);
    bool hurt = false;
    for (int index = 0; index < found; ++index) {
        const xCollis& contact = contacts[index];
        if (!contact.hit()) {
            continue;
        }
        zFXHammer(head + contact.to_hit);
        // Set at the first contact with the level, whether or not the player is hurt, so that
        // `Process` does not look for another shockwave in this swing.
        flg_swing.set(SwingFlag::Shockwave);
        // Once the player has been hit, one more contact still shows its effect and then the loop
        // ends, before it could hurt him again.
        if (hurt || flg_swing.hasAny({SwingFlag::Landed, SwingFlag::Done})) {
            break;
        }
        const xVec3 fromHead = playerPos() - head;
        const float distance2 = fromHead.horizontal().length2();
        // At 2 units away and level with the head he is hurt, as 4 is below 5.06. At 3 units, or 2
        // units away but 1.5 higher, he only feels the rumble, which reaches 5 units.
        if (distance2 < shockHurtsWithin2 && std::fabs(fromHead.y) < shockHurtsHeight) {
            zEntPlayer_DamageNPCKnockBack(&robot, 1, robot.Pos());
            robot.Vibrate(NpcVibration::Hard, -1.0f);
            hurt = true;
            flg_swing.set(SwingFlag::Rumbled);
        } else if (!flg_swing.has(SwingFlag::Rumbled) && distance2 < shockRumbleWithin2) {
            robot.Vibrate(distance2, shockRumbleWithin2);
            flg_swing.set(SwingFlag::Rumbled);
        }
    }
    return hurt;
}

void zNPCGoalAttackHammer::TellBunnies() const {
    zNPCMsg_AreaNotify(npc(), NpcMsgId::StopFalling, bunnyRadius,
                       {AreaFlag::Robots, AreaFlag::AnyFamily}, bunnies);
}

void zNPCGoalAttackHammer::FXStreakPrep() {
    id_streak = {NPCC_StreakCreate(en_npcstreak::HammerPurple),
                 NPCC_StreakCreate(en_npcstreak::HammerGreen)};
}

void zNPCGoalAttackHammer::FXStreakDone() {
    for (u32& streak : id_streak) {
        xFXStreakStop(streak);
        // Forgets the stopped streak, so that its old number is not used again.
        streak = HAZ_NOSTREAK;
    }
}

void zNPCGoalAttackHammer::FXStreakUpdate(const xVec3& point) const {
    const zNPCHammer& robot = hammerOf(*this);
    const xVec3 across = NPCC_rightDir(&robot) * streakHalfWidth;
    // At right angles to `across`, so the two ribbons cross at the head and one of them shows its
    // width from most sides. Each is 1.5 units wide.
    const xVec3 along = (NPCC_upDir(&robot) + NPCC_faceDir(&robot)).normal() * streakHalfWidth;
    xFXStreakUpdate(id_streak[0], point - across, point + across);
    xFXStreakUpdate(id_streak[1], point - along, point + along);
}
