/*
 * Carries a robot from a hit to its end and back again. Callers hand details over through a goal's
 * `InputInfo`, which marks them as given; the goal uses them when it next enters or runs and then
 * clears the mark. Damage sorts a hit into a knock, a bash, a deflation or an immediate end, and
 * these lead on to Afterlife, where a respawn message pushes Respawn, which grows the robot anew
 * and returns it to Idle. Stun and Wound are the exits that lead back to Alert. Knock and Wound
 * share `robotReviewContacts` for what they run into.
 */
#include "enemies/robot/zNPCGoalRoboDamage.h"

#include "collision/motion/zMovePoint.h"
#include "collision/response/xEntCollis.h"
#include "effects/game/zFX.h"
#include "effects/game/zFXBubbles.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/trails/xFXStreak.h"
#include "enemies/robot/zNPCRobotBounty.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

/// The damage goal rumbles the pad for robots nearer than this, squared.
constexpr float rumbleRange2 = 900.0f;
/// Contacts count as a bounce only after this long in the goal.
constexpr float bounceAfterSeconds = 0.1f;
constexpr float knockSpeed = 50.0f;
constexpr float lightestMass = 0.5f;
constexpr float villainBeatenSeconds = 4.0f;
constexpr float deathNoticeRadius = 20.0f;
constexpr Flags<AreaFlag> deathNoticeTo = {AreaFlag::Robots, AreaFlag::Townsfolk,
                                           AreaFlag::AroundPlayer};
constexpr int num_funFrag = 3;
constexpr int firstFunFragmentWait = 60;  ///< Good deaths of robots that leave pieces.
constexpr float bitsFlightFloor = 0.5f;   ///< Nearer than this, the parts need not fly.
constexpr int machineBitsBone = 11;

/// Across the whole run, not per scene.
int cnt_nextfunfrag = firstFunFragmentWait;

/// At these shares of the growth left, a wave goes out.
constexpr float waveThresholds[zNPCGoalRespawn::waveCount] = {0.875f, 0.75f, 0.625f, 0.5f,
                                                              0.375f, 0.25f, 0.125f, 0.0f};

// Shared scratch space: what it holds is good only until the next test that writes to it, so read
// it straight after the call.
xCollis g_SharedCollisRecord;

zNPCRobot& robotOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCRobot>();
}

// The lighter the robot, the further it flies, up to a limit: mass 2 gives 0.5, mass 1 gives 1,
// and anything at or below 0.5 gives 2. The floor also keeps a mass of 0 from dividing by zero.
float massFactor(const zNPCRobot& robot) {
    return 1.0f / std::max(robot.cfg_npc->FactorMass, lightestMass);
}

// The base type is tested before the cast, because a contact's object may be any entity or none at
// all. Null means that it is no NPC.
zNPCCommon* npcOf(const xCollis& contact) {
    xEnt* ent = contact.object;
    return ent && ent->baseType == BaseType::Npc ? static_cast<zNPCCommon*>(ent) : nullptr;
}

// The value and its mode flag are written together, as everywhere here that a velocity is imposed
// on the frame.
void setVelocity(zNPCRobot& robot, const xVec3& velocity) {
    robot.frame->vel = velocity;
    robot.frame->mode.set(FrameMode::VelocitySet);
}

void launchFunFragments(zNPCRobot& robot) {
    for (int piece = 0; piece < num_funFrag; ++piece) {
        NPCHazard* hazard = HAZ_Acquire();
        if (!hazard) {
            // No hazard to be had means none for the next piece either, so the loop ends. A hazard
            // that fails its setup is given back and only that piece is lost.
            return;
        }
        if (!hazard->ConfigHelper(NPC_HAZ_FUNFRAG)) {
            hazard->Discard();
            continue;
        }
        hazard->SetNPCOwner(&robot);
        hazard->Start(&robot.Center(), -1.0f);
    }
}

// Robots that did not come from a spawner have no one to tell, so callers need not check.
void notifyOwner(zNPCRobot& robot, SpawnerNotice notice) {
    if (robot.npc_duplodude) {
        robot.npc_duplodude->DuploNotice(notice, &robot);
    }
}

/// The robot and its frame, at `pos`.
void placeAt(zNPCRobot& robot, const xVec3& pos) {
    robot.MatPosSet(&pos);
    if (robot.frame) {
        robot.frame->mat.pos = pos;
        robot.frame->mode.set(FrameMode::PositionSet);
    }
}

}  // namespace

// Adds up how far all contacts push the robot out, passes the blow on to NPCs it ran into, and
// works out a bounce without applying it. The caller decides what to do with the velocity. Without
// collision data it returns an empty review.
ContactReview robotReviewContacts(zNPCRobot& robot, PushAlong push, bool mayBounce) {
    ContactReview review;
    xEntCollis* collis = robot.collis;
    if (!collis) {
        return review;
    }
    int count = 0;
    xVec3 sum;
    review.floor = collis->floor().hit();
    const std::pair<u8, u8> scenery[] = {{collis->level_first, collis->level_end},
                                         {collis->static_first, collis->static_end},
                                         {collis->dynamic_first, collis->dynamic_end}};
    for (const auto& [first, end] : scenery) {
        for (u8 index = first; index < end; ++index) {
            const xCollis& contact = collis->contacts[index];
            ++count;
            sum += contact.depenetration;
            // One hurting contact marks the whole review, and only scenery is asked; NPC contacts
            // below never set this.
            review.hurting = review.hurting || zNPCRobot::isHurtingContact(contact);
        }
    }
    for (u8 index = collis->npc_first; index < collis->npc_end; ++index) {
        const xCollis& contact = collis->contacts[index];
        ++count;
        sum += contact.depenetration;
        if (zNPCCommon* other = npcOf(contact)) {
            const xVec3 along =
                push == PushAlong::Heading ? contact.heading : contact.to_hit.normal();
            // The other NPC is shoved as hard as this robot is moving, so a faster one hits
            // harder. The direction is either the heading of the contact or the way to the point
            // hit, as the caller chooses.
            const xVec3 shove = along * robot.spd_throttle;
            other->Damage(NpcDamage::Blast, &robot, &shove);
        }
    }
    review.pushOut = sum;
    // A hurting contact rules a bounce out, and opposite pushes may cancel: between two walls that
    // push by 0.1 and -0.1 the sum is zero, which gives no direction to bounce in.
    review.bounced = !review.hurting && mayBounce && count > 0 && sum.length2() > 0.0f;
    if (review.bounced) {
        // The bounce starts from the velocity of before, not from the current one.
        review.bounceVelocity = robot.frame->oldVel;
        NPCC_Bounce(review.bounceVelocity, sum, robot.cfg_npc->FactorElasticity);
    }
    return review;
}

// The stun.

zNPCGoalStunned::zNPCGoalStunned(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

void zNPCGoalStunned::InputInfo(const NPCStunInfo& stun) {
    zNPCRobot& robot = robotOf(*this);
    // A second stun never shortens the first: with 2 seconds left, a new one of 1.5 leaves 2, and
    // one of 3 makes it 3.
    robot.tmr_stunned = std::max(robot.tmr_stunned, stun.seconds);
    flg_info.set(GoalInfo::InputGiven);
}

GoalStep zNPCGoalStunned::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Without input the configured time is used, slightly varied. The mark is cleared below, so
    // that a later stun without input does not run on an old time.
    if (!flg_info.has(GoalInfo::InputGiven)) {
        robot.tmr_stunned = jittered(robot.cfg_npc->StunZoru);
    }
    flg_info = {};
    robot.VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalStunned::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    if (robot.tmr_stunned < 0.0f) {
        return GoalRequest::set(GoalId::Alert);
    }
    countDown(robot.tmr_stunned, dt);
    robot.SyncStunGlyph(dt, robot.tmr_stunned, -1.0f);
    return xGoal::Process(dt, ctxt);
}

// The damage.

zNPCGoalDamage::zNPCGoalDamage(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

// Every hit that gets this far kills, whatever the hit points: only the kinds' own goals wound.
void zNPCGoalDamage::InputInfo(const NPCDamageInfo& damage) {
    flg_info = GoalInfo::InputGiven;
    switch (damage.type) {
        case NpcDamage::FromBelow:
            flg_damage = DamageOutcome::Bash;
            break;
        case NpcDamage::Melee:
        case NpcDamage::Blast:
        case NpcDamage::Boulder:
        case NpcDamage::BubbleBowl:
            flg_damage = DamageOutcome::Knock;
            // The knock goal gets the details now, before it is pushed, because its `Enter`
            // already needs to know where the blow came from.
            if (auto* knock = psyche->getGoal<zNPCGoalKnock>(GoalId::Knock)) {
                knock->InputInfo(damage);
            }
            break;
        default:
            flg_damage = DamageOutcome::Die;
            break;
    }
    robotOf(*this).InflictPain(-1, false);
}

bool zNPCGoalDamage::NPCMessage(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    const bool harmedBySurroundings =
        msg->infotype == NpcMsgInfo::Damage && (msg->damage.type == NpcDamage::DamagingSurface ||
                                                msg->damage.type == NpcDamage::HarmfulContact);
    // Dangerous surroundings end the robot at once instead of waiting for the next `Process`.
    // Other damage is answered with true and changes nothing, as the robot is already beaten.
    if (harmedBySurroundings) {
        psyche->GoalSet(GoalId::Afterlife);
    }
    return true;
}

GoalRequest zNPCGoalDamage::Process(float, void*) {
    zNPCRobot& robot = robotOf(*this);
    // The input is copied and cleared before any return. If this goal runs again after the goal it
    // pushed has popped, the outcome is empty and control falls through to Afterlife at the
    // bottom, so a bashed robot cannot be bashed for ever.
    const bool given = flg_info.has(GoalInfo::InputGiven);
    const Flags<DamageOutcome> outcome = given ? flg_damage : Flags<DamageOutcome>{};
    flg_info = {};
    flg_damage = {};

    // This kind deflates whatever the hit was, so it is tested ahead of the outcomes.
    if (robot.SelfType() == NpcType::Tubelet) {
        return GoalRequest::push(GoalId::Deflate);
    }
    if (outcome.hasAny({DamageOutcome::Die, DamageOutcome::DieToo})) {
        robot.Vibrate(robot.XYZDstSqToPlayer(), rumbleRange2);
        return GoalRequest::set(GoalId::Afterlife);
    }
    if (outcome.has(DamageOutcome::Bash)) {
        robot.Vibrate(NpcVibration::Normal, -1.0f);
        return GoalRequest::push(GoalId::Bashed);
    }
    if (outcome.has(DamageOutcome::Knock)) {
        robot.Vibrate(NpcVibration::Normal, -1.0f);
        return GoalRequest::push(GoalId::Knock);
    }
    robot.Vibrate(robot.XYZDstSqToPlayer(), rumbleRange2);
    return GoalRequest::set(GoalId::Afterlife);
}

// The knock.

zNPCGoalKnock::zNPCGoalKnock(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

void zNPCGoalKnock::InputInfo(const NPCDamageInfo& damage) {
    const zNPCRobot& robot = robotOf(*this);
    // Three sources in order of trust: the entity that struck, a point one unit back along the
    // blow's direction, and finally the player. For a direction of (1, 0, 0) and a robot at x = 5
    // the point is at x = 4, so the push goes towards larger x.
    if (damage.source) {
        NPCC_pos_ofBase(damage.source, pos_knockFrom);
    } else if (damage.direction.length2() > 0.001f) {
        pos_knockFrom = robot.Pos() - damage.direction.normal();
    } else {
        pos_knockFrom = xEntGetPos(&globals.player.ent);
    }
    flg_info = GoalInfo::InputGiven;
}

GoalStep zNPCGoalKnock::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    flg_knock = {};
    cnt_ground = 0;
    // Remembers whether gravity was already on, so that `Exit` switches off only what this goal
    // switched on.
    flg_knock.set(KnockFlag::HadGravity, robot.physicsFlags.has(PhysicsFlag::Gravity));
    robot.physicsFlags.set(PhysicsFlag::Gravity);
    robot.InflictPain(1, false);

    const xVec3 from =
        flg_info.has(GoalInfo::InputGiven) ? pos_knockFrom : xEntGetPos(&globals.player.ent);
    xVec3 away = -robot.XZVecToPos(from).normal();
    away.y = 0.5f;  // sin 30 degrees
    // The vector is made a unit again after the lift is added, so the total speed stays at 50 for
    // mass 1: about 44.7 along the ground and 22.4 upwards. It is added to the old velocity, so a
    // moving robot keeps its motion.
    const xVec3 push = away.normal() * (knockSpeed * massFactor(robot));
    robot.frame->vel = robot.frame->oldVel + push;
    robot.frame->mode.set(FrameMode::VelocitySet);

    flg_info = {};
    robot.SndPlayRandom(NpcSound::Ouch);
    StreakPrep();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

bool zNPCGoalKnock::CollReview(void*) {
    zNPCRobot& robot = robotOf(*this);
    const ContactReview review =
        robotReviewContacts(robot, PushAlong::Heading, psyche->TimerGet() > bounceAfterSeconds);
    // Ground follows the latest review, while Hazard stays set until the goal is entered again.
    // Bounced stays until `Process` has looked at it.
    flg_knock.set(KnockFlag::Ground, review.floor);
    if (review.hurting) {
        flg_knock.set(KnockFlag::Hazard);
    }
    if (review.bounced) {
        flg_knock.set(KnockFlag::Bounced);
        setVelocity(robot, review.bounceVelocity);
    }
    return true;
}

GoalRequest zNPCGoalKnock::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Counts updates on the ground over the whole knock, not in a row, since only `Enter` resets
    // the count. The fourth one ends the flight, which lets the robot touch the floor briefly as
    // it takes off.
    if (flg_knock.has(KnockFlag::Ground)) {
        ++cnt_ground;
    }
    // A bounce off the floor is part of the tumble; a bounce without floor contact means something
    // else was struck, and that ends the robot.
    const bool hitWall = flg_knock.has(KnockFlag::Bounced) && !flg_knock.has(KnockFlag::Ground);
    if (cnt_ground > 3 || hitWall || animEndsWithin(dt)) {
        return GoalRequest::set(GoalId::Afterlife);
    }
    robot.FacePlayer(dt, 3.0f * pi);
    robot.colFreq = 0;
    // Cleared after the tests, so that the next update judges only contacts reviewed since this
    // one.
    flg_knock.clear({KnockFlag::Ground, KnockFlag::Bounced});
    StreakUpdate();
    return xGoal::Process(dt, ctxt);
}

// The streak is stopped here and not in `Process`, so it is also given up when another goal cuts
// the knock short.
GoalStep zNPCGoalKnock::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.VelStop();
    StreakDone();
    if (!flg_knock.has(KnockFlag::HadGravity)) {
        robot.physicsFlags.clear(PhysicsFlag::Gravity);
    }
    return xGoal::Exit(dt, ctxt);
}

void zNPCGoalKnock::StreakPrep() {
    idx_streak = NPCC_StreakCreate(en_npcstreak::KnockBack);
}

void zNPCGoalKnock::StreakUpdate() {
    const zNPCRobot& robot = robotOf(*this);
    const xVec3 middle = robot.Pos() + xVec3{0.0f, 0.5f, 0.0f};
    // The two edges lie 0.1 to either side of the robot, which makes a ribbon 0.2 wide, half a
    // unit above its position.
    const xVec3 across = NPCC_rightDir(&robot) * 0.1f;
    xFXStreakUpdate(idx_streak, middle + across, middle - across);
}

void zNPCGoalKnock::StreakDone() {
    xFXStreakStop(idx_streak);
    // Forgetting the index keeps this goal from touching a streak that is no longer its own.
    idx_streak = HAZ_NOSTREAK;
}

// The bash.

namespace {

/// Into the screen, spread sideways by up to as much again.
constexpr float bashSpeed = 5.0f;
constexpr float bashLift = 10.0f;
/// Pulled down harder than the world pulls, so that the flight is short.
constexpr float bashFall = 30.0f;

}  // namespace

zNPCGoalBashed::zNPCGoalBashed(GoalId id) : zNPCGoalLoopAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalBashed::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.VelStop();
    const xMat4x3& camera = globals.camera.matrix;
    // Both values run from -1 to 1. At 0 the robot flies straight the way the camera looks; at 1
    // the camera's full sideways axis is added in that coordinate.
    const float across = 2.0f * (xurand() - 0.5f);
    const float along = 2.0f * (xurand() - 0.5f);
    robot.frame->vel = {bashSpeed * (across * camera.right.x + camera.at.x), bashLift,
                        bashSpeed * (along * camera.right.z + camera.at.z)};
    robot.frame->mode.set(FrameMode::VelocitySet);
    LoopCountSet(1);
    robot.InflictPain(1, false);
    robot.SndPlayRandom(NpcSound::Ouch);
    return zNPCGoalLoopAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBashed::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Pulled down by hand each update. By this pull alone a lift of 10 is used up after a third of
    // a second, some 1.7 units higher up.
    robot.frame->vel.y -= bashFall * dt;
    robot.frame->mode.set(FrameMode::VelocitySet);
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

// The wound.

namespace {

/// How fast a wounded robot reels back, by kind.
struct WoundRecoil {
    NpcType type;
    float speed;
};

constexpr WoundRecoil woundRecoils[] = {{NpcType::ZivZiv, 18.0f}, {NpcType::Doraro, 8.0f}};
constexpr float usualRecoilSpeed = 7.0f;
/// A walker hops as it reels.
constexpr float recoilHop = 5.0f;
/// The recoil slows at this rate.
constexpr float recoilBraking = 7.0f;

// A linear search, with the usual speed for any kind that has no row; a new kind needs one only if
// it reels differently.
float recoilSpeed(NpcType type) {
    for (const WoundRecoil& row : woundRecoils) {
        if (row.type == type) {
            return row.speed;
        }
    }
    return usualRecoilSpeed;
}

}  // namespace

zNPCGoalWound::zNPCGoalWound(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

GoalStep zNPCGoalWound::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    flg_wound = {};
    const xVec3 fromPlayer = -robot.XZVecToPlayer();
    // With the player practically on the same spot there is no direction to take a unit vector of,
    // so the way he faces is used instead.
    dir_wound = fromPlayer.length2() < 0.001f * 0.001f ? NPCC_faceDir(&globals.player.ent)
                                                       : fromPlayer.normal();
    robot.spd_throttle = recoilSpeed(robot.SelfType());
    if (robot.flg_move.has(NpcMoveFlag::Walks)) {
        robot.frame->vel.y = recoilHop;
    }
    robot.InflictPain(1, false);
    robot.SndPlayRandom(NpcSound::Dizzy);
    // Without an Alert goal in the stack there is nothing fitting to pop back to. The flag makes
    // `Process` watch the animation itself and set Alert at the end.
    flg_pushanim.set(PushAnimFlag::User, !psyche->GIDInStack(GoalId::Alert));
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

bool zNPCGoalWound::CollReview(void*) {
    zNPCRobot& robot = robotOf(*this);
    const ContactReview review =
        robotReviewContacts(robot, PushAlong::ToHit, psyche->TimerGet() > bounceAfterSeconds);
    flg_wound.set(WoundFlag::Ground, review.floor);
    if (review.hurting) {
        flg_wound.set(WoundFlag::Hazard);
    }
    const float speed = review.bounceVelocity.length();
    if (review.bounced) {
        flg_wound.set(WoundFlag::Bounced);
    }
    // From here on the robot reels along the bounce at the bounce's speed. A speed near zero is
    // left out, because the direction is found by dividing by it, and the old recoil then goes on.
    if (review.bounced && speed > 0.00001f) {
        robot.spd_throttle = speed;
        dir_wound = review.bounceVelocity / speed;
    }
    return true;
}

GoalRequest zNPCGoalWound::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Applied before braking, so the first update moves at the full recoil speed. A speed of 7 is
    // gone after about 1 second and one of 18 after about 2.6, unless the animation is over
    // sooner.
    robot.ThrottleApply(dt, dir_wound, false);
    robot.ThrottleAdjust(dt, 0.0f, recoilBraking);
    // Reeling into something harmful turns the wound into real damage. The test comes before the
    // animation is looked at, so it wins even in the last update.
    if (flg_wound.has(WoundFlag::Hazard)) {
        return GoalRequest::set(GoalId::Damage);
    }
    if (!flg_pushanim.has(PushAnimFlag::User)) {
        return zNPCGoalPushAnim::Process(dt, ctxt);
    }
    // Any of three signs ends the wound: another animation has taken over, the clip runs out
    // within this update, or the goal was resumed after an interruption.
    const bool over = robot.AnimCurStateID() != anid_played || animEndsWithin(dt) ||
                      flg_pushanim.has(PushAnimFlag::Resumed);
    return over ? GoalRequest::set(GoalId::Alert) : GoalRequest();
}

bool zNPCGoalWound::NPCMessage(NPCMsg* msg) {
    // Further hits are answered without effect, so one volley of blows cannot take several hit
    // points while the robot reels.
    return msg->msgid == NpcMsgId::Damage;
}

// The afterlife.

zNPCGoalAfterlife::zNPCGoalAfterlife(GoalId id) : zNPCGoalDead(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

GoalStep zNPCGoalAfterlife::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The effects of the death are set off before the robot is moved, since they take their place
    // from its position, which `placeAt` then changes to where the level put it.
    if (flg_dead == DeathManner::Bang) {
        DieTheGoodDeath();
    }
    placeAt(robot, robot.entass->pos.get());
    if (robot.npc_duplodude) {
        // The loud death has already told the spawner inside `DieTheGoodDeath`, so the quiet one
        // reports here, and neither is reported twice. That the child is available comes after
        // either notice.
        if (flg_dead == DeathManner::Whimper) {
            notifyOwner(robot, SpawnerNotice::ChildDied);
        }
        notifyOwner(robot, SpawnerNotice::ChildAvailable);
    }
    return zNPCGoalDead::Enter(dt, ctxt);
}

void zNPCGoalAfterlife::DieTheGoodDeath() {
    zNPCRobot& robot = robotOf(*this);
    zNPCMsg_AreaNotify(&robot, NpcMsgId::NpcDied, deathNoticeRadius, deathNoticeTo);
    robot.InflictPain(-1, true);
    SetPlayerKillsVillainTimer(villainBeatenSeconds);
    CollectBountyOnRobot(robot.SelfType());
    xScrFXGlareAdd(robot.Pos(), 0.5f, 0.2f, 5.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    robot.SndPlayRandom(NpcSound::Death);
    if (zShrapnelLaunch(robot.explosion, robot.model)) {
        // Counts only deaths whose shrapnel was launched. Starting at 60, the count drops below 0
        // on the 61st, which throws the extra pieces and draws a new wait of 60 plus a random part
        // of up to 60.
        if (--cnt_nextfunfrag < 0) {
            cnt_nextfunfrag = firstFunFragmentWait + static_cast<int>(60.0f * xurand());
            launchFunFragments(robot);
        }
    }
    notifyOwner(robot, SpawnerNotice::ChildDied);
}

bool zNPCGoalAfterlife::NPCMessage(NPCMsg* msg) {
    // A pushed goal may still be pending and not yet in the stack, so both are asked; otherwise a
    // second message in between would be accepted as well. `accepted` tells the sender that this
    // robot took the order.
    const bool respawning =
        psyche->GIDInStack(GoalId::Respawn) || psyche->GIDOfPending() == GoalId::Respawn;
    if (msg->msgid == NpcMsgId::Respawn && !respawning) {
        psyche->getGoal<zNPCGoalRespawn>(GoalId::Respawn)->InputInfo(msg->spawn);
        psyche->GoalPush(GoalId::Respawn);
        msg->spawn.accepted = true;
    }
    // Every message counts as answered, so nothing but a respawn reaches a dead robot.
    return true;
}

// The respawn.

zNPCGoalRespawn::zNPCGoalRespawn(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

void zNPCGoalRespawn::InputInfo(const NPCSpawnInfo& spawn) {
    zNPCRobot& robot = robotOf(*this);
    flg_info = GoalInfo::InputGiven;
    pos_spawn = spawn.pos;
    // With two points the robot starts at the second and heads for the first. With one, that point
    // is both where it is and where it goes.
    robot.nav_curr = spawn.secondPoint ? spawn.secondPoint : spawn.firstPoint;
    robot.nav_dest = spawn.firstPoint;
}

GoalStep zNPCGoalRespawn::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    tmr_appear = appearSeconds;
    cnt_waves = 0;
    // Nobody gave a place, so the robot comes back where its asset stands and starts at its first
    // configured move point.
    if (!flg_info.has(GoalInfo::InputGiven)) {
        pos_spawn = robot.entass->pos.get();
        robot.GetParm(NpcParm::FirstMovepoint, robot.nav_curr);
    }
    placeAt(robot, pos_spawn);
    flg_info = {};
    if (robot.npc_duplodude) {
        // The delay is the flight time of the parts, and the robot stays hidden until they land. A
        // negative delay means that it starts to grow at once.
        tmr_delay = LaunchRoboBits();
        xEntHide(&robot);
    } else {
        tmr_delay = -1.0f;
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// Sends the parts from a bone of the machine to the spawn place and returns how many seconds they
// fly. It returns -1 if the way is too short or no hazard could be had, so the robot still
// appears, only without the show.
float zNPCGoalRespawn::LaunchRoboBits() {
    zNPCRobot& robot = robotOf(*this);
    const zNPCCommon& machine = *robot.npc_duplodude;
    // The bone's position is relative to the model, so the root matrix carries it into the world.
    const xVec3 from = xMat4x3Toworld(machine.BoneMat(0), machine.BonePos(machineBitsBone));
    const float distance = (pos_spawn - from).length();
    if (distance < bitsFlightFloor) {
        return -1.0f;
    }
    NPCHazard* hazard = HAZ_Acquire();
    if (!hazard) {
        return -1.0f;
    }
    if (!hazard->ConfigHelper(NPC_HAZ_ROBOBITS)) {
        // An acquired hazard that never starts has to be given back here, as nothing else holds
        // it.
        hazard->Discard();
        return -1.0f;
    }
    hazard->SetNPCOwner(&robot);
    hazard->arc.target = pos_spawn;
    const float flight = distance / (0.5f * distance);
    hazard->Start(&from, flight);
    return flight;
}

GoalRequest zNPCGoalRespawn::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    if (tmr_appear < 0.0f) {
        // The countdown seldom lands on 0 itself, where the last wave goes out: the robot is shown
        // grown once more before it steps out.
        DoAppearFX(dt);
        return GoalRequest::set(GoalId::Alert);
    }
    if (tmr_delay < 0.0f) {
        // Only while the robot is still hidden, so the sound marks the moment of appearing and
        // does not repeat with every update of the growth.
        if (!robot.flags.has(EntFlag::Visible)) {
            robot.SndPlayRandom(NpcSound::Respawn);
            xEntShow(&robot);
            robot.model->flags.set({ModelFlag::Animate, ModelFlag::Evaluate});
        }
        // Drawn before the countdown, so the first picture shows the full time left and thus the
        // smallest size.
        DoAppearFX(dt);
        countDown(tmr_appear, dt);
    } else {
        countDown(tmr_delay, dt);
    }
    robot.VelStop();
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalRespawn::DoAppearFX(float dt) {
    zNPCRobot& robot = robotOf(*this);
    // Clamped because the last call comes with a timer already below 0, which would otherwise give
    // a size beyond full growth.
    const float left = std::clamp(tmr_appear / appearSeconds, 0.0f, 1.0f);
    const float grown = 1.0f - left;
    // The curve starts and ends gently. Halfway, `grown` is 0.5, the bracket gives 0.75 - 0.25 =
    // 0.5, and the scale is 0.55; at the ends it is 0.1 and 1.
    robot.ModelScaleSet(0.1f + 0.9f * (3.0f * SQ(grown) - 2.0f * grown * SQ(grown)));

    const NPCConfig& config = *robot.cfg_npc;
    // The top of the bound above the robot's origin. For a box half its height is added to the
    // centre, otherwise `x` of the extent serves as the radius.
    const float height = config.BoundMainIsBox
                             ? config.BoundMainCenter.y + 0.5f * config.BoundMainExtent.y
                             : config.BoundMainCenter.y + config.BoundMainExtent.x;

    xBound shell;
    shell.kind = XBOUND_SPHERE;
    shell.sphere = {pos_spawn, 0.5f * height * grown};
    // The push-out vector is read below, so the test is asked to fill in all vectors and not
    // merely to say yes or no.
    g_SharedCollisRecord.flags = xCollisAllVectors;
    if (NPCC_chk_hitPlyr(shell, &g_SharedCollisRecord)) {
        zEntPlayer_DamageNPCKnockBack(&robot, 1, robot.Pos());
        xVec3 out = g_SharedCollisRecord.depenetration;
        // The player is moved aside along the ground only, as a push with height could lift him or
        // press him into the floor.
        out.y = 0.0f;
        xEntGetPos(&globals.player.ent) += out;
    }

    const xVec3 top = pos_spawn + xVec3{0.0f, grown * height, 0.0f};
    // At most one wave goes out per call. After a long frame that passes two thresholds, the
    // second wave follows in the next call, and the count guards the end of the table.
    if (cnt_waves < waveCount && left <= waveThresholds[cnt_waves]) {
        zFXPorterWave(top);
        ++cnt_waves;
    }

    // Two full sine swings over the growth, so the two outer trails cross and part around the
    // middle one.
    const float swirl = isin(4.0f * pi * left);
    const xVec3 side = {swirl, 0.0f, swirl};
    robot.VFXStarTrek(dt, top, {0.0f, 2.5f, 0.0f});
    robot.VFXStarTrek(dt, top + side, {0.0f, 1.5f, 0.0f});
    robot.VFXStarTrek(dt, top - side, {0.0f, 1.5f, 0.0f});
}

GoalStep zNPCGoalRespawn::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The robot is reset and placed first, and only then shown and reported, so the spawner hears
    // of a robot that is ready.
    KickFromTheNest();
    xEntShow(&robot);
    notifyOwner(robot, SpawnerNotice::ChildRetired);
    return xGoal::Exit(dt, ctxt);
}

void zNPCGoalRespawn::KickFromTheNest() {
    zNPCRobot& robot = robotOf(*this);
    // Kept aside across `Reset` and put back below, since the points from the respawn message are
    // to hold and not the ones a reset may choose.
    zMovePoint* current = robot.nav_curr;
    zMovePoint* destination = robot.nav_dest;
    robot.Reset();
    robot.ModelScaleSet(0.0f);
    psyche->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieWithABang();

    placeAt(robot, pos_spawn);
    if (xEntFrame* motion = robot.frame) {
        // All four kinds of motion are zeroed and flagged together, so nothing left over from the
        // earlier life moves the robot off its place.
        motion->vel = motion->oldVel = motion->dvel = motion->dpos = {};
        motion->mode.set({FrameMode::PositionSet, FrameMode::AddPosition, FrameMode::VelocitySet,
                          FrameMode::AddVelocity});
    }
    robot.nav_past = current;
    robot.nav_curr = current;
    robot.nav_dest = destination;
    robot.nav_lead = destination;
    // Must follow the assignments above: the arena notes the robot's current and destination
    // points, and noting old ones would make `NeedToCycle` ask for another choice straight away.
    robot.arena.SetHome(robot, current);
    psyche->GoalSet(GoalId::Idle, true);
}

// The deflation.

namespace {

constexpr int bodyAtomic = 0;
constexpr int floatAtomic = 1;
constexpr int deflatingAtomic = 4;
constexpr float deflatingAboveFloat = 0.5f;
constexpr int deflateLoops = 2;  ///< Of its animation.
constexpr float deflateRise = 1.5f;
constexpr float deflateSpin = -3.0f * pi;  ///< Radians a second.
constexpr float deflateSmallest = 0.15f;
constexpr float deflateShrink = 0.5f;  ///< Of its scale, a second.
constexpr float deflateTopSpeed = 10.0f;
constexpr float deflateSpeedUp = 10.0f;  ///< Units a second, a second.

}  // namespace

zNPCGoalDeflate::zNPCGoalDeflate(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalDeflate::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.ModelAtomicHide(bodyAtomic);
    xModelInstance* floatDevice = robot.ModelAtomicHide(floatAtomic);
    // Either part may be missing from the model. The deflating part is moved to the float only if
    // both were found; otherwise it keeps its own place.
    if (xModelInstance* deflating = robot.ModelAtomicShow(deflatingAtomic);
        deflating && floatDevice) {
        deflating->mat[0].pos = floatDevice->mat[0].pos + xVec3{0.0f, deflatingAboveFloat, 0.0f};
    }
    spd_deflate = 0.0f;
    cnt_loops = deflateLoops;
    scl_deflate = 1.0f;
    // Contacts are switched off for the flight, as it may lead through anything. `Exit` restores
    // them.
    robot.flg_colCheck = {};
    robot.flg_penCheck = {};
    robot.gatheredBy = {};
    robot.pushedBy = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalDeflate::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The count drops only when a loop really ends, thanks to the order of the two tests. With 2
    // loops the first end leaves 1 and the second leaves 0, which leads to Afterlife.
    if (animLoopEnds(dt) && --cnt_loops < 1) {
        return GoalRequest::set(GoalId::Afterlife);
    }
    // Speed follows the facing, and the facing is turned below by one and a half turns a second,
    // so the robot spirals outwards as it rises.
    xVec3 velocity = NPCC_faceDir(&robot) * spd_deflate;
    velocity.y = deflateRise;
    robot.frame->vel = velocity;
    robot.frame->mode.set(FrameMode::VelocitySet);
    robot.frame->drot.angle = deflateSpin * dt;
    robot.frame->mode.set(FrameMode::AddRotation);
    if (xModelInstance* deflating = robot.ModelAtomicFind(deflatingAtomic)) {
        deflating->scale = xVec3::create(scl_deflate);
    }
    // From 1 the scale reaches its floor of 0.15 after 1.7 seconds, while the speed reaches its
    // top of 10 after 1 second. Both are limited, so a longer animation neither turns the part
    // inside out nor speeds it up without end.
    scl_deflate = std::max(deflateSmallest, scl_deflate - deflateShrink * dt);
    spd_deflate = std::min(deflateTopSpeed, spd_deflate + deflateSpeedUp * dt);
    xVec3 propeller;
    if (robot.GetVertPos(NpcVertex::Propel, propeller)) {
        zFX_SpawnBubbleTrail(propeller, 1);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalDeflate::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    if (xModelInstance* deflating = robot.ModelAtomicShow(deflatingAtomic)) {
        // The scale belongs to the model part and not to the goal, so it is put back for the next
        // time the part is shown.
        deflating->scale = xVec3::create(1.0f);
    }
    robot.RestoreColFlags();
    return xGoal::Exit(dt, ctxt);
}
