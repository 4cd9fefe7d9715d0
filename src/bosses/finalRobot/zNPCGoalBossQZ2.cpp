/*
 * Drives the final robot's fight as a set of goals, each of which steers the shared robot through
 * `owner`. Enter sets the goal's flags, Process either asks for another goal or falls through to
 * the base to stay, and Exit undoes what must not outlast the goal, such as an active hand, slugs
 * in flight or the player's locked controls. Attacks end by asking `next_goal` what follows, while
 * a player on the ground can divert the fight to the hunt. `goal_zoru` is one timer shared by the
 * goals: the code here only zeroes and compares it, so a phase that measures time must zero it
 * first.
 */
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"

#include <cmath>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "foundation/math/xMath.h"
#include "player/cruise/cruise_bubble.h"
#include "player/zEntPlayer.h"
#include "render/anim/xAnimTable.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace qz2;
using enum BossAnim;

/// Within this of the player's platform's bearing, an attack may start.
constexpr float startArc = pi / 16.0f;
constexpr float animEpsilon = 0.001f;

GoalRequest go(GoalId goal) {
    return GoalRequest::set(goal);
}

bool isState(const zNPCB_QZ2& boss, BossAnim anim) {
    return boss.AnimCurStateID() == bossAnimHash(anim);
}

/// Hand 1's attacks are the right-hand states, hand 0's the left.
struct HandStates {
    BossAnim begin, loop, end;
};
constexpr HandStates swipeStates[handCount] = {
    {SwipeLeftBegin, SwipeLeftLoop, SwipeLeftEnd},
    {SwipeRightBegin, SwipeRightLoop, SwipeRightEnd},
};
constexpr HandStates chopStates[handCount] = {
    {ChopLeftBegin, ChopLeftLoop, ChopLeftEnd},
    {ChopRightBegin, ChopRightLoop, ChopRightEnd},
};

/// The villain beside the robot, if there is one: the robot found it by its type.
zNPCBDorrig* villainOf(const zNPCB_QZ2& robot) {
    // The cast is unchecked, so `crony` must hold this type or null. Null passes through, and the
    // two helpers below then do nothing.
    return static_cast<zNPCBDorrig*>(robot.crony);
}

void sendVillain(const zNPCB_QZ2& robot) {
    if (zNPCBDorrig* villain = villainOf(robot)) {
        villain->sickum();
    }
}

void callVillainBack(const zNPCB_QZ2& robot) {
    if (zNPCBDorrig* villain = villainOf(robot)) {
        villain->here_boy();
    }
}

// A template because the swipe and chop goals are separate types that both have these three
// fields. They hold hashes, ready to compare with `AnimCurStateID`.
template <class Goal>
void takeStates(Goal& goal, const HandStates& states) {
    goal.begin = bossAnimHash(states.begin);
    goal.loop = bossAnimHash(states.loop);
    goal.end = bossAnimHash(states.end);
}

}  // namespace

// `step` may be negative. Going right from 15 gives 16 % 16 = 0, then (0 + 16) % 16 = 0, so the
// ring closes on that side too.
int ringNeighbour(int platform, int step) {
    // The mathematical remainder: platform 0's left neighbour is 15.
    return ((platform + step) % platformCount + platformCount) % platformCount;
}

// Counts this step's `dt` as already spent, so it turns true on the last step before the animation
// runs out, not one step after it.
bool zNPCGoalBossQZ2::animDone(float dt) const {
    return owner.AnimZoruRemain() < animEpsilon + dt;
}

// False while the player stands on no platform, so an attack's start waits until he is back on
// one.
bool zNPCGoalBossQZ2::can_start() const {
    const PlatformRecord* platform = owner.player_platform();
    if (!platform) {
        return false;
    }
    const xVec3 to = xEntGetPos(platform->ent) - owner.location();
    const xVec3 face = owner.facing();
    // Both bearings are taken in the ground plane; height plays no part.
    const float difference = std::atan2(face.x, face.z) - std::atan2(to.x, to.z);
    // Shifting by pi around the wrap brings the difference into the half turn either side of zero.
    // Bearings of 175 and -175 degrees differ by 350; adding 180 gives 530, which wraps to 170,
    // and taking 180 off leaves -10. That is within the 11.25 degrees of `startArc`, where the raw
    // 350 would have failed.
    return std::fabs(xrmod(pi + difference) - pi) < startArc;
}

// Intro.

GoalStep zNPCGoalBossQZ2Intro::Enter(float dt, void* ctxt) {
    if (!owner.intro_said) {
        owner.say(Line::Intro);
        owner.intro_said = true;
    }
    owner.goal_zoru = 0.0f;
    // Taken under the boss's own owner tag; Exit gives control back under the same tag.
    zEntPlayerControlOff(zControlOwner::Boss);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Intro::Process(float dt, void* ctxt) {
    if (owner.goal_zoru >= tweak.intro_zoru) {
        return go(GoalId::BossQZ2Idle);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ2Intro::Exit(float dt, void* ctxt) {
    zEntPlayerControlOn(zControlOwner::Boss);
    return xGoal::Exit(dt, ctxt);
}

// Idle.

GoalStep zNPCGoalBossQZ2Idle::Enter(float dt, void* ctxt) {
    wait_idle = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Idle::Process(float dt, void* ctxt) {
    // Until the idle animation is really the current state, nothing else is looked at. The timer
    // is zeroed at that moment, so `stage_delay` is measured from the visible start of the idle
    // and not from the goal's.
    if (wait_idle) {
        if (!isState(owner, Idle01)) {
            return xGoal::Process(dt, ctxt);
        }
        wait_idle = false;
        owner.track_player = true;
        owner.goal_zoru = 0.0f;
    }
    if (owner.player_on_ground()) {
        return go(GoalId::BossQZ2Hunt);
    }
    if (owner.goal_zoru >= owner.rounds.stage_delay) {
        // Used up once: a later idle goes straight on unless a new delay has been set.
        owner.rounds.stage_delay = 0.0f;
        return go(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

// Taunt.

GoalStep zNPCGoalBossQZ2Taunt::Enter(float dt, void* ctxt) {
    owner.play_sound(SOUND_TAUNT, &owner.head_pos);
    owner.track_player = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Taunt::Process(float dt, void* ctxt) {
    if (animDone(dt)) {
        return go(owner.next_goal());
    }
    return xGoal::Process(dt, ctxt);
}

// Dizzy.

GoalStep zNPCGoalBossQZ2Dizzy::Enter(float dt, void* ctxt) {
    dizzy = false;
    owner.track_player = false;
    owner.goal_zoru = 0.0f;
    owner.set_vulnerable(false);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Dizzy::Process(float dt, void* ctxt) {
    // The dizziness lasts as long as `needs_help`, which this goal only reads.
    if (!owner.rounds.needs_help) {
        return go(owner.next_goal());
    }
    if (owner.player_on_ground()) {
        return go(GoalId::BossQZ2Hunt);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ2Dizzy::Exit(float dt, void* ctxt) {
    owner.set_vulnerable(true);
    // The last node's line takes precedence. If the goal is left for the hunt while help is still
    // needed, and more than one node is left, nothing is said.
    if (owner.rounds.nodes_left == 1) {
        owner.say(Line::HitLast);
    } else if (!owner.rounds.needs_help) {
        owner.say(Line::Tactics);
    }
    return xGoal::Exit(dt, ctxt);
}

// Hit.

GoalStep zNPCGoalBossQZ2Hit::Enter(float dt, void* ctxt) {
    owner.track_player = true;
    // Held until Exit, so the nodes are not vulnerable while the robot reacts to losing one.
    owner.set_vulnerable(false);
    const s32 left = owner.rounds.nodes_left;
    // Needing help comes before the count: with 7 nodes left and `needs_help` set, the line is
    // Stun, not HitBoss1. With none left and no help needed, nothing is said.
    if (owner.rounds.needs_help) {
        owner.say(Line::Stun);
    } else if (left >= 5) {
        owner.say(Line::HitBoss1);
    } else if (left >= 3) {
        owner.say(Line::HitBoss2);
    } else if (left >= 1) {
        owner.say(Line::HitBoss3);
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Hit::Process(float dt, void* ctxt) {
    if (!animDone(dt)) {
        return xGoal::Process(dt, ctxt);
    }
    // Tested ahead of `needs_help`, so a robot without nodes dies and does not go dizzy.
    if (owner.rounds.nodes_left == 0) {
        return go(GoalId::BossQZ2Death);
    }
    if (owner.rounds.needs_help) {
        return go(GoalId::BossQZ2Dizzy);
    }
    return go(owner.next_goal());
}

GoalStep zNPCGoalBossQZ2Hit::Exit(float dt, void* ctxt) {
    owner.set_vulnerable(true);
    return xGoal::Exit(dt, ctxt);
}

// Hunt.

GoalStep zNPCGoalBossQZ2Hunt::Enter(float dt, void* ctxt) {
    owner.track_player = true;
    // An interrupted round does not resume where it was broken off.
    owner.reset_stage();
    sicced = false;
    owner.goal_zoru = 0.0f;
    owner.ymove =
        huntRise(owner.get_home().y, owner.location().y, tweak.hunt.height, tweak.hunt.move_zoru);
    owner.move_mode = zNPCB_QZ2::MoveMode::Vertical;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Hunt::Process(float dt, void* ctxt) {
    // A hurt player ends the hunt with a taunt, except while the robot needs help: then the
    // villain fights on.
    if (!owner.rounds.needs_help && owner.player_damaged()) {
        return go(GoalId::BossQZ2Taunt);
    }
    const bool onGround = owner.player_on_ground();
    if (sicced) {
        if (onGround) {
            // Zeroed on each step that the player is on the ground, so the cool-down counts from
            // when he last left it. With a cool-down of 2, leaving for 1.5 and dropping back
            // starts the full 2 again.
            owner.goal_zoru = 0.0f;
        } else if (owner.goal_zoru >= tweak.hunt.cool_down) {
            callVillainBack(owner);
            return go(owner.next_goal());
        }
        return xGoal::Process(dt, ctxt);
    }
    // Getting off the ground during the warm-up ends the hunt before the villain is sent.
    if (!onGround) {
        return go(owner.next_goal());
    }
    if (owner.goal_zoru >= tweak.hunt.warm_up) {
        sicced = true;
        sendVillain(owner);
        owner.goal_zoru = 0.0f;
        owner.say(Line::Fall);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ2Hunt::Exit(float dt, void* ctxt) {
    // The sink is worked out from the rise, so `ymove` must still hold Enter's move when this is
    // read. The goal does not wait for either move; the sink carries on under the next goal.
    owner.ymove = huntSink(owner.ymove, owner.get_home().y, owner.location().y, tweak.hunt.height);
    owner.move_mode = zNPCB_QZ2::MoveMode::Vertical;
    // Also reached when the villain was never sent, and a second time after a cool-down, so
    // `here_boy` has to accept such calls.
    callVillainBack(owner);
    owner.say(Line::Return);
    return xGoal::Exit(dt, ctxt);
}

// Swipe.

GoalStep zNPCGoalBossQZ2Swipe::Enter(float dt, void* ctxt) {
    owner.track_player = true;
    started = holding = vuln_said = false;
    owner.choose_hand();
    takeStates(*this, swipeStates[owner.hand]);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Swipe::Process(float dt, void* ctxt) {
    if (!started) {
        if (can_start()) {
            started = true;
            // Tracking stops once the robot is lined up, so the player can move out of the sweep's
            // way.
            owner.track_player = false;
            owner.activate_hand(owner.hand, false);
            owner.AnimStart(begin, false);
            owner.play_sound(SOUND_SWIPE, &owner.hand_pos[owner.hand]);
        }
        if (owner.player_on_ground()) {
            return go(GoalId::BossQZ2Hunt);
        }
        return xGoal::Process(dt, ctxt);
    }
    if (!holding) {
        const bool inBegin = owner.AnimCurStateID() == begin;
        // Leaving the begin state also counts, in case the animation has already moved on to the
        // next state between two steps. Up to here a started swipe cannot be broken off.
        if (!inBegin || animDone(dt)) {
            owner.goal_zoru = 0.0f;
            holding = true;
        }
    }
    if (holding && !vuln_said && owner.goal_zoru > tweak.help.delay_vuln) {
        if (!cruise_bubble::active()) {
            owner.say(Line::Vulnerable);
        }
        // Marked as said even when a cruise bubble kept the line back, so it does not come late in
        // the same swipe.
        vuln_said = true;
    }
    if (holding) {
        if (owner.player_on_ground()) {
            return go(GoalId::BossQZ2Hunt);
        }
        if (owner.goal_zoru >= tweak.swipe.hold_zoru) {
            return go(owner.next_goal());
        }
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ2Swipe::Exit(float dt, void* ctxt) {
    owner.track_player = true;
    owner.deactivate_hand(owner.hand);
    return xGoal::Exit(dt, ctxt);
}

// Chop.

GoalStep zNPCGoalBossQZ2Chop::Enter(float dt, void* ctxt) {
    started = quick = false;
    owner.track_player = true;
    owner.choose_hand();
    owner.activate_hand(owner.hand, true);
    takeStates(*this, chopStates[owner.hand]);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Chop::Process(float dt, void* ctxt) {
    if (started) {
        // The begin state differs from `loop`, so this waits through the wind-up as well as the
        // chop itself.
        if (owner.AnimCurStateID() != loop || !animDone(dt)) {
            return xGoal::Process(dt, ctxt);
        }
        // Kept in a local so that `next_goal` is asked once for each finished chop.
        const GoalId next = owner.next_goal();
        if (next != GoalId::BossQZ2Chop) {
            return go(next);
        }
        // Another chop follows, without its wind-up.
        started = quick = false;
        owner.track_player = true;
        return xGoal::Process(dt, ctxt);
    }
    if (owner.player_on_ground()) {
        return go(GoalId::BossQZ2Hunt);
    }
    if (owner.player_damaged()) {
        return go(GoalId::BossQZ2Taunt);
    }
    if (quick) {
        if (owner.goal_zoru >= tweak.chop.delay) {
            started = true;
            owner.AnimStart(loop, true);
            owner.play_sound(SOUND_CHOP_SWING, &owner.hand_pos[owner.hand]);
        }
        return xGoal::Process(dt, ctxt);
    }
    if (!can_start()) {
        return xGoal::Process(dt, ctxt);
    }
    owner.track_player = false;
    // The animation state decides the kind of start. From idle the chop winds up; from any other
    // state, such as the loop of the chop before, it waits `chop.delay` and swings at once. A
    // repeat never re-enters the goal, so it keeps the same hand.
    if (isState(owner, Idle01)) {
        started = true;
        owner.AnimStart(begin, false);
        owner.play_sound(SOUND_CHOP_WINDUP, &owner.hand_pos[owner.hand]);
    } else {
        quick = true;
        owner.goal_zoru = 0.0f;
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ2Chop::Exit(float dt, void* ctxt) {
    owner.deactivate_hand(owner.hand);
    return xGoal::Exit(dt, ctxt);
}

// Karate.

GoalStep zNPCGoalBossQZ2Karate::Enter(float dt, void* ctxt) {
    started = false;
    emitted[0] = emitted[1] = emitted[2] = false;
    owner.track_player = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ2Karate::Process(float dt, void* ctxt) {
    if (!started) {
        if (can_start()) {
            started = true;
            owner.goal_zoru = 0.0f;
            if (isState(owner, Idle01)) {
                owner.AnimStart(bossAnimHash(KarateStart), false);
            }
        }
        if (owner.player_on_ground()) {
            return go(GoalId::BossQZ2Hunt);
        }
        if (owner.player_damaged()) {
            return go(GoalId::BossQZ2Taunt);
        }
        return xGoal::Process(dt, ctxt);
    }
    // Needed at the end: before the first slug leaves, the slugs may all be inactive, and that
    // alone would look like a finished attack.
    bool allEmitted = true;
    for (int slug = 0; slug < slugCount; ++slug) {
        if (!emitted[slug] && owner.goal_zoru >= tweak.karate.delay_emit[slug]) {
            owner.emit_slug(slug);
            emitted[slug] = true;
        }
        allEmitted = allEmitted && emitted[slug];
    }
    if (owner.slugs_ready()) {
        // The platform is looked up at the moment of firing, so the shots follow a player who
        // moved during the aim. With no platform under him the slugs are held for another step.
        if (const PlatformRecord* platform = owner.player_platform()) {
            const int p = owner.platform_index(*platform);
            for (int slug = 0; slug < slugCount; ++slug) {
                // Slugs 0, 1 and 2 take the left neighbour, the player's own platform and the
                // right one. For platform 0 these are 15, 0 and 1.
                owner.fire_slug(slug, owner.platforms[ringNeighbour(p, slug - 1)]);
            }
            owner.track_player = false;
        }
    }
    if (owner.player_on_ground()) {
        return go(GoalId::BossQZ2Hunt);
    }
    if (owner.player_damaged()) {
        return go(GoalId::BossQZ2Taunt);
    }
    if (!allEmitted || !owner.slugs_inactive()) {
        return xGoal::Process(dt, ctxt);
    }
    const GoalId next = owner.next_goal();
    // A repeat stays in this goal, so Enter's resets are done again by hand. Exit does not run
    // between the two volleys.
    if (next == GoalId::BossQZ2Karate) {
        started = false;
        emitted[0] = emitted[1] = emitted[2] = false;
        owner.track_player = true;
        return xGoal::Process(dt, ctxt);
    }
    return go(next);
}

GoalStep zNPCGoalBossQZ2Karate::Exit(float dt, void* ctxt) {
    // A hunt or taunt can cut the attack short with slugs still out, so they are given up here.
    owner.abandon_slugs();
    return xGoal::Exit(dt, ctxt);
}

// Death.

GoalStep zNPCGoalBossQZ2Death::Enter(float dt, void* ctxt) {
    owner.decompose();
    return zNPCGoalCommon::Enter(dt, ctxt);
}
