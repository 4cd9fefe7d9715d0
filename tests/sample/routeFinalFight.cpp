// The final fight by controller input, from the arrival ledge. Corvel stands at the outer end of
// the platform beside the ledge until the robot's hand comes down on the ring, climbs onto it and
// strikes its node, or bounces onto it when he lands on top; the other nodes he breaks with the
// cruise bubble from the ledge, out of every attack's reach, setting off a missile that would go
// past. When the robot sits dizzy he drops to the floor, where it rises and its nodes
// are open again, fires from there, and walks back up the ramp.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include "bosses/base/BossAnim.h"
#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/clock.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "render/model/xModel.h"
#include "sample/pieces/ending.h"
#include "sample/scenes/finalFightPlan.h"
#include "tests/sample/FinalRobotFighter.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace sample::finalFight;

/// How long he keeps at the fight once the hand's node is broken, in seconds: on the keys it has
/// taken from under two minutes to over six.
constexpr float fightSeconds = 600.0f;
/// Frames that L is held before the missile is let go, as the bathhouse's fighter does.
constexpr int aimHold = 30;
/// How near a missile that goes past its target is set off: within the burst's reach and the
/// target's own size.
constexpr float burstReach = 1.3f;
/// How far from the villain a missile is when his beam starts, beyond which it cannot reach him
/// before his bolts reach the one who steers it.
constexpr float missileTooFar = 4.0f;
/// On the keys every push is a full one: the missile is left to fly on when its target lies
/// within this of its nose.
constexpr float keyDeadBand = 0.05f;
/// Frames of a person's reaction, for which that band is reckoned. A slower hand lets it fly on
/// while it is further off still: each push of his runs on for longer before he sees what it did,
/// and swings it further past its way.
constexpr float personsReaction = 12.0f;
/// How far out from the face of a node on the robot's side he first flies the missile, clear of
/// the armour in front of that side: with the stick, and on the keys.
constexpr float sideClearance = 0.5f;
constexpr float keySideClearance = 1.2f;
/// And how far short of the node, toward him, it is lined up for the last straight run in.
constexpr float sideLeadIn = 5.0f;
constexpr float keySideLeadIn = 9.0f;
/// A node whose face turns further than this from him, as a cosine, faces away; the missile is
/// brought round to this far out in front of it.
constexpr float awayFacingCosine = 0.3f;
constexpr float awayLeadIn = 5.0f;
/// Within this of a node, heights aside, he stands on it rather than beside it.
constexpr float nodeTopReach = 0.7f;
/// How often a leap from the ring is pressed for while it has not started, and how long each press
/// is held, in frames beyond the hand's reaction.
constexpr int leapPressFrames = 20;
constexpr int leapHoldFrames = 12;
/// Frames from the leap's start to the bounce that dives from it.
constexpr int bounceAfterLeap = 10;

/// Where he waits on the ring: the outer end of the platform beside the ledge, beyond the reach of
/// a resting hand.
const xVec3 ringEdge = sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0, -1.55f};
/// On the ledge, clear of its edges.
constexpr xVec3 ledgeSpot = {0, ledgeTop, -15.2f};
/// Off the ledge's side to the floor, and the foot and the top of the ramp.
constexpr xVec3 offLedge = {ledgeHalfWidth + 1.5f, ledgeTop, -14.5f};
constexpr xVec3 rampBottom = rampFoot + xVec3{1.5f, 0, 0};
constexpr xVec3 rampTop = {ledgeHalfWidth - 0.5f, ledgeTop, rampZ};
/// A step onto the ledge from the ring, by the middle of its inner end.
constexpr xVec3 ontoTheLedge = {0, ledgeTop, -ledgeInner - 1.0f};
/// From the floor in front of the ledge's inner end, or beside its far side, where a fall from the
/// ring may leave him, the way to the ramp's foot runs into the ledge: he goes round its inner end
/// to the ramp's side of it first.
constexpr xVec3 roundTheLedge = {-ledgeHalfWidth - 1.5f, 0, -ledgeInner + 1.0f};
constexpr xVec3 rampSideOfLedge = {ledgeHalfWidth + 2.0f, 0, -ledgeInner + 0.5f};

/// The corners of a loop on the pier's outer end, clear of its edges and of the ramp at its side.
constexpr xVec3 pierLoop[] = {pierEnd + xVec3{-1.5f, 0, 2.5f}, pierEnd + xVec3{0.3f, 0, 2.5f},
                              pierEnd + xVec3{0.3f, 0, -1.3f}, pierEnd + xVec3{-1.5f, 0, -1.3f}};
/// Where he fires from on the pier's end: on the side away from the ramp, so that he does not
/// stray onto it.
constexpr xVec3 firingSpot = pierEnd + xVec3{-0.8f, 0, 0};

/// Near enough the pier's end to fire at the villain on his close ring from there.
constexpr float pierReach = 1.5f;
/// The health at which he goes for the underwear on the pier.
constexpr u32 lowHealth = 2;
/// The camera, back behind him after a missile, has come to rest once it moves less than this in
/// a frame for some frames in a row: only then does he know which way the keys will take him.
constexpr float cameraStillStep = 0.02f;
constexpr int cameraStillFrames = 6;
/// Further than this from where he means to fire from, he walks back there first.
constexpr float strayReach = 0.8f;
/// Moving less than this in a frame, he has come to a stop.
constexpr float standingStep = 0.005f;
/// Missiles in a row that may break nothing before he fires from elsewhere.
constexpr int missesBeforeMoving = 2;
/// Times he sets out for the ledge before he gives up: a slip off the pier's side or a blow that
/// takes his last health on the way sends him back to the floor or to the arrival.
constexpr int ledgeAttempts = 3;

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

std::string nodeName(int index) {
    return qz2::nodeName(index + 1);
}

}  // namespace

FinalRobotFighter::FinalRobotFighter(Game& game)
    : game_(game), robot_(game.find<zNPCB_QZ2>(robotName)) {
    villain_ = static_cast<zNPCBDorrig*>(robot_.crony);
}

GoalId FinalRobotFighter::goal() const {
    return robot_.psy_instinct->GIDOfActive();
}

bool FinalRobotFighter::robotPlays(BossAnim anim) const {
    return robot_.AnimCurStateID() == bossAnimHash(anim);
}

bool FinalRobotFighter::nodeIntact(int index) const {
    const auto& node = game_.find<zEntDestructObj>(nodeName(index));
    return !zEntDestructObj_isDestroyed(&node);
}

int FinalRobotFighter::nodesLeft() const {
    int left = 0;
    for (int index = 0; index < qz2::nodeCount; ++index) {
        left += nodeIntact(index);
    }
    return left;
}

bool FinalRobotFighter::goToPierEnd() {
    if (onFloor() && !backOnLedge()) {
        return false;
    }
    post_ = firingSpot;
    return game_.walkTo(firingSpot, 0.8f, 8.0f) && settle(game_);
}

bool FinalRobotFighter::onLedge() const {
    const xVec3 me = game_.playerPosition();
    return std::fabs(me.x) < ledgeHalfWidth && me.z < -ledgeInner && me.z > -ledgeOuter &&
           me.y > sample::flipperTop;
}

void FinalRobotFighter::faceVillain() {
    game_.runUntil(
        [&] {
            const xVec3 toVillain = level(villain_->location() - game_.playerPosition()).normal();
            const xVec3 facing = level(globals.player.ent.frame->mat.at).normal();
            game_.steer(toVillain, 0.3f);
            return facing.dot(toVillain) > 0.9f;
        },
        1.0f);
    game_.releaseAll();
}

bool FinalRobotFighter::onFloor() const {
    return game_.playerPosition().y < 3.0f;
}

bool FinalRobotFighter::backOnLedge() {
    for (int attempt = 0; attempt < ledgeAttempts; ++attempt) {
        if (makeForTheLedge()) {
            return true;
        }
    }
    return false;
}

bool FinalRobotFighter::makeForTheLedge() {
    // Where the node that he bounced on breaks under him, he may still be falling to the floor.
    if (!playerIsGrounded() && !settle(game_)) {
        return false;
    }
    // From the ring or a hand he makes straight for the ledge's inner end. The keys may take him
    // aside over the gap before it, and then he goes on from the floor, rather than run on into
    // the ledge's face where the robot hunts him.
    if (!onFloor() && !onLedge()) {
        game_.runUntil(
            [&] {
                game_.steer(level(ontoTheLedge - game_.playerLead()));
                return onLedge() || onFloor();
            },
            5.0f);
        if (!settle(game_)) {
            return false;
        }
    }
    if (onFloor()) {
        const xVec3 me = game_.playerPosition();
        const bool farSide = me.x < -ledgeHalfWidth && me.z < -ledgeInner;
        if (farSide && !game_.walkTo(roundTheLedge, 0.8f, 10.0f)) {
            return false;
        }
        if (me.x < ledgeHalfWidth + 1.0f && !game_.walkTo(rampSideOfLedge, 0.8f, 10.0f)) {
            return false;
        }
        if (!game_.walkTo(rampBottom, 0.8f, 20.0f) || !game_.walkTo(rampTop, 0.6f, 10.0f)) {
            return false;
        }
    }
    post_ = ledgeSpot;
    // The camera may still be swinging round behind him from a fall or a bounce: he waits to see
    // which way the keys will take him before he walks along the ledge, which has no wall.
    awaitCamera();
    return game_.walkTo(ledgeSpot, 0.4f, 10.0f) && settle(game_);
}

bool FinalRobotFighter::awaitTheFight() {
    // The opening plays, then the robot's intro, each with the controls off.
    game_.runSeconds(0.5f);
    return game_.runUntil([&] { return playerHasControl() && goal() != GoalId::BossQZ2Intro; },
                          20.0f) &&
           settle(game_);
}

bool FinalRobotFighter::runUpTo(const xVec3& place, float reach) {
    Foresight sight(game_);
    game_.runUntil(
        [&] {
            const xVec3 me = game_.playerPosition();
            const xVec3 way = level(place - me);
            game_.steer(way);
            // How far on toward the place he will have come by the time the keys let go.
            const float coming = level(sight.ahead(me) - me).dot(way.normal());
            return coming >= way.length() - reach;
        },
        10.0f);
    // Until the keys have been let go and he is seen to stand.
    game_.holdStick({});
    game_.runFrames(game_.reactionFrames());
    xVec3 last = game_.playerPosition();
    game_.runUntil(
        [&] {
            const xVec3 now = game_.playerPosition();
            const bool still = (now - last).length() < standingStep;
            last = now;
            return still;
        },
        2.0f);
    return settle(game_) && game_.walkTo(place, reach);
}

bool FinalRobotFighter::strikeHandNode() {
    const bool walked = runUpTo(ringEdge, 0.25f);
    if (!walked || !settle(game_)) {
        return false;
    }
    // The sweep passes inside him, and the hand comes to rest on the ring. A hand that already
    // lies there when he gets to the edge, brought down while he was still on his way, may rise
    // again as he leaps for it: he waits for it to rise and come down once more.
    const auto handRests = [&] {
        return robotPlays(BossAnim::SwipeLeftLoop) || robotPlays(BossAnim::SwipeRightLoop);
    };
    if (handRests() && !game_.runUntil([&] { return !handRests(); }, 12.0f)) {
        return false;
    }
    const bool resting = game_.runUntil(handRests, 12.0f);
    if (!resting) {
        return false;
    }
    const int node = robot_.hand == 0 ? handNodeLeft : handNodeRight;
    const std::string name = nodeName(node);
    // Onto the hand beside the node, clear of its gem, on the side away from the robot.
    const auto besideNode = [&] {
        const xVec3 at = game_.position(name);
        return at + level(game_.playerPosition() - at).normal() * 1.25f;
    };
    if (game_.reactionFrames() > 0) {
        // The hand rests only so long, and the keys run him on onto the node, from where a second
        // leap and its bounce come late: he bounces from the first leap once he sees that he will
        // be over the node. The sweep that brought the hand down may have knocked him over: he
        // leaps once he is up again.
        if (settle(game_, qz2::tweak.swipe.hold_zoru) && bounceFromTheLeap(node)) {
            return true;
        }
    } else {
        // He may land on the node itself, which stands out of the hand.
        jumpTo(game_, besideNode, Jump::Single);
    }
    // Standing on the node, he bounces and dives onto it.
    const xVec3 toNode = game_.position(name) - game_.playerPosition();
    if (toNode.horizontal().length() < nodeTopReach && toNode.y < 0.0f) {
        game_.releaseAll();
        game_.tap(Button::A, 4);
        game_.runFrames(bounceAfterLeap);
        game_.tap(Button::X, 1);
        if (game_.runUntil([&] { return !nodeIntact(node); }, 2.0f)) {
            return true;
        }
    }
    // Beside it, he spins.
    return game_.runUntil(
        [&] {
            const xVec3 way = level(game_.position(name) - game_.playerPosition());
            game_.steer(way, way.length() > 1.0f ? 0.5f : 0.0f);
            if (++frames_ % 8 == 0) {
                game_.hold(Button::B);
            } else {
                game_.release(Button::B);
            }
            return !nodeIntact(node);
        },
        3.0f);
}

bool FinalRobotFighter::bounceFromTheLeap(int node) {
    const std::string name = nodeName(node);
    Foresight sight(game_);
    const int lag = game_.reactionFrames();
    float lastRise = 0.0f;
    int bounceFrames = -1;
    int frames = 0;
    game_.runUntil(
        [&] {
            const xVec3 ahead = sight.ahead(game_.playerPosition());
            const xVec3 way = level(game_.position(name) - ahead);
            const bool airborne = !playerIsGrounded();
            // Held to the top of the leap, for its reach. A press that starts no leap, made while
            // he was still getting up, is let go and made again once it has been seen to fail.
            const float rise = globals.player.ent.frame->vel.y;
            const bool topIsDue = rise <= (lastRise - rise) * static_cast<float>(lag);
            lastRise = rise;
            const bool pressing =
                airborne ? !topIsDue : frames++ % (leapPressFrames + lag) < leapHoldFrames + lag;
            if (bounceFrames < 0) {
                if (pressing) {
                    game_.hold(Button::A);
                } else {
                    game_.release(Button::A);
                }
                game_.steer(way, way.length() < nodeTopReach / 2 ? 0.0f : 1.0f);
                if (airborne && way.length() < nodeTopReach) {
                    game_.releaseAll();
                    game_.hold(Button::X);
                    bounceFrames = 0;
                }
            } else if (++bounceFrames > 1) {
                game_.release(Button::X);
            }
            return !nodeIntact(node) || (bounceFrames > 0 && playerIsGrounded());
        },
        4.0f);
    game_.releaseAll();
    return !nodeIntact(node) || game_.runUntil([&] { return !nodeIntact(node); }, 0.5f);
}

int FinalRobotFighter::bestTarget() const {
    int best = -1;
    float bestScore = -1e9f;
    const xVec3 me = game_.playerPosition() + xVec3{0, 1.0f, 0};
    for (int index = 0; index < qz2::nodeCount; ++index) {
        if (!nodeIntact(index)) {
            continue;
        }
        const auto& node = game_.find<zEntDestructObj>(nodeName(index));
        const xMat4x3& frame = node.model->mat[0];
        const xVec3 toMe = me - frame.pos;
        const float score = frame.at.dot(toMe.normal()) - 0.02f * toMe.length();
        if (score > bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best;
}

bool FinalRobotFighter::fireAt(int node) {
    // A node on the robot's side is come at along its side, clear of the armour: first to a
    // point ahead of it, just out from the side.
    const auto& target = game_.find<zEntDestructObj>(nodeName(node));
    bool lined = false;
    // On the keys the missile weaves a little about its line, so he keeps it further out; and it
    // turns only at full tilt or not at all, so he lines it up further back.
    const bool onKeys = game_.reactionFrames() > 0;
    const float clearance = onKeys ? keySideClearance : sideClearance;
    const auto aim = [&] {
        const xMat4x3& frame = target.model->mat[0];
        // A hand's node faces up or down, and is come at from above or below rather than along
        // a side of the armour.
        const bool facesSideways = std::fabs(frame.at.y) < 0.5f;
        const float leadIn = onKeys && facesSideways ? keySideLeadIn : sideLeadIn;
        const xVec3 toPlayer = level(game_.playerPosition() - frame.pos).normal();
        // On the keys, one that faces away from him, as a hand's node can while the robot waits
        // for him to come onto the ring, he flies round to the front of and then straight in.
        const bool facesAway =
            onKeys && facesSideways && frame.at.dot(toPlayer) < -awayFacingCosine;
        const xVec3 before = facesAway ? frame.pos + frame.at * awayLeadIn
                                       : frame.pos + frame.at * clearance + toPlayer * leadIn;
        const xVec3 missile = cruise_bubble::get_missle_mat().pos;
        const bool outInFront = facesAway && (missile - frame.pos).dot(frame.at) > awayLeadIn / 2;
        lined = lined || (missile - before).length() < 1.5f || frame.at.dot(toPlayer) > 0.5f ||
                outInFront;
        return lined ? frame.pos + frame.at * 0.3f : before;
    };
    // Reacting late, he cannot time the burst by a node, and leaves the missile to meet it.
    return fireAt(aim, game_.reactionFrames() > 0 ? Burst::OnImpact : Burst::Passing);
}

bool FinalRobotFighter::fireAt(const std::function<xVec3()>& target, Burst burst,
                               const std::function<bool()>& abandon) {
    game_.releaseAll();
    game_.hold(Button::L);
    game_.runFrames(aimHold);
    game_.release(Button::L);
    if (!game_.runUntil([] { return cruise_bubble::active(); }, 2.0f)) {
        return false;
    }
    ++missilesFired;
    // He sees the missile and its target where they will be once his hand has moved.
    const int lag = game_.reactionFrames();
    xVec3 before = target();
    xVec3 missileBefore = cruise_bubble::get_missle_mat().pos;
    float gapBefore = hugeFloat;
    xVec2 offBefore = {};
    bool setOff = false;
    const bool done = game_.runUntil(
        [&] {
            if (!cruise_bubble::active()) {
                return true;
            }
            // Once it has burst there is nothing left to steer: he lets go of the keys, or the
            // hero would run off with them when he has the controls back.
            if (setOff || cruise_bubble::exploding() != 0.0f) {
                game_.holdStick({});
                game_.release(Button::L);
                return false;
            }
            const xMat4x3& missile = cruise_bubble::get_missle_mat();
            // Ahead of a target that moves, by the time the missile needs to reach it.
            const xVec3 now = target();
            const float timeToGo = (now - missile.pos).length() / 10.0f;
            const xVec3 ahead = now + (now - before) * (host::framesPerSecond * timeToGo);
            const xVec3 way = (ahead - missile.pos).normal();
            // How far off the missile's nose the target lies, and where it will lie by the time
            // his hand has moved, going on as it goes.
            const xVec2 off = {way.dot(missile.right), way.dot(missile.up)};
            const xVec2 offThen = off + (off - offBefore) * static_cast<float>(lag);
            offBefore = off;
            const float slower = std::max(static_cast<float>(lag) / personsReaction, 1.0f);
            const float deadBand = lag > 0 ? keyDeadBand * slower * slower : 0.0f;
            const auto push = [&](float aside) {
                return std::fabs(aside) < deadBand ? 0.0f : std::clamp(-8.0f * aside, -1.0f, 1.0f);
            };
            game_.holdStick({push(offThen.x), push(offThen.y)});
            // A missile that passes close by is set off as it goes past; one that can no longer
            // help is set off at once, to have the controls back.
            const xVec3 missileThen = missile.pos + (missile.pos - missileBefore) * lag;
            const float gap = (now + (now - before) * lag - missileThen).length();
            const bool passing = burst == Burst::Passing && gap < burstReach && gap > gapBefore;
            if (passing || (abandon && abandon())) {
                game_.hold(Button::L);
                setOff = true;
            }
            before = now;
            missileBefore = missile.pos;
            gapBefore = gap;
            return false;
        },
        12.0f);
    game_.releaseAll();
    awaitCamera();
    return done;
}

void FinalRobotFighter::awaitCamera() {
    xVec3 last = globals.camera.matrix.pos;
    int stillFrames = 0;
    game_.runUntil(
        [&] {
            const xVec3 now = globals.camera.matrix.pos;
            stillFrames = (now - last).length() < cameraStillStep ? stillFrames + 1 : 0;
            last = now;
            // Under the villain's beam he runs at once, whichever way the keys take him.
            const bool beaming = villain_ && villainGoal() == GoalId::BDorrigBeam;
            return stillFrames >= cameraStillFrames || beaming;
        },
        2.0f);
}

bool FinalRobotFighter::fight(float seconds) {
    // Each step may run frames of its own, so the time is kept by the game's clock.
    const u32 end = host::frame() + static_cast<u32>(seconds * host::framesPerSecond);
    while (nodesLeft() > 0 && host::frame() < end) {
        step();
        game_.runFrames(1);
    }
    return nodesLeft() == 0;
}

bool FinalRobotFighter::takePrize() {
    if (!game_.runUntil([&] { return game_.isVisible(prizeName); }, 5.0f)) {
        return false;
    }
    // From the floor or the ramp up to the ramp's top; from there, as on the pier, it lies
    // straight ahead.
    const bool fromFloor = !onFloor() || game_.walkTo(rampBottom, 0.8f, 20.0f);
    const bool onPier = fromFloor && (onLedge() || game_.walkTo(rampTop, 0.6f, 10.0f));
    if (!onPier) {
        return false;
    }
    // Not waiting for the controls after it, as for other spatulas: the credits take them.
    const u32 before = globals.player.spatulas;
    const xVec3 place = game_.position(prizeName);
    // Up to it as to any place, and then straight into it.
    game_.walkTo(place, 0.3f, 10.0f);
    const bool taken = game_.runUntil(
        [&] {
            game_.steer(place - game_.playerLead());
            return globals.player.spatulas > before;
        },
        10.0f);
    game_.releaseAll();
    return taken;
}

void FinalRobotFighter::watch() {
    const int left = nodesLeft();
    if (robot_.rounds.needs_help && (helpAt.empty() || helpAt.back() != left)) {
        helpAt.push_back(left);
    }
    if (robot_.rounds.needs_help && goal() == GoalId::BossQZ2Dizzy && robot_.vulnerable) {
        openWhileDizzy = true;
    }
    if (!villain_) {
        return;
    }
    const xVec3 at = villain_->location() - home;
    const float radius = level(at).length();
    const GoalId now = villainGoal();
    if (now == GoalId::BDorrigAttack && std::fabs(radius - closeRing.x) < 1.5f &&
        std::fabs(at.y - closeRing.y) < 1.5f) {
        seenOnCloseRing = true;
    }
    if (now == GoalId::BDorrigIdle && villainStuns > 0 && std::fabs(radius - farRing.x) < 1.5f &&
        std::fabs(at.y - farRing.y) < 1.5f) {
        seenBackOnFarRing = true;
    }
    if (now == GoalId::BDorrigBeam) {
        boltsSeen = boltsSeen || villain_->bolts.visible();
        ringsSeen = ringsSeen || villain_->ring_decals.need_update();
        glowSeen = glowSeen || villain_->glow_decals.need_update();
    }
}

void FinalRobotFighter::noteVillain() {
    const GoalId now = villainGoal();
    if (now == GoalId::BDorrigStun && lastVillainGoal_ != GoalId::BDorrigStun) {
        ++villainStuns;
    }
    if (lastVillainGoal_ == GoalId::BDorrigStun && now != GoalId::BDorrigStun &&
        !robot_.rounds.needs_help) {
        ++handedBack;
    }
    lastVillainGoal_ = now;
}

GoalId FinalRobotFighter::villainGoal() const {
    return villain_ ? villain_->psy_instinct->GIDOfActive() : GoalId{};
}

bool FinalRobotFighter::mend() {
    if (globals.player.health > lowHealth || !game_.isVisible(pierPickupName) || onFloor()) {
        return false;
    }
    game_.walkTo(pierPickup, 0.3f, 8.0f);
    settle(game_);
    return true;
}

void FinalRobotFighter::step() {
    noteVillain();
    watch();
    if (!playerHasControl()) {
        return;
    }
    if (villain_ && robot_.rounds.needs_help) {
        // The villain takes the robot's turn on the close ring: out at the pier's end, he waits
        // out its beam and bursts it out of the air before the next.
        if (villainGoal() == GoalId::BDorrigBeam && onFloor()) {
            // Down on the floor nothing shelters him: he makes for the ramp at once, rather than
            // run his loop against the pier's wall while the bolts come.
            backOnLedge();
            return;
        }
        if (villainGoal() == GoalId::BDorrigBeam) {
            // Runs round and round a loop on the pier, never stopping or turning back, so that
            // the bolts fall where he was.
            sawBeam_ = true;
            // He turns for the next corner from where he will be when his hand has moved.
            const xVec3 me = game_.playerPosition();
            const xVec3 moved = (me - dodgeLast_).length() < 1.0f ? me - dodgeLast_ : xVec3{};
            const xVec3 lead = me + moved * static_cast<float>(game_.reactionFrames());
            dodgeLast_ = me;
            if (level(pierLoop[dodgeCorner_] - lead).length() < 0.8f) {
                dodgeCorner_ = (dodgeCorner_ + 1) % std::ssize(pierLoop);
            }
            game_.steer(level(pierLoop[dodgeCorner_] - lead));
            return;
        }
        if (villainGoal() != GoalId::BDorrigBeam && mend()) {
            return;
        }
        if (onFloor() || level(firingSpot - game_.playerPosition()).length() > pierReach) {
            goToPierEnd();
            return;
        }
        // The first time he waits out a beam, to see it; after that he fires at once.
        if (villainGoal() == GoalId::BDorrigAttack && (sawBeam_ || villainStuns > 0)) {
            faceVillain();
            // Should his beam start first, a missile still far from him is given up.
            const auto beamFirst = [&] {
                const float gap =
                    (villain_->bound.center() - cruise_bubble::get_missle_mat().pos).length();
                return villainGoal() == GoalId::BDorrigBeam && gap > missileTooFar;
            };
            fireAt([&] { return villain_->bound.center(); }, Burst::Passing, beamFirst);
            settle(game_);
        }
        return;
    }
    sawBeam_ = false;
    if (robot_.rounds.needs_help && !onFloor()) {
        // Dizzy, its nodes shut: down to the floor, where it rises to hunt.
        game_.walkTo(offLedge, 0.5f, 5.0f);
        game_.runUntil([&] { return onFloor() && playerIsGrounded(); }, 4.0f);
        game_.walkTo(level(game_.playerPosition()) + xVec3{1.0f, 0, -1.0f}, 0.4f, 2.0f);
        settle(game_);
        return;
    }
    if (!robot_.vulnerable || goal() == GoalId::BossQZ2Hit) {
        return;
    }
    if (onFloor() && !robot_.rounds.needs_help) {
        backOnLedge();
        return;
    }
    if (mend()) {
        return;
    }
    // Back to where he fires from, should a blow or a slip have moved him off it.
    if (level(post_ - game_.playerPosition()).length() > strayReach) {
        game_.walkTo(post_, 0.4f, 5.0f);
        settle(game_);
        return;
    }
    // Two missiles in a row that broke nothing: from here the armour is in the way, so he moves
    // to the other end of the pier.
    if (misses_ >= missesBeforeMoving) {
        misses_ = 0;
        const bool nearEnd = level(firingSpot - game_.playerPosition()).length() < pierReach;
        post_ = nearEnd ? ledgeSpot : firingSpot;
        game_.walkTo(post_, 0.5f, 8.0f);
        settle(game_);
        return;
    }
    const int target = bestTarget();
    if (target >= 0) {
        const int left = nodesLeft();
        fireAt(target);
        misses_ = nodesLeft() < left ? 0 : misses_ + 1;
        settle(game_);
    }
}

void playFinalFight(Game& game) {
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(fighter.awaitTheFight());
    ASSERT_TRUE(fighter.strikeHandNode());
    ASSERT_TRUE(fighter.backOnLedge());
    ASSERT_TRUE(fighter.fight(fightSeconds)) << fighter.nodesLeft() << " nodes left";
    ASSERT_TRUE(fighter.takePrize());
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(sample::endingName, Event::CreditsStart) > 0; }, 10.0f));
}
