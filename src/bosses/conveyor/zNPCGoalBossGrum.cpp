/*
 * Runs the boss's fight as goals, each one move such as the spit, the spin or the run to the fudge
 * machine. A goal's `Enter` resets its timer and sets up flags and sounds, its `Process` turns and
 * moves the boss, launches globs and steps through the move's stages, and its callback decides
 * when to leave and for which goal, often the one `nextGoal` gives. The goals talk through the
 * boss's shared state: `bossFlags` says when the player was hurt and when a blow counts, and the
 * counters and `comments` steer the presenter. The breath functions work on `sGrum_Ptr` rather
 * than on a goal, and must be called in the order start, emit, stop.
 */
#include "bosses/conveyor/zNPCGoalBossGrum.h"

#include <algorithm>
#include <cmath>

#include "bosses/conveyor/grumboSounds.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "collision/motion/zMovePoint.h"
#include "effects/emitters/xParEmitter.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "player/zEntPlayerMove.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

using namespace grumbo;

namespace {

// Serves mostly as a turn rate, a quarter turn a second; only `placeCirclePoints` uses it as a
// plain angle.
constexpr float quarterTurn = halfPi;

// The bits of a random draw that the presenter's and the boss's choices read.
/// Between the two lines said once every first-time line of a dizzy set has been said.
constexpr u32 allSaidChoiceBit = 0x100;
/// Two bits that are both clear one draw in four: a line that is only now and then said.
constexpr u32 oneInFourBits = 0x300;
/// The roll, 0 to 31, that picks an ordinary dizzy line.
constexpr u32 ordinaryLineRoll = 0x1f;
/// The roll, 0 to 63, that picks a dizzy line in the last round.
constexpr u32 lastRoundLineRoll = 0x3f;
/// Whether a second hurt in a row is commented as if it were a third.
constexpr u32 secondHurtCommentBit = 0x80;
/// Between the two halves of the hit line.
constexpr u32 hitLineChoiceBit = 0x40;
/// Between a sound and its alternative take.
constexpr u32 alternativeTakeBit = 0x20000;

/// The owners whose taking of control the goals ignore: the freeze is the boss's own. No module
/// takes control with the spare bit, though the goals leave it out too.
constexpr Flags<zControlOwner> ignoredControlOwners = {
    zControlOwner::SpareLow, zControlOwner::GrumboBoss, zControlOwner::Springboard};

// The cast is unchecked, so these goals may only be given to a zNPCBGrumbo.
zNPCBGrumbo& bossOf(const xGoal& goal) {
    return *static_cast<zNPCBGrumbo*>(goal.GetOwner());
}

// Clears the ignored owners from a copy, so the player's own flags stay as they are. While the
// boss's freeze is the only thing holding the player, this is false and the goals carry on.
bool controlOff() {
    Flags<zControlOwner> off = globals.player.controlOff;
    off.clear(ignoredControlOwners);
    return off.any();
}

/// Less than 1.7 steps of the animation are left.
bool animEnding(const zNPCBGrumbo& boss, float dt) {
    // With even steps this first comes true with 0.7 to 1.7 steps left, so a follow-up animation
    // can start before the present one runs out. At a step of 0.02 s the limit is 0.034 s.
    return boss.AnimZoruRemain() < 1.7f * dt;
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

void facePlayer(zNPCBGrumbo& boss, float rate, float dt) {
    Grum_FaceTarget(boss, playerPos(), rate, dt);
}

/// Starts the animation that `AnimPick` gives for the goal's present stage.
void restartAnim(zNPCGoalCommon& goal) {
    goal.DoAutoAnim(GoalSpot::Start, true);
}

GoalRequest go(GoalId id) {
    return GoalRequest::set(id);
}

GoalRequest goNext(zNPCBGrumbo& boss) {
    return go(boss.nextGoal());
}

// Only the Player bit of each bound is changed; other collision classes stay as they were. Hit
// switches it off on entry and on again at exit, so those two must stay paired. A present array
// must have no null entries.
void setBoundsSolid(zNPCBGrumbo& boss, bool solid) {
    if (!boss.boundEnts) {
        return;
    }
    for (xEnt* part : *boss.boundEnts) {
        part->gatheredBy.set(CollisionClass::Player, solid);
    }
}

/// The spin's sprays and the circle they aim at: where the hand points, and which way the boss
/// faces.
struct SpinFrame {
    xVec3 hand;
    xVec3 facing;
};

// Subtracting two points of the same bone, one of them moved along local -z, cancels the position
// and leaves the facing. It is flattened before it is normalised, so a lean in the animation does
// not shorten it.
SpinFrame spinFrame(const zNPCBGrumbo& boss) {
    const xVec3 body = boss.bonePoint(GrumBone::Facing);
    const xVec3 ahead = {0, 0, -1};
    xVec3 facing = boss.bonePoint(GrumBone::Facing, &ahead) - body;
    facing.y = 0.0f;
    return {boss.bonePoint(GrumBone::SmackHand), facing.normal()};
}

/// The radius, squared, of the circle about the origin that the spin's sprays aim at.
constexpr float sprayCircleRadius2 = 300.0f;
/// A frame launches at most one glob toward each circle point.
constexpr int sprayPointCount = 4;

/// The larger root of the circle's quadratic along the facing from the hand, or 0.
float circleReach(const SpinFrame& spin) {
    // Solves |hand + t * facing|² = 300 on the floor plane for t. From a hand at x = 10 facing +x:
    // a = 1, b = 20, c = -200, the discriminant is 1200 and t = (-20 + 34.64) / 2 = 7.32, which
    // reaches x = 17.32, the circle's radius. Inside the circle c is negative, so there is a root
    // ahead of the hand.
    const xVec3& h = spin.hand;
    const xVec3& d = spin.facing;
    const float a = d.x * d.x + d.z * d.z;
    const float b = 2.0f * (h.x * d.x + h.z * d.z);
    const float c = h.x * h.x + h.z * h.z - sprayCircleRadius2;
    const float discriminant = b * b - 4.0f * a * c;
    // A zero facing would divide by zero, and a negative discriminant means that the line misses
    // the circle, which can only happen from outside it. The reach of 0 then makes the hand's own
    // place the first point.
    if (a == 0.0f || discriminant < 0.0f) {
        return 0.0f;
    }
    return (-b + std::sqrt(discriminant)) / (2.0f * a);
}

// Spaces four points a quarter turn apart round the origin, the first being where the hand points
// now. With `first` at (17.32, 0, 0), `across` is (0, 0, -17.32), so the points run +x, -z, -x,
// +z. `spraySpin` relies on this order, since it waits for one point at a time.
void placeCirclePoints(zNPCGoalBossGrumSpin& spin, const SpinFrame& frame) {
    xVec3 first = frame.hand + frame.facing * circleReach(frame);
    first.y = 0.0f;
    const xVec3 across = {first.z, 0, -first.x};
    for (int k = 0; k < sprayPointCount; ++k) {
        const float angle = static_cast<float>(k) * quarterTurn;
        spin.circlePoints[k] = first * std::cos(angle) + across * std::sin(angle);
    }
    spin.nextCirclePoint = 0;
}

/// Launches toward each circle point that has come to the hand's left, one point at a time.
void spraySpin(zNPCBGrumbo& boss, zNPCGoalBossGrumSpin& spin) {
    const SpinFrame frame = spinFrame(boss);
    xMat3x3 turn;
    // The circle itself creeps round at a quarter radian a second, so successive turns of the boss
    // do not spray the same four spots. The timer was reset when the spinning stage began, so the
    // angle starts from 0 there.
    xMat3x3RotY(turn, std::fmod(0.25f * spin.timer, twoPi));
    for (int launched = 0; launched < sprayPointCount; ++launched) {
        const xVec3 target = xMat3x3RMulVec(turn, spin.circlePoints[spin.nextCirclePoint]);
        const xVec3 toTarget = target - frame.hand;
        // The sign of this floor-plane cross product tells which side of the facing the point lies
        // on. The loop stops at the first point that has not yet come to the positive side; the
        // index stays on it, and the next frame tries it again.
        const float side = frame.facing.x * toTarget.z - frame.facing.z * toTarget.x;
        if (side <= 0.0f) {
            break;
        }
        const xVec3 unit = toTarget.normal();
        xVec3 vel = {unit.x * 15.0f, unit.y + 5.0f, unit.z * 15.0f};
        // Adds a quarter of the boss's own speed along the shot. Moving at 12 straight along a
        // level shot adds 3 to the 15, and moving straight away from it takes 3 off.
        vel += unit * (0.25f * unit.dot(spin.spinVel));
        boss.launchGlob(frame.hand, vel);
        spin.nextCirclePoint = (spin.nextCirclePoint + 1) % sprayPointCount;
    }
}

/// Off an edge of the arena, the velocity turns back, a little askew. The edges are tried in this
/// order, each with its own two draws: +x, +z, -x, -z.
void bounceOffEdges(zNPCBGrumbo& boss, xVec3& vel) {
    const xVec3& pos = boss.frame->mat.pos;
    const xVec3& extent = boss.arenaExtent;
    // Each draw shifts its component by up to half a unit a second: 12 going out becomes about
    // -11.5 to -12.5 coming back. The speed is not normalised again, so it wanders a little from
    // bounce to bounce.
    const auto bounce = [](float& across, float& along) {
        across = -across + (xurand() - 0.5f);
        along += xurand() - 0.5f;
    };
    // The test of the velocity's sign matters as much as the position. After a bounce the boss may
    // still be past the edge for a frame or more, and without the test it would be turned outward
    // again.
    if (pos.x > extent.x && vel.x > 0.0f) {
        bounce(vel.x, vel.z);
    }
    if (pos.z > extent.z && vel.z > 0.0f) {
        bounce(vel.z, vel.x);
    }
    if (pos.x < -extent.x && vel.x < 0.0f) {
        bounce(vel.x, vel.z);
    }
    if (pos.z < -extent.z && vel.z < 0.0f) {
        bounce(vel.z, vel.x);
    }
}

bool spinMayStop(const zNPCBGrumbo& boss, const zNPCGoalBossGrumSpin& spin) {
    constexpr float leastSpin = 10.0f;
    constexpr float edgeShare = 0.8f;
    // A spin that has hurt the player may stop at once, whatever its time or place.
    if (boss.has(GrumFlag::PlayerHurt)) {
        return true;
    }
    if (spin.timer <= leastSpin) {
        return false;
    }
    if (boss.round != 3) {
        return true;
    }
    // In the last round it must also be in the outer fifth of the arena and face inward, so that
    // its back is toward the edge when it stops. With an extent of 20, that means beyond 16 on x
    // or z. The dot product works as a test of facing because the arena is centred on the origin.
    const xVec3& pos = boss.frame->mat.pos;
    const bool nearEdge = std::fabs(pos.x) > edgeShare * boss.arenaExtent.x ||
                          std::fabs(pos.z) > edgeShare * boss.arenaExtent.z;
    return nearEdge && pos.dot(boss.model->mat->at) < 0.0f;
}

void dizzyComment(zNPCBGrumbo& boss) {
    if (!boss.comments.has(GrumComment::FirstDizzy)) {
        boss.say(newsLine::fab1036);
        boss.comments.set(GrumComment::FirstDizzy);
        return;
    }
    // One draw serves the whole choice. Where two tests are made on it, as in round 2, they read
    // different bits, so one does not bias the other; keep that so when adding a test.
    const u32 r = xrand();
    const auto firstUnsaid = [&](std::initializer_list<std::pair<const char*, GrumComment>> lines,
                                 const char* whenAllSaid, const char* otherwise) {
        // The lines are tried in the order given, one for each dizzy spell, and their bits record
        // how far the set has got. Only when the three bits are set does the draw choose between
        // the last two arguments.
        for (const auto& [line, bit] : lines) {
            if (!boss.comments.has(bit)) {
                boss.say(line);
                boss.comments.set(bit);
                return;
            }
        }
        boss.say((r & allSaidChoiceBit) ? whenAllSaid : otherwise);
    };
    const auto ordinary = [&] {
        // Of the 32 rolls, 0 to 10 give the first line, 11 to 20 the second and 21 to 31 the
        // third, so the shares are 11, 10 and 11.
        const u32 m = r & ordinaryLineRoll;
        boss.say(m <= 10 ? newsLine::fab1041A : m <= 20 ? newsLine::fab1041B : newsLine::fab1054);
    };
    switch (boss.round) {
        case 1:
            if (boss.health == 9) {
                firstUnsaid({{newsLine::fab1037, GrumComment::FullHealthDizzy1},
                             {newsLine::fab1052, GrumComment::FullHealthDizzy2},
                             {newsLine::fab1038, GrumComment::FullHealthDizzy3}},
                            newsLine::fab1038, newsLine::fab1052);
            } else {
                ordinary();
            }
            break;
        case 2:
            // The test is the other way round from its use elsewhere: here the presenter speaks
            // three times in four and is silent on the fourth.
            if ((r & oneInFourBits) != 0) {
                ordinary();
            }
            break;
        case 3:
            if (boss.health == 3) {
                firstUnsaid({{newsLine::fab1037, GrumComment::LastRoundDizzy1},
                             {newsLine::fab1052, GrumComment::LastRoundDizzy2},
                             {newsLine::fab1053, GrumComment::LastRoundDizzy3}},
                            newsLine::fab1053, newsLine::fab1052);
            } else {
                // The 64 rolls are split 11, 11, 10, 11, 10 and 11 among the six lines, which is
                // as even as they go.
                const u32 m = r & lastRoundLineRoll;
                boss.say(m <= 10   ? newsLine::fab1041A
                         : m <= 21 ? newsLine::fab1041B
                         : m <= 31 ? newsLine::fab1054
                         : m <= 42 ? newsLine::fab1037
                         : m <= 52 ? newsLine::fab1052
                                   : newsLine::fab1053);
            }
            break;
        default:
            break;
    }
}

// The cases are in order of priority, and at most one line is said. A long run of attacks comes
// before repeated hurts, and an ordinary hit gets a line only one time in four. `attacksSinceHurt`
// already includes the present spin, which counted itself on entry, so its case needs five other
// attacks before it.
void hitComment(zNPCBGrumbo& boss) {
    if (!boss.comments.has(GrumComment::FirstHit)) {
        boss.say(newsLine::fab1081A);
        boss.comments.set(GrumComment::FirstHit);
    } else if (boss.attacksSinceHurt > 5) {
        boss.say(newsLine::fab1014);
        boss.attacksSinceHurt = 0;
    } else if (boss.hurtCount > 2 || (boss.hurtCount == 2 && (xrand() & secondHurtCommentBit))) {
        boss.say(newsLine::fab1013);
    } else if (const u32 r = xrand(); (r & oneInFourBits) == 0) {
        boss.say((r & hitLineChoiceBit) ? newsLine::fab1081A : newsLine::fab1081B);
    }
    // Reset whichever line was said, or none, so the count covers only the hurts between two hits
    // on the boss.
    boss.hurtCount = 0;
}

/// How fast the fudge run's animation plays as the boss turns: slower one way, faster the other.
void easePlaySpeed(zNPCGoalBossGrumFudge& fudge, s32 turn, float dt) {
    // The speed moves by 2.5 a second, so going from 1.0 to either limit takes 0.2 s. With no turn
    // it eases back to 1.0 from whichever side it is on, and the clamps keep it from stepping
    // past.
    constexpr float easeRate = 2.5f;
    if (turn < 0) {
        fudge.playSpeed = std::max(0.5f, fudge.playSpeed - easeRate * dt);
    } else if (turn > 0) {
        fudge.playSpeed = std::min(1.5f, fudge.playSpeed + easeRate * dt);
    } else if (fudge.playSpeed > 1.0f) {
        fudge.playSpeed = std::max(1.0f, fudge.playSpeed - easeRate * dt);
    } else {
        fudge.playSpeed = std::min(1.0f, fudge.playSpeed + easeRate * dt);
    }
}

// Sets only the level wanted, not `gooHeight`. The cap makes further calls at level 3 harmless.
void raiseGoo(zNPCBGrumbo& boss) {
    boss.gooLevel = std::min(boss.gooLevel + 1, 3);
}

/// The rule of the goals that end with their animation: to the next goal then, and to Idle as soon
/// as the player loses control.
GoalRequest nextAtAnimEnd(xGoal& goal, float dt) {
    zNPCBGrumbo& boss = bossOf(goal);
    // Tested before the animation, so when both come in one frame Idle wins and `nextGoal` is not
    // asked.
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    return animEnding(boss, dt) ? goNext(boss) : GoalRequest();
}

/// Takes the whole globs out of what a spray owes.
int takeWhole(float& owed) {
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    return count;
}

void setPlaySpeed(const zNPCBGrumbo& boss, float speed) {
    // The partner layer gets the same speed, so that the two stay in step. Without a current layer
    // there is nothing to set.
    if (xAnimSingle* layer = boss.AnimCurSingle()) {
        layer->speed = speed;
        if (layer->partner) {
            layer->partner->speed = speed;
        }
    }
}

}  // namespace

s32 Grum_FaceTarget(zNPCBGrumbo& boss, const xVec3& target, float rate, float dt) {
    xMat3x3& frame = boss.frame->mat;
    xVec3 offset = target - boss.Pos();
    offset.y = 0.0f;
    // Straight above or below, the boss keeps the way it faces.
    if (offset.length() < 1e-5f) {
        return 0;
    }
    const xVec3 dir = offset.normal();
    const xVec3& at = boss.model->mat->at;
    // Yaw is measured from +z toward +x. The present heading is read from the model's matrix,
    // while the new one is written to the frame's.
    const float current = std::atan2(at.x, at.z);
    float delta = std::atan2(dir.x, dir.z) - current;
    // Two headings can differ by nearly a full turn, and this picks the short way round. From 170
    // to -170 degrees the raw difference is -340, which becomes 20, so the boss turns 20 degrees
    // and not 340 the other way.
    if (delta > pi) {
        delta -= twoPi;
    } else if (delta < -pi) {
        delta += twoPi;
    }
    float step = rate * dt;
    s32 answer = 0;
    // When the step would pass the target the boss takes the exact direction instead, so it cannot
    // swing back and forth across it. Stages that wait for a 0 depend on this.
    if (step > std::fabs(delta)) {
        frame.at = dir;
    } else {
        // A growing yaw answers -1 and a shrinking one 1. `easePlaySpeed` reads this sign to slow
        // or quicken the run.
        answer = -1;
        if (delta < 0.0f) {
            answer = 1;
            step = -step;
        }
        const float yaw = current + step;
        frame.at = {std::sin(yaw), 0, std::cos(yaw)};
    }
    // `up` is left alone and `right` is rebuilt from it, so the axes stay at right angles after
    // the turn.
    frame.right = frame.up.cross(frame.at);
    return answer;
}

// The freeze breath, from the goal and from the cutscenes' effect.

void StartFreezeBreath() {
    if (!sGrum_Ptr) {
        return;
    }
    sGrum_Ptr->breathPars = {};
    sGrum_Ptr->breathParCount = 0;
    sGrum_Ptr->breathTime = 0.0f;
}

void EmitFreezeBreath(const xVec3& pos, const xVec3& direction, float dt, float elapsed,
                      float duration) {
    zNPCBGrumbo* boss = sGrum_Ptr;
    if (!boss) {
        return;
    }
    constexpr float breathSpeed = 25.0f;
    constexpr float breathDrop = -0.08f;
    xVec3 vel = direction;
    // The given direction's own height is dropped. The fall is 0.08 of the level length, so the
    // breath slopes down by about 4.6 degrees however the head is tilted in the animation.
    vel.y = breathDrop * std::sqrt(direction.x * direction.x + direction.z * direction.z);
    boss->breathSettings.pos = pos;
    boss->breathSettings.vel = vel.normal() * breathSpeed;
    xPar* par = xParEmitterEmitCustom(boss->breathEmitter, dt, &boss->breathSettings);
    boss->lastBreathPar = par;
    const float share = duration > 0.0f ? elapsed / duration : 1.0f;
    // Marks particles as the breath passes 0, 1/3 and 2/3 of its time, one at most in a call. For
    // the goal's half second that is just after 0, 0.167 and 0.333 s. A fourth would need a share
    // above 1, so that mark is normally left to `StopFreezeBreath`. The null test keeps a failed
    // emission from using up a mark.
    if (boss->breathParCount < grumBreathMarks &&
        share > static_cast<float>(boss->breathParCount) / 3.0f && par) {
        boss->breathPars[boss->breathParCount++] = par;
    }
}

void StopFreezeBreath() {
    zNPCBGrumbo* boss = sGrum_Ptr;
    // Closes the trail with the last particle emitted, one mark a call. With the marks full or no
    // last particle it does nothing, so it may be called again.
    if (boss && boss->lastBreathPar && boss->breathParCount < grumBreathMarks) {
        boss->breathPars[boss->breathParCount++] = boss->lastBreathPar;
    }
}

// Idle, and the facing that it shares with taunt and hit.

GoalStep zNPCGoalBossGrumIdle::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    boss.frame->vel = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// Only counts time and turns toward the player; when to leave is for each goal's own callback.
GoalRequest zNPCGoalBossGrumFacing::Process(float dt, void* ctxt) {
    timer += dt;
    facePlayer(bossOf(*this), quarterTurn, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::idleCB(xGoal* goal, void*, float, void*) {
    const auto& idle = static_cast<const zNPCGoalBossGrumIdle&>(*goal);
    zNPCBGrumbo& boss = bossOf(idle);
    // Idle is where the other goals go when control is lost, so here it simply waits. Its timer
    // runs on meanwhile, so after a pause of more than two seconds the boss acts as soon as
    // control returns.
    if (controlOff()) {
        return {};
    }
    // Tested before the timer, so a hurt player brings on the taunt at once, not after the two
    // seconds.
    if (boss.has(GrumFlag::PlayerHurt)) {
        return go(GoalId::BossGrumTaunt);
    }
    constexpr float idleSeconds = 2.0f;
    return idle.timer > idleSeconds ? goNext(boss) : GoalRequest();
}

// Taunt.

GoalStep zNPCGoalBossGrumTaunt::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    boss.bossFlags.clear(GrumFlag::PlayerHurt);
    timer = 0.0f;
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    constexpr const char* chestBangs[] = {
        grumboSound::b201RgChestbang1, grumboSound::b201RgChestbang2, grumboSound::b201RgChestbang3,
        grumboSound::b201RgChestbang4, grumboSound::b201RgChestbang5, grumboSound::b201RgChestbang6,
    };
    constexpr float delays[] = {0.4f, 0.8f, 1.2f, 1.5f, 1.8f, 2.1f};
    // The sounds are queued up front, each with its own delay to match a beat of the animation.
    // The count of 6 must match both arrays.
    for (int index = 0; index < 6; ++index) {
        grumSound(&boss, chestBangs[index], voiceVolume, 15, 40, delays[index]);
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest grumbo::tauntCB(xGoal* goal, void*, float dt, void*) {
    zNPCBGrumbo& boss = bossOf(*goal);
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    if (animEnding(boss, dt)) {
        // `Enter` cleared the flag already. Clearing it again drops a hurt that came during the
        // taunt, which would otherwise set off a second one.
        boss.bossFlags.clear(GrumFlag::PlayerHurt);
        return goNext(boss);
    }
    return {};
}

// Hit.

GoalStep zNPCGoalBossGrumHit::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    // Clearing the two dizzy flags keeps one blow from counting twice. `RoundMayAdvance` stays
    // clear for the length of the hit, until another goal's entry sets it.
    boss.bossFlags.clear({GrumFlag::Dizzy, GrumFlag::HitFromBehind, GrumFlag::RoundMayAdvance});
    setBoundsSolid(boss, false);
    timer = 0.0f;
    grumSound(&boss, grumboSound::b201RgHurtJump, voiceVolume, 15, 40);
    grumSound(&boss,
              (xrand() & alternativeTakeBit) ? grumboSound::b201RgHurtTalk
                                             : grumboSound::b201RgHurtTalkAlt,
              voiceVolume, 15, 40);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalBossGrumHit::Exit(float dt, void* ctxt) {
    setBoundsSolid(bossOf(*this), true);
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest grumbo::hitCB(xGoal* goal, void*, float dt, void*) {
    zNPCBGrumbo& boss = bossOf(*goal);
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    if (animEnding(boss, dt)) {
        // In round 2 the trip to the fudge machine overrides the planned sequence. A hit cut short
        // by loss of control goes to Idle instead, and that trip is not made.
        return boss.round == 2 ? go(GoalId::BossGrumFudge) : goNext(boss);
    }
    return {};
}

// Spit.

GoalStep zNPCGoalBossGrumSpit::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    // A value of 0 or more means that the glob is still to be spat. The timer does not run during
    // the lick, so the 1.0 only marks it as armed.
    spitTimer = 1.0f;
    stage = Stage::Lick;
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    ++boss.attacksSinceHurt;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumSpit::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer += dt;
    const bool armed = spitTimer >= 0.0f;
    float lead = 1.0f;
    if (stage == Stage::Lick) {
        // The lead is the time until the glob lands: the rest of the lick, the 0.35 s before the
        // spit, and a second of flight. With 0.5 s of lick left the boss aims 1.85 s ahead. In the
        // spit stage the lead shrinks to 1.0 at the moment of release.
        lead = 1.0f + 0.35f + boss.AnimZoruRemain();
        if (animEnding(boss, dt)) {
            stage = Stage::Spit;
            spitTimer = 0.35f;
            restartAnim(*this);
            timer = 0.0f;
        }
    } else {
        spitTimer -= dt;
        if (spitTimer >= 0.0f) {
            lead = 1.0f + spitTimer;
        }
    }
    xVec3 target;
    zEntPlayer_PredictPos(target, lead, 1.0f, true);
    Grum_FaceTarget(boss, target, quarterTurn, dt);

    // `armed` was read before the countdown, so this holds only in the frame where the timer
    // passes zero, and one glob is spat. From then on the timer stays negative.
    if (armed && spitTimer < 0.0f) {
        const xVec3 lipA = boss.bonePoint(GrumBone::MouthLeft);
        const xVec3 lipB = boss.bonePoint(GrumBone::MouthRight);
        const xVec3 up = {0, 1, 0};
        const xVec3 across = (boss.bonePoint(GrumBone::MouthRight, &up) - lipB).normal();
        const xVec3 start = (lipA + lipB) * 0.5f;
        // A one-second flight under the globs' gravity.
        xVec3 vel = {target.x - start.x, target.y - start.y + 5.0f, target.z - start.z};
        // Takes out the part along the mouth bone's own y axis, so the glob leaves the way the
        // mouth points. If the boss has not finished turning toward the target, the shot goes wide
        // by that much.
        vel -= across * across.dot(vel);
        boss.launchGlob(start, vel);
        grumSoundAt(
            start,
            (xrand() & alternativeTakeBit) ? grumboSound::b201RgSpit : grumboSound::b201RgSpitalt,
            voiceVolume, 15, 40);
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::spitCB(xGoal* goal, void*, float dt, void*) {
    const auto& spit = static_cast<const zNPCGoalBossGrumSpit&>(*goal);
    zNPCBGrumbo& boss = bossOf(spit);
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    // The end of the lick must not end the goal, since `Process` starts the spit animation there.
    if (spit.stage != zNPCGoalBossGrumSpit::Stage::Lick && animEnding(boss, dt)) {
        return goNext(boss);
    }
    return {};
}

// Run.

GoalStep zNPCGoalBossGrumRun::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    runSound = grumSound(&boss, grumboSound::b201RgRunLoop, voiceVolume, 2, 40);
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalBossGrumRun::Exit(float dt, void* ctxt) {
    // The handle is zeroed as the loop is stopped, so a later stop cannot reach a sound that is no
    // longer this goal's.
    xSndStop(std::exchange(runSound, 0));
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumRun::Process(float dt, void* ctxt) {
    timer += dt;
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::runCB(xGoal* goal, void*, float dt, void*) {
    return nextAtAnimEnd(*goal, dt);
}

// Smack.

GoalStep zNPCGoalBossGrumSmack::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    sprayOwed = 0.0f;
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    ++boss.attacksSinceHurt;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumSmack::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    constexpr float sprayStart = 0.65f;
    constexpr float sprayEnd = 1.0f;
    // Read before the timer advances, so the sound plays once, in the frame that enters the spray
    // window.
    const bool first = timer <= sprayStart;
    timer += dt;
    facePlayer(boss, quarterTurn, dt);
    if (timer > sprayStart && timer < sprayEnd) {
        const xVec3 hand = boss.bonePoint(GrumBone::SmackHand);
        if (first) {
            grumSoundAt(hand, grumboSound::b201RgSmack, voiceVolume, 15, 40);
        }
        // Averages 50 globs a second, so the 0.35 s window throws about 17.
        sprayOwed += dt * 50.0f * (0.5f + xurand());
        const int count = takeWhole(sprayOwed);
        const xMat3x3& axes = *boss.model->mat;
        for (int index = 0; index < count; ++index) {
            xVec3 vel = axes.at + axes.right * (0.75f * (xurand() - 0.5f));
            // x and z are scaled by separate draws of 2 to 7, which spreads the globs in direction
            // as well as in reach.
            vel.x *= 2.0f + 5.0f * xurand();
            vel.y += 3.0f + 4.0f * xurand();
            vel.z *= 2.0f + 5.0f * xurand();
            boss.launchGlob(hand, vel);
        }
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::smackCB(xGoal* goal, void*, float dt, void*) {
    return nextAtAnimEnd(*goal, dt);
}

// Freeze.

GoalStep zNPCGoalBossGrumFreeze::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    StartFreezeBreath();
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    grumSound(&boss, grumboSound::b201RgInhale, 0.6545f, 15, 40);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumFreeze::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    constexpr float breathStart = 1.25f;
    constexpr float breathEnd = 1.75f;
    const bool first = timer < breathStart;
    timer += dt;
    // Half the usual turn rate, which gives the player time to run out of the breath's way.
    facePlayer(boss, quarterTurn / 2.0f, dt);
    if (timer >= breathStart && timer < breathEnd) {
        if (first) {
            grumSound(&boss, grumboSound::b201RgExhale, voiceVolume, 15, 40);
        }
        const xVec3 mouth =
            (boss.bonePoint(GrumBone::MouthRight) + boss.bonePoint(GrumBone::MouthLeft)) * 0.5f;
        const xVec3 ahead = {0, 0, 1};
        const xVec3 dir = boss.bonePoint(GrumBone::MouthLeft, &ahead) - mouth;
        EmitFreezeBreath(mouth, dir, dt, timer - breathStart, breathEnd - breathStart);
    } else if (timer >= breathEnd && boss.breathParCount < grumBreathMarks) {
        StopFreezeBreath();
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::freezeCB(xGoal* goal, void*, float dt, void*) {
    return nextAtAnimEnd(*goal, dt);
}

// Spawn.

GoalStep zNPCGoalBossGrumSpawn::Enter(float dt, void* ctxt) {
    timer = 0.0f;
    stage = Stage::Waiting;
    bossOf(*this).bossFlags.set(GrumFlag::RoundMayAdvance);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumSpawn::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    constexpr float spawnMoment = 1.75f;
    timer += dt;
    facePlayer(boss, quarterTurn, dt);
    const float animTime = boss.AnimZoruCurrent();
    // The animation loops once for each chuck. After a throw with more to come, the goal waits for
    // the time to wrap below 1.75 s before it may throw again, otherwise the rest would all go out
    // in consecutive frames.
    if (stage == Stage::Looped && animTime < spawnMoment) {
        stage = Stage::Waiting;
    } else if (stage == Stage::Waiting && animTime > spawnMoment) {
        // Throws out the first chuck that is ready. If none is, the stage stays at Waiting, the
        // search is made again next frame, and the goal does not end by itself, since `spawnCB`
        // waits for Spawned.
        for (int index = 0; index < grumChuckCount; ++index) {
            if ((boss.chuckAvailable[index] & grumChuckReady) && boss.chucks[index]) {
                stage = Stage::Spawned;
                boss.chuckAvailable[index] &= ~grumChuckReady;
                const xVec3 from = boss.bonePoint(GrumBone::ChuckSpawn);
                boss.chucks[index]->Respawn(
                    &from, objectCast<zMovePoint>(boss.chuckMovePoints[index]), nullptr);
                if (boss.canSpawnChucks()) {
                    stage = Stage::Looped;
                }
                break;
            }
        }
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::spawnCB(xGoal* goal, void*, float dt, void*) {
    const auto& spawn = static_cast<const zNPCGoalBossGrumSpawn&>(*goal);
    zNPCBGrumbo& boss = bossOf(spawn);
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    if (spawn.stage == zNPCGoalBossGrumSpawn::Stage::Spawned && animEnding(boss, dt)) {
        return goNext(boss);
    }
    return {};
}

// Spin.

GoalStep zNPCGoalBossGrumSpin::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    stage = Stage::Begin;
    grumSound(&boss, grumboSound::b201RgSpinStart, voiceVolume, 15, 40);
    boss.bossFlags.clear(GrumFlag::PlayerHurt);

    constexpr float spinSpeed = 12.0f;
    constexpr float leastComponent = 4.0f;
    spinVel = boss.model->mat->right * spinSpeed;
    spinVel.y = 0.0f;
    // A component under 4 in size becomes +4, even a negative one, so the boss does not slide
    // straight along one axis between two edges. A `right` of (1, 0, 0) gives (12, 0, 4), which is
    // scaled back to a speed of 12 as about (11.4, 0, 3.8).
    for (float* component : {&spinVel.x, &spinVel.z}) {
        if (*component > -leastComponent && *component < leastComponent) {
            *component = leastComponent;
        }
    }
    spinVel = spinVel.normal() * spinSpeed;

    timer = 0.0f;
    boss.bossFlags.clear(GrumFlag::RoundMayAdvance);
    placeCirclePoints(*this, spinFrame(boss));
    ++boss.attacksSinceHurt;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalBossGrumSpin::stopLoops() {
    xSndStop(std::exchange(spinSound, 0));
    xSndStop(std::exchange(spurtSound, 0));
}

GoalStep zNPCGoalBossGrumSpin::Exit(float dt, void* ctxt) {
    // A spin cut short by a cutscene or a lost life must not go on whirring.
    stopLoops();
    // These flags belong to the spin's stages and must not outlive it, whichever stage it is left
    // from. A leftover `Attacking` would let the boss hurt by touch during its next goal.
    bossOf(*this).bossFlags.clear(
        {GrumFlag::Attacking, GrumFlag::Dizzy, GrumFlag::HitFromBehind, GrumFlag::StandingDizzy});
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest zNPCGoalBossGrumSpin::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer += dt;
    // The stage must change before `restartAnim`, which picks the animation by it. Resetting the
    // timer makes each stage's times count from its own start.
    const auto nextStage = [&](Stage next) {
        stage = next;
        restartAnim(*this);
        timer = 0.0f;
    };
    switch (stage) {
        case Stage::Begin:
            if (animEnding(boss, dt)) {
                spinSound = grumSound(&boss, grumboSound::b201RgSpinLoop, 0.6545f, 15, 40);
                spurtSound = grumSound(&boss, grumboSound::b201RgSpinSpurtLoop, 0.6545f, 15, 40);
                boss.bossFlags.set(GrumFlag::Attacking);
                nextStage(Stage::Spinning);
                if (!boss.comments.has(GrumComment::FirstSpin)) {
                    boss.say(newsLine::fab1012);
                    boss.comments.set(GrumComment::FirstSpin);
                } else if ((xrand() & oneInFourBits) == 0) {
                    boss.say(newsLine::fab1051);
                }
            }
            break;
        case Stage::Spinning:
            if (boss.round != 3) {
                // Its back to the player.
                Grum_FaceTarget(boss, boss.Pos() * 2.0f - playerPos(), quarterTurn, dt);
            }
            spraySpin(boss, *this);
            boss.frame->mat.pos += spinVel * dt;
            bounceOffEdges(boss, spinVel);
            // The stop is considered only as a play of the loop ends, so a spin can outlast its
            // ten seconds by part of a loop, and in the last round by several while it waits for
            // the right place.
            if (animEnding(boss, dt) && spinMayStop(boss, *this)) {
                stopLoops();
                boss.bossFlags.set(GrumFlag::StandingDizzy);
                nextStage(Stage::Stop);
            }
            break;
        case Stage::Stop:
            // With the player hurt the boss does not go dizzy, and `spinCB` sends it to the taunt
            // when this animation ends. The player gets an opening only by coming through the spin
            // unhurt.
            if (!boss.has(GrumFlag::PlayerHurt) && animEnding(boss, dt)) {
                grumSound(&boss, grumboSound::b201RgSpinDizzy, 0.6545f, 15, 40);
                nextStage(Stage::Dizzy);
                // `HitFromBehind` is cleared as the dizzy spell opens, so that a blow noted
                // earlier cannot count in it.
                boss.bossFlags.clear({GrumFlag::Attacking, GrumFlag::HitFromBehind});
                boss.bossFlags.set(GrumFlag::Dizzy);
            }
            break;
        // In the last round it also turns to the centre before it falls. The turn is worked out
        // ahead of the animation test so that it goes on each frame; in the other rounds the short
        // circuit skips it.
        case Stage::Dizzy: {
            const bool facesCentre =
                boss.round != 3 || Grum_FaceTarget(boss, {}, quarterTurn, dt) == 0;
            if (animEnding(boss, dt) && facesCentre) {
                grumSound(&boss, grumboSound::b201RgSpinFall, 0.6545f, 15, 40, 0.65f);
                nextStage(Stage::Fall);
                dizzyComment(boss);
            }
            break;
        }
        case Stage::Fall:
            if (animEnding(boss, dt)) {
                nextStage(Stage::Sit);
            }
            break;
        case Stage::Sit: {
            constexpr float sitSeconds[] = {5.0f, 15.0f, 25.0f};
            // The clamp keeps the index in range for the won round, 4, which sits as long as round
            // 3.
            const float sit = sitSeconds[std::clamp(boss.round, 1, 3) - 1];
            if (timer > sit) {
                boss.bossFlags.clear(GrumFlag::StandingDizzy);
                nextStage(Stage::GetUp);
            } else if (boss.round == 3 && timer > 12.5f &&
                       !boss.comments.has(GrumComment::LastRoundDizzy3)) {
                // `dizzyComment` sets the same bit when it says this line for the first time, so
                // the two do not both introduce it.
                boss.say(newsLine::fab1053);
                boss.comments.set(GrumComment::LastRoundDizzy3);
            }
            break;
        }
        case Stage::GetUp:
            break;
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::spinCB(xGoal* goal, void*, float dt, void*) {
    using Stage = zNPCGoalBossGrumSpin::Stage;
    const auto& spin = static_cast<const zNPCGoalBossGrumSpin&>(*goal);
    zNPCBGrumbo& boss = bossOf(spin);
    // Loss of control comes before the blow, so a blow noted in the same frame costs no health,
    // and the spin's exit clears it.
    if (controlOff()) {
        return go(GoalId::BossGrumIdle);
    }
    // Returning here keeps a blow from counting while the boss gets up, although `Dizzy` stays set
    // until the goal's exit.
    if (spin.stage == Stage::GetUp) {
        return animEnding(boss, dt) ? goNext(boss) : GoalRequest();
    }
    if (spin.stage == Stage::Stop && boss.has(GrumFlag::PlayerHurt)) {
        return animEnding(boss, dt) ? go(GoalId::BossGrumTaunt) : GoalRequest();
    }
    if (boss.has(GrumFlag::Dizzy) && boss.has(GrumFlag::HitFromBehind)) {
        // The point is taken here, once, since the switch to Hit ends the spin and clears both
        // flags.
        --boss.health;
        zEntEvent(&boss, &boss, Event::NPCHPDecremented);
        hitComment(boss);
        return go(GoalId::BossGrumHit);
    }
    return {};
}

// Fudge.

GoalStep zNPCGoalBossGrumFudge::Enter(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    timer = 0.0f;
    stage = Stage::Turn;
    playSpeed = 1.0f;
    vomitSound = 0;
    boss.bossFlags.set(GrumFlag::RoundMayAdvance);
    ++boss.attacksSinceHurt;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalBossGrumFudge::stopVomit() {
    xSndStop(std::exchange(vomitSound, 0));
}

GoalRequest zNPCGoalBossGrumFudge::Process(float dt, void* ctxt) {
    zNPCBGrumbo& boss = bossOf(*this);
    constexpr float runSpeed = 20.0f;
    timer += dt;
    const auto nextStage = [&](Stage next) {
        stage = next;
        restartAnim(*this);
        timer = 0.0f;
    };
    switch (stage) {
        case Stage::Turn: {
            const s32 turn = Grum_FaceTarget(boss, boss.fudgePos, pi, dt);
            easePlaySpeed(*this, turn, dt);
            if (turn == 0) {
                nextStage(Stage::Run);
            }
            break;
        }
        case Stage::Run: {
            xVec3& pos = boss.frame->mat.pos;
            const xVec3 toFudge = boss.fudgePos - pos;
            // Within one step of the machine, 0.4 units at 0.02 s, the boss is put exactly on the
            // spot. A full step would carry it past, and it would run to and fro.
            if (toFudge.length() < runSpeed * dt) {
                pos = boss.fudgePos;
                nextStage(Stage::Face);
            } else {
                pos += toFudge.normal() * (runSpeed * dt);
                easePlaySpeed(*this, 0, dt);
            }
            break;
        }
        case Stage::Face: {
            const s32 turn = Grum_FaceTarget(boss, boss.fudgeFacePos, pi, dt);
            easePlaySpeed(*this, turn, dt);
            if (turn == 0) {
                nextStage(Stage::Jump);
                zEntEvent(boss.fudgeHandle, Event::AnimPlay, {2.0f});
                // At this health the goo is raised twice in one visit, here and again in the jump,
                // and the machine's sounds are left out. From level 2 the first call reaches 3 and
                // the cap holds the second there.
                if (boss.round == 2 && boss.health == 3) {
                    raiseGoo(boss);
                } else {
                    grumSound(boss.fudgeHandle, grumboSound::b201RgFudgeFilling, voiceVolume, 15,
                              40, 0.5f);
                    grumSound(boss.fudgeHandle, grumboSound::b201RgFudgePull, voiceVolume, 15, 40,
                              0.5f);
                    grumSound(boss.fudgeHandle, grumboSound::b201RgFudgeDismount, voiceVolume, 15,
                              40, 2.5f);
                }
            }
            break;
        }
        case Stage::Jump:
            if (timer > 1.0f) {
                // Only the stage changes: jump and landing share one animation, so neither it nor
                // the timer is restarted.
                stage = Stage::Land;
                raiseGoo(boss);
            }
            break;
        case Stage::Land:
            if (animEnding(boss, dt)) {
                vomitSound = grumSound(&boss, grumboSound::b201RgFudgeVomitLoop, 0.5775f, 20, 40);
                nextStage(Stage::Blow);
                sprayOwed = 0.0f;
                if (boss.health == 4) {
                    boss.say(newsLine::fab1049);
                } else if (boss.health == 5 &&
                           (!boss.comments.has(GrumComment::Fudge) || xrand() == 0)) {
                    boss.say(newsLine::fab1046);
                    boss.comments.set(GrumComment::Fudge);
                }
            }
            break;
        case Stage::Blow: {
            // Averages 25 globs a second, or about 190 over the full 7.5 s.
            sprayOwed += dt * 25.0f * (0.5f + xurand());
            const int count = takeWhole(sprayOwed);
            const xMat3x3& axes = *boss.model->mat;
            const xVec3 mouth =
                (boss.bonePoint(GrumBone::MouthRight) + boss.bonePoint(GrumBone::MouthLeft)) * 0.5f;
            for (int index = 0; index < count; ++index) {
                xVec3 start = mouth;
                start.y += xurand() - 0.5f;
                start += axes.right * (xurand() - 0.5f);
                xVec3 vel = axes.at + axes.right * (0.25f * (xurand() - 0.5f));
                vel.x *= 15.0f + 5.0f * xurand();
                vel.y += 8.0f * xurand();
                vel.z *= 15.0f + 5.0f * xurand();
                boss.launchGlob(start, vel);
            }
            facePlayer(boss, 0.5f, dt);
            constexpr float vomitSeconds = 7.5f;
            // Hurting the player ends the blow early, and the Done animation then plays out before
            // `fudgeCB` leaves.
            if (timer > vomitSeconds || boss.has(GrumFlag::PlayerHurt)) {
                stopVomit();
                nextStage(Stage::Done);
            }
            break;
        }
        case Stage::Done:
            break;
    }
    // Set after the stage switch on each frame, so that an animation just started takes the speed
    // too. From the jump on, `playSpeed` keeps the value that Face left.
    setPlaySpeed(boss, playSpeed);
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalRequest grumbo::fudgeCB(xGoal* goal, void*, float dt, void*) {
    auto& fudge = static_cast<zNPCGoalBossGrumFudge&>(*goal);
    zNPCBGrumbo& boss = bossOf(fudge);
    // Only the blow gives way to loss of control. The run and the jump play on through it, so the
    // goo still rises. The vomit loop has to be stopped on this path, because the stage's own
    // ending is skipped.
    if (fudge.stage == zNPCGoalBossGrumFudge::Stage::Blow && controlOff()) {
        fudge.stopVomit();
        return go(GoalId::BossGrumIdle);
    }
    if (fudge.stage == zNPCGoalBossGrumFudge::Stage::Done && animEnding(boss, dt)) {
        return goNext(boss);
    }
    return {};
}
