// The final fight by controller input, from the arrival ledge. Corvel stands at the outer end of
// the platform beside the ledge until the robot's hand comes down on the ring, climbs onto it and
// strikes its node; the other nodes he breaks with the cruise bubble from the ledge, out of every
// attack's reach. When the robot sits dizzy he drops to the floor, where it rises and its nodes
// are open again, fires from there, and walks back up the ramp.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/base/BossAnim.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "npc/brain/xPsyche.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "render/model/xModel.h"
#include "sample/scenes/finalFightPlan.h"
#include "tests/sample/FinalRobotFighter.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "collision/response/xEntCollis.h"

namespace {

using namespace sample::finalFight;

/// Frames that L is held before the missile is let go, as the bathhouse's fighter does.
constexpr int aimHold = 30;

/// Where he waits on the ring: the outer end of the platform beside the ledge, beyond the reach of
/// a resting hand.
const xVec3 ringEdge = sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0, -1.55f};
/// On the ledge, clear of its edges.
constexpr xVec3 onLedge = {0, ledgeTop, -15.2f};
/// Off the ledge's side to the floor, and the foot and the top of the ramp.
constexpr xVec3 offLedge = {ledgeHalfWidth + 1.5f, ledgeTop, -14.5f};
constexpr xVec3 rampBottom = {0, 0, -ledgeOuter - rampLength - 1.0f};
constexpr xVec3 rampTop = {0, ledgeTop, -ledgeOuter + 0.5f};

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

std::string nodeName(int index) {
    return "QZ_NODE_0" + std::to_string(index + 1);
}

}  // namespace

FinalRobotFighter::FinalRobotFighter(Game& game)
    : game_(game), robot_(game.find<zNPCB_QZ2>(robotName)) {}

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

bool FinalRobotFighter::onFloor() const {
    return game_.playerPosition().y < 3.0f;
}

bool FinalRobotFighter::backOnLedge() {
    if (onFloor()) {
        if (!game_.walkTo(rampBottom, 0.6f, 20.0f) || !game_.walkTo(rampTop, 0.6f, 10.0f)) {
            return false;
        }
    }
    return game_.walkTo(onLedge, 0.4f, 10.0f) && settle(game_);
}

bool FinalRobotFighter::awaitTheFight() {
    // The opening plays, then the robot's intro, each with the controls off.
    game_.runSeconds(0.5f);
    return game_.runUntil(
               [&] { return playerHasControl() && goal() != GoalId::BossQZ2Intro; }, 20.0f) &&
           settle(game_);
}

bool FinalRobotFighter::strikeHandNode() {
    const bool walked = game_.walkTo(ringEdge, 0.25f);
    if (!walked || !settle(game_)) {
        for (const xEnt& ent : robot_.collision_ents) {
            const xVec3 c = ent.bound.center();
            std::printf("ent %u kind %d c %g %g %g box %g %g %g\n", ent.id, (int)ent.bound.kind, c.x, c.y, c.z, ent.bound.box.upper.x, ent.bound.box.upper.y, ent.bound.box.upper.z);
        }
        for (const xCollis& contact : globals.player.ent.collis->slots(0, globals.player.ent.collis->next_slot)) {
            if (contact.hit() && contact.object) std::printf("contact %d id %08x\n", (int)contact.object->baseType, contact.object->id);
        }
        std::printf("walked %d control %d goal %08x cut %p\n", walked, playerHasControl(), static_cast<unsigned>(goal()), (void*)globals.cutsceneMgr);
        std::printf("no ring edge %g %g %g\n", game_.playerPosition().x, game_.playerPosition().y, game_.playerPosition().z);
        return false;
    }
    // The sweep passes inside him, and the hand comes to rest on the ring.
    const bool resting = game_.runUntil(
        [&] { return robotPlays(BossAnim::SwipeLeftLoop) || robotPlays(BossAnim::SwipeRightLoop); },
        12.0f);
    if (!resting) {
        std::printf("no rest goal %08x\n", static_cast<unsigned>(goal()));
        return false;
    }
    const int node = robot_.hand == 0 ? handNodeLeft : handNodeRight;
    const std::string name = nodeName(node);
    // Onto the hand beside the node, on the side away from the robot.
    const auto besideNode = [&] {
        const xVec3 at = game_.position(name);
        return at + level(game_.playerPosition() - at).normal() * 0.9f;
    };
    // He may land on the node itself, which stands out of the hand.
    jumpTo(game_, besideNode, Jump::Single);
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
    const std::string name = nodeName(node);
    game_.releaseAll();
    game_.hold(Button::L);
    game_.runFrames(aimHold);
    game_.release(Button::L);
    if (!game_.runUntil([] { return cruise_bubble::active(); }, 2.0f)) {
        return false;
    }
    ++missilesFired;
    return game_.runUntil(
        [&] {
            if (!cruise_bubble::active()) {
                return true;
            }
            const xMat4x3& missile = cruise_bubble::get_missle_mat();
            const xVec3 way = (game_.position(name) - missile.pos).normal();
            game_.holdStick({std::clamp(-8.0f * way.dot(missile.right), -1.0f, 1.0f),
                             std::clamp(-8.0f * way.dot(missile.up), -1.0f, 1.0f)});
            return false;
        },
        12.0f);
}

bool FinalRobotFighter::fight(float seconds) {
    return game_.runUntil(
        [&] {
            if (nodesLeft() == 0) {
                return true;
            }
            step();
            return nodesLeft() == 0;
        },
        seconds);
}

void FinalRobotFighter::step() {
    if (!playerHasControl()) {
        return;
    }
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
    if (onFloor() && !robot_.rounds.needs_help && goal() != GoalId::BossQZ2Hunt) {
        backOnLedge();
        return;
    }
    const int target = bestTarget();
    if (target >= 0) {
        fireAt(target);
        settle(game_);
    }
}
