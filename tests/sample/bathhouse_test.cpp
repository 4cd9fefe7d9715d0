/// The Bathhouse as a player meets it before the jellyfish is beaten.

#include <gtest/gtest.h>

#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

TEST(Bathhouse, ItsShutDoorKeepsAPlayerWhoWalksAtItInTheHall) {
    using namespace sample::bathhouse;
    Game game({.scene = sample::scene_code::bathhouse});
    ASSERT_TRUE(game.walkTo(door));
    game.steer({0, 0, -1});
    game.runSeconds(3.0f);
    const xVec3 stoppedAt = game.playerPosition();
    EXPECT_GT(stoppedAt.z, -halfDepth - 1.0f) << "through the south wall";
    EXPECT_GT(stoppedAt.y, -0.5f) << "off the floor";
}

}  // namespace
