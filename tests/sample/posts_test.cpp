// The slender things that stand about the sample: lamp posts, lanterns, stalks, trunks, shanks,
// poles and sign posts. The camera behind one who stands with his back to one passes it, and sees
// him past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "foundation/math/xMath.h"
#include "sample/art/badlands.h"
#include "sample/pieces/checkpoint.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/cellarPlan.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/townPlan.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/inThePicture.h"
#include "tests/sample/sceneTable.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

/// Sets him down with his back to the slender thing `name` that stands at `post`, facing toward
/// `middle`, and lets the camera settle behind him: a thing that stopped it would leave it a hand's
/// breadth from his head.
void expectCameraPassesBehind(Game& game, const std::string& name, const xVec3& post,
                              const xVec3& middle) {
    const xVec3 away = (middle - post).horizontal().normal();
    const float yaw = std::atan2(away.x, away.z) * 180.0f / std::numbers::pi_v<float>;
    game.placePlayer(post + away * 0.8f, yaw);
    ASSERT_TRUE(settle(game)) << name;
    game.runSeconds(1.0f);
    const xVec3 head = headOver(game.playerPosition());
    EXPECT_GT(cameraFrom(head), pressedAgainstHim)
        << "the camera is pressed against him at " << name;
}

void expectCameraPassesBehind(Game& game, const std::string& name, const xVec3& middle) {
    expectCameraPassesBehind(game, name, game.position(name), middle);
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeALampPostPassesIt) {
    // He stands with his back to the post, facing the square; so slender a post he slips round
    // when he backs into it.
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    for (std::size_t lamp = 1; lamp <= std::size(sample::town::squareLampYaws); ++lamp) {
        expectCameraPassesBehind(game, sample::town::squareLampStem + std::to_string(lamp),
                                 sample::town::square);
    }
    game.picture("corvel before a lamp post of the square");
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeALanternByTheDanceHallPassesItsStalk) {
    // He stands with his back to the stalk, come from the road, from the way in between the two,
    // and from the lawn beyond.
    using namespace sample::town;
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    for (std::size_t lantern = 0; lantern < std::size(danceHallLanterns); ++lantern) {
        const xVec3 stalk = danceHallLanterns[lantern];
        const float outward = stalk.x > danceHallDoor.x ? 1.0f : -1.0f;
        const std::string name = danceHallLanternStem + std::to_string(lantern + 1);
        for (const xVec3& toward : {xVec3{0, 0, -3}, xVec3{-outward * 3, 0, 0},
                                    xVec3{outward * 3, 0, 0}}) {
            expectCameraPassesBehind(game, name, stalk, stalk + toward);
        }
    }
    game.picture("corvel before a lantern by the dance hall");
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeAGiantFlowerPassesItsStalk) {
    // He stands with his back to the stalk, facing the middle of the lawn or the green that it
    // stands on, as he would stop against it backing in from there.
    constexpr xVec3 lawn = {0, 0, 13};
    constexpr xVec3 green = {0, 6, 52};
    constexpr struct {
        int flower;
        xVec3 middle;
    } flowers[] = {{1, lawn},   {2, lawn},   {3, lawn},  {6, lawn},
                   {10, green}, {13, green}, {14, green}};
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [flower, middle] : flowers) {
        const std::string name = sample::stingmeadow::giantFlowerStem + std::to_string(flower);
        expectCameraPassesBehind(game, name, middle);
        // Past the stalk, the camera sees his head to one side of it or the other.
        const xVec3 head = headOver(game.playerPosition());
        const xVec3 sight = (head - globals.camera.matrix.pos).horizontal().normal();
        const xVec3 aside = xVec3{-sight.z, 0, sight.x} * 0.15f;
        const xVec3 points[] = {head - aside, head, head + aside};
        EXPECT_FALSE(std::ranges::all_of(
            points, [&](const xVec3& point) { return drawnBetween(game.object(name), point); }))
            << "the stalk hides his head at " << name;
    }
    game.picture("corvel before a giant flower of the green");
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeAPinePassesItsTrunkBeneathItsBoughs) {
    // He stands with his back to the trunk, facing the middle of the top that it stands on. The
    // camera beyond the trunk is lower than the lowest boughs, so that none are between it and him.
    using namespace sample::duneridge;
    constexpr xVec3 shoulder = {0, 8, 110};
    constexpr xVec3 windTop = {-46, 8, 110};
    constexpr xVec3 summit = {-105, 15, 110};
    constexpr xVec3 middles[] = {shoulder, shoulder, shoulder, windTop, windTop, summit, summit};
    static_assert(std::size(middles) == std::size(pines));
    Game game({.scene = sample::sceneCode::duneridge});
    ASSERT_TRUE(settle(game, 30));
    for (std::size_t pine = 0; pine < std::size(pines); ++pine) {
        const std::string name = pineStem + std::to_string(pine + 1);
        expectCameraPassesBehind(game, name, middles[pine]);
        EXPECT_LT(globals.camera.matrix.pos.y - pines[pine].foot.y,
                  sample::snowyPineBoughsFrom * pines[pine].scale)
            << "the camera looks at him through the boughs of " << name;
    }
    game.picture("corvel before a pine of the summit");
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeARibArchsFootPassesItsShank) {
    // He stands with his back to a shank, facing the middle of its arch or away from the arch.
    using namespace sample::duneridge;
    constexpr xVec3 windTop = {-46, 8, 110};
    const xVec3 yardAcross = g_X3 * (yardArchSpan / 2);
    const xVec3 windTopAcross = g_Z3 * (windTopArchSpan / 2);
    const struct {
        const char* arch;
        xVec3 foot;
        xVec3 middle;
    } shanks[] = {
        {yardArchName, yardArch + yardAcross, yardArch},
        {yardArchName, yardArch + yardAcross, yardArch + yardAcross * 2},
        {yardArchName, yardArch - yardAcross, yardArch},
        {yardArchName, yardArch - yardAcross, yardArch - yardAcross * 2},
        {windTopArchName, windTop + windTopAcross, windTop},
        {windTopArchName, windTop + windTopAcross, windTop + windTopAcross * 2},
        {windTopArchName, windTop - windTopAcross, windTop},
        {windTopArchName, windTop - windTopAcross, windTop - windTopAcross * 2},
    };
    Game game({.scene = sample::sceneCode::duneridge});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [arch, foot, middle] : shanks) {
        expectCameraPassesBehind(game, arch, foot, middle);
    }
    game.picture("corvel before a foot of the wind top's arch");
}

TEST(Walls, TheCameraOfOneWhoStandsBeforeACheckpointPassesItsPole) {
    // He stands with his back to the pole, facing the middle of the top that it stands on.
    constexpr struct {
        const char* checkpoint;
        xVec3 middle;
    } checkpoints[] = {{sample::duneridge::yardCheckpointName, {0, 0, 43}},
                       {sample::duneridge::halfwayCheckpointName, {0, 5, 85}},
                       {sample::duneridge::shoulderCheckpointName, {0, 8, 110}},
                       {sample::duneridge::topCheckpointName, {-46, 8, 110}},
                       {sample::duneridge::summitCheckpointName, {-105, 15, 110}}};
    Game game({.scene = sample::sceneCode::duneridge});
    ASSERT_TRUE(settle(game, 30));
    for (const auto& [checkpoint, middle] : checkpoints) {
        expectCameraPassesBehind(game, sample::checkpointPole(checkpoint), middle);
    }
    game.picture("corvel before the checkpoint of the summit");
}

/// A sign whose post a hero may back into, from before its board and from behind it.
struct Signpost {
    const char* scene;
    const char* name;
    xVec3 ground;
    float yaw;  ///< The way its board faces.
    sample::SignBoardHeight board = sample::SignBoardHeight::Low;
    /// Past a low board the camera sees his head; where it follows from near, past a board over
    /// it, his knees too.
    Seen seen = Seen::Head;
};

constexpr Signpost signposts[] = {
    {sample::sceneCode::stingmeadow, sample::stingmeadow::bashSignName,
     sample::stingmeadow::bashSign, sample::stingmeadow::bashSignYaw},
    {sample::sceneCode::duneridge, sample::duneridge::chopSignName, sample::duneridge::chopSign,
     sample::duneridge::chopSignYaw},
    {sample::sceneCode::town, sample::town::danceHallSignName, sample::town::danceHallSign,
     sample::town::danceHallSignYaw, sample::town::danceHallSignBoard, Seen::Whole},
    {sample::sceneCode::cellar, sample::cellar::signName, sample::cellar::sign,
     sample::cellar::signYaw, sample::cellar::signBoardHeight, Seen::Whole},
    {sample::sceneCode::works, sample::works::yard8SignName, sample::works::yard8Sign,
     sample::works::yard8SignYaw, sample::works::yard8SignBoard, Seen::Whole},
};

/// Whether the board of the sign, which is only drawn, stands between the camera and that point of
/// him: where the line between them crosses the board's face, across its width and between its
/// bottom and top. A low board counts down to the ground, as the post beneath it hides as much.
bool boardHides(const Signpost& sign, const xVec3& facing, const xVec3& him) {
    constexpr float boardHalfWidth = 0.6f;
    const auto [bottom, top] = sample::signBoardSpan(sign.board);
    const float from = sign.board == sample::SignBoardHeight::Low ? 0.0f : bottom;
    const xVec3 eye = globals.camera.matrix.pos;
    const float eyeOut = (eye - sign.ground).dot(facing);
    const float himOut = (him - sign.ground).dot(facing);
    if (eyeOut * himOut > 0) {
        return false;
    }
    const xVec3 crossing = eye + (him - eye) * (eyeOut / (eyeOut - himOut));
    const xVec3 across = facing.cross(g_Y3);
    const float up = crossing.y - sign.ground.y;
    return std::abs((crossing - sign.ground).dot(across)) < boardHalfWidth && up > from &&
           up < top;
}

class Signposts : public testing::TestWithParam<std::string> {};

TEST_P(Signposts, TheCameraOfOneWhoStandsBeforeOrBehindASignPassesItsPost) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(settle(game, 30));
    for (const Signpost& sign : rowsIn(signposts, GetParam())) {
        const float facing = sign.yaw * std::numbers::pi_v<float> / 180.0f;
        const xVec3 ahead = {std::sin(facing), 0, std::cos(facing)};
        for (const float side : {1.0f, -1.0f}) {
            expectCameraPassesBehind(game, sample::signpostPost(sign.name), sign.ground,
                                     sign.ground + ahead * side);
            const char* where = side > 0 ? "before" : "behind";
            const xVec3 feet = game.playerPosition();
            EXPECT_FALSE(boardHides(sign, ahead, headOver(feet)))
                << "the board of " << sign.name << " stands between the camera and his head, "
                << where << " it";
            if (sign.seen == Seen::Whole) {
                EXPECT_FALSE(boardHides(sign, ahead, feet + xVec3{0, kneeHeight, 0}))
                    << "the board of " << sign.name << " stands between the camera and his knees, "
                    << where << " it";
            }
            game.picture(std::string(where).append(" the post of ").append(sign.name));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, Signposts, testing::ValuesIn(scenesOf(signposts)),
                         sceneCodeName);

TEST(Walls, OneWhoTalksToTheGrocerIsSeenPastTheSquaresLamps) {
    // Walked up to her stall from the road in, the lane to the west arena, the west road and the
    // square, he is seen for the whole talk: no lamp post stands on the line from the camera,
    // which stays behind him, to him.
    constexpr xVec3 ways[] = {{3.5f, 0, -3.5f}, {0, 0, -5}, {-3.5f, 0, 3.5f}, {3.5f, 0, 3.5f}};
    constexpr const char* talk = "GROCER CHAT TALK";
    constexpr float chest = 0.5f;
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game, 30));
    const xVec3 grocer = game.position(sample::town::grocerName);
    for (const xVec3& way : ways) {
        game.placePlayer(grocer + way);
        ASSERT_TRUE(settle(game));
        const int started = game.count(talk, Event::OnConversationStart);
        ASSERT_TRUE(game.walkTo(sample::town::grocerName, 1.7f)) << way.x << ", " << way.z;
        ASSERT_TRUE(game.runUntil(
            [&] {
                game.tap(Button::R);
                return game.count(talk, Event::OnConversationStart) > started;
            },
            5.0f))
            << way.x << ", " << way.z;
        game.runSeconds(1.0f);
        EXPECT_TRUE(cameraSees(game.playerPosition() + xVec3{0, chest, 0}))
            << "something stands between the camera and him, come from " << way.x << ", " << way.z;
        game.picture("corvel talking to the grocer");
        ASSERT_TRUE(game.runUntil(
            [&] {
                game.tap(Button::A);
                return game.count(talk, Event::OnConversationEnd) >= started + 1;
            },
            10.0f));
    }
}

TEST(Walls, TheCameraTurnedRoundOneWhoArrivesInTheGraveyardPassesClearOfItsFlag) {
    // A full turn and more by the camera stick, standing where he arrives: a pole within the
    // camera's reach would stop it against the pole as it went behind.
    constexpr float clearOfThePole = 1.0f;
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game, 30));
    const xVec3 pole =
        game.position(sample::checkpointPole(sample::graveyard::checkpointName)).horizontal();
    float nearest = 1e9f;
    game.holdCameraStick({1, 0});
    for (int frame = 0; frame < 90; ++frame) {
        game.runFrames(1);
        nearest = std::min(nearest, (globals.camera.matrix.pos.horizontal() - pole).length());
    }
    EXPECT_GT(nearest, clearOfThePole) << "the camera meets the flag's pole";
    game.picture("corvel turning the camera where he arrives in the graveyard");
}

}  // namespace
