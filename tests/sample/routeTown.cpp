#include <gtest/gtest.h>

#include <cmath>

#include "sample/pieces/heading.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/routes.h"

namespace {

using namespace sample::town;

/// The way from the square outward. The roads are listed as they go round the fountain.
using Road = std::vector<xVec3>;
const Road south = {{0, 0, 17}, {0, 0, 10}, {0, 0, 0}, {0, 0, -6}};
const Road west = {{-7, 0, 24}, {-20, 0, 24}, {-33, 0, 24}};
const Road north = {{0, 0, 32}, {0, 0, 42}, {-7, 0, 48}, {-16, 0, 53}, {-23, 0, 57.7f}};
const Road east = {{7, 0, 24}, {20, 0, 24}, {28, 0, 24}, {33, 0, 24}};
/// Down past the cottage by the east road, to the works, west of the toadstools, wide of the amber
/// one, whose stem the keys' diagonal from the road runs straight into, and of the bank under the
/// tall one's cap.
const Road southEast = {{7, 0, 22}, {20, 0, 21}, {19.8f, 0, 15.5f}, {22.5f, 0, 11}, {27, 0, 4.5f}};
/// Down past the market and round the bank of the first rib's west foot, to the west arena.
const Road southWest = {{-4, 0, 14.5f}, {-9, 0, 16},    {-17.5f, 0, 16}, {-19, 0, 11},
                        {-19, 0, 7},    {-22, 0, 4.6f}, {-28, 0, 4}};
const Road* const roads[] = {&south, &west, &north, &east, &southEast, &southWest};

struct Spot {
    int road = 0;
    int stop = 0;
};

Spot nearestSpot(const xVec3& place) {
    const auto distanceTo = [&](Spot spot) {
        return ((*roads[spot.road])[spot.stop] - place).length();
    };
    Spot nearest;
    for (int road = 0; road < std::ssize(roads); ++road) {
        for (int stop = 0; stop < std::ssize(*roads[road]); ++stop) {
            if (distanceTo({road, stop}) < distanceTo(nearest)) {
                nearest = {road, stop};
            }
        }
    }
    return nearest;
}

/// By road, to the stop that is nearest to the place.
bool takeRoadsTo(Game& game, const xVec3& place) {
    const Spot goal = nearestSpot(place);
    Spot at = nearestSpot(game.playerPosition());
    while (game.walkTo((*roads[at.road])[at.stop], 1.2f)) {
        if (at.road == goal.road && at.stop == goal.stop) {
            return true;
        }
        if (at.road == goal.road) {
            at.stop += at.stop < goal.stop ? 1 : -1;
        } else if (at.stop > 0) {
            --at.stop;
        } else {
            const int next = (at.road + 1) % std::ssize(roads);
            at.road = (goal.road + 1) % std::ssize(roads) == at.road ? goal.road : next;
        }
    }
    return false;
}

/// The keeper stands north-west of the fountain. He goes to him from the west road's head, up
/// the square's west side, and not from the north road's, whose leg from the west one runs the
/// keys' diagonal, which turns as the camera swings round behind him, into the basin's rim. He
/// stops west of the keeper, out of the reach of the prompt of the bubble fish by the basin, which
/// he may have passed near enough to offer its talk: R would talk to it rather than the keeper.
constexpr xVec3 besideTheKeeper = {-7.5f, 0, 30};

bool talkToKeeper(Game& game) {
    return takeRoadsTo(game, west[0]) && follow(game, {besideTheKeeper}) &&
           talkTo(game, sample::town::keeperName, "KEEPER TASK TALK");
}

/// At the foot of the terrace's stairs he turns to face up them and steps onto their foot before he
/// climbs, or by keys he comes at them aslant as the camera swings round behind him, and runs into
/// the terrace's face beside them.
constexpr xVec3 belowTheStairs = {-33, 0, 27};
constexpr xVec3 stairsFoot = {-33, 0, 30};
constexpr xVec3 upTheStairs = {-33, 0, 37};

/// Where he jumps up onto the low toadstool from, and where he stands on its cap to jump on up to
/// the tall one.
constexpr xVec3 beforeTheLowToadstool = {20.5f, 0, 20.5f};
constexpr xVec3 byTheTallToadstool = {23.1f, 0, 16.8f};
/// How near the low toadstool's middle he stands on its cap, across and in height, and how long he
/// takes to cross it.
constexpr float lowCapReach = 1.5f;
constexpr float onTheLowCapHeight = 0.2f;
constexpr float acrossTheLowCapSeconds = 4.0f;
constexpr int lowToadstoolTries = 3;

bool onTheLowToadstool(Game& game) {
    const xVec3 offTheMiddle = game.playerPosition() - lowToadstoolTop;
    return playerIsGrounded() && std::abs(offTheMiddle.y) < onTheLowCapHeight &&
           offTheMiddle.horizontal().length() < lowCapReach;
}

/// A single jump onto the low toadstool, whose cap is no higher than his knees, and across it to
/// its side by the tall one. By keys, which are let go a reaction late, the jump's last steering
/// may run him on off the far side of the cap as he lands, or the walk across it may: then, as a
/// person would, he jumps up onto it again from where he stands.
bool climbTheLowToadstool(Game& game) {
    for (int attempt = 0; attempt < lowToadstoolTries; ++attempt) {
        jumpTo(game, lowToadstoolTop, Jump::Single);
        game.runFrames(game.reactionFrames());
        if (onTheLowToadstool(game) &&
            game.walkTo(byTheTallToadstool, 0.5f, acrossTheLowCapSeconds) &&
            onTheLowToadstool(game)) {
            return true;
        }
        if (!settle(game)) {
            return false;
        }
    }
    return false;
}

bool fetchGlowWorms(Game& game) {
    const auto found = [&](int worm) { return !game.isVisible(glowWormName(worm)); };
    return takeRoadsTo(game, east[1]) && follow(game, {beforeTheLowToadstool}) &&
           climbTheLowToadstool(game) && jumpTo(game, glowWorms[2]) && found(3) &&
           follow(game, {{27, 0, 22}}) && takeRoadsTo(game, west[1]) &&
           follow(game, {{-21, 0, 22}, glowWorms[0], {-22, 0, 22}}) && found(1) &&
           climbTheMillStairs(game) && follow(game, {{-29, 0, 40}, glowWorms[1]}) && found(2) &&
           follow(game,
                  {{-27.5f, 0, 40}, {-23, 0, 33}, {-20, 0, 26.5f}, {-12, 0, 25.2f}, {-7, 0, 27}});
}

/// Off the square's south-east side, wide of the fountain's basin. On the way from the south road
/// to the east one he goes by it rather than round the square by the west and north roads, whose
/// legs from one road's head to the next run the keys' diagonal, which turns as the camera swings
/// round behind him, into the basin's rim.
constexpr xVec3 squareSouthEast = {6, 0, 18};

}  // namespace

bool climbTheMillStairs(Game& game) {
    return follow(game, {belowTheStairs}) && turnToFace(game, upTheStairs) &&
           follow(game, {stairsFoot, upTheStairs});
}

void enterDanceHall(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(takeRoadsTo(game, south[0]));
    ASSERT_TRUE(follow(game, {squareSouthEast}));
    ASSERT_TRUE(takeRoadsTo(game, east[2]));
    // Up the path to before the way in through the hall's bank, whose doorway begins a step past
    // the bank's front, and straight on up the way.
    ASSERT_TRUE(follow(game, {{28, 0, 26}, {28, 0, 28}}));
    ASSERT_TRUE(passDoorway(game, danceHallDoor, sample::sceneCode::danceHall));
}

void playTownErrand(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(talkToKeeper(game));
    ASSERT_TRUE(fetchGlowWorms(game));
    ASSERT_TRUE(talkToKeeper(game));
    ASSERT_TRUE(collectSpatula(game, errandSpatulaName));
}

void enterLevel(Game& game, const std::string& sceneCode) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(
        takeRoadsTo(game, game.position(sample::gatewayLight(sample::gatewayTo(sceneCode)))));
    ASSERT_TRUE(passGateway(game, sample::gatewayTo(sceneCode), sceneCode));
}

/// The step of the way up to the bell that he stands on, or 0 for none.
int bellStepUnderfoot(Game& game) {
    constexpr float onATop = 0.3f;
    const xVec3 at = game.playerPosition();
    for (int step = 1; step <= bellSteps; ++step) {
        const xVec3 top = bellStep(step);
        if (std::abs(at.y - top.y) < onATop &&
            (at - top).horizontal().length() < bellStepRadius) {
            return step;
        }
    }
    return 0;
}

/// Up the steps to the bell, a jump for each, at the next step above the one he stands on: a jump
/// that comes down far past its step, and catches the rim of the one after, has taken him up two.
void climbTheBellSteps(Game& game) {
    while (bellStepUnderfoot(game) < bellSteps) {
        const int from = bellStepUnderfoot(game);
        jumpTo(game, bellStep(from + 1));
        ASSERT_GT(bellStepUnderfoot(game), from) << "from step " << from;
    }
}

/// In front of the bell's frame he lines up roughly, as a person would: the spatula lies under the
/// bell, and his walk onto it goes round a post that stands in the way.
constexpr float beforeTheBellReach = 0.8f;

void ringTheBell(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(takeRoadsTo(game, north[1]));
    ASSERT_TRUE(follow(game, {{8, 0, 49}, {9, 0, 57.5f}}));
    const std::string lastStep = bellStepName(bellSteps);
    ASSERT_TRUE(
        game.runUntil([&] { return game.position(lastStep).y > bellStep(bellSteps).y - 0.01f; }));

    ASSERT_NO_FATAL_FAILURE(climbTheBellSteps(game));
    ASSERT_TRUE(jumpTo(game, belfry + (bellStep(bellSteps) - belfry).horizontal().normal() * 5.0f));
    ASSERT_TRUE(game.walkTo(belfry + xVec3{0, 0, 3.5f}, beforeTheBellReach));
    ASSERT_TRUE(collectSpatula(game, bellSpatulaName));
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(northArenaBarsName, Event::Forward) > 0; }, 30.0f));
    ASSERT_TRUE(settle(game, 20.0f)) << "the controls come back";
}

void enterNorthArena(Game& game) {
    ASSERT_TRUE(settle(game));
    // Down the way up, step by step, and off the lowest to the ground.
    ASSERT_TRUE(jumpTo(game, bellStep(bellSteps)));
    for (int step = bellSteps - 1; step >= 1; --step) {
        ASSERT_TRUE(jumpTo(game, bellStep(step))) << step;
    }
    const xVec3 offTheSteps = bellStep(1) + (bellStep(1) - skull).horizontal().normal() * 4.0f;
    ASSERT_TRUE(jumpTo(game, {offTheSteps.x, 0, offTheSteps.z}));
    const xVec3 front = sample::ahead(northArena, northArenaYaw, {0, 0, 7});
    ASSERT_TRUE(game.walkTo(front, 0.6f, 30.0f));
    ASSERT_TRUE(game.runUntil([&] { return game.position(northArenaBarsName).y < -3.0f; }, 10.0f));
    ASSERT_TRUE(passGateway(game, sample::gatewayTo(sample::sceneCode::villainsYard),
                            sample::sceneCode::villainsYard));
}
