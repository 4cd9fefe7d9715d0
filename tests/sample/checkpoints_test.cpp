// Where the sample's checkpoints start the next life.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/math/xMath.h"
#include "packages/xST.h"
#include "render/camera/zCameraFly.h"
#include "sample/pieces/heading.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// Where a checkpoint starts the next life, and which way it faces.
struct Restart {
    u32 marker = 0;
    float yawDegrees = 0.0f;
};

/// Every checkpoint of the scene, as its links set it.
std::vector<Restart> restartsOfTheScene() {
    std::vector<Restart> restarts;
    for (const xBase* object : globals.sceneCur->objects()) {
        for (const xLinkAsset& link : object->links()) {
            if (link.dstEvent == Event::SetCheckPoint) {
                restarts.push_back({link.paramWidgetAssetID, link.params()[0]});
            }
        }
    }
    return restarts;
}

/// A hero set down where a checkpoint starts the next life can run on the way he faces: he stands
/// on the ground there, not inside a rock or a wall that pins him.
TEST(Checkpoints, EveryNextLifeStartsWhereTheHeroCanRunOn) {
    constexpr float runSeconds = 1.0f;
    constexpr float leastRun = 1.0f;
    Game game({.scene = sample::sceneCode::town});
    int restarts = 0;
    for (const std::string& code : sampleScenes()) {
        ASSERT_TRUE(game.switchScene(code)) << code;
        // A scene that opens with a fly-by gives the controls only after it.
        game.runFrames(2);
        ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }, 30.0f)) << code;
        for (const Restart& restart : restartsOfTheScene()) {
            ++restarts;
            const xMarkerAsset* marker =
                xSTFindAsset(restart.marker).ofType(AssetType::Marker).record<xMarkerAsset>();
            ASSERT_NE(marker, nullptr) << code;
            const xVec3 start = marker->pos;
            game.placePlayer(start, restart.yawDegrees);
            ASSERT_TRUE(settle(game)) << code;
            const xVec3 from = game.playerPosition();
            const float yaw = degreesToRadians(restart.yawDegrees);
            const xVec3 ahead = {std::sin(yaw), 0.0f, std::cos(yaw)};
            game.runWatching(runSeconds, [&] { game.steer(ahead); });
            game.releaseAll();
            EXPECT_GT((game.playerPosition() - from).horizontal().length(), leastRun)
                << code << " at " << start.x << ", " << start.y << ", " << start.z;
        }
    }
    EXPECT_GT(restarts, 0);
}

/// The graveyard's flag stands aside from the way in: one who walks from the arrival straight to
/// the ghost's ring still raises it, so that a life lost in the fight starts beside it.
TEST(Checkpoints, OneWhoWalksStraightIntoTheGraveyardsRingRaisesItsFlag) {
    using namespace sample::graveyard;
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game, 30));
    const xVec3 shortOfTheMouth =
        sample::ahead(ringCentre, 360.0f * mouthTurns, {0, 0, ringRadius + 1});
    ASSERT_TRUE(game.walkTo(shortOfTheMouth, 0.5f));
    EXPECT_GE(game.count(checkpointName, Event::EnterPlayer), 1);
}

/// A works pole stands in the corner of the bench beyond a gate: one who comes through the gap
/// raises its flag by whichever side of the gap he takes, and one before the shut gate does not.
TEST(Checkpoints, OneWhoComesThroughAWorksGapBySideRaisesTheFlagBeyondIt) {
    using namespace sample::works;
    constexpr int yard = 4;
    const xVec3 gap = yardExit(yard);
    const std::string place = yardName(yard);
    const std::string checkpoint = place + " CHECKPOINT";
    Game game({.scene = sample::sceneCode::works});
    ASSERT_TRUE(settle(game, 30));
    constexpr float byTheEastPillar = gapHalfWidth - 0.5f;
    const xVec3 before = gap + xVec3{byTheEastPillar, 0, -clearOfTheBenches};
    game.placePlayer(before, 0);
    ASSERT_TRUE(settle(game));
    // Pressed against the shut gate's bars, he is not yet through.
    game.runWatching(1.5f, [&] { game.steer({0, 0, 1}); });
    game.releaseAll();
    EXPECT_EQ(game.count(checkpoint, Event::EnterPlayer), 0) << "the flag rose through the gate";
    // Its robot beaten, the gate sinks, once he is near enough for it to move.
    game.send(hammerName, Event::Kill);
    constexpr float sunk = -3.0f;
    ASSERT_TRUE(game.runUntil([&] { return game.position(gateName(place)).y < sunk; }, 5.0f));
    ASSERT_TRUE(game.walkTo(gap + xVec3{byTheEastPillar, 0, clearOfTheBenches}, 0.5f));
    EXPECT_GE(game.count(checkpoint, Event::EnterPlayer), 1);
}

}  // namespace
