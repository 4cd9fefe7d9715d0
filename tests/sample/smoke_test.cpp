#include <gtest/gtest.h>

#include "tests/harness/Game.h"

namespace {

TEST(Smoke, TheFirstLevelRunsAndDraws) {
    Game game({.scene = "MD00"});
    game.runSeconds(2);
    EXPECT_EQ(game.sceneCode(), "MD00");

    const host::Picture picture = game.picture();
    EXPECT_NE(picture.at(320, 80), picture.at(320, 400)) << "sky and ground look the same";
}

}  // namespace
