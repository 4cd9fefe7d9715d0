// The Dodav's drift between the corners beside its home, and its oil bubbles.

#include "enemies/kinds/zNPCSlick.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float faceRate = 3.0f * pi;  ///< Radians a second.

constexpr float attackSeconds = 5.0f;
constexpr float cheatAttackSeconds = 3.0f;
constexpr float reachOfArena = 1.5f;
/// Shares of the arena's radius, squared: beyond the first it goes back, within the second it has
/// got back.
constexpr float strayed = 1.0f;
// Kept well below `strayed`, so that it does not turn around at the edge: with a radius of 10 it
// goes back beyond 10 units and drifts again within about 7.1.
constexpr float gotBack = 0.5f;

constexpr float homingSpeed = 2.0f;
/// Nearer home than this it heads off sideways.
constexpr float homingAtLeast = 1.0f;

// Square units, like the next: a corner is reached at 0.5 units, and the slow speed begins at
// about 1.41.
constexpr float cornerReached2 = 0.25f;
constexpr float cornerNear2 = 2.0f;
/// `CornerOfArena` picks its own distance.
constexpr float cornerDistance = -1.0f;
constexpr float driftSpeed = 3.5f;
constexpr float slowSpeed = 1.5f;
constexpr float slowBeforeAttack = 1.0f;
/// A smaller arena has no corners to drift between.
constexpr float leastDriftRadius = 2.0f;

constexpr RobotShot oilShot = {.speed = 9.0f,
                               .minRange = 4.0f,
                               .vertex = NpcVertex::Attack,
                               .maxLead = 4.0f,
                               .heightOffset = 0.1f};

zNPCSlick& slickOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCSlick>();
}

}  // namespace

// The drift.

zNPCGoalAlertSlick::zNPCGoalAlertSlick(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertSlick::Enter(float dt, void* ctxt) {
    stage = Facing;
    // Already run out, so the first bubble comes as soon as it drifts, if the player is not
    // recovering.
    tmr_attack = -1.0f;
    slickOf(*this).VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertSlick::Resume(float dt, void* ctxt) {
    slickOf(*this).VelStop();
    // The stage may be the same as before the pause, so the cue is raised by hand. Drifting then
    // restarts its animation and checks its corner again.
    cue.raise();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalAlertSlick::giveUpChecks() {
    zNPCSlick& slick = slickOf(*this);
    // The larger of the two counts: an attack radius of 12 and an arena of radius 10 give a reach
    // of 15, measured from its home and not from the Dodav.
    const float reach =
        std::max(slick.cfg_npc->AttackRadius, reachOfArena * slick.arena.Radius(1.0f));
    // Tested ahead of the cooldown, so that a player who has just died gets the lasting taunt and
    // not the ordinary one.
    if (globals.player.health < 1) {
        robotTauntForever(slick);
        return GoalRequest::push(GoalId::Taunt);
    }
    if (globals.player.damageCooldown > robotJustHurt) {
        // Pushed, so this goal stays underneath and goes on when the taunt is over.
        return GoalRequest::push(GoalId::Taunt);
    }
    if (slick.SomethingWonderful().any() || !slick.npcset.allowDetect ||
        slick.arena.DstSqFromHome(xEntGetPos(&globals.player.ent)) > SQ(reach)) {
        return GoalRequest::set(GoalId::Idle);
    }
    return {};
}

GoalRequest zNPCGoalAlertSlick::Process(float dt, void* ctxt) {
    zNPCSlick& slick = slickOf(*this);
    const bool cued = cue.take(stage);
    const float delay =
        zGameExtras_CheatFlags().has(CheatFlag::ExpertMode) ? cheatAttackSeconds : attackSeconds;
    if (const GoalRequest giveUp = giveUpChecks()) {
        return giveUp;
    }
    // The change comes before the switch, so it heads back on this same pass. The animation is
    // started here, as `Returning` itself starts none.
    if (stage != Returning && slick.arena.PctFromHome(slick.Pos()) > strayed) {
        stage = Returning;
        DoAutoAnim(GoalSpot::FirstCue);
    }
    GoalRequest request;
    switch (stage) {
        case Facing:
            stage = Drifting;
            DoAutoAnim(GoalSpot::Resume);
            slick.FacePlayer(dt, faceRate);
            slick.VelStop();
            break;
        case Returning:
            GetInArena(dt);
            if (slick.arena.PctFromHome(slick.Pos()) < gotBack) {
                stage = Facing;
            }
            break;
        case Drifting:
            // The timer is refilled before the push and counts in this stage alone, so neither the
            // bubble nor a way back uses up the delay. The stage stays `Drifting`, and `Resume`
            // raises its cue.
            if (tmr_attack < 0.0f && globals.player.damageCooldown <= 0.0f) {
                tmr_attack = jittered(delay);
                request = GoalRequest::push(GoalId::AttackSlick);
                break;
            }
            countDown(tmr_attack, dt);
            if (cued) {
                DoAutoAnim(GoalSpot::Resume);
                slick.VelStop();
                // An old corner inside the arena is kept. One outside gives way to the Dodav's own
                // place, and at a distance of 0 `MoveCorner` picks a new corner at once.
                if (!slick.arena.IncludesPos(pos_corner, 0.0f)) {
                    pos_corner = slick.Pos();
                }
            }
            slick.FacePlayer(dt, faceRate);
            MoveCorner(dt);
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

void zNPCGoalAlertSlick::GetInArena(float dt) {
    zNPCSlick& slick = slickOf(*this);
    xVec3 way = slick.arena.Pos() - slick.Pos();
    // Close to home the way there is too short to steer by, so it moves off to its right.
    way = way.length() < homingAtLeast ? NPCC_rightDir(&slick) : xVec3Normalized(way);
    slick.ThrottleAdjust(dt, homingSpeed, zNPCCommon::configured);
    const float turned = slick.TurnToFace(dt, way, zNPCCommon::configured);
    // It moves the way it faces after this pass's turn, not straight home, so it comes around in a
    // curve: an angle of 0.5 and a turn of 0.1 give a heading of 0.6 radians.
    const float heading = slick.frame->rot.angle + turned;
    slick.ThrottleApply(dt, NPCC_ang_toXZDir(heading), false);
}

void zNPCGoalAlertSlick::MoveCorner(float dt) {
    zNPCSlick& slick = slickOf(*this);
    if (!slick.npcset.allowChase || !slick.arena.IsReady() ||
        slick.arena.Radius(1.0f) <= leastDriftRadius) {
        return;
    }
    float distance2 = slick.XYZDstSqToPos(pos_corner);
    if (distance2 < cornerReached2) {
        pos_corner = slick.CornerOfArena(cornerDistance);
        // Measured again for the new corner; the old distance, under 0.5 units, would slow the
        // Dodav down for a corner still far away.
        distance2 = slick.XYZDstSqToPos(pos_corner);
    }
    // An overdue timer is below zero and does not count, so it drifts at full speed while it waits
    // for the player to recover.
    const bool beforeAttack = tmr_attack >= 0.0f && tmr_attack < slowBeforeAttack;
    const float speed = beforeAttack || distance2 < cornerNear2 ? slowSpeed : driftSpeed;
    slick.ThrottleAdjust(dt, speed, zNPCCommon::configured);
    slick.ThrottleApply(dt, xVec3Normalized(slick.XYZVecToPos(pos_corner)), false);
}

// A wounded Dodav of several hit points reels, but it is not pushed twice.
bool zNPCGoalAlertSlick::NPCMessage(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    zNPCSlick& slick = slickOf(*this);
    xPsyche* psyche = slick.psy_instinct;
    // A wound asked for but not yet begun counts too, so two hits in quick succession push one
    // wound. The later hit is still answered with true.
    if (psyche->GIDInStack(GoalId::Wound) || psyche->GIDOfPending() == GoalId::Wound) {
        return true;
    }
    const bool reeling =
        msg->infotype == NpcMsgInfo::Damage &&
        (msg->damage.type == NpcDamage::Melee || msg->damage.type == NpcDamage::Blast);
    // With one hit point left it does not reel, and the message is answered with false, like
    // damage of other types.
    if (slick.hitpoints > 1 && reeling) {
        // Once the wound is over it goes on drifting with a fresh cue. If the blow has carried it
        // out of the arena, `Process` turns it back.
        stage = Drifting;
        cue.raise();
        psyche->GoalPush(GoalId::Wound);
        return true;
    }
    return false;
}

// The bubble.

zNPCGoalAttackSlick::zNPCGoalAttackSlick(GoalId id) : zNPCGoalLoopAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackSlick::Enter(float dt, void* ctxt) {
    // One shot for one loop: `Process` compares this count with the loops left, so the two are set
    // to the same number.
    cnt_shot = 1;
    LoopCountSet(1);
    slickOf(*this).SndPlayRandom(NpcSound::Attack);
    return zNPCGoalLoopAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAttackSlick::Process(float dt, void* ctxt) {
    zNPCSlick& slick = slickOf(*this);
    slick.FacePlayer(dt, faceRate);
    // It slows to a stop along its facing instead of halting at once.
    slick.ThrottleAdjust(dt, 0.0f, zNPCCommon::configured);
    slick.ThrottleApply(dt, NPCC_faceDir(&slick), false);
    const bool looping = slick.AnimCurStateID() == anid_loop;
    // A loop that ends without a shot takes its shot with it: with no loops left the count falls
    // to 0 and nothing more is fired.
    cnt_shot = std::min(cnt_shot, loopsLeft());
    // `FireOne` stands last, so nothing is launched before the other tests pass. A launch takes
    // the count from 1 to 0, which rules out a second in the same loop; a failed one leaves it at
    // 1 for another attack frame.
    if (looping && cnt_shot != 0 && cnt_shot == loopsLeft() && slick.IsAttackFrame(-1.0f, 0) != 0 &&
        FireOne()) {
        --cnt_shot;
    }
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

bool zNPCGoalAttackSlick::FireOne() {
    return slickOf(*this).LaunchProjectile(NPC_HAZ_OILBUBBLE, oilShot);
}
