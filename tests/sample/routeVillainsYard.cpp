// The villain's yard, behind the north arena: Corvel spins the two robots of the first deck, then
// knocks the Baron out of the sky with his bubble missile over each deck in turn, breaks the fuse
// whose cage that lifts, and steps onto the next deck, until the third fuse lights the way on.

#include <gtest/gtest.h>

#include <cmath>

#include "bosses/villain/zNPCBDorrig.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "sample/scenes/villainsYardPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace sample::villainsYard;

/// Frames for which L is held to blow a missile.
constexpr int aimHold = 30;
/// Corvel's spin reaches a robot or a fuse this near, and he starts it as a robot comes.
constexpr float spinReach = 1.6f;
/// Where on each deck he waits for the villain: south of the middle, clear of the fuse's cage.
constexpr xVec3 waitOffset = {-2, 0, -3};
/// How far to each side he runs, dodging a beam.
constexpr float strafeWidth = 4.0f;

const dorrig::tweak_group& tweak() {
    return dorrig::tweak;
}

xVec3 level(xVec3 v) {
    v.y = 0.0f;
    return v;
}

std::string numbered(const char* what, int territory) {
    return std::string(what) + " " + std::to_string(territory + 1);
}

class BaronFighter {
public:
    explicit BaronFighter(Game& game)
        : game_(game), villain_(game.find<zNPCBDorrig>(villainName)) {}

    zNPCBDorrig& villain() const { return villain_; }
    GoalId goal() const { return villain_.psy_instinct->GIDOfActive(); }

    /// Spins at each guard that comes near the place where he waits, until both are beaten.
    bool beatGuards(float seconds = 60.0f) {
        const xVec3 post = deckCentre(0) + waitOffset;
        const bool beaten = runSteering(seconds, [&] {
            const zNPCRobot* nearest = nearestGuard();
            if (!nearest) {
                return true;
            }
            const xVec3 toGuard = level(nearest->Pos() - game_.playerPosition());
            const xVec3 toPost = level(post - game_.playerPosition());
            if (toGuard.length() < spinReach) {
                game_.steer(toGuard, 0.2f);
                game_.tap(Button::B, 1);
            } else if (toPost.length() > 0.5f) {
                game_.steer(toPost);
            } else {
                game_.steer(toGuard, 0.0f);
            }
            return false;
        });
        return beaten;
    }

    /// Waits on the deck for the villain to show himself, and blows missiles at him until one
    /// knocks him down. True once he falls.
    bool shootDown(int territory, bool waitForTheDodge, float seconds = 60.0f) {
        bool takeAHit = waitForTheDodge;
        const xVec3 post = deckCentre(territory) + waitOffset;
        return runSteering(seconds, [&] {
            if (takeAHit) {
                // Stands in the open through the first beam, until the villain dodges after it.
                takeAHit = goal() != GoalId::BDorrigEvade;
                game_.steer(level(post - game_.playerPosition()), 0.0f);
                return false;
            }
            if (goal() == GoalId::BDorrigFall) {
                game_.releaseAll();
                return true;
            }
            if (aimFrames_ > 0) {
                if (--aimFrames_ == 0) {
                    game_.release(Button::L);
                }
                return false;
            }
            if (cruise_bubble::active()) {
                steerMissile();
                return false;
            }
            const xVec3 toPost = level(post - game_.playerPosition());
            if (toPost.length() > 0.8f) {
                game_.steer(toPost);
                return false;
            }
            if (!showing()) {
                game_.steer(toPost, 0.0f);
                return false;
            }
            const xVec3 toVillain = level(villain_.location() - game_.playerPosition()).normal();
            const xVec3 facing = level(globals.player.ent.frame->mat.at).normal();
            if (facing.dot(toVillain) < 0.9f) {
                game_.steer(toVillain, 0.4f);
                return false;
            }
            game_.releaseAll();
            game_.hold(Button::L);
            aimFrames_ = aimHold;
            return false;
        });
    }

    /// Once the cage has lifted, up to the fuse from the west and a spin. True once it is broken.
    /// Dawdling, he waits by it until the villain has moved on and the presenter has had time to
    /// point the fuse out.
    bool breakFuse(int territory, bool dawdle, float seconds = 15.0f) {
        const std::string fuse = numbered("FUSE", territory);
        const std::string cage = numbered("CAGE", territory);
        const xVec3 resting = game_.position(cage);
        if (!game_.runUntil([&] { return game_.position(cage).y > resting.y + 2.5f; }, 3.0f)) {
            ADD_FAILURE() << "the cage stays down";
            return false;
        }
        const xVec3 spot = fusePlace(territory) - xVec3{0.9f, 0, 0};
        if (!game_.walkTo(spot, 0.4f)) {
            ADD_FAILURE() << "no way to the fuse";
            return false;
        }
        if (dawdle) {
            constexpr float pointedOut = 0.5f;
            if (!game_.runUntil([&] { return villain_.territory > territory; }, 8.0f)) {
                ADD_FAILURE() << "the villain stays over the deck";
                return false;
            }
            game_.runSeconds(tweak().help.fuse_delay + pointedOut);
        }
        const auto& target = game_.find<zEntDestructObj>(fuse);
        return runSteering(seconds, [&] {
            if (zEntDestructObj_isDestroyed(&target)) {
                game_.releaseAll();
                return true;
            }
            game_.steer(level(fusePlace(territory) - game_.playerPosition()), 0.2f);
            game_.tap(Button::B, 1);
            return false;
        });
    }

    /// The deck's health, as much as he is short of and it has.
    bool mendOn(int territory) {
        for (const char* kind : {"DECK HEALTH", "DECK SPARE HEALTH"}) {
            const std::string health = numbered(kind, territory);
            if (globals.player.health >= globals.player.maxHealth || !game_.isVisible(health)) {
                continue;
            }
            const bool taken = game_.runUntil(
                [&] {
                    game_.steer(level(game_.position(health) - game_.playerPosition()));
                    return !game_.isVisible(health);
                },
                10.0f);
            game_.releaseAll();
            if (!taken) {
                return false;
            }
        }
        return true;
    }

    /// Onto the next deck, which brings the villain there.
    bool stepOnto(int territory) {
        return game_.walkTo(deckCentre(territory) + waitOffset, 0.8f) &&
               game_.runUntil([&] { return villain_.territory == territory; }, 15.0f);
    }

private:
    bool showing() const {
        const GoalId now = goal();
        return xEntIsVisible(&villain_) &&
               (now == GoalId::BDorrigFlank || now == GoalId::BDorrigBeam ||
                now == GoalId::BDorrigEvade);
    }

    const zNPCRobot* nearestGuard() const {
        const zNPCRobot* nearest = nullptr;
        float best = 1e9f;
        for (const char* name : {"GUARD 1", "GUARD 2"}) {
            const auto& guard = game_.find<zNPCRobot>(name);
            if (guard.IsDying() != npcAlive) {
                continue;
            }
            const float distance = level(guard.Pos() - game_.playerPosition()).length();
            if (distance < best) {
                nearest = &guard;
                best = distance;
            }
        }
        return nearest;
    }

    void steerMissile() {
        const xMat4x3& missile = cruise_bubble::get_missle_mat();
        const xVec3 way = (villain_.bound.center() - missile.pos).normal();
        game_.holdStick({std::clamp(-8.0f * way.dot(missile.right), -1.0f, 1.0f),
                         std::clamp(-8.0f * way.dot(missile.up), -1.0f, 1.0f)});
    }

    /// Runs a step a frame until it says it is done.
    template <class Step>
    bool runSteering(float seconds, Step step) {
        for (int frame = 0; frame < seconds * 60.0f; ++frame) {
            if (step()) {
                return true;
            }
            game_.runFrames(1);
        }
        game_.releaseAll();
        return false;
    }

    Game& game_;
    zNPCBDorrig& villain_;
    int aimFrames_ = 0;
};

}  // namespace

void playVillainsYard(Game& game, const YardPlay& play) {
    ASSERT_TRUE(settle(game));
    BaronFighter fighter(game);
    ASSERT_TRUE(fighter.beatGuards()) << "the guards of the first deck";
    for (int territory = 0; territory < territoryCount; ++territory) {
        const bool first = territory == 0;
        if (!first) {
            ASSERT_TRUE(fighter.stepOnto(territory)) << "deck " << territory + 1;
        }
        ASSERT_TRUE(fighter.shootDown(territory, first && play.standInTheFirstBeam))
            << "deck " << territory + 1;
        ASSERT_TRUE(fighter.breakFuse(territory, first && play.lingerByTheFirstFuse))
            << "deck " << territory + 1;
        ASSERT_TRUE(fighter.mendOn(territory)) << "deck " << territory + 1;
    }
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible("TO THE FINAL FIGHT LIGHT"); }, 3.0f));
    ASSERT_TRUE(game.isVisible(prizeName)) << "the third fuse shows the prize";
    ASSERT_TRUE(collectSpatula(game, prizeName));
    ASSERT_TRUE(game.walkTo(wayOn + xVec3{0, 0, -7}, 0.8f));
}
