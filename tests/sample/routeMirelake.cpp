#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "collision/response/xEntCollis.h"
#include "effects/weather/xClimate.h"
#include "foundation/math/xVec3.h"
#include "platform/host/clock.h"
#include "player/thrown/zThrownRecord.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/pieces/rolling.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::mirelake;

/// The jetty, the boardwalks and the landings all lie on one line.
constexpr xVec3 onWay(float z) {
    return {4.0f, 0.0f, z};
}

float distanceOnGround(const xVec3& a, const xVec3& b) {
    return (a - b).horizontal().length();
}

bool fetchGrumbo(Game& game) {
    if (gCurrentPlayer != Character::Grumbo && walkToBusStop(game) && settle(game)) {
        game.tap(Button::R);
        game.runSeconds(1.5f);
    }
    return settle(game) && gCurrentPlayer == Character::Grumbo;
}

bool awaitAt(Game& game, const char* platform, const xVec3& place, float reach) {
    return game.runUntil([&] { return distanceOnGround(game.position(platform), place) < reach; },
                         30.0f);
}

/// How far something seen moving goes in a frame, by where it was when he last looked.
class Drift {
public:
    explicit Drift(const xVec3& place) : before_(place), seenAt_(host::frame()) {}

    xVec3 perFrame(const xVec3& now) {
        const u32 frames = host::frame() - seenAt_;
        const xVec3 drift =
            frames > 0 ? (now - before_).horizontal() / static_cast<float>(frames) : xVec3{};
        before_ = now;
        seenAt_ = host::frame();
        return drift;
    }

private:
    xVec3 before_;
    u32 seenAt_;
};

/// How near where he makes for a keyboard player must see himself bound before he lets go in the
/// air: the keys stop him where they let go, a reaction after he lets go.
constexpr float boundForReach = 1.0f;
/// How long a keyboard player reckons a single jump keeps him in the air, in frames.
constexpr float reckonedAirFrames = 60.0f;

/// Jumps for a place that `ahead` gives in each frame, and which `standing` gives once he has come
/// down, to tell whether he came down there.
///
/// By keys he jumps but once, which is far enough and leaves a late hand less time in the air to
/// steer past it and back, and he lets go once he sees that the way he goes will bring him there
/// by the time the keys let go, or past it, as he sees it by how far he went in a frame. He never
/// steers back for it: what lies beyond a landing is footing too. Once he has let go, he steers
/// again only for a place that has moved further from him than half of what a press carries him:
/// he sees himself move only a reaction after he presses, and lets go a reaction after that, so
/// a press for less would take him further past it than he was short.
bool hopTo(Game& game, const std::function<xVec3()>& ahead,
           const std::function<xVec3()>& standing) {
    Drift ownDrift(game.playerPosition());
    const float reaction = static_cast<float>(game.reactionFrames());
    bool tookOff = false;
    bool letGo = false;
    float airStep = 0.0f;  ///< The furthest he has gone in a frame in the air.
    const auto aim = [&] {
        const xVec3 place = ahead();
        const xVec3 at = game.playerPosition();
        const xVec3 step = ownDrift.perFrame(at);
        const xVec3 boundFor = at + step * reaction;
        tookOff = tookOff || !playerIsGrounded();
        if (tookOff && playerIsGrounded()) {
            return standing();
        }
        if (tookOff) {
            airStep = std::max(airStep, step.length());
        }
        const xVec3 stillToGo = (place - boundFor).horizontal();
        const bool past = stillToGo.dot((place - at).horizontal()) <= 0.0f;
        const float reach =
            letGo ? std::max(boundForReach, airStep * reaction / 2.0f) : boundForReach;
        if (reaction > 0 && tookOff && (past || stillToGo.length() < reach)) {
            // Nothing is left to steer for: the place he jumps for is where he is bound already.
            letGo = true;
            return game.playerLead();
        }
        return place;
    };
    return jumpTo(game, aim, reaction == 0 ? Jump::Double : Jump::Single);
}

bool hopTo(Game& game, const xVec3& place) {
    const auto there = [&] { return place; };
    return hopTo(game, there, there);
}

/// Jumps onto a platform that may be moving; its height is where it is. True once he stands on it,
/// which his height alone does not tell where it floats little lower than what he jumped from. By
/// keys he steers for where he sees that it will have gone by the time he comes down, a reaction
/// and a jump from when he means to jump.
bool board(Game& game, const char* platform) {
    Drift platformDrift(game.position(platform));
    const float reaction = static_cast<float>(game.reactionFrames());
    const float asked = static_cast<float>(host::frame());
    std::optional<float> tookOff;
    const auto framesUntilDown = [&] {
        const float frame = static_cast<float>(host::frame());
        const float leaving = tookOff ? *tookOff : std::max(frame, asked + reaction);
        return std::max(0.0f, leaving + reckonedAirFrames - frame);
    };
    const auto ahead = [&] {
        const xVec3 now = game.position(platform);
        const xVec3 drift = platformDrift.perFrame(now);
        if (!tookOff && !playerIsGrounded()) {
            tookOff = static_cast<float>(host::frame());
        }
        return reaction == 0 ? now : now + drift * framesUntilDown();
    };
    const bool landed = hopTo(game, ahead, [&] { return game.position(platform); });
    const xEnt* floor = globals.player.ent.collis->floor().object;
    return landed && floor == &game.object(platform);
}

/// Steers for a place in the air, until the player has come down.
bool glideTo(Game& game, const xVec3& place) {
    game.runUntil([&] {
        game.steer(place - game.playerPosition());
        return playerIsGrounded();
    });
    return settle(game) && std::abs(game.playerPosition().y - place.y) < 0.3f;
}

/// Beside the crate, up the path from the belly bump's sign.
constexpr xVec3 besideTheCrate = {5.5f, 0, 12};

void climbTheBluff(Game& game) {
    ASSERT_TRUE(follow(game, {{2, 0, 6}, besideTheCrate, {5.8f, 0, 11}}));
    // By keys he takes longer to come up to it, and turns to it before the blow.
    if (game.reactionFrames() == 0) {
        game.walkTo(crateName, 1.1f, 1.0f);
    } else {
        game.walkTo(crateName, 1.1f, 4.0f);
        turnToFace(game, game.position(crateName));
    }
    // A press in the very frame in which he starts to fidget is lost: by keys he bumps again if he
    // sees that nothing came of it.
    const int bumps = game.reactionFrames() == 0 ? 1 : 3;
    bool broken = false;
    for (int bump = 0; bump < bumps && !broken; ++bump) {
        game.tap(Button::B);
        broken = game.runUntil([&] { return !game.isVisible(crateName); }, 1.0f);
    }
    EXPECT_TRUE(broken);

    // By keys he goes back out by the corner he came in by: the belly bump's sign stands on the
    // straight way from the crate to the seesaw's gourd, and the keys' eight ways may hold him
    // against its post.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(follow(game, {besideTheCrate}));
    }
    ASSERT_TRUE(lift(game, seesawGourdName));
    const xVec3 seesaw = game.position(seesawName);
    ASSERT_TRUE(game.walkTo(seesaw - g_Z3 * 2.2f));
    game.runSeconds(0.3f);
    // By keys his last step may have turned him from the far end, where the throw must go.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(turnUntilMarked(game, seesaw + g_Z3 * 2.2f, game.object(seesawName)));
    }
    // He steers for the bluff as soon as he sees himself thrown up off the board.
    const float onTheBoard = game.playerPosition().y;
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y > onTheBoard + 1.0f; }, 4.0f));
    ASSERT_TRUE(glideTo(game, {-10, 6, 17}));
}

void openTheCage(Game& game) {
    ASSERT_TRUE(game.walkTo(slamButtonName, game.reactionFrames() == 0 ? 0.3f : 0.5f));
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(game.count(slamButtonName, Event::ButtonPress), 0) << "his weight is not enough";
    game.tap(Button::A, 15);
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::stunLand));
    game.runSeconds(1);

    ASSERT_TRUE(lift(game, targetGourdName));
    // By keys his step up to the gourd may have left him turned aside from the target: he turns
    // until his aim is on it, as the sign tells him.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(turnUntilMarked(game, game.position(targetName), game.object(targetName)));
    }
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntil([&] { return game.position(cageName).y > 8.5f; }));
    ASSERT_TRUE(collectSpatula(game, cagedSpatulaName));
    // Down off the bluff and on south of where the seesaw's gourd grows again.
    ASSERT_TRUE(follow(game, {{-12, 0, 14}, {-4, 0, 9}, {0, 0, 9.5f}, {2, 0, 12}}));
}

/// How near the place a keyboard player must stand to wait there: where it need not be exact, he
/// does not fuss over the last few tenths.
float waitingReach(const Game& game) {
    return game.reactionFrames() == 0 ? 0.3f : 0.7f;
}

/// How far he runs on once he has let go, in frames of running: the keys take a reaction to let
/// go, and he slides a little way to a stop.
float runOnFrames(const Game& game) {
    constexpr int slidingFrames = 9;
    return static_cast<float>(game.reactionFrames() + slidingFrames);
}

/// On along the way to `beyond`, as a keyboard player keeps to the middle of a jetty, a belt or a
/// path: he makes for a place a little way ahead along it from where he is bound, since the keys'
/// eight ways, turned with the camera, drift him off a straight line to its end, and lets go in
/// time to stop there, going by how fast he sees himself go (on a belt that carries him back,
/// slower than he runs). What is left of a short way he closes by taps.
bool keepToTheWay(Game& game, float beyond) {
    // Short of this he would let go too late to stop, even at once: he closes it by taps.
    constexpr float runUp = 2.5f;
    if (beyond - game.playerPosition().z < runUp) {
        return game.walkTo(onWay(beyond), waitingReach(game));
    }
    constexpr float lookingAhead = 2.0f;
    xVec3 before = game.playerPosition();
    const bool there = game.runUntil(
        [&] {
            const xVec3 now = game.playerPosition();
            const xVec3 stop = now + (now - before) * runOnFrames(game);
            // He steers from where he sees himself bound a reaction on, since a turn back toward
            // the middle that he saw the need of only there takes him as far past it.
            const xVec3 bound = now + (now - before) * static_cast<float>(game.reactionFrames());
            before = now;
            game.steer(onWay(std::min(bound.z + lookingAhead, beyond)) - bound);
            return stop.z > beyond;
        },
        10.0f);
    if (!there) {
        return false;
    }
    // He lets go, and sees where he comes to a stop before he closes what is left.
    game.holdStick({});
    game.runFrames(static_cast<int>(runOnFrames(game)));
    return game.walkTo(onWay(beyond), waitingReach(game));
}

void rideTheRaft(Game& game) {
    constexpr float jettyEnd = 32.3f;
    ASSERT_TRUE(follow(game, {onWay(22)}));
    ASSERT_TRUE(game.reactionFrames() == 0 ? follow(game, {onWay(jettyEnd)})
                                           : keepToTheWay(game, jettyEnd));
    ASSERT_TRUE(awaitAt(game, raftName, {1, 0, 36}, 1.0f));
    ASSERT_TRUE(board(game, raftName));
    ASSERT_TRUE(awaitAt(game, raftName, onWay(47), 1.0f));
    ASSERT_TRUE(hopTo(game, onWay(51)));
}

bool crossTheBelt(Game& game, float beyond) {
    if (game.reactionFrames() == 0) {
        return follow(game, {onWay(75), onWay(beyond)});
    }
    return keepToTheWay(game, beyond);
}

/// How far before a coil's arc he waits for it to rest, and how far beyond it he goes: far enough
/// that he need not stop exactly to be out of its reach when it sparks again.
constexpr float beforeTheCoil = 2.0f;
constexpr float pastTheCoil = 2.0f;

/// On along the boardwalk to `z`: by keys he lets go in time not to run on into a coil's reach.
bool walkOnTo(Game& game, float z) {
    return game.reactionFrames() == 0 ? game.walkTo(onWay(z), waitingReach(game))
                                      : keepToTheWay(game, z);
}

bool passCoil(Game& game, const char* name) {
    const auto rests = [&] { return game.count(name, Event::Off); };
    const float z = game.position(name).z;
    if (!walkOnTo(game, z - beforeTheCoil)) {
        return false;
    }
    const int before = rests();
    return game.runUntil([&] { return rests() > before; }) && walkOnTo(game, z + pastTheCoil);
}

/// Until a burr from the chute has rolled across the way. By keys he sets off as soon as he sees it
/// well past, which leaves him most of the time before the next: the chute lets one go every three
/// seconds, and one who reacts late would meet the next if he waited out a set time.
bool awaitABurr(Game& game) {
    const int launched = game.count(chuteName, Event::GenerateBoulder);
    if (!game.runUntil([&] { return game.count(chuteName, Event::GenerateBoulder) > launched; })) {
        return false;
    }
    if (game.reactionFrames() == 0) {
        game.runSeconds(2.7f);  // Until it has rolled by.
        return true;
    }
    constexpr float wellPast = 2.5f;
    std::vector<std::string> comingUp;
    for (int index = 0; index < sample::chuteBurrCount(); ++index) {
        const std::string burr = sample::chuteBurr(chuteName, index);
        if (game.position(burr).x < onWay(0).x) {
            comingUp.push_back(burr);
        }
    }
    return game.runUntil([&] {
        return std::ranges::any_of(comingUp, [&](const std::string& burr) {
            return game.isVisible(burr) && game.position(burr).x > onWay(0).x + wellPast;
        });
    });
}

void crossTheBoardwalks(Game& game) {
    ASSERT_TRUE(follow(game, {onWay(60)}));
    ASSERT_TRUE(passCoil(game, coilName));
    ASSERT_TRUE(passCoil(game, otherCoilName));
    ASSERT_TRUE(crossTheBelt(game, 81));
    ASSERT_TRUE(awaitAt(game, logName, onWay(83.5f), 0.5f));
    // By keys, which set him going a reaction late, he sets off as soon as it has passed.
    if (game.reactionFrames() == 0) {
        ASSERT_TRUE(
            game.runUntil([&] { return std::abs(game.position(logName).x - 4.0f) > 2.0f; }));
    }
    ASSERT_TRUE(follow(game, {onWay(91.5f)}));

    ASSERT_TRUE(awaitABurr(game));
    constexpr float isleEnd = 100.8f;
    ASSERT_TRUE(game.reactionFrames() == 0 ? follow(game, {onWay(isleEnd)})
                                           : keepToTheWay(game, isleEnd));
}

void crossTheGoo(Game& game) {
    ASSERT_TRUE(awaitAt(game, lilyName, {9, 0, 106}, 0.5f));
    ASSERT_TRUE(awaitAt(game, lilyName, onWay(104.3f), 0.5f));
    ASSERT_TRUE(board(game, lilyName));
    ASSERT_TRUE(awaitAt(game, lilyName, {17, 0, 109.8f}, 0.3f));
    ASSERT_TRUE(hopTo(game, {17, 0, 113.5f}));

    ASSERT_TRUE(follow(game, {{15, 0, 118}}));
    ASSERT_TRUE(lift(game, frostberryName));
    // By the keys his last step to it may have turned him aside: he turns up the way, so that the
    // goo freezes where he goes on.
    if (game.reactionFrames() > 0) {
        ASSERT_TRUE(turnToFace(game, onWay(137.5f)));
    }
    game.tap(Button::X);
    game.runSeconds(3);
    // Lined up on the ice, which he cannot step back along by keys once he is past.
    ASSERT_TRUE(game.walkTo(onWay(125), game.reactionFrames() == 0 ? 0.5f : 1.6f));
    ASSERT_TRUE(follow(game, {onWay(137.5f)}));
    ASSERT_TRUE(jumpTo(game, onWay(141.5f)));
}

}  // namespace

void crossMirelake(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(fetchGrumbo(game));
    for (const auto leg :
         {climbTheBluff, openTheCage, rideTheRaft, crossTheBoardwalks, crossTheGoo}) {
        ASSERT_NO_FATAL_FAILURE(leg(game))
            << "at " << game.playerPosition().x << ", " << game.playerPosition().y << ", "
            << game.playerPosition().z << " in " << game.animation();
    }
    ASSERT_TRUE(collectSpatula(game, farSpatulaName));
}

void enterTheDream(Game& game) {
    // Along the paved way, which comes to the gate's front: the banks at its feet give no footing,
    // and one who makes straight for the glow from the lawn beside them only slides back off.
    constexpr float wayWest = 150.5f;
    constexpr float gateX = -14.0f;
    const std::initializer_list<xVec3> way = {onWay(149), {-6, 0, wayWest}, {gateX, 0, wayWest}};
    // By keys he walks onto the way from beside the far shore's prize, a step or two off, and
    // along it bend by bend to the gate's front: running by so near a place, his late keys would
    // carry him to and fro about it, round and round the bend.
    if (game.reactionFrames() > 0) {
        for (const xVec3& bend : way) {
            ASSERT_TRUE(game.walkTo(bend, 1.0f));
        }
    } else {
        ASSERT_TRUE(runBy(game, way, 1.0f));
    }
    ASSERT_TRUE(passGateway(game, dreamGateName, sample::sceneCode::dream));
}

void playMirelake(Game& game) {
    ASSERT_NO_FATAL_FAILURE(crossMirelake(game));
    ASSERT_TRUE(passGateway(game, farGateName, sample::sceneCode::town));
}

TEST(Routes, Mirelake) {
    Game game({.scene = sample::sceneCode::mirelake});
    playMirelake(game);
    EXPECT_EQ(globals.player.spatulas, 2u);
    EXPECT_EQ(game.count(lakeName, Event::SceneReset), 0) << "no life was lost";
}

TEST(Mirelake, TwoGourdsAreAStepToTheStump) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(fetchGrumbo(game));
    ASSERT_TRUE(follow(game, {{14, 0, 4}}));
    ASSERT_TRUE(lift(game, topGourdName));
    game.tap(Button::X);
    game.runSeconds(2);
    const xVec3 step = game.position(topGourdName) + g_Y3 * 0.92f;
    ASSERT_NEAR(step.y, 1.84f, 0.05f);

    ASSERT_TRUE(game.walkTo(step, 2.0f));
    ASSERT_TRUE(jumpTo(game, step));
    ASSERT_TRUE(jumpTo(game, {22, 4.6f, 17}));
    game.walkTo(stumpSockName);
    EXPECT_EQ(game.count(stumpSockName, Event::Pickup), 1);
}

/// Lifts the load, turns toward the target for a while, and throws.
bool throwToward(Game& game, const char* load, const xVec3& target, float turnSeconds) {
    if (!lift(game, load)) {
        return false;
    }
    game.runWatching(turnSeconds, [&] { game.steer(target - game.playerPosition()); });
    game.releaseAll();
    return hurl(game);
}

/// He throws north from the south side of the yard's row of rubble, and so over the yard.
TEST(Mirelake, EveryPieceOfTheYardFliesTheSameArcAndBreaks) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(fetchGrumbo(game));

    // The rock, turned toward the crate, is thrown at it.
    ASSERT_TRUE(throwToward(game, yardRockName, game.position(yardCrateName), 0.25f));
    EXPECT_TRUE(game.runUntil([&] { return !game.isVisible(yardCrateName); }, 2.0f));
    EXPECT_EQ(game.count(yardCrateName, Event::HitByThrowable), 1);
    EXPECT_FALSE(game.isVisible(yardRockName));

    // With nothing to aim at, a throw rises 3.75 in half a second, 5 units on, and breaks the load
    // at the first thing that it meets.
    ASSERT_TRUE(follow(game, {{-15, 0, -2.5f}, {-15, 0, -6.8f}}));
    std::vector<std::string> loads;
    for (int shape = 0; shape < 6; ++shape) {
        loads.push_back(roofRubbleName(shape));
    }
    loads.push_back(yardStumpName);
    for (const std::string& load : loads) {
        SCOPED_TRACE(load);
        if (load == yardStumpName) {
            ASSERT_TRUE(follow(game, {{-4, 0, -5.2f}, {-5, 0, -2.5f}}));
        }
        // From a little west of south, so that the next piece along the row is the further one.
        ASSERT_TRUE(lift(game, load.c_str(), xVec3{-0.3f, 0, -1}.normal()));
        game.picture("carrying " + load);
        ASSERT_TRUE(hurl(game));
        const xVec3 start = game.position(load);
        game.runFrames(30);
        const xVec3 flown = game.position(load) - start;
        EXPECT_NEAR(flown.y, 3.75f, 0.1f);
        EXPECT_NEAR(flown.horizontal().length(), 5.0f, 0.1f);
        EXPECT_TRUE(game.runUntil([&] { return !game.isVisible(load); }, 2.0f));
        EXPECT_EQ(zThrownFind(&static_cast<xEnt&>(game.object(load))), nullptr);
    }
}

/// The bluff's target takes a gourd thrown at it from wherever a player stands to throw: straight
/// before it, off to one side, near or far.
TEST(Mirelake, AGourdThrownAtTheTargetStrikesIt) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(fetchGrumbo(game));
    const xVec3 target = game.position(targetName);
    const xVec3 gourd = game.position(targetGourdName);
    for (const xVec3& offset : {xVec3{0, 0, 0}, xVec3{-1, 0, 0.5f}, xVec3{1, 0, 0.5f},
                                xVec3{0.5f, 0, -1.5f}, xVec3{-0.8f, 0, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << "from " << offset.x << ", " << offset.z);
        game.placePlayer(gourd - g_Z3 * 3.0f);
        ASSERT_TRUE(settle(game));
        ASSERT_TRUE(lift(game, targetGourdName));
        ASSERT_TRUE(game.walkTo(gourd + offset, 0.2f));
        ASSERT_TRUE(turnUntilMarked(game, target, game.object(targetName)));
        const int strikes = game.count(targetName, Event::HitByThrowable);
        ASSERT_TRUE(hurl(game));
        EXPECT_TRUE(game.runUntil(
            [&] { return game.count(targetName, Event::HitByThrowable) > strikes; }, 2.0f));
        // Until it lies again where it grows.
        ASSERT_TRUE(game.runUntil(
            [&] { return (game.position(targetGourdName) - gourd).length() < 0.1f; }, 30.0f));
    }
}

/// One gourd, turned toward another, lands on top of it.
TEST(Mirelake, TheYardsGourdsStack) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(fetchGrumbo(game));
    const xVec3 base = game.position(greenGourdName);
    ASSERT_TRUE(throwToward(game, redGourdName, base, 0.2f));
    game.runSeconds(1.5f);
    EXPECT_LT(xVec3Dist(game.position(redGourdName), base + g_Y3 * 0.92f), 0.15f);
}

TEST(Mirelake, ARaftPassesTheIsletAndTheWaterCostsALife) {
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(gClimate.type, ClimateType::Rain);
    EXPECT_FLOAT_EQ(gClimate.strength, 0.25f);
    ASSERT_TRUE(follow(game, {{1, 0, 10}, onWay(22), onWay(32.3f)}));
    EXPECT_FLOAT_EQ(gClimate.strength, 0.6f);
    ASSERT_TRUE(awaitAt(game, raftName, {1, 0, 36}, 1.0f));
    ASSERT_TRUE(board(game, raftName));
    ASSERT_TRUE(awaitAt(game, raftName, {12, 0, 41}, 0.8f));
    ASSERT_TRUE(jumpTo(game, {16, 0, 41.5f}));
    game.walkTo(isletSockName);
    EXPECT_EQ(game.count(isletSockName, Event::Pickup), 1);

    game.steer(-g_Z3);
    ASSERT_TRUE(game.runUntil([&] { return game.count(lakeName, Event::SceneReset) > 0; }));
    ASSERT_TRUE(settle(game));
    EXPECT_LT(distanceOnGround(game.playerPosition(), onWay(23)), 2.0f);
    EXPECT_FLOAT_EQ(gClimate.strength, 0.25f);
}

TEST(Mirelake, TheFerryLeadsToAStoneThatRisesToABalloon) {
    Game game({.scene = sample::sceneCode::mirelake});
    game.placePlayer({-3.5f, 0, 54}, 270);
    ASSERT_TRUE(awaitAt(game, ferryName, {-14.4f, 0, 54}, 0.1f));
    ASSERT_TRUE(awaitAt(game, ferryName, {-7, 0, 54}, 0.5f));
    ASSERT_TRUE(board(game, ferryName));
    ASSERT_TRUE(awaitAt(game, ferryName, {-14.4f, 0, 54}, 0.1f));
    ASSERT_TRUE(jumpTo(game, {-18, 0, 54}));

    const auto stoneHeight = [&] { return game.position(runeStoneName).y; };
    ASSERT_TRUE(game.runUntil([&] { return stoneHeight() > 4.0f; }));
    ASSERT_TRUE(game.runUntil([&] { return stoneHeight() < 1.0f; }));
    ASSERT_TRUE(board(game, runeStoneName));
    ASSERT_TRUE(game.runUntil([&] { return stoneHeight() > 4.0f; }));
    game.tap(Button::A, 30);
    EXPECT_TRUE(game.runUntil([&] { return game.count(balloonName(2), Event::Pickup) > 0; }, 2.0f));
}

TEST(Mirelake, PipRewardsFiveBalloons) {
    Game game({.scene = sample::sceneCode::mirelake});
    for (int index = 0; index < 5; ++index) {
        game.placePlayer(game.position(balloonName(index)));
        game.runSeconds(1.5f);
    }
    game.placePlayer(game.position(pipName) - g_X3 * 1.5f, 90);
    EXPECT_TRUE(game.runUntil(
        [&] { return game.count("PIP TASK", Event::SetSuccess) == 1 && playerHasControl(); }));
    for (int press = 0; press < 40 && !game.isVisible(rewardName); ++press) {
        game.runSeconds(0.5f);
        game.tap(playerHasControl() ? Button::R : Button::A);
    }
    EXPECT_TRUE(game.isVisible(rewardName));
}
