// Things that hang from a pivot and swing.

#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Platform.h"
#include "foundation/math/xVec3.h"
#include "player/hangable/zEntHangable.h"
#include "player/zPlayerState.h"
#include "render/model/xModel.h"
#include "sample/pieces/heights.h"
#include "tests/harness/Game.h"

namespace {

using namespace authoring;

constexpr xVec3 pivot = {0.0f, 3.5f, 6.0f};
constexpr float gravity = 10.0f;

/// The length that it keeps once it has made room for the player, who may hang from its end.
float hangLength(const zEntHangable& hangable) {
    // Tests compare against this stored value, while the distance measured from endpos to pivot
    // shows whether the swing keeps to it.
    return hangable.hangInfo->hangLength;
}

float ropeLength(const zEntHangable& hangable) {
    // Measured from the current positions on every call, so a rope that stretches or shrinks
    // during a swing shows up against hangLength.
    return xVec3Dist(hangable.endpos, hangable.pivot);
}

TEST(Hangable, SwingsFromTheSideAndComesToRestBelowThePivot) {
    TestScene scene;
    sample::hangingLantern(scene, "LAMP", pivot).gravity(gravity);
    Game game(scene);
    auto& lamp = game.find<zEntHangable>("LAMP");
    const float length = hangLength(lamp);
    // The pivot is at y = 3.5, so at rest the end stays 1.0 plus the radius of the player's bound
    // above y = 0.
    EXPECT_NEAR(length, 2.5f - globals.player.ent.bound.sphere.r, 0.0001f);
    EXPECT_LT(xVec3Dist(lamp.endpos, pivot - g_Y3 * length), 0.0001f);
    EXPECT_EQ(lamp.vel, g_O3);
    // Start and stop events may already have been sent by now, so the counts are taken here and
    // only the differences are tested.
    const int startsBefore = game.count("LAMP", Event::StartMoving);
    const int stopsBefore = game.count("LAMP", Event::StopMoving);

    // The end is moved to the horizontal at exactly the rope's length, so the first frame has no
    // stretch to correct. The velocity is still zero.
    lamp.endpos = pivot + g_X3 * length;
    game.runFrames(1);
    // At the side all of gravity drives it, and a frame keeps 97 % of the speed.
    EXPECT_NEAR(lamp.vel.y, -gravity * globals.frameStep * 0.97f, 0.0001f);
    // With the rope level, motion along x would change its length, so all of the first frame's
    // speed has to be vertical.
    EXPECT_NEAR(lamp.vel.x, 0.0f, 0.0001f);
    EXPECT_EQ(game.count("LAMP", Event::StartMoving), startsBefore + 1);

    game.runFrames(12);
    game.picture("hangable-swing");
    float lowest = lamp.endpos.y;
    // It starts from a position still on the positive side. Only a swing past the pivot can bring
    // the minimum below zero.
    float farthestBack = lamp.endpos.x;
    game.runWatching(3.0f, [&] {
        EXPECT_NEAR(ropeLength(lamp), length, 0.0001f);
        lowest = std::min(lowest, lamp.endpos.y);
        farthestBack = std::min(farthestBack, lamp.endpos.x);
    });
    EXPECT_NEAR(lowest, pivot.y - length, 0.01f);
    EXPECT_LT(farthestBack, 0.0f) << "it swings through";

    // The comparison is exact: the swing has to end in a true zero velocity and not just fade
    // towards one.
    ASSERT_TRUE(game.runUntil([&] { return lamp.vel == g_O3; }, 30.0f));
    game.runFrames(2);
    EXPECT_LT(std::abs(lamp.endpos.x), 0.2f);
    EXPECT_EQ(game.count("LAMP", Event::StopMoving), stopsBefore + 1);
    const xMat4x3& placed = *lamp.model->mat;
    // The model's up axis follows the rope, and its origin lies 2.0 below the pivot along that
    // axis. This distance belongs to the model and differs from the hang length, so the two must
    // not be swapped.
    EXPECT_LT(xVec3Dist(placed.up, xVec3Normalized(pivot - lamp.endpos)), 0.0001f);
    EXPECT_LT(xVec3Dist(placed.pos, pivot - placed.up * 2.0f), 0.0001f) << "the pivot height";
}

TEST(Hangable, HangsStraightWhenShownAgainAndMayBeGrabbedTwoUpdatesAfterALetGo) {
    TestScene scene;
    sample::hangingVine(scene, "VINE", pivot);
    Game game(scene);
    auto& vine = game.find<zEntHangable>("VINE");

    game.send("VINE", Event::Invisible);
    // This end is about 1.41 from the pivot, not a hang length, and it also has speed. Showing the
    // vine has to reset both, or it would reappear in mid-swing.
    vine.endpos = pivot + xVec3{1.0f, -1.0f, 0.0f};
    vine.vel = {0.0f, 0.0f, 3.0f};
    game.send("VINE", Event::Visible);
    EXPECT_EQ(vine.vel, g_O3);
    EXPECT_EQ(vine.endpos, pivot - g_Y3 * hangLength(vine));

    game.send("VINE", Event::CollisionOff);
    EXPECT_EQ(vine.grabState, zEntHangable::notGrabbable);
    // A dismount replaces the state left by CollisionOff. It is negative after one update and back
    // to grabbable after the second.
    game.send("VINE", Event::Dismount);
    game.runFrames(1);
    EXPECT_LT(vine.grabState, 0);
    game.runFrames(1);
    EXPECT_EQ(vine.grabState, zEntHangable::grabbable);

    // The combined events have to change visibility and grabbing together, in both directions.
    game.send("VINE", Event::CollisionVisibleOff);
    EXPECT_FALSE(game.isVisible("VINE"));
    EXPECT_EQ(vine.grabState, zEntHangable::notGrabbable);
    game.send("VINE", Event::CollisionVisibleOn);
    EXPECT_TRUE(game.isVisible("VINE"));
    EXPECT_EQ(vine.grabState, zEntHangable::grabbable);
}

TEST(Hangable, HangingFromAMovingPlatformIsCarriedAlongWithoutASwing) {
    TestScene scene;
    // The lamp is built with its pivot one unit above the beam, but the check below expects
    // pivotHeight between them. Following therefore sets the distance itself and does not keep the
    // one in the scene.
    auto& lamp = sample::hangingLantern(scene, "LAMP", pivot + g_Y3);
    scene.platform("BEAM", scene.block({3.0f, 0.3f, 1.0f}))
        .at(pivot)
        .slides(Axis::X, 4.0f, 2.0f)
        .returns()
        .repeats()
        .link(lamp.followingLink());
    Game game(scene);
    auto& hanging = game.find<zEntHangable>("LAMP");
    const float pivotHeight = hanging.hangInfo->pivotHeight;

    // One frame lets the lamp take its place on the beam before the watching begins.
    game.runFrames(1);
    float travelled = 0.0f;
    game.runWatching(2.0f, [&] {
        const xVec3 beam = game.position("BEAM");
        EXPECT_LT(xVec3Dist(hanging.pivot, beam + g_Y3 * pivotHeight), 0.0001f);
        EXPECT_LT(xVec3Dist(hanging.endpos, hanging.pivot - g_Y3 * hangLength(hanging)), 0.0001f);
        travelled = std::max(travelled, beam.x - pivot.x);
    });
    // Without this, a beam that never moved would pass both checks above.
    EXPECT_GT(travelled, 2.0f);
}

TEST(Hangable, AChandelierSwungHardSmokesThenGoesOutAndRelightsWhenStill) {
    TestScene scene;
    const Name chandelier = scene.model("rlii0006", authoring::cylinder(0.6f, 0.3f));
    scene.hangable("CHANDELIER", chandelier).at(pivot - g_Y3 * 2.0f);
    Game game(scene);
    auto& hanging = game.find<zEntHangable>("CHANDELIER");
    ASSERT_EQ(hanging.candleState, CandleState::Burning);

    // This refers to the entity's previous position itself. Writing to it fakes a movement without
    // running a frame.
    xVec3& previous = hanging.frame->oldMat.pos;
    const xVec3 here = xEntGetPos(&hanging);
    const auto update = [&](float seconds, bool hard) {
        // The test is on the squared distance from the world's origin.
        previous = here * (hard ? 0.5f : 1.0f);
        zEntHangableUpdateCandles(&hanging, seconds);
    };
    // From (0, 1.5, 6) the squared length is 38.25. Halving the position leaves a quarter of that,
    // so the difference is 28.7, above 20. A chandelier nearer the origin would make the hard
    // update too weak.
    ASSERT_GT(here.length2() * 0.75f, 20.0f);

    update(3.0f, false);
    EXPECT_EQ(hanging.candleState, CandleState::Burning) << "a still one keeps its flames";
    update(1.0f, true);
    EXPECT_EQ(hanging.candleState, CandleState::Smoking);
    EXPECT_GE(hanging.candleTimer, 10.0f);
    EXPECT_LE(hanging.candleTimer, 20.0f);

    // Passing exactly the time left makes the timer run out in this one call, whatever length was
    // picked within the range.
    update(hanging.candleTimer, false);
    EXPECT_EQ(hanging.candleState, CandleState::Out);
    EXPECT_GE(hanging.candleTimer, 10.0f);
    EXPECT_LE(hanging.candleTimer, 15.0f);

    update(hanging.candleTimer, true);
    EXPECT_EQ(hanging.candleState, CandleState::Out) << "not while it still swings";
    // The time out has already run down, so a tiny step without movement is enough to relight it.
    update(0.01f, false);
    EXPECT_EQ(hanging.candleState, CandleState::Burning);
    EXPECT_EQ(hanging.candleTimer, 3.0f);
}

}  // namespace
