// Jumps against the faces of the sample's levels. A hero who runs into a ledge and jumps with the
// stick still held must rise as high as from a standstill: a face that overhangs its own foot puts
// the hero under it, where it ends the jump as a ceiling would.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/Pilot.h"
#include "tests/sample/sceneTable.h"
#include "world/flow/zGlobals.h"

namespace {

struct Face {
    const char* scene;
    const char* what;
    xVec3 from;                   ///< On the ground, a few steps short of the face.
    xVec3 toward;                 ///< Level, into the face.
    const char* shown = nullptr;  ///< A group that has to appear before the face is there.
    /// What a player does to bring the face there, where it is not there from the start. False
    /// when it did not come.
    bool (*before)(Game&) = nullptr;
};

/// On the ground a few steps south of the first of the steps up to the bell, whose riser is shaped
/// as those of the steps above it are.
const xVec3 shortOfTheBellSteps = sample::town::bellStep(1).horizontal() - xVec3{0, 0, 3.5f};

/// With the spatulas that it asks for, he walks up the road toward the bell, and its steps rise.
bool raiseTheBellSteps(Game& game) {
    using namespace sample::town;
    constexpr xVec3 upTheRoad = {8, 0, 46};
    globals.player.spatulas = spatulasForTheBell;
    game.placePlayer(upTheRoad);
    const std::string lastStep = bellStepName(bellSteps);
    return settle(game) && game.walkTo(shortOfTheBellSteps) && game.runUntil([&] {
               return game.position(lastStep).y > bellStep(bellSteps).y - 0.01f;
           });
}

const Face faces[] = {
    {sample::sceneCode::mossgate, "the low terrace by the jumping sign", {-0.5f, 0, 28}, {0, 0, 1}},
    {sample::sceneCode::mossgate, "the low terrace, further west", {-10.5f, 0, 28}, {0, 0, 1}},
    {sample::sceneCode::mossgate, "the high terrace", {0, 1.4f, 47}, {0, 0, 1}},
    {sample::sceneCode::mossgate, "the lookout", {-3, 4, 82}, {-1, 0, 0}},
    {sample::sceneCode::mossgate,
     "the first toadstool",
     {-6.3f, 4, 63},
     {0, 0, 1},
     sample::mossgate::toadstoolsName},
    {sample::sceneCode::town, "the mill's terrace", {-19, 0, 40}, {-1, 0, 0}},
    {sample::sceneCode::town, "the crag", {-29, 2.4f, 46}, {0, 0, 1}},
    {sample::sceneCode::town, "the plinth", sample::town::plinth + xVec3{5.5f, 0, 0}, {-1, 0, 0}},
    {sample::sceneCode::town,
     "the first bell step",
     shortOfTheBellSteps,
     {0, 0, 1},
     nullptr,
     raiseTheBellSteps},
    // Off the fire floor, which runs from wall to wall up to a step short of the stage.
    {sample::sceneCode::danceHall, "the stage", {0, 0, 17.5f}, {0, 0, 1}},
    {sample::sceneCode::danceHall, "the hall's wainscot", {-6, 0, 4}, {-1, 0, 0}},
    {sample::sceneCode::mirelake, "the bluff", {-19.5f, 0, 2}, {0, 0, 1}},
    {sample::sceneCode::stingmeadow, "the green", {0, 0, 28}, {0, 0, 1}},
    {sample::sceneCode::duneridge,
     "the bank round the hoodoo by the path home",
     {9.5f, 0, -11},
     {0, 0, 1}},
};

float yawDegrees(const xVec3& direction) {
    return std::atan2(direction.x, direction.z) * (180.0f / std::numbers::pi_v<float>);
}

/// Runs from the face's start until the face stops the hero. False when nothing did.
bool runIntoFace(Game& game, const Face& face) {
    if (!settle(game)) {
        return false;
    }
    game.placePlayer(face.from, yawDegrees(face.toward));
    if (!settle(game)) {
        return false;
    }
    xVec3 last = game.playerPosition();
    int stoppedFrames = 0;
    game.steer(face.toward);
    game.runUntil(
        [&] {
            const xVec3 now = game.playerPosition();
            stoppedFrames = (now - last).horizontal().length() < 0.01f ? stoppedFrames + 1 : 0;
            last = now;
            return stoppedFrames >= 10;
        },
        5.0f);
    return stoppedFrames >= 10;
}

/// How far the hero rises in one jump with A held, from where it stands.
float riseOfJump(Game& game) {
    const float start = game.playerPosition().y;
    float highest = start;
    game.hold(Button::A);
    game.runUntil([&] { return !playerIsGrounded(); }, 1.0f);
    game.runUntil(
        [&] {
            highest = std::max(highest, game.playerPosition().y);
            return playerIsGrounded() || !playerHasControl();
        },
        3.0f);
    game.release(Button::A);
    return highest - start;
}

class Faces : public testing::TestWithParam<std::string> {};

TEST_P(Faces, ARunningJumpIntoAFaceRisesAsAStandingOneDoes) {
    Game game({.scene = GetParam()});
    ASSERT_TRUE(settle(game, 30));
    for (const Face& face : rowsIn(faces, GetParam())) {
        if (face.shown) {
            game.send(face.shown, Event::CollisionVisibleOn);
        }
        if (face.before) {
            ASSERT_TRUE(face.before(game)) << face.what << " is not there";
        }
        ASSERT_TRUE(runIntoFace(game, face)) << "nothing stops the hero short of " << face.what;
        game.steer({});
        const float standing = riseOfJump(game);

        ASSERT_TRUE(runIntoFace(game, face)) << face.what;
        const float running = riseOfJump(game);
        EXPECT_GT(standing, 1.5f) << face.what;
        EXPECT_GT(running, 0.9f * standing) << face.what << ": a standing jump rose " << standing;
        game.steer({});
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, Faces, testing::ValuesIn(scenesOf(faces)), sceneCodeName);

}  // namespace
