#include <gtest/gtest.h>

#include "foundation/math/xMath.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

/// Two names in degrees for one heading must set the hero down alike to the last bit, or the same
/// start plays out along two paths once a turn toward the stick works from his matrix.
TEST(PlacePlayer, OneHeadingByEitherNameSetsTheHeroDownAlike) {
    Game game{TestScene()};
    const xEntFrame& frame = *globals.player.ent.frame;
    for (const auto& [named, alsoNamed] :
         {std::pair{310.0f, -50.0f}, {0.0f, 360.0f}, {90.0f, -270.0f}, {45.0f, 765.0f}}) {
        SCOPED_TRACE(named);
        game.placePlayer({}, named);
        const xMat4x3 placed = frame.mat;
        const float angle = frame.rot.angle;
        game.placePlayer({}, alsoNamed);
        for (const auto& [axis, again] : {std::pair{placed.right, frame.mat.right},
                                          {placed.up, frame.mat.up}, {placed.at, frame.mat.at}}) {
            EXPECT_EQ(axis.x, again.x);
            EXPECT_EQ(axis.y, again.y);
            EXPECT_EQ(axis.z, again.z);
        }
        EXPECT_EQ(frame.rot.angle, angle);
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, twoPi);
    }
}
