/*
 * Drives the jellyfish boss from goal to goal: it drifts after the player, slams the floor, and
 * answers a hit by reeling and then either bringing out children or dying. The goals themselves
 * keep only timers and counters; the round, the life, the slam's stage and the flags live on the
 * boss, whose own step reads them too. A Process either asks for the next goal, once its animation
 * has left or runs out, or hands over to xGoal::Process. Exit puts back what the goal switched,
 * because a hit or a taunt can replace a goal before it has finished.
 */
#include "bosses/jellyfish/zNPCGoalMedusor.h"

#include <cmath>

#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "foundation/math/xMath.h"
#include "world/flow/zGlobals.h"

namespace {

using medusor::tweak;
using Stage = zNPCMedusor::ShockStage;

/// Long enough that the thump is thrown only once in a slam.
constexpr float never = 1000000000.0f;

/// Squared distances within this of 0 give no direction.
constexpr float noDirection2 = 0.00001f;

// The cast is not checked, so these goals may be added only to the psyche of a zNPCMedusor, as its
// SelfSetup does.
zNPCMedusor& bossOf(const xGoal& goal) {
    return *static_cast<zNPCMedusor*>(goal.GetOwner());
}

bool playing(const zNPCMedusor& boss, SubBossAnim anim) {
    return boss.AnimCurStateID() == subBossAnimHash(anim);
}

/// A looping animation ends at the end of its current cycle.
bool animEnded(const zNPCMedusor& boss, SubBossAnim anim, float dt) {
    // Another animation in place of `anim` counts as ended too, so a goal whose animation was
    // replaced moves on instead of waiting for good. With 0.01 s left and a step of 0.02 s it has
    // ended; with exactly 0.02 s left it gets one step more.
    return !playing(boss, anim) || dt > boss.AnimZoruRemain();
}

/// Whether a stage waiting on `anim` may go on: the animation has left or runs out this step.
bool waitsFor(const zNPCMedusor& boss, SubBossAnim anim, float dt) {
    // True means keep waiting: `anim` is playing and at least this step's time is left in its
    // cycle. The slam's stages return themselves on true.
    return playing(boss, anim) && dt <= boss.AnimZoruRemain();
}

// The height is dropped, so turning and keeping a distance depend only on the horizontal offset.
// The result is not of unit length.
xVec3 towardPlayer(const zNPCMedusor& boss) {
    xVec3 offset = xEntGetPos(&globals.player.ent) - xEntGetPos(&boss);
    offset.y = 0.0f;
    return offset;
}

void rotate(zNPCMedusor& boss, float dt) {
    const xVec3 offset = towardPlayer(boss);
    const float length2 = offset.length2();
    // Straight above or below the player there is nothing to turn to, and the division below would
    // be by almost 0, so the boss keeps its heading.
    if (length2 >= -noDirection2 && length2 <= noDirection2) {
        return;
    }
    boss.TurnToFace(dt, offset / std::sqrt(length2), zNPCCommon::configured);
}

/// The outward part of `vel` along `inward`, removed by `share`.
void holdIn(xVec3& vel, const xVec3& inward, float share) {
    // `inward` must be of unit length. A negative `along` means moving away from home: at -4 with
    // a share of 0.5, 2 is added inward and -2 is left. Sideways and homeward motion is untouched.
    const float along = vel.dot(inward);
    if (along < 0.0f) {
        vel -= inward * (along * share);
    }
}

void move(zNPCMedusor& boss, float dt) {
    const xVec3 offset = towardPlayer(boss);
    const float length2 = offset.length2();
    xVec3 direction = g_X3;
    float distance = 0.0f;
    if (length2 < -noDirection2 || length2 > noDirection2) {
        distance = std::sqrt(length2);
        direction = offset / distance;
    }
    // Positive when the player is farther than `min_dist`, negative when nearer. The sign chooses
    // between closing in and backing off; the size then damps the speed.
    float error = distance - tweak.min_dist;
    float accel = boss.cfg_npc->FactorAccel;
    const float topSpeed = boss.cfg_npc->MoveSpeed;
    if (error < 0.0f) {
        // Nearer than it likes: it backs off.
        error = -error;
        accel = -accel;
    }
    xVec3& vel = boss.frame->vel;
    xVec3 wanted = vel + direction * (accel * dt);
    // Within one unit of the wanted distance the whole velocity is scaled in each step, so the
    // boss settles instead of swinging to and fro: 0.25 away it keeps a quarter, and at exactly
    // `min_dist` nothing.
    if (error < 1.0f) {
        wanted *= error;
    }
    vel = wanted.length2() > SQ(topSpeed) ? wanted.normal() * topSpeed : wanted;

    // The leash runs from the position in the boss's asset and counts height as well. It only
    // takes away outward velocity; it does not pull the boss back.
    const xVec3 home = boss.entass->pos;
    const xVec3 homeward = home - xEntGetPos(&boss);
    const float leash = tweak.move_radius;
    const float slack = 0.9f * leash;
    const float away2 = homeward.length2();
    if (away2 > SQ(leash)) {
        holdIn(vel, homeward.normal(), 1.0f);
    } else if (away2 > SQ(slack)) {
        // The last tenth of the leash brakes gradually. With a leash of 10 the band starts at 9;
        // at 9.5 the share is 0.5 / 1 = 0.5, and it reaches 1 at the leash itself, where the
        // branch above takes over without a jump.
        const float away = std::sqrt(away2);
        holdIn(vel, homeward / away, (away - slack) / (0.1f * leash));
    }
}

float attackInterval(const zNPCMedusor& boss) {
    return tweak.interval.attack[range_limit(boss.round, 0, medusor::roundCount - 1)];
}

// The slam's stages. Each gives the stage that follows.

Stage startStage(zNPCMedusor& boss, zNPCGoalQMShockGround& goal) {
    // Here `timer` is the delay of the thump. It is tested before the animation, so both can fall
    // in one step; if Attack01 begins earlier than that, the stage ends without a thump.
    if (goal.timer <= 0.0f) {
        boss.generate_thump_particles();
        goal.timer = never;
    }
    // Nothing here starts Attack01: it follows the wind-up through the animation table.
    if (!playing(boss, SubBossAnim::Attack01)) {
        return Stage::Start;
    }
    goal.timer = tweak.interval.warm_up;
    boss.start_charge();
    return Stage::WarmUp;
}

/// The charge's share. It runs past 1 while the stage waits for its animation; with no warm-up
/// at all it is 1 at once.
float chargeShare(const zNPCGoalQMShockGround& goal) {
    const float warmUp = tweak.interval.warm_up;
    if (warmUp <= goal.timer || warmUp <= 0.0f) {
        return 1.0f;
    }
    // With a warm-up of 2 s, 0.5 s left gives 1 - 0.25 = 0.75, and a timer that has run down to
    // -0.5 gives 1.25.
    return 1.0f - goal.timer / warmUp;
}

Stage warmUpStage(zNPCMedusor& boss, zNPCGoalQMShockGround& goal, float dt) {
    boss.update_charge(chargeShare(goal));
    if (goal.timer > 0.0f || waitsFor(boss, SubBossAnim::AttackLoop01, dt)) {
        return Stage::WarmUp;
    }
    medusor::play_sound(medusor::SOUND_WAVE_RING, &xEntGetPos(&boss));
    goal.timer = tweak.interval.release;
    // The wave rings take the place of the ambient ones, which stay away until the cool-down ends.
    // From the stage returned here on, the boss's Damage accepts blows and boulders.
    boss.end_charge();
    boss.destroy_ambient_rings();
    boss.create_wave_rings();
    return Stage::Release;
}

Stage releaseStage(zNPCMedusor& boss, zNPCGoalQMShockGround& goal, float dt) {
    if (goal.timer > 0.0f || waitsFor(boss, SubBossAnim::Attack01, dt)) {
        return Stage::Release;
    }
    boss.AnimStart(subBossAnimHash(SubBossAnim::AttackLoop01));
    goal.timer = tweak.interval.cool_down;
    return Stage::CoolDown;
}

Stage coolDownStage(zNPCMedusor& boss, zNPCGoalQMShockGround& goal, float dt) {
    if (goal.timer > 0.0f || waitsFor(boss, SubBossAnim::AttackLoop01, dt)) {
        return Stage::CoolDown;
    }
    // `strikes` counts finished slams against `round` + 1: in round 2 the attack goes on at 1 and
    // 2 and ends at 3. A further slam goes straight to WarmUp, so it has no wind-up and no thump.
    ++goal.strikes;
    boss.create_ambient_rings();
    if (goal.strikes < boss.max_strikes()) {
        goal.timer = tweak.interval.warm_up;
        boss.AnimStart(subBossAnimHash(SubBossAnim::Attack01));
        boss.start_charge();
        return Stage::WarmUp;
    }
    medusor::play_sound(medusor::SOUND_RISE, &xEntGetPos(&boss));
    boss.AnimStart(subBossAnimHash(SubBossAnim::AttackEnd01));
    return Stage::Stop;
}

Stage stopStage(const zNPCMedusor& boss, float dt) {
    return animEnded(boss, SubBossAnim::AttackEnd01, dt) ? Stage::Done : Stage::Stop;
}

}  // namespace

// Idle.

GoalStep zNPCGoalQMIdle::Enter(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // The variance can have either sign. If the sum is 0 or less, the attack is simply due at the
    // end of the first idle cycle.
    timer = attackInterval(boss) + boss.get_variance();
    // Idle steers the velocity itself, so the boss's per-frame decay has to be off. Exit turns it
    // on, and the drift that is left dies away during the next goal.
    boss.gliding = false;
    medusor::play_sound(medusor::SOUND_MOVE, &xEntGetPos(&boss));
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMIdle::Process(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    rotate(boss, dt);
    move(boss, dt);
    timer -= dt;
    // An attack that is due still waits for the idle loop to finish its cycle. The boss goes on
    // steering meanwhile, and `timer` runs on below 0.
    if (timer <= 0.0f && animEnded(boss, SubBossAnim::Idle01, dt)) {
        return GoalRequest::set(boss.bored() ? GoalId::QMBored : GoalId::QMShockGround);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalQMIdle::Exit(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    medusor::kill_sound(medusor::SOUND_MOVE);
    boss.gliding = true;
    return xGoal::Exit(dt, ctxt);
}

// Bored.

GoalStep zNPCGoalQMBored::Enter(float dt, void* ctxt) {
    const zNPCMedusor& boss = bossOf(*this);
    for (int cheer = 0; cheer < 2; ++cheer) {
        medusor::play_sound(medusor::SOUND_CHEER, &xEntGetPos(&boss));
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMBored::Process(float dt, void* ctxt) {
    const zNPCMedusor& boss = bossOf(*this);
    const bool fidgeting = playing(boss, SubBossAnim::Idle02) || playing(boss, SubBossAnim::Idle03);
    if (!fidgeting || dt > boss.AnimZoruRemain()) {
        // It goes to the slam and not back to idle, where bored() would say yes again, since
        // `attackCount` rises only when a slam begins.
        return GoalRequest::set(GoalId::QMShockGround);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalQMBored::Exit(float dt, void* ctxt) {
    return xGoal::Exit(dt, ctxt);
}

// Spawning the children.

GoalStep zNPCGoalQMSpawnKids::Enter(float dt, void* ctxt) {
    const zNPCMedusor& boss = bossOf(*this);
    timer = 0.0f;
    cycle = 0;
    spawnedThisCycle = spewedThisCycle = false;
    spawned = 0;
    // Relies on the damage goal's Exit having moved `round` on. The count is taken once, because
    // each cycle's share is worked out from it.
    total = boss.count_children(boss.round);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMSpawnKids::Process(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    timer += dt;
    if (!spawnedThisCycle && timer >= tweak.spawn.delay) {
        ++cycle;
        // With no cycles at all, every child of the round comes in the first.
        const s32 cycles = tweak.spawn.cycles;
        // The target is a running total, so the integer division loses no child: 5 children over 3
        // cycles give targets of 1, 3 and 5, and 1, 2 and 2 come out. With 2 children the first
        // target is 0, and that cycle brings none.
        const s32 target = cycles > 0 ? cycle * total / cycles : total;
        if (target > spawned) {
            for (int call = 0; call < 2; ++call) {
                medusor::play_sound(medusor::SOUND_BIRTH, &xEntGetPos(&boss));
            }
            boss.spawn_children(boss.round, target - spawned);
            spawned = target;
        }
        spawnedThisCycle = true;
    }
    if (!spewedThisCycle && timer >= tweak.spawn.spew.delay) {
        boss.generate_spawn_particles();
        spewedThisCycle = true;
    }
    // Both events must have happened before the end of the animation counts. If a delay outlasts
    // the loop, the cycle closes at the end of a later pass.
    if (spawnedThisCycle && spewedThisCycle && animEnded(boss, SubBossAnim::SpawnKids01, dt)) {
        if (cycle >= tweak.spawn.cycles) {
            return GoalRequest::set(GoalId::QMIdle);
        }
        timer = 0.0f;
        spawnedThisCycle = spewedThisCycle = false;
    }
    return xGoal::Process(dt, ctxt);
}

/// Cut short, it still brings every child of the round into play.
GoalStep zNPCGoalQMSpawnKids::Exit(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // After a full run the two are equal and nothing is left to do. A hit lowers `life` but leaves
    // `round` alone until the damage goal exits, so the rest still come from the round that was
    // counted.
    if (spawned < total) {
        boss.generate_spawn_particles();
        boss.spawn_children(boss.round, total - spawned);
    }
    return xGoal::Exit(dt, ctxt);
}

// Taunting.

GoalStep zNPCGoalQMTaunt::Enter(float dt, void* ctxt) {
    const zNPCMedusor& boss = bossOf(*this);
    for (int call = 0; call < 2; ++call) {
        medusor::play_sound(medusor::SOUND_TAUNT, &xEntGetPos(&boss));
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMTaunt::Process(float dt, void* ctxt) {
    if (animEnded(bossOf(*this), SubBossAnim::Taunt01, dt)) {
        // A taunt leads to idle and not to the goal it cut short, so the wait for the next attack
        // starts afresh.
        return GoalRequest::set(GoalId::QMIdle);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalQMTaunt::Exit(float dt, void* ctxt) {
    return xGoal::Exit(dt, ctxt);
}

// The slam.

GoalStep zNPCGoalQMShockGround::Enter(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // Counts attacks begun, even those cut short; bored() works from it.
    ++boss.attackCount;
    strikes = 0;
    // The stage is kept on the boss because its Damage reads it to tell when a blow counts.
    boss.shockStage = Stage::Start;
    timer = tweak.thump.delay;
    medusor::play_sound(medusor::SOUND_LAND, &xEntGetPos(&boss));
    boss.tentaclesOff = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMShockGround::Process(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // One timer serves the stages in turn: a stage that leaves sets it for the next one that needs
    // it. A step passes at most one stage.
    timer -= dt;
    switch (boss.shockStage) {
        case Stage::Start:
            boss.shockStage = startStage(boss, *this);
            break;
        case Stage::WarmUp:
            boss.shockStage = warmUpStage(boss, *this, dt);
            break;
        case Stage::Release:
            boss.shockStage = releaseStage(boss, *this, dt);
            break;
        case Stage::CoolDown:
            boss.shockStage = coolDownStage(boss, *this, dt);
            break;
        case Stage::Stop:
            boss.shockStage = stopStage(boss, dt);
            break;
        case Stage::Done:
            break;
    }
    if (boss.shockStage == Stage::Done) {
        return GoalRequest::set(GoalId::QMIdle);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalQMShockGround::Exit(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // A hit or a taunt during WarmUp leaves a charge under way, which is closed here. One during
    // Release or CoolDown comes while the ambient rings are down, so they are put back below.
    if (boss.charging) {
        boss.end_charge();
    }
    boss.create_ambient_rings();
    boss.tentaclesOff = false;
    return xGoal::Exit(dt, ctxt);
}

// Reeling from a hit, and dying.

GoalStep zNPCGoalQMDamage::Enter(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    for (int call = 0; call < 2; ++call) {
        medusor::play_sound(medusor::SOUND_GRUNT, &xEntGetPos(&boss));
    }
    // Set here as well, because the slam's Exit clears the flag when the hit has cut a slam short.
    boss.tentaclesOff = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalQMDamage::Process(float dt, void* ctxt) {
    const zNPCMedusor& boss = bossOf(*this);
    if (animEnded(boss, SubBossAnim::Damage01, dt)) {
        return GoalRequest::set(boss.life > 0 ? GoalId::QMSpawnKids : GoalId::QMDeath);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalQMDamage::Exit(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // A lost life moves the round on only now, after the reeling: with 3 lives, losing the first
    // takes `round` from 0 to 1.
    boss.update_round();
    boss.tentaclesOff = false;
    return xGoal::Exit(dt, ctxt);
}

GoalStep zNPCGoalQMDeath::Enter(float dt, void* ctxt) {
    zNPCMedusor& boss = bossOf(*this);
    // decompose acts only on a fight under way and marks it as over, which the boss's Process
    // looks for right after stepping the goals. post_decompose hides the boss in either case.
    boss.decompose();
    boss.post_decompose();
    return zNPCGoalCommon::Enter(dt, ctxt);
}
