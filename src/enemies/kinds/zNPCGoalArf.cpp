// The Rir's watch, its throws and its swing.

#include "effects/trails/xFXStreak.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zGlobals.h"

namespace {

// Three half turns a second, so that facing about takes a third of a second.
constexpr float faceRate = 3.0f * pi;  ///< Radians a second.

/// Seconds between its choices of attack, give or take an eighth of a second.
constexpr float attackSeconds = 0.5f;
constexpr float attackSpread = 0.125f;
/// Nearer than this, it swings instead of throwing.
constexpr float swingReach2 = 9.0f;

// Index of a bone in the model. The swing tests both hands, but a puppy leaves from this one only.
constexpr int throwingHand = 37;
constexpr int otherHand = 38;
/// A puppy lands this far ahead of it, and this far to one side or the other.
constexpr float throwAhead = 3.0f;
// With `throwAhead` this puts the landing spot about 3.35 units from the robot, the root of 9 +
// 2.25.
constexpr float throwAside = 1.5f;

// `LaunchBone` passes it on whole. `handPos` and `StreakUpdate` have locals of the same name,
// which hide it there.
constexpr RobotShot bone = {.speed = 8.0f,
                            .minRange = 3.5f,
                            .vertex = NpcVertex::Attack,
                            .maxLead = 4.0f,
                            .heightOffset = 0.35f};

constexpr float handRadius = 0.5f;
constexpr u32 swingHit = 1;
constexpr float streakHalfLength = 0.7f;
/// From `IsAttackFrame`: the windows of the throws.
constexpr int boneWindow = 1;
// A throw goes off only in the window of its own kind, so the same animation serves for a bone and
// for a puppy.
constexpr int puppyWindow = 2;

zNPCArfArf& arfOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCArfArf>();
}

// Bone positions are relative to the model's root, which is bone 0, so they must go through its
// matrix to be compared with anything in the world.
xVec3 handPos(const zNPCArfArf& robot, int bone) {
    return xMat4x3Toworld(robot.BoneMat(0), robot.BonePos(bone));
}

// Attacks wait until the cooldown has run out altogether. While it is above zero but no longer
// above this limit, the watch neither taunts nor attacks.
bool playerJustHurt() {
    return globals.player.damageCooldown > robotJustHurt;
}

}  // namespace

// The watch.

// A recovery goal, so that a hit reaches it while its attacks, its notice or its taunt are on top.
zNPCGoalAlertArf::zNPCGoalAlertArf(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable, GoalFlag::Recovery});
    // `Process` asks for the start animation itself, when `flgAux` is set.
    noAutoAnims();
}

// The negative timer means that the first attack need not wait: it can be chosen as soon as the
// notice is over and the player can be hurt.
GoalStep zNPCGoalAlertArf::Enter(float dt, void* ctxt) {
    stage = Notice;
    tmr_attack = -1.0f;
    flgAux = 1;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// The stage is kept, so the watch goes on from where it stood when another goal was pushed on top
// of it. Only the animation has to be asked for again.
GoalStep zNPCGoalAlertArf::Resume(float dt, void* ctxt) {
    cue.raise();
    flgAux = 1;
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalStep zNPCGoalAlertArf::Exit(float dt, void* ctxt) {
    flg_info = {};
    return xGoal::Exit(dt, ctxt);
}

// The ways out come first, and each returns before the stages are touched. A stage that pushes a
// goal first sets the stage to follow it, since the next call here comes when that goal is over:
// `Notice` has already become `Attacking` by the time the notice plays.
GoalRequest zNPCGoalAlertArf::Process(float dt, void* ctxt) {
    zNPCArfArf& robot = arfOf(*this);
    auto* taunt = psyche->getGoal<zNPCGoalTaunt>(GoalId::Taunt);
    if (globals.player.health < 1) {
        robotTauntForever(robot);
        return GoalRequest::push(GoalId::Taunt);
    }
    if (playerJustHurt() && taunt) {
        taunt->LoopCountSet(1);
        return GoalRequest::push(GoalId::Taunt);
    }
    // What counts is how far the player is from the arena's home, not from the robot. Both sides
    // are squared, which saves a root.
    if (robot.SomethingWonderful().any() || !robot.npcset.allowDetect ||
        robot.arena.DstSqFromHome(xEntGetPos(&globals.player.ent)) > SQ(robotLobberReach(robot))) {
        return GoalRequest::set(GoalId::Idle);
    }
    // Done only after the checks above, so that no animation is started for a watch that is about
    // to be left.
    if (flgAux) {
        DoAutoAnim(GoalSpot::Start);
        flgAux = 0;
    }
    robot.VelStop();
    robot.FacePlayer(dt, faceRate);

    cue.take(stage);
    GoalRequest request;
    switch (stage) {
        case Notice:
            stage = Attacking;
            request = GoalRequest::push(GoalId::Notice);
            break;
        case Attacking:
            if (tmr_attack < 0.0f && globals.player.damageCooldown <= 0.0f) {
                // Set before the choice is made, so that when there is no puppy to throw it also
                // waits about half a second before it looks again.
                tmr_attack = attackSeconds + attackSpread * (xurand() - 0.5f);
                switch (DecideAttack()) {
                    case Attack::Swing:
                        request = GoalRequest::push(GoalId::AttackArfMelee);
                        break;
                    case Attack::Throw:
                        request = GoalRequest::push(GoalId::AttackArf);
                        break;
                    case Attack::None:
                        break;
                }
            } else {
                countDown(tmr_attack, dt);
            }
            break;
        case Wounded:
            // `NPCMessage` set this stage and put the wound goal on top, so this runs once the
            // wound is over: a Rir that was hit teleports away, then attacks again.
            stage = Attacking;
            request = GoalRequest::push(GoalId::Teleport);
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

// Within 3 units it swings. Farther off it throws a puppy if one is to be had, and otherwise does
// nothing. A bone is never chosen here: that is what the throw falls back on when it is entered
// without a mode.
zNPCGoalAlertArf::Attack zNPCGoalAlertArf::DecideAttack() {
    zNPCArfArf& robot = arfOf(*this);
    if (NPCC_DstSqPlyrToPos(robot.Pos()) < swingReach2) {
        return Attack::Swing;
    }
    // Only a test: the puppy found is not kept, and `LaunchDoggie` asks again when the hand lets
    // go.
    if (!robot.AdoptADoggie()) {
        return Attack::None;
    }
    psyche->getGoal<zNPCGoalAttackArf>(GoalId::AttackArf)->SetAttackMode(true, false);
    return Attack::Throw;
}

// With its last hit point the blow passes on, and beats it as any robot.
bool zNPCGoalAlertArf::NPCMessage(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage || arfOf(*this).hitpoints < 2) {
        return false;
    }
    // A hit during a wound, or while one is pending, starts no second wound, but it is still
    // reported as handled.
    const bool wounding =
        psyche->GIDInStack(GoalId::Wound) == nullptr && psyche->GIDOfPending() != GoalId::Wound;
    if (msg->infotype == NpcMsgInfo::Damage && wounding) {
        stage = Wounded;
        cue.raise();
        if (psyche->GetCurGoal() == this) {
            psyche->GoalPush(GoalId::Wound);
        } else {
            // Another goal is on top, such as a throw. The wound takes its place instead of
            // covering it, so that the watch, and not the broken-off attack, comes next.
            psyche->GoalSwap(GoalId::Wound);
        }
    }
    return true;
}

// The throw.

zNPCGoalAttackArf::zNPCGoalAttackArf(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

// To be called before the goal is entered. `InputGiven` tells `Enter` that the mode is fresh.
// `silently` has a meaning only for a puppy; for a bone the flag stays clear.
void zNPCGoalAttackArf::SetAttackMode(bool puppy, bool silently) {
    flg_attack.clear({ArfThrow::Bone, ArfThrow::Puppy, ArfThrow::Silently});
    if (puppy) {
        flg_attack.set(ArfThrow::Puppy);
        flg_attack.set(ArfThrow::Silently, silently);
    } else {
        flg_attack.set(ArfThrow::Bone);
    }
    flg_info.set(GoalInfo::InputGiven);
}

// A mode that was not set for this entry is dropped, and a bone is thrown instead. Clearing
// `flg_info` makes each `SetAttackMode` good for one entry only.
GoalStep zNPCGoalAttackArf::Enter(float dt, void* ctxt) {
    if (!flg_info.has(GoalInfo::InputGiven)) {
        flg_attack = {};
    }
    if (flg_attack.none()) {
        flg_attack = ArfThrow::Bone;
    }
    flg_info = {};
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalAttackArf::Exit(float dt, void* ctxt) {
    flg_attack = {};
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAttackArf::Process(float dt, void* ctxt) {
    zNPCArfArf& robot = arfOf(*this);
    robot.VelStop();
    robot.FacePlayer(dt, faceRate);
    if (const GoalRequest calm = robotTauntOrCalm(robot, robotJustHurt, en_trantype::Swap)) {
        return calm;
    }
    const int window = robot.IsAttackFrame(-1.0f, 0);
    // A window can last several frames. A launch that succeeds clears both kinds, so that one
    // animation throws one thing; a launch that fails leaves the flag, and is tried again in the
    // next frame of the window.
    if (flg_attack.has(ArfThrow::Bone) && window == boneWindow && LaunchBone()) {
        flg_attack.clear({ArfThrow::Bone, ArfThrow::Puppy});
    }
    if (flg_attack.has(ArfThrow::Puppy) && window == puppyWindow && LaunchDoggie()) {
        flg_attack.clear({ArfThrow::Bone, ArfThrow::Puppy});
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

bool zNPCGoalAttackArf::LaunchBone() {
    return arfOf(*this).LaunchProjectile(NPC_HAZ_BONEFLIGHT, bone);
}

// The puppy that was ready when the throw was chosen may have gone since: one that respawned, or
// that another Rir threw. Then nothing is thrown.
bool zNPCGoalAttackArf::LaunchDoggie() {
    zNPCArfArf& robot = arfOf(*this);
    zNPCArfDog* puppy = robot.AdoptADoggie();
    if (!puppy || !puppy->psy_instinct) {
        return false;
    }
    const xVec3 start = handPos(robot, throwingHand);
    // One random bit picks the side, so that puppies land now to the right, now to the left.
    const float side = (xrand() & coinFlipBit) ? 1.0f : -1.0f;
    const xVec3 target = robot.Pos() + NPCC_faceDir(&robot) * throwAhead +
                         NPCC_rightDir(&robot) * (throwAside * side);
    auto* flight = puppy->psy_instinct->getGoal<zNPCGoalDogLaunch>(GoalId::DogLaunch);
    if (!flight) {
        return false;
    }
    // Both calls only store the flight's start, target and move point, which is the Rir's own.
    // They must come before `GoalSet`, because the flight works out its path from them as it is
    // entered.
    if (flg_attack.has(ArfThrow::Silently)) {
        flight->SilentSwimout(start, target, robot.nav_curr);
    } else {
        flight->ViciousAttack(start, target, robot.nav_curr, false);
    }
    puppy->psy_instinct->GoalSet(GoalId::DogLaunch);
    return true;
}

// The swing.

zNPCGoalAttackArfMelee::zNPCGoalAttackArfMelee(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackArfMelee::Enter(float dt, void* ctxt) {
    for (u32& streak : id_streak) {
        streak = NPCC_StreakCreate(en_npcstreak::Melee);
    }
    arfOf(*this).SndPlayRandom(NpcSound::Punch);
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

// The streaks live from `Enter` to `Exit`. Each id is reset after its streak is stopped, so that
// no stale one is left in the goal.
GoalStep zNPCGoalAttackArfMelee::Exit(float dt, void* ctxt) {
    for (u32& streak : id_streak) {
        xFXStreakStop(streak);
        streak = HAZ_NOSTREAK;
    }
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAttackArfMelee::Process(float dt, void* ctxt) {
    arfOf(*this).VelStop();
    // No attack window is asked for: the hands can hurt at any moment of the swing, as long as the
    // player is alive and his cooldown has run out.
    if (globals.player.health != 0 && globals.player.damageCooldown <= 0.0f) {
        checkHands();
    }
    StreakUpdate();
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

// One hand's blow is all a frame can deal.
void zNPCGoalAttackArfMelee::checkHands() {
    zNPCArfArf& robot = arfOf(*this);
    for (const int hand : {throwingHand, otherHand}) {
        xBound fist;
        fist.kind = XBOUND_SPHERE;
        fist.sphere.center = handPos(robot, hand);
        fist.sphere.r = handRadius;
        if (!NPCC_chk_hitPlyr(fist)) {
            continue;
        }
        // The controller shakes only if the blow counted.
        if (zEntPlayer_DamageNPCKnockBack(&robot, swingHit, robot.Pos())) {
            robot.Vibrate(NpcVibration::Hard, -1.0f);
        }
        // The first hand that touches ends the search, even if the damage was refused.
        return;
    }
}

// Each hand draws a cross of two streaks, one along the bone's right axis and one along its up
// axis. The ids are used in order, two to a hand, so `id_streak` must hold four. The ends are
// worked out in the model's space and then taken into the world by the root.
void zNPCGoalAttackArfMelee::StreakUpdate() {
    const zNPCArfArf& robot = arfOf(*this);
    const xMat4x3& root = robot.BoneMat(0);
    int streak = 0;
    for (const int hand : {throwingHand, otherHand}) {
        const xMat4x3& bone = robot.BoneMat(hand);
        const auto world = [&](const xVec3& local) { return xMat4x3Toworld(root, local); };
        xFXStreakUpdate(id_streak[streak++], world(bone.pos + bone.right * streakHalfLength),
                        world(bone.pos - bone.right * streakHalfLength));
        xFXStreakUpdate(id_streak[streak++], world(bone.pos - bone.up * streakHalfLength),
                        world(bone.pos + bone.up * streakHalfLength));
    }
}
