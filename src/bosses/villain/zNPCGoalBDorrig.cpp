/*
 * Drives the villain's behaviour as a set of goals, one in charge at a time. Enter puts the shared
 * owner into a mode (ring, follow mode, speed limits), Process either asks for the next goal or
 * falls through to the base step, and Exit undoes what must not outlive the goal. They communicate
 * through the owner: goal_zoru is the clock that the timed goals zero on entry, attack_orbit picks
 * the ring and is normally set before refresh_orbit, and beam_zoru must be set before the beam
 * goal is requested. The beam, the stun and a finished hunt leave the choice of successor to the
 * owner's next_goal.
 */
#include "bosses/villain/zNPCGoalBDorrig.h"

#include <cmath>

#include "bosses/villain/zNPCBDorrig.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "platform/base/convert.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace dorrig;
using enum BossAnim;

/// Its ambush places it within this of the player's bearing.
constexpr float ambushArc = pi / 4.0f;
/// The flank fires once the villain is this near its orbit's height.
constexpr float flankHeightTolerance = 0.1f;
/// A player who moved less than this (squared) since the last step stands still.
constexpr float stillPlayerSq = 0.0001f;
/// An ambush halts the villain at once.
constexpr float haltAtOnce = 1.0e38f;
constexpr float animEpsilon = 0.001f;

GoalRequest go(GoalId goal) {
    return GoalRequest::set(goal);
}

bool isState(const zNPCBDorrig& villain, BossAnim anim) {
    return villain.AnimCurStateID() == bossAnimHash(anim);
}

// A draw of 0.25 between 2 and 4 gives 2.5; equal bounds give that bound.
float drawBetween(float low, float high) {
    return low + xurand() * (high - low);
}

// Brings a difference of two bearings into the half turn either side of zero, so its sign tells
// the side and its size the short way round: 1.5 pi becomes -0.5 pi.
float wrapAngle(float angle) {
    return xrmod(pi + angle) - pi;
}

const xVec3& playerPosition() {
    return xEntGetPos(&globals.player.ent);
}

/// Where in the stun it stands: going on, or over and ready for what comes next.
enum class StunStep { Stay, Over };

/// The stun's animations: the loop lasts the stun's time, and the end plays out. Outside them the
/// stun is over at once.
StunStep stepStun(zNPCBDorrig& villain, float dt, bool loopPlaysOut) {
    if (isState(villain, StunLoop)) {
        // Without loopPlaysOut the loop is cut the moment the stun's time is up. With it, the
        // switch waits for the step in which the current pass would run out.
        const bool loopDone = !loopPlaysOut || villain.AnimZoruRemain() < dt;
        if (villain.goal_zoru >= villain.stun_duration && loopDone) {
            // The step that starts the end animation still reports Stay; Over comes from the
            // StunEnd test on a later step.
            villain.AnimStart(bossAnimHash(StunEnd));
        }
        return StunStep::Stay;
    }
    if (isState(villain, StunBegin)) {
        return StunStep::Stay;
    }
    if (isState(villain, StunEnd)) {
        return villain.AnimZoruRemain() < dt ? StunStep::Over : StunStep::Stay;
    }
    return StunStep::Over;
}

}  // namespace

// Idle.

GoalStep zNPCGoalBDorrigIdle::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.attack_orbit = false;
    owner.refresh_orbit();
    owner.reset_speed();
    owner.follow_mode = FollowMode::None;
    // Forced, so that a destination on the ring just refreshed exists from the first step,
    // whatever the follow timer holds.
    pickSide(true);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigIdle::Process(float dt, void* ctxt) {
    if (!owner.crony_attacking()) {
        // Taken before the attack goal starts; the stun hands it back when it exits.
        owner.take_control();
        return go(GoalId::BDorrigAttack);
    }
    pickSide(false);
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigIdle::Exit(float dt, void* ctxt) {
    owner.refresh_orbit();
    return xGoal::Exit(dt, ctxt);
}

/// Beside the player, as the robot sees him: out of the robot's way and in the player's view, on
/// whichever side the villain already is. It moves there once its wait is over or once it has
/// drifted too far from it.
void zNPCGoalBDorrigIdle::pickSide(bool always) {
    const float playerYaw = owner.get_orbit_yaw(playerPosition());
    const float villainYaw = owner.get_orbit_yaw(owner.location());
    // Negative means the villain is on the lower-yaw side of the player. Exactly in line counts as
    // the other side, so there is always one to choose.
    const float side = wrapAngle(villainYaw - playerYaw);
    const float aside = tweak.obstruct_angle + tweak.follow.min_ang;
    const float yaw = side < 0.0f ? playerYaw - aside : playerYaw + aside;
    const float offset = wrapAngle(yaw - villainYaw);
    // Both conditions must hold for it to stay put: the wait is unfinished and it is within
    // max_ang of its place. Drifting further overrides the timer.
    if (!always && owner.follow_timer < owner.follow_delay &&
        std::fabs(offset) <= tweak.follow.max_ang) {
        return;
    }
    // The jitter is at most min_ang either way, and aside already includes min_ang, so the place
    // never comes nearer the player's bearing than obstruct_angle. With 0.5 and 0.2, aside is 0.7
    // and the result lies 0.5 to 0.9 away.
    const float placed = yaw + tweak.follow.min_ang * (2.0f * xurand() - 1.0f);
    owner.move.dest =
        owner.orbit_center + xVec3{std::sin(placed), 0, std::cos(placed)} * owner.orbit_radius;
    owner.follow_timer = 0.0f;
    owner.follow_delay = drawBetween(tweak.follow.min_delay, tweak.follow.max_delay);
}

// Attack.

GoalStep zNPCGoalBDorrigAttack::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.attack_orbit = true;
    owner.refresh_orbit();
    owner.follow_player();
    owner.goal_zoru = 0.0f;
    owner.face_player();
    owner.reset_speed();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigAttack::Process(float dt, void* ctxt) {
    // Checked ahead of the timer, so a robot that attacks again sends the villain back to the far
    // ring even when a beam is due.
    if (owner.crony_attacking()) {
        return go(GoalId::BDorrigIdle);
    }
    if (owner.goal_zoru >= tweak.idle_zoru) {
        owner.beam_zoru = tweak.beam.zoru_fire;
        return go(GoalId::BDorrigBeam);
    }
    return xGoal::Process(dt, ctxt);
}

// Ambush.

GoalStep zNPCGoalBDorrigAmbush::Enter(float dt, void* ctxt) {
    owner.attack_orbit = false;
    owner.AnimSetState(bossAnimHash(Idle01), 0.0f);
    owner.refresh_orbit();
    owner.halt(haltAtOnce);
    owner.vanish();
    // Moved only after vanish, so the jump across the ring isn't seen.
    owner.set_location(owner.random_orbit(playerPosition(), 0.0f, ambushArc));
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigAmbush::Process(float dt, void* ctxt) {
    // With cronies, their deaths alone end the ambush and the timer isn't touched. Without them
    // the timer, which the fall goal loads, decides.
    if (owner.have_cronies()) {
        if (owner.cronies_dead()) {
            return go(GoalId::BDorrigFlank);
        }
        return xGoal::Process(dt, ctxt);
    }
    owner.territory_timer -= dt;
    // The order of the two tests matters: move_to_player_territory acts as well as answers, so it
    // must not run before the timer is out. If it fails, it is tried again on each later step.
    if (owner.territory_timer > 0.0f || !owner.move_to_player_territory()) {
        return xGoal::Process(dt, ctxt);
    }
    // The territory may have just changed, so the orbit is renewed before a place on it is drawn.
    owner.refresh_orbit();
    owner.set_location(owner.random_orbit(playerPosition(), 0.0f, ambushArc));
    return go(GoalId::BDorrigFlank);
}

// Flank.

GoalStep zNPCGoalBDorrigFlank::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.attack_orbit = true;
    // Where the camera looks, on the orbit it waited on, and from there up to the close one.
    const xVec3 looked = owner.orbit_center + globals.camera.matrix.at * owner.orbit_radius;
    // Has to come before refresh_orbit, since the place is drawn on the old orbit; the climb to
    // the new height is what Process waits for.
    owner.set_location(owner.random_orbit(looked, 0.0f, tweak.follow.min_ang));
    owner.refresh_orbit();
    owner.follow_camera();
    owner.reset_speed();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigFlank::Process(float dt, void* ctxt) {
    if (std::fabs(owner.location().y - owner.orbit_center.y) <= flankHeightTolerance) {
        owner.beam_zoru = tweak.beam.zoru_fire;
        return go(GoalId::BDorrigBeam);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigFlank::Exit(float dt, void* ctxt) {
    owner.reset_speed();
    // Enter made it follow the camera, which must not carry over into the beam.
    owner.follow_player();
    return xGoal::Exit(dt, ctxt);
}

// Evade.

GoalStep zNPCGoalBDorrigEvade::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.attack_orbit = true;
    owner.reset_speed();
    owner.face_player();
    owner.move_mode = MoveMode::Orbit;
    owner.follow_mode = FollowMode::None;
    // These override what reset_speed has just set, so they must come after it. Only x, the motion
    // along the ring, is changed.
    owner.move.accel.x = tweak.evade.accel;
    owner.move.max_vel.x = tweak.evade.max_vel;
    owner.goal_zoru = 0.0f;
    // Needs the clock already at zero, because the next move is counted from the current goal
    // time.
    drawNextMove();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigEvade::Process(float dt, void* ctxt) {
    if (owner.goal_zoru >= tweak.evade.duration) {
        owner.beam_zoru = tweak.beam.zoru_fire;
        return go(GoalId::BDorrigBeam);
    }
    if (owner.goal_zoru >= next_move) {
        // A quarter of the ring on, against the way it drifts.
        const xVec3 ring = worldToRingLoc(owner.orbit_center, owner.location());
        // The ring's x is a distance along the circle and its z the radius, so a quarter turn is
        // half pi times the radius: about 15.7 for a radius of 10.
        const float quarter = 0.5f * pi * ring.z;
        const float arc = owner.move.vel.x < 0.0f ? ring.x + quarter : ring.x - quarter;
        owner.move.dest = ring_to_world_loc(owner.orbit_center, {arc, 0, owner.orbit_radius});
        drawNextMove();
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigEvade::Exit(float dt, void* ctxt) {
    owner.reset_speed();
    owner.halt(haltAtOnce);
    return xGoal::Exit(dt, ctxt);
}

// Sets an absolute goal time, not a countdown: at 3.0 with delays of 1 to 2, the next move falls
// between 4.0 and 5.0.
void zNPCGoalBDorrigEvade::drawNextMove() {
    next_move =
        owner.goal_zoru + drawBetween(tweak.evade.move_delay_min, tweak.evade.move_delay_max);
}

// Hunt.

GoalStep zNPCGoalBDorrigHunt::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.attack_orbit = true;
    owner.goal_zoru = 0.0f;
    owner.reset_speed();
    owner.refresh_orbit();
    owner.follow_camera();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigHunt::Process(float dt, void* ctxt) {
    if (!owner.hunting) {
        return go(owner.next_goal());
    }
    owner.refresh_orbit();
    const xVec3& player = playerPosition();
    // Out of range, it returns before last_player_pos is updated. On the first step back in range
    // the comparison therefore spans the whole time away.
    if ((player - owner.location()).length() >= tweak.hunt.beam_dist) {
        return xGoal::Process(dt, ctxt);
    }
    // The first step of a hunt compares the player with where the last hunt left him.
    const xVec3 moved = player - last_player_pos;
    last_player_pos = player;
    // Either reason is enough to fire: the interval has passed, or the player has stopped. A move
    // of 0.02 squares to 0.0004 and holds fire; one of 0.005 squares to 0.000025 and draws the
    // beam at once.
    if (owner.goal_zoru < tweak.hunt.beam_interval && moved.dot(moved) > stillPlayerSq) {
        return xGoal::Process(dt, ctxt);
    }
    owner.beam_zoru = tweak.hunt.beam_duration;
    return go(GoalId::BDorrigBeam);
}

GoalStep zNPCGoalBDorrigHunt::Exit(float dt, void* ctxt) {
    owner.refresh_orbit();
    return xGoal::Exit(dt, ctxt);
}

// Stun.

GoalStep zNPCGoalBDorrigStun::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.goal_zoru = 0.0f;
    owner.follow_mode = FollowMode::None;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigStun::Process(float dt, void* ctxt) {
    if (stepStun(owner, dt, false) == StunStep::Over) {
        return go(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigStun::Exit(float dt, void* ctxt) {
    // Done on exit, so the robot gets its turn however the stun ends.
    owner.give_control();
    owner.follow_mode = FollowMode::Player;
    return xGoal::Exit(dt, ctxt);
}

// Fall.

GoalStep zNPCGoalBDorrigFall::Enter(float dt, void* ctxt) {
    owner.reappear();
    owner.goal_zoru = 0.0f;
    owner.follow_mode = FollowMode::None;
    owner.fall(tweak.fall.accel, tweak.fall.max_vel);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigFall::Process(float dt, void* ctxt) {
    // Measures the drop below the orbit's centre, not from where the fall began: with the centre
    // at 10 and a distance of 30, it ends at a height of -20.
    if (owner.orbit_center.y - owner.location().y >= tweak.fall.dist) {
        owner.next_territory();
        // Read by the ambush as its wait when the new territory has no cronies.
        owner.territory_timer = tweak.harass.stun_zoru;
        return go(GoalId::BDorrigAmbush);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigFall::Exit(float dt, void* ctxt) {
    owner.follow_mode = FollowMode::Player;
    return xGoal::Exit(dt, ctxt);
}

// Dizzy.

GoalStep zNPCGoalBDorrigDizzy::Enter(float dt, void* ctxt) {
    owner.give_control();
    owner.goal_zoru = 0.0f;
    owner.follow_mode = FollowMode::None;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigDizzy::Process(float dt, void* ctxt) {
    if (stepStun(owner, dt, true) == StunStep::Over) {
        return go(GoalId::BDorrigIdle);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigDizzy::Exit(float dt, void* ctxt) {
    owner.follow_mode = FollowMode::Player;
    return xGoal::Exit(dt, ctxt);
}

// Beam.

GoalStep zNPCGoalBDorrigBeam::Enter(float dt, void* ctxt) {
    owner.reappear();
    phase = Phase::WarmUp;
    owner.goal_zoru = 0.0f;
    bolt_credit = 0.0f;
    owner.aiming = true;
    owner.follow_mode = FollowMode::None;
    zNPCBDorrig::enable_emitter(owner.charge_emitter);
    owner.play_sound(SOUND_CHARGE, owner.anchor());
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBDorrigBeam::Process(float dt, void* ctxt) {
    switch (phase) {
        case Phase::WarmUp:
            if (owner.goal_zoru >= tweak.beam.zoru_warm_up) {
                // Restarted so that the firing time is measured from the first shot, not from the
                // start of the warm-up.
                owner.goal_zoru = 0.0f;
                phase = Phase::Fire;
                zNPCBDorrig::disable_emitter(owner.charge_emitter);
            }
            break;
        case Phase::Fire:
            // Losing the close ring ends the stream early, with the closing animation, just as
            // running out of time does.
            if (owner.goal_zoru >= owner.beam_zoru || !owner.attack_orbit) {
                owner.AnimStart(bossAnimHash(AttackBeamEnd));
                owner.aiming = false;
                phase = Phase::CoolDown;
            } else if ((playerPosition() - owner.location()).length() >= tweak.beam.max_dist) {
                // Given up without the closing animation.
                phase = Phase::CoolDown;
            } else {
                fire(dt);
            }
            break;
        case Phase::CoolDown:
            // When the closing animation isn't playing, as after giving up on distance, the
            // cool-down ends on its first step. Otherwise it ends just before the animation runs
            // out, with a small margin for rounding.
            if (!isState(owner, AttackBeamEnd) || owner.AnimZoruRemain() < animEpsilon + dt) {
                phase = Phase::Done;
            }
            break;
        case Phase::Done:
            return go(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBDorrigBeam::Exit(float dt, void* ctxt) {
    owner.aiming = false;
    owner.follow_mode = FollowMode::Player;
    // Repeated here for a beam interrupted during its warm-up, which would otherwise leave the
    // charge emitter running.
    zNPCBDorrig::disable_emitter(owner.charge_emitter);
    return xGoal::Exit(dt, ctxt);
}

/// The bolts owed by this step leave the muzzle toward the player, each with a glow.
void zNPCGoalBDorrigBeam::fire(float dt) {
    xMat4x3 look;
    xVec3 muzzle = xModelGetBoneLocation(owner.model, muzzleBone);
    xMat3x3LookAt(look, playerPosition(), muzzle);
    // Pushed forward along the aim first, so that bolts and glows both start clear of the bone.
    muzzle += look.at * tweak.beam.emit_dist;
    look.pos = muzzle;
    // Carrying the fraction keeps the rate independent of the step length. At 20 bolts a second
    // and steps of 0.03, the credit goes 0.6, then 1.2: no bolt, then one, with 0.2 left over.
    bolt_credit += dt * tweak.beam.rate;
    const int count = saturate<int>(bolt_credit);
    bolt_credit -= static_cast<float>(count);
    for (int bolt = 0; bolt < count; ++bolt) {
        owner.bolts.emit(muzzle, look.at);
        owner.glow_decals.emit(look, xDecalEmitter::anyCell);
    }
}
