/// A living robot's frame, its contacts, and the turning and moving that the kinds' goals share.

#include "collision/response/xEntCollis.h"
#include "collision/surfaces/zSurface.h"
#include "collision/surfaces/zSurfaceAsset.h"
#include "effects/game/zFXBubbles.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCGlyph.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerMove.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zGoo.h"

namespace {

/// A fall is noticed only faster than this, in units a second.
constexpr float fallingSpeed = -2.0f;
/// So far below its home, a falling robot has fallen out of its area.
constexpr float fallOutDepth = 10.0f;

/// While any of these is active, a fall is somebody else's business.
constexpr GoalId skipstates[] = {
    GoalId::Wound,      GoalId::Damage,     GoalId::Bashed,    GoalId::BashedSpare,
    GoalId::KnockSpare, GoalId::GrumCarry,  GoalId::GrumThrow, GoalId::LassoBase,
    GoalId::LassoGrab,  GoalId::LassoThrow, GoalId::Afterlife, GoalId::Respawn,
};

/// Of every 16 frames, a moving robot leaves bubbles in 6.
constexpr int wakePeriodFrames = 16;
/// The countdown runs from 15 to -1; below this it bubbles.
constexpr int wakeFrames = 5;
constexpr float wakeSpeed = 0.2f;

/// Turns closer than this to the target are not worth making.
constexpr float faceDeadZone = 0.15f;

/// The player tells that a villain is near while he is in an alert robot's arena.
constexpr float villainNearSeconds = 0.5f;
// Both of the player's timers must be below this before he is told again.
constexpr float villainQuiet = 0.1f;

// Null while the robot has no brain. The cast is unchecked, so a robot's goals must derive from
// zNPCGoalCommon.
zNPCGoalCommon* currentGoal(const zNPCRobot& robot) {
    return robot.psy_instinct ? static_cast<zNPCGoalCommon*>(robot.psy_instinct->GetCurGoal())
                              : nullptr;
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

// Contact 0 is looked at by itself and has to have hit; entries in the three ranges are taken as
// contacts without that test. Each range stops before its end, so equal bounds mean an empty one.
int countHurting(const xEntCollis& collis) {
    int hurting = 0;
    if (collis.contacts[0].hit() && zNPCRobot::isHurtingContact(collis.contacts[0])) {
        ++hurting;
    }
    const std::pair<u8, u8> ranges[] = {{collis.level_first, collis.level_end},
                                        {collis.static_first, collis.static_end},
                                        {collis.dynamic_first, collis.dynamic_end}};
    for (const auto& [first, end] : ranges) {
        for (u8 index = first; index < end; ++index) {
            hurting += zNPCRobot::isHurtingContact(collis.contacts[index]) ? 1 : 0;
        }
    }
    return hurting;
}

/// The blinking of a stun's end: a count that runs the faster the less is left. Odd hides it.
int blinkCount(float timeLeft) {
    // The cast cuts off the fraction, so the count changes every 0.1 s here and every 0.2 s below.
    // With 0.5 s left it is 5, odd and hidden; with 1.5 s left it is 7, hidden too; from 2 s up it
    // stays 0 and the glyph is steady.
    if (timeLeft < 0.75f) {
        return static_cast<int>(10.0f * timeLeft);
    }
    if (timeLeft < 2.0f) {
        return static_cast<int>(5.0f * timeLeft);
    }
    return 0;
}

}  // namespace

void zNPCRobot::DoAliveStuff(float dt) {
    // A robot that rides on something takes its home along: the middle of the driver, but at the
    // robot's own height. This comes before CheckFalling, which compares the robot's height with
    // the arena's.
    if (drvdata.driver) {
        xVec3 home = drvdata.driver->bound.center();
        home.y = model->mat[0].pos.y;
        arena.AdjustHome(*this, &home, NPCArena::noRadius);
    }
    if (flg_move.has(NpcMoveFlag::Walks)) {
        CheckFalling(dt);
    }
    colFreq = std::min(colFreq, -1);
    DoFX_Motorboat(dt);

    const zPlayerRecord& player = globals.player;
    const bool quiet =
        player.villainNearTimer < villainQuiet && player.killsVillainTimer < villainQuiet;
    // The brain is tested before its stack, and the arena must be ready before it is asked about
    // the player.
    if (quiet && psy_instinct && psy_instinct->GIDInStack(GoalId::Alert) && arena.IsReady() &&
        arena.IncludesPlayer(0.0f)) {
        TellPlayerVillainIsNear(villainNearSeconds);
    }
}

// Tube slaves and puppies are never killed by a fall.
void zNPCRobot::CheckFalling(float) {
    // Speeds downwards are negative: -1 is no fall yet, -5 is. Without a ready arena there is no
    // home height to measure from.
    if (!flg_move.has(NpcMoveFlag::Walks) || !frame || frame->oldVel.y > fallingSpeed ||
        !arena.IsReady() || SelfType() == NpcType::TubeSlave || SelfType() == NpcType::ArfDog) {
        return;
    }
    const GoalId active = psy_instinct ? psy_instinct->GIDOfActive() : GoalId::None;
    if (std::ranges::find(skipstates, active) != std::end(skipstates)) {
        return;
    }
    // A home at height 12 and a robot at 2 make 10, which is enough. A robot above its home gives
    // a negative number and is left alone.
    if (arena.Pos().y - Pos().y >= fallOutDepth) {
        Damage(NpcDamage::Instakill, nullptr);
    }
}

// Writes the head's bone matrix directly, so NewZoru calls it only for a living robot whose model
// has that bone.
void zNPCRobot::TurnThemHeads() {
    const xVec3 toPlayer = playerPos() - Pos();
    const float distance = toPlayer.length();
    // The zero test must come before the division. A negative dot product means that the player is
    // behind the robot, and the head then keeps its animated pose.
    if (distance > cfg_npc->DetectRadius || distance <= 0.0f ||
        (toPlayer / distance).dot(NPCC_faceDir(this)) < 0.0f) {
        return;
    }
    xMat3x3 look;
    xMat3x3LookVec(look, -toPlayer);
    // The look is built in world space, while the bone hangs on the root, so the root's rotation
    // is taken out again. The transpose stands in for the inverse, which holds only while the root
    // matrix is a pure rotation.
    xMat3x3 unrooted;
    xMat3x3Transpose(unrooted, model->mat[0]);
    xMat3x3Mul(BoneMat(idx_headBone), look, unrooted);
}

// A robot walks by steps of its frame, not by its velocity, which only physics gives it: both
// count.
void zNPCRobot::DoFX_Motorboat(float dt) {
    // An invisible robot returns before the countdown, which stands still until it is seen again.
    if (!flags.has(EntFlag::Visible)) {
        return;
    }
    --cnt_wake;
    xVec3 motion;
    if (frame) {
        motion = frame->vel;
        // The step is a distance for this frame, so dividing by dt makes it a speed: 0.01 units in
        // 0.02 s are 0.5 a second, enough for a wake. A dt of zero must not get here.
        if (frame->mode.has(FrameMode::AddPosition) && dt > 0.0f) {
            motion += frame->dpos / dt;
        }
    }
    xVec3 propeller;
    if (cnt_wake < wakeFrames && motion.length2() > SQ(wakeSpeed) &&
        GetVertPos(NpcVertex::Propel, propeller)) {
        zFX_SpawnBubbleTrail(propeller, 1);
    }
    // Wound up only after the bubbling, so the frame at -1 still counts; done earlier, it would
    // leave 5 bubbling frames instead of 6.
    if (cnt_wake < 0) {
        cnt_wake = wakePeriodFrames - 1;
    }
}

// A surface hurts only when it is switched on and its asset names some damage; goo hurts whatever
// its surface says.
bool zNPCRobot::isHurtingContact(const xCollis& contact) {
    const xSurface* surface = zSurfaceGetSurface(contact);
    if (surface && surface->isOn() && surface->props && surface->props->asset &&
        SurfaceDamage{zSurfaceGetDamageType(surface)} != SurfaceDamage::None) {
        return true;
    }
    return contact.object && zGooIs(contact.object);
}

// The current goal has the first word and can end the review by returning true. Several hurting
// contacts make one Damage call, and the common review is then skipped.
void zNPCRobot::CollideReview() {
    zNPCGoalCommon* goal = currentGoal(*this);
    if (goal && goal->flg_npcgable.has(GoalAbility::ReviewsCollisions) &&
        goal->CollReview(nullptr)) {
        return;
    }
    if (collis && countHurting(*collis) > 0) {
        Damage(NpcDamage::HarmfulContact, nullptr);
        return;
    }
    zNPCCommon::CollideReview();
}

void zNPCRobot::SyncStunGlyph(float, float timeLeft, float height) {
    if (!glyf_stun) {
        return;
    }
    // A negative height asks for one worked out from the configured bound. With the centre at 1, a
    // box whose extent is 1 high gives 2; any other bound with an extent.x of 1 gives 3, as that
    // extent is added twice.
    if (height < 0.0f) {
        const NPCConfig& config = *cfg_npc;
        height = config.BoundMainIsBox ? config.BoundMainCenter.y + config.BoundMainExtent.y
                                       : config.BoundMainCenter.y + 2.0f * config.BoundMainExtent.x;
    }
    glyf_stun->PosSet(Pos() + xVec3{0.0f, height, 0.0f});
    glyf_stun->RotAddDelta();
    glyf_stun->Enable(blinkCount(timeLeft) % 2 == 0);
}

// Stops a fall without touching a rise: downward speeds become zero, upward ones stay.
void zNPCRobot::BunnyHopSet() {
    if (frame) {
        frame->vel.y = std::max(frame->vel.y, 0.0f);
        frame->dvel.y = std::max(frame->dvel.y, 0.0f);
    }
}

namespace {

// Named apart from the entity's own `gatheredBy`, which a member function would find first.
constexpr CollisionMask robotGathers = {CollisionClass::Static, CollisionClass::Dynamic,
                                        CollisionClass::Npc, CollisionClass::Player,
                                        CollisionClass::Level};
// The same classes as above without Static.
constexpr CollisionMask robotGatheredBy = {CollisionClass::Dynamic, CollisionClass::Npc,
                                           CollisionClass::Player, CollisionClass::Level};

}  // namespace

CollisionMask zNPCRobot::ColChkFlags() const {
    return robotGathers;
}

CollisionMask zNPCRobot::ColPenFlags() const {
    return robotGathers;
}

CollisionMask zNPCRobot::ColChkByFlags() const {
    return robotGatheredBy;
}

CollisionMask zNPCRobot::ColPenByFlags() const {
    return robotGatheredBy;
}

Flags<PhysicsFlag> zNPCRobot::PhysicsFlags() const {
    using enum PhysicsFlag;
    // Walking is asked first, so a robot with both flags gets gravity. One with neither gets no
    // physics at all.
    if (flg_move.has(NpcMoveFlag::Walks)) {
        return {Moves, Simulated, Gravity};
    }
    if (flg_move.has(NpcMoveFlag::Flies)) {
        return {Moves, Simulated};
    }
    return {};
}

// Returns the level distance whether or not it turned, so a caller can steer by it. The dead zone
// also keeps the division away from zero.
float zNPCRobot::FacePos(const xVec3& pos, float dt, float turnRate) {
    const xVec3 way = (pos - Pos()).horizontal();
    const float distance = way.length();
    if (distance > faceDeadZone) {
        TurnToFace(dt, way / distance, turnRate);
    }
    return distance;
}

float zNPCRobot::FacePlayer(float dt, float turnRate) {
    return FacePos(playerPos(), dt, turnRate);
}

// A walker ignores height, a flier does not, and that goes for the returned distance too: with the
// player 3 units off and 4 above, a walker gets 3 and a flier 5.
float zNPCRobot::FaceAntiPlayer(float dt, float turnRate) {
    xVec3 way = playerPos() - Pos();
    if (flg_move.has(NpcMoveFlag::Walks)) {
        way.y = 0.0f;
    }
    const float distance = way.length();
    if (distance > faceDeadZone) {
        TurnToFace(dt, -way / distance, turnRate);
    }
    return distance;
}

float zNPCRobot::MoveTowardsArena(float dt, float speed) {
    const xVec3 way = arena.Pos() - Pos();
    const float distance = way.length();
    // Near enough: no throttle is applied, and the division below cannot meet a zero length. The
    // distance returned is the one before this frame's move.
    if (distance < 0.5f) {
        return distance;
    }
    ThrottleAdjust(dt, speed, configured);
    ThrottleApply(dt, way / distance, false);
    return distance;
}

// Takes the two points to the left and right of the arena's middle, seen along the line from the
// robot to it, and prefers the one farther from the player.
xVec3 zNPCRobot::CornerOfArena(float distance) const {
    xVec3 side = (arena.Pos() - Pos()).horizontal();
    // Within a unit of the middle that line is too short to give a direction, so the robot's right
    // is used.
    side = side.length2() < 1.0f ? NPCC_rightDir(this) : side.normal();
    const xVec3 first = g_Y3.cross(side);
    // A distance below 2 lets the arena decide: a radius of 8 gives 6, a radius of 2 gives 1.5,
    // which is raised to 2.
    if (distance < 2.0f) {
        distance = std::max(0.75f * arena.Radius(1.0f), 2.0f);
    }
    const xVec3 corner1 = arena.Pos() + first * distance;
    const xVec3 corner2 = arena.Pos() - first * distance;
    const float away1 = (corner1 - playerPos()).length2();
    const float away2 = (corner2 - playerPos()).length2();
    // The lengths are squared, so 4 means that a corner must be over 2 units from the player. When
    // neither qualifies, or both are equally far, chance decides.
    if (away1 > away2 && away1 > 4.0f) {
        return corner1;
    }
    if (away2 > away1 && away2 > 4.0f) {
        return corner2;
    }
    return (xrand() & 1) ? corner1 : corner2;
}

// For a model without the vertex this gives a point half a unit ahead of the centre and half a
// unit above it.
xVec3 zNPCRobot::vertPosOrAhead(NpcVertex which) const {
    xVec3 pos;
    if (!GetVertPos(which, pos)) {
        pos = Center() + NPCC_faceDir(this) * 0.5f;
        pos.y = Center().y + 0.5f;
    }
    return pos;
}

// False means that nothing was fired. An acquired hazard must be either started or discarded, so a
// failed set-up hands it back.
bool zNPCRobot::LaunchProjectile(en_npchaz kind, const RobotShot& shot) {
    NPCHazard* hazard = HAZ_Acquire();
    if (!hazard) {
        return false;
    }
    if (!hazard->ConfigHelper(kind)) {
        hazard->Discard();
        return false;
    }
    hazard->SetNPCOwner(this);

    const xVec3 start = vertPosOrAhead(shot.vertex);

    // The lead is the time the shot needs to reach the player, up to maxLead: 12 units at speed 8
    // are 1.5 s, cut to 1 when maxLead is 1. The floor under the speed prevents a division by
    // zero.
    const float lead =
        std::min(XYZVecToPos(playerPos()).length() / std::max(shot.speed, 0.25f), shot.maxLead);
    xVec3 target;
    zEntPlayer_PredictPos(target, lead, 1.0f, true);
    // Leading may only shorten the shot: if the predicted place is farther off than the player is
    // now, he is aimed at where he stands.
    if (XZDstSqToPos(playerPos()) < XZDstSqToPos(target)) {
        target = playerPos();
    }
    target.y += shot.heightOffset;

    float range = XZVecToPos(target).length();
    const xVec3& facing = NPCC_faceDir(this);
    // A target right at the robot gives no direction, so the shot goes straight ahead.
    if (range < 0.00001f) {
        range = shot.minRange;
        target = Pos() + facing * shot.minRange;
    } else {
        const xVec3 toward = XZVecToPos(target) / range;
        // Too near, or more than about 66 degrees off the facing (a dot product under 0.4): the
        // shot drops at minRange in the target's direction. A player 10 units away at the robot's
        // side, with a minRange of 3, draws a shot that lands 3 units off.
        if (range < shot.minRange || toward.dot(facing) < 0.4f) {
            range = shot.minRange;
            target = Pos() + toward * shot.minRange;
        }
    }
    hazard->arc.target = target;
    // The flight time follows from the level range: 6 units at speed 12 take 0.5 s. Very short
    // shots still get 0.25 s.
    hazard->Start(&start, std::max(0.25f, range / std::max(shot.speed, 0.25f)));
    return true;
}
