// Backing into a door or a way home. A hero who backs into one goes through it, or is seen from
// before it, rather than stand beside it with the camera pressed against him or hidden behind the
// way's light.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/inThePicture.h"
#include "tests/sample/sceneTable.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// How far the camera stands on the near side of a closed gateway's thorns, those being the prop
/// that bars the gateway of the level `level` in the town.
float cameraBeforeTheThorns(const Game& game, const char* level) {
    for (const sample::town::Gate& gate : sample::town::gates) {
        if (gate.scene == std::string_view(level)) {
            const xVec3 thorns = game.position(sample::gatewayThorns(sample::gatewayTo(level)));
            const float yaw = gate.yaw * std::numbers::pi_v<float> / 180.0f;
            const xVec3 towardTheTown = {std::sin(yaw), 0, std::cos(yaw)};
            return (globals.camera.matrix.pos - thorns).dot(towardTheTown);
        }
    }
    ADD_FAILURE() << "no gateway to " << level;
    return 0.0f;
}

TEST(Walls, CorvelBackedOutOfMirelakeIntoItsThornsIsSeenFromTheTown) {
    // He runs back out of the level's start, comes home before the thorns that bar it, and keeps
    // backing into them.
    Game game({.scene = sample::sceneCode::mirelake});
    ASSERT_TRUE(settle(game, 30));
    game.holdStick({0, -1});
    ASSERT_TRUE(game.runUntil(
        [&] { return game.sceneCode() == sample::sceneCode::town && playerHasControl(); }, 20));
    game.runSeconds(4.0f);
    const xVec3 head = headOver(game.playerPosition());
    EXPECT_GT(cameraBeforeTheThorns(game, sample::sceneCode::mirelake), 0.0f)
        << "the camera sees him through the thorns";
    EXPECT_GT(cameraFrom(head), pressedAgainstHim)
        << "the camera is pressed against him at the thorns";
    game.picture("corvel backed into Mirelake's thorns");
}

/// How near the camera may come to the head of one who backs through a door before he is through:
/// nearer, it is against the wall beside the door and his head fills the picture.
constexpr float nearestBeforeADoor = 2.0f;

/// Backs him up until the scene is `through`, or the time runs out; the camera's least distance
/// from his head on the way, while he was still on this side.
float backUpThrough(Game& game, std::string_view through) {
    float nearest = std::numeric_limits<float>::max();
    game.holdStick({0, -1});
    game.runUntil(
        [&] {
            if (game.sceneCode() == through) {
                return true;
            }
            const xVec3 head = headOver(game.playerPosition());
            nearest = std::min(nearest, cameraFrom(head));
            return false;
        },
        6.0f);
    game.holdStick({0, 0});
    return nearest;
}

TEST(Walls, CorvelBackedUpToTheDanceHallBesideItsDoorIsInTheDoorway) {
    // The way in through the hall's bank is so narrow that the wall he comes to is the doorway's,
    // and he goes in, rather than stand beside the door with the camera pressed against him. The
    // doorway reaches out to the bank's front, so that he is through before the camera comes to
    // the wall.
    // One who backs along the bank's front from either side comes off it into the way in, and
    // goes in too.
    const xVec3 door = sample::town::danceHallDoor;
    const BackingPlace places[] = {
        {"backing up the way in, on its west side", door + xVec3{-1.4f, 0, -3.5f}, 180},
        {"backing up the way in, on its east side", door + xVec3{1.1f, 0, -3.5f}, 180},
        {"backing along the bank's front from the east", door + xVec3{5.2f, 0, -1.8f}, 90},
        {"backing along the bank's front from the west", door + xVec3{-5.2f, 0, -1.8f}, 270},
    };
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [what, from, yaw] : places) {
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game));
        EXPECT_GT(backUpThrough(game, sample::sceneCode::danceHall), nearestBeforeADoor)
            << "the camera is pressed against him at the door, " << what;
        EXPECT_EQ(game.sceneCode(), sample::sceneCode::danceHall)
            << "he stands beside the door, " << what;
        if (game.sceneCode() == sample::sceneCode::danceHall) {
            ASSERT_TRUE(passDoorway(game, {0, 0, -5.6f}, sample::sceneCode::town));
        }
    }
}

TEST(Walls, CorvelBackedUpToTheDanceHallsDoorFromWithinGoesOut) {
    // Between the benches either side of the door, the wall that he comes to is the doorway's,
    // rather than a strip of wall beside the door where the camera is pressed against him. The
    // doorway reaches out to the benches' fronts, so that he is through before the camera comes to
    // the wall.
    Game game({.scene = sample::sceneCode::danceHall});
    ASSERT_TRUE(settle(game, 30));
    for (const float aside : {-1.5f, 1.5f}) {
        game.placePlayer({aside, 0, -1}, 0);
        ASSERT_TRUE(settle(game));
        EXPECT_GT(backUpThrough(game, sample::sceneCode::town), nearestBeforeADoor)
            << "the camera is pressed against him at the door, " << aside << " aside";
        EXPECT_EQ(game.sceneCode(), sample::sceneCode::town)
            << "he stands beside the door, " << aside << " aside";
        if (game.sceneCode() == sample::sceneCode::town) {
            ASSERT_TRUE(
                passDoorway(game, sample::town::danceHallDoor, sample::sceneCode::danceHall));
        }
    }
}

/// A way home backed into from far off, by the hero whom the cheat's button brings.
struct IntoTheLight {
    const char* scene;
    Button hero;
    xVec3 from;
    float yaw;
};

constexpr IntoTheLight intoTheLight[] = {
    // Tewla at Duneridge, from out on the trailhead, straight in and slantwise, at a run: the
    // camera behind her passed through the arch's light while she was still four steps out.
    {sample::sceneCode::duneridge, Button::Right, {-2.5f, 0, 10}, 0},
    {sample::sceneCode::duneridge, Button::Right, {7.5f, 0, 5}, 45},
    // Aslant from farther east, she came to rest against the front of the east foot's bank, with
    // the camera behind her between the feet, within the light.
    {sample::sceneCode::duneridge, Button::Right, {12.5f, 0, 5}, 45},
    // Grumbo in the yard, aslant of the arch from the north: he came to rest against the front of
    // the west foot's bank and slid along it into the doorway, with the camera behind him between
    // the feet, within the light, for two seconds.
    {sample::sceneCode::villainsYard, Button::Left, {-17.5f, 0, 16.5f}, 0},
};

class IntoTheLights : public testing::TestWithParam<std::string> {};

TEST_P(IntoTheLights, OneWhoBacksIntoAWayHomeFromFarOffIsNotHiddenByItsLight) {
    // He backs on until the way takes him, and the light that fills its arch, whose glow fills the
    // picture where it stands between the camera and him, never hides him for more than a moment
    // before it does.
    constexpr float aMoment = 0.1f;  ///< Of seconds.
    const std::string scene = GetParam();
    Game game({.scene = scene, .settings = "g.CheatPlayerSwitch = 1"});
    for (const auto& [_, hero, from, yaw] : rowsIn(intoTheLight, scene)) {
        const std::string where = "from " + std::to_string(from.x) + " " + std::to_string(from.z);
        ASSERT_TRUE(settle(game, 30)) << where;
        game.tap(hero);
        ASSERT_TRUE(settle(game)) << where;
        const xBase& light = game.object(sample::gatewayLight(sample::homeGateway));
        // Set down twice, the second time with the camera already behind him, as it is behind one
        // who ran there.
        game.placePlayer(from, yaw);
        ASSERT_TRUE(settle(game)) << where;
        game.placePlayer(from, yaw);
        game.runFrames(2);
        float hidden = 0.0f;
        game.holdStick({0, -1});
        ASSERT_TRUE(game.runUntil(
            [&] {
                const xVec3 head = headOver(game.playerPosition());
                const bool taken = game.sceneCode() != scene || globals.sceneCur->pendingPortal;
                if (!taken && drawnBetween(light, head)) {
                    hidden += nominalFrameStep;
                }
                return game.sceneCode() != scene;
            },
            8.0f))
            << "the way did not take him " << where;
        game.releaseAll();
        EXPECT_LT(hidden, aMoment) << "the way's light hid him " << where;
        ASSERT_TRUE(game.switchScene(scene));
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, IntoTheLights, testing::ValuesIn(scenesOf(intoTheLight)),
                         sceneCodeName);

}  // namespace
