/*
 * Runs a ghost boss's fight as a chain of goals. Enter() sets the ghost up for one goal, Process()
 * polls it each tick and either requests another goal or falls back to the base class, and Exit()
 * undoes what must not outlast the goal. Some goals name a fixed successor, as the teleport and
 * rope chains do; others ask the ghost's next_goal(), which steps through the current round's
 * sequence. The goals pass state to each other only through the ghost: its clock stepTime, its
 * destination, speed limits, heading and vulnerability.
 */
#include "bosses/ghost/zNPCGoalGrimwake.h"

#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "collision/motion/zMovePoint.h"
#include "npc/brain/xPsyche.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

using grimwake::tweak;

/// A turn this near its end counts as done, as a share of the top yaw speed and of a full facing.
constexpr float riseTurnTolerance = 0.2f;
constexpr float passTurnTolerance = 0.1f;

/// Closer than this, squared, to the orbit's centre is right on it.
constexpr float onCenter2 = 0.001f;
// Also squared, so the ghost counts as resting within 0.1 units of its destination.
constexpr float restingDist2 = 0.01f;

constexpr float deathSeconds = 2.0f;

/// The signed angle from `from` to `to`, in (-pi, pi].
float signedAngle(const xVec2& from, const xVec2& to) {
    // The bare difference of two atan2 results can be almost a full turn off. Adding pi before the
    // clamp and taking it off after centres the result on zero: from an angle of 3 to one of -3
    // the difference is -6, which becomes -2.86, wraps to 3.42 and ends as 0.28, the short way
    // round.
    return xAngleClamp(pi + std::atan2(to.x, to.y) - std::atan2(from.x, from.y)) - pi;
}

// A state other than `anim` counts as ended too, so a goal still moves on when a follow-up has
// already replaced its animation. Otherwise the end is seen one tick ahead: with 0.02 s left and a
// dt of 0.033 this is true.
bool animEnded(const zNPCGrimwake& ghost, SubBossAnim anim, float dt) {
    return ghost.AnimCurStateID() != subBossAnimHash(anim) || dt > ghost.AnimZoruRemain();
}

// These limits stay on the ghost until something sets them again. Both goals that call this lead
// to Reappear, whose Exit() restores the normal ones.
void useTeleportSpeeds(zNPCGrimwake& ghost) {
    ghost.yawAccel = tweak.teleport.turn_accel;
    ghost.yawMaxVel = tweak.teleport.turn_max_vel;
    ghost.move.accel = tweak.teleport.accel;
    ghost.move.max_vel = tweak.teleport.max_vel;
}

}  // namespace

xFactoryInst* zNPCGoalGrimwakeNil::create(u32 type, VrzMemGrow* grow, void*) {
    return new (type, grow) zNPCGoalGrimwakeNil(GoalId{type});
}

// The opening.

GoalStep zNPCGoalGrimwakeInitiate::Enter(float dt, void* ctxt) {
    // A ghost without a first move point rises from where it stands.
    const zMovePoint* first = owner.FirstAssigned();
    const xVec3 start = first ? zMovePointGetPos(first) : owner.get_center();
    // The start goes into both the centre and the entity's frame, so the two agree before the
    // first move.
    owner.get_center() = start;
    xEntGetFrame(&owner).pos = start;

    // The destination is the orbit point on the same side as the start, at the height of the
    // orbit's centre. A start at (3, -5, 4) from the centre gives the direction (0.6, 0, 0.8).
    // Straight below the centre there is no direction to normalise, so the z axis stands in.
    const xVec3 center = owner.get_orbit();
    const xVec3 out = (start - center).horizontal();
    const xVec3 way = out.length2() < onCenter2 ? g_Z3 : out.normal();
    owner.move.dest = center + way * tweak.orbit_radius;

    // A fade of zero seconds hides the ghost before it starts to rise.
    owner.dissolve(0.0f);
    owner.face_player();
    owner.moveMode = zNPCGrimwake::MoveMode::Follow;
    owner.yawVel = tweak.initiate.turn_vel;
    owner.yawAccel = tweak.initiate.turn_accel;
    owner.move.vel = {0.0f, tweak.initiate.up_vel, 0.0f};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeInitiate::Process(float dt, void* ctxt) {
    // Both conditions matter: arriving while still spinning would make the ghost fade in facing
    // the wrong way.
    if (owner.arrived() && !owner.turning(riseTurnTolerance)) {
        return GoalRequest::set(GoalId::GrimwakeReappear);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeInitiate::Exit(float dt, void* ctxt) {
    // Only the yaw acceleration is put back, as it is the only limit that Enter() changed; the two
    // velocities are running values that the motion keeps updating.
    owner.yawAccel = tweak.turn_accel;
    return xGoal::Exit(dt, ctxt);
}

// Idling, and moving between places on the orbit.

GoalStep zNPCGoalGrimwakeIdle::Enter(float dt, void* ctxt) {
    owner.face_player();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeIdle::Process(float dt, void* ctxt) {
    // Enter() leaves stepTime alone because next_goal() zeroes it when it picks an entry. The
    // delay belongs to that same entry, so idle(0.1f) waits a tenth of a second and then steps on.
    if (owner.stepTime >= owner.goal_delay()) {
        return GoalRequest::set(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeDisappear::Enter(float dt, void* ctxt) {
    // The clock restarts together with the fade, so Process() can tell from stepTime alone when
    // the ghost is fully hidden and free to move.
    owner.stepTime = 0.0f;
    owner.dissolve(tweak.teleport.fade_zoru);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeDisappear::Process(float dt, void* ctxt) {
    if (owner.stepTime >= tweak.teleport.fade_zoru) {
        return GoalRequest::set(GoalId::GrimwakeTeleport);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeTeleport::Enter(float dt, void* ctxt) {
    useTeleportSpeeds(owner);
    // The destination must be chosen before the turn, which aims at it.
    owner.move.dest = owner.random_orbit(owner.get_center(), halfPi, pi);
    owner.turn_to_face(owner.move.dest);
    owner.moveMode = zNPCGrimwake::MoveMode::Follow;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeTeleport::Process(float dt, void* ctxt) {
    if (owner.arrived()) {
        return GoalRequest::set(GoalId::GrimwakeReappear);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeReappear::Enter(float dt, void* ctxt) {
    owner.stepTime = 0.0f;
    // The teleport's turning limits are still in force here, so the ghost swings back to the
    // player with them; Exit() then restores the normal ones.
    owner.face_player();
    owner.coalesce(tweak.teleport.fade_zoru);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeReappear::Process(float dt, void* ctxt) {
    // Fidget02 is the animation that the ghost's table gives this goal. Its end, not the fade's,
    // decides when the sequence goes on.
    if (animEnded(owner, SubBossAnim::Fidget02, dt)) {
        return GoalRequest::set(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeReappear::Exit(float dt, void* ctxt) {
    owner.reset_speed();
    return xGoal::Exit(dt, ctxt);
}

// The flame pass.

GoalStep zNPCGoalGrimwakeFlame::Enter(float dt, void* ctxt) {
    // Without a guide the rope follows none, and there is nothing to put back.
    const zNPCLassoInfo& lasso = owner.lassoData;
    if (lasso.grabGuide && lasso.grabGuide->anim && lasso.grabGuideAnim) {
        xAnimPlaySetState(lasso.grabGuide->anim->singles, lasso.grabGuideAnim, 0.0f);
    }
    // The pass runs through the orbit's centre, so the ghost lines up with the centre while it
    // waits.
    owner.turn_to_face(owner.get_orbit());
    owner.stepTime = 0.0f;
    state = PassState::Wait;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// The states run in the order Wait, Move, Stop, Done, and Done asks for the next goal one tick
// after Stop finishes. The rope can cut this short during Move, when the ghost switches to the
// caught goal from outside.
GoalRequest zNPCGoalGrimwakeFlame::Process(float dt, void* ctxt) {
    switch (state) {
        case PassState::Wait:
            if (owner.stepTime >= tweak.flame.start_delay && !owner.turning()) {
                startPass();
            }
            break;
        case PassState::Move:
            // Once the pass has ended early, this skips both the edge test and the lasso window.
            // The closing animation then starts only once, and the rope flag that endPass()
            // cleared stays clear for the rest of the flight.
            if (!endedEarly) {
                // Projecting on passDir gives the distance travelled along the pass, negative
                // before the centre and positive after it. With passDir (0, 1), a splash at (6, 8)
                // from the centre counts as 8, whatever its sideways offset.
                const xVec3 splash = owner.get_splash_loc() - owner.get_orbit();
                if (xVec2{splash.x, splash.z}.dot(passDir) > tweak.ground_radius) {
                    // The flame has reached the far edge of the arena.
                    endPass();
                    owner.move.accel = tweak.teleport.accel;
                    owner.move.max_vel = tweak.teleport.max_vel;
                    endedEarly = true;
                } else {
                    refreshLassoWindow();
                }
            }
            if (owner.arrived()) {
                state = PassState::Stop;
                owner.face_player();
                // An early end has already started the closing animation and stopped the flames.
                if (!endedEarly) {
                    endPass();
                }
            }
            break;
        case PassState::Stop:
            // Three things must finish: the closing animation, the turn to the player, and the
            // settling at the destination.
            if (animEnded(owner, SubBossAnim::Attack02End01, dt) &&
                !owner.turning(passTurnTolerance) &&
                (owner.get_center() - owner.move.dest).length2() < restingDist2) {
                state = PassState::Done;
                // With this off, the ghost's own Process() stops steering wantedDir toward the
                // player, so the heading holds until a later goal turns it.
                owner.facingPlayer = false;
            }
            break;
        case PassState::Done:
            return GoalRequest::set(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeFlame::Exit(float dt, void* ctxt) {
    // This repeats the clean-up of endPass() because a catch leaves the goal in mid-pass, before
    // endPass() has run. Without it the flames and the rope flag would outlive the pass.
    owner.flg_vuln.clear(Vulnerable::Rope);
    owner.stop_flames();
    owner.stop_hand_trail();
    return xGoal::Exit(dt, ctxt);
}

void zNPCGoalGrimwakeFlame::startPass() {
    state = PassState::Move;
    owner.move.accel = tweak.accel;
    owner.move.max_vel = tweak.max_vel;
    const xVec3 center = owner.get_orbit();
    // Mirrors the current destination through the orbit's centre: with the centre at x = 10 and
    // the old destination at x = 16, the new one is x = 4. This relies on move.dest still holding
    // the orbit point where the ghost waits, and must run once for each pass, as a second call
    // would send it back.
    owner.move.dest = center * 2.0f - owner.move.dest;
    const xVec3 across = owner.move.dest - center;
    passDir = xVec2{across.x, across.z}.normal();
    owner.moveMode = zNPCGrimwake::MoveMode::Follow;
    endedEarly = false;
    owner.turn_to_face(owner.move.dest);
    owner.start_flames();
    owner.start_hand_trail();
}

// Leaves the state to the caller, since it runs either at the far edge, with the flight still
// going on, or on arrival.
void zNPCGoalGrimwakeFlame::endPass() {
    owner.AnimStart(subBossAnimHash(SubBossAnim::Attack02End01));
    owner.flg_vuln.clear(Vulnerable::Rope);
    owner.stop_flames();
    owner.stop_hand_trail();
}

/// The lasso can catch the ghost from behind it, not too close, while it crosses the inner part of
/// the arena.
void zNPCGoalGrimwakeFlame::refreshLassoWindow() {
    const xVec3 fromPlayer = owner.get_center() - xEntGetPos(&globals.player.ent);
    const float inner = tweak.orbit_radius - tweak.lasso.safety_dist;
    // Outside the inner circle the window is shut whatever the player does. With an orbit radius
    // of 10 and a safety distance of 3, the rope can catch only within 7 of the centre.
    if ((owner.get_center() - owner.get_orbit()).length2() >= SQ(inner)) {
        owner.flg_vuln.clear(Vulnerable::Rope);
        return;
    }
    // Zero means that the player is straight behind the ghost's wanted heading, and pi that the
    // player is straight ahead.
    const float angle = std::fabs(signedAngle(owner.wantedDir, {fromPlayer.x, fromPlayer.z}));
    const float dist2 = fromPlayer.length2();
    // Opening and closing use separate limits, so the window does not flicker at the border. With
    // an enable distance of 5 and a disable distance of 4, a player at 4.5 keeps an open window
    // open but cannot open a closed one.
    if (!owner.flg_vuln.has(Vulnerable::Rope)) {
        if (dist2 >= SQ(tweak.lasso.min_dist_enable) && angle <= tweak.lasso.max_angle_enable) {
            owner.flg_vuln.set(Vulnerable::Rope);
        }
        return;
    }
    if (dist2 < SQ(tweak.lasso.min_dist_disable) || angle > tweak.lasso.max_angle_disable) {
        owner.flg_vuln.clear(Vulnerable::Rope);
    }
}

// After the pass.

GoalStep zNPCGoalGrimwakePostFlame::Enter(float dt, void* ctxt) {
    const bool rescued = globals.player.controlOff.has(zControlOwner::OutOfBounds);
    // The defeat is announced only while the player is alive and not under out-of-bounds control.
    // This holds back just the event: with no life left, Process() goes to the death goal either
    // way.
    if (owner.life <= 0 && globals.player.health > 0 && !rescued) {
        zEntEvent(&owner, &owner, Event::Death);
    }
    owner.stepTime = 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakePostFlame::Process(float dt, void* ctxt) {
    if (owner.AnimCurStateID() == subBossAnimHash(SubBossAnim::Idle01)) {
        // The round must be updated before next_goal(), which reads its row. At zero life the
        // round has no row, so next_goal() must not be called and the death goal is named
        // directly.
        owner.update_round();
        return GoalRequest::set(owner.life >= 1 ? owner.next_goal() : GoalId::GrimwakeDeath);
    }
    const bool wiping = owner.stepTime >= tweak.wipe.delay &&
                        owner.stepTime <= tweak.wipe.delay + tweak.wipe.duration;
    xParEmitter* snot = grimwake::emitters.snot;
    if (!owner.hit && wiping && snot) {
        xParEmitterCustomSettings& wipe = grimwake::emitterSettings.snot;
        wipe.pos = owner.boneLoc(zNPCGrimwake::Bone::RightHand) + g_Y3 * tweak.wipe.yoffset;
        wipe.vel = {};
        // Holds the emitter's shared properties and restores them when the block ends, so it must
        // come before the scaling. Otherwise the rate would be multiplied again on every tick of
        // the wipe.
        const grimwake::RestoredAtEnd props(*snot->prop);
        grimwake::scaleEnds(snot->prop->rate, tweak.wipe.rate_mult);
        grimwake::emit_particles(snot, dt, &wipe);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakePostFlame::Exit(float dt, void* ctxt) {
    // Cleared only on leaving, because both the choice of animation and the wipe above depend on
    // it.
    owner.hit = false;
    return xGoal::Exit(dt, ctxt);
}

// Caught.

GoalStep zNPCGoalGrimwakeCaught::Enter(float dt, void* ctxt) {
    owner.stepTime = 0.0f;
    owner.halt(tweak.lasso.decel);
    grimwake::play_sound(grimwake::SOUND_BIZARRE, &owner.bound.center(), 1.0f);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeCaught::Process(float dt, void* ctxt) {
    owner.LassoSyncAnims(LassoGuide::Hold);
    // The hold ends at whichever comes first: the escape delay, a change of animation, or the tick
    // in which the grab animation would run out.
    const bool held = owner.stepTime < tweak.lasso.escape_delay &&
                      owner.AnimCurStateID() == subBossAnimHash(SubBossAnim::LassoGrab01) &&
                      dt <= owner.AnimZoruRemain();
    if (held) {
        // It turns away from the player, unless the player is right under it.
        owner.facingPlayer = false;
        const xVec3 away = owner.get_center() - xEntGetPos(&globals.player.ent);
        if (xVec2{away.x, away.z}.length2() >= 1e-5f) {
            owner.wantedDir = xVec2{away.x, away.z}.normal();
        }
        return xGoal::Process(dt, ctxt);
    }
    // The life is lost on breaking free, not on being caught. set_life() also marks the ghost as
    // hit, which the goal after the pass reads later.
    owner.set_life(owner.life - 1);
    return GoalRequest::set(GoalId::GrimwakeDamage);
}

GoalStep zNPCGoalGrimwakeDamage::Enter(float dt, void* ctxt) {
    owner.LassoNotify(LassoEvent::Ended);
    owner.dissolve(tweak.teleport.fade_zoru);
    useTeleportSpeeds(owner);
    owner.moveMode = zNPCGrimwake::MoveMode::Follow;
    // This is still the heading away from the player that the caught goal set, so the ghost flies
    // on that way. A heading of (0.6, 0.8) and a radius of 10 give the point (6, 0, 8) from the
    // orbit's centre.
    const xVec2 way = owner.wantedDir;
    owner.move.dest = owner.get_orbit() + xVec3{way.x, 0.0f, way.y} * tweak.orbit_radius;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeDamage::Process(float dt, void* ctxt) {
    // This goal has no animation of its own, so the grab may still be playing and the rope's guide
    // must keep step with it.
    if (owner.AnimCurStateID() == subBossAnimHash(SubBossAnim::LassoGrab01)) {
        owner.LassoSyncAnims(LassoGuide::Hold);
    }
    if (owner.arrived()) {
        return GoalRequest::set(GoalId::GrimwakeReappear);
    }
    return xGoal::Process(dt, ctxt);
}

// The end.

GoalStep zNPCGoalGrimwakeDeath::Enter(float dt, void* ctxt) {
    owner.stepTime = 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrimwakeDeath::Process(float dt, void* ctxt) {
    // No further goal is requested: decompose() turns the fight off, and the ghost then stops
    // stepping its goals, so this block does not repeat.
    if (owner.stepTime >= deathSeconds) {
        owner.decompose();
        owner.vanish();
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalGrimwakeDeath::Exit(float dt, void* ctxt) {
    xModelInstance* body = owner.model;
    if (body->boneCount >= 1) {
        body->mat[1].up = g_Y3;
    }
    return xGoal::Exit(dt, ctxt);
}
