// Corvel's cruise bubble, blown on the lawn of Stingmeadow by controller alone, timed, measured and
// heard as its tuning says. The route through the level steers one into the alarm.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "player/sound/zPlayerSoundNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCameraFly.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "tests/sample/Ear.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace cruise_bubble;

class CruiseBubbleOnTheLawn : public testing::Test {
protected:
    CruiseBubbleOnTheLawn() : game({.scene = sample::sceneCode::stingmeadow}) {}

    void SetUp() override {
        game.runSeconds(0.5f);
        ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }));
        ASSERT_TRUE(settle(game));
        ear.forget();
    }

    /// Counts this frame; negative when it does not come to that.
    float secondsUntil(Thread thread, State state, float atMost = 10.0f) {
        int frames = 0;
        const bool reached = game.runUntil(
            [&] {
                ++frames;
                return currentState(thread) == state;
            },
            atMost);
        return reached ? static_cast<float>(frames - 1) * nominalFrameStep : -1.0f;
    }

    Game game;
    Ear ear;
};

TEST_F(CruiseBubbleOnTheLawn, AimsFliesBurstsAndGivesTheViewBack) {
    const xVec3 view = globals.camera.matrix.pos;
    const float fov = globals.camera.fov;

    game.hold(Button::L);
    game.runSeconds(2.5f);
    EXPECT_EQ(game.animation(), animState::cruiseBubbleAim);
    const xVec3 behind = globals.camera.matrix.pos - get_player_loc();
    EXPECT_NEAR(behind.horizontal().length(), 2.0f, 0.01f);
    EXPECT_NEAR(behind.y, 1.5f, 0.01f);

    game.releaseAll();
    EXPECT_NEAR(secondsUntil(Thread::Missle, State::MissleFly), 0.667f, 1.5f * nominalFrameStep);
    EXPECT_TRUE(ear.heard(playerSound::qzCruiseStart));
    EXPECT_TRUE(ear.heard(playerSound::qzCruiseNavLoop));
    EXPECT_TRUE(ear.heard(playerSound::qzg01060C) || ear.heard(playerSound::qzg01058B) ||
                ear.heard(playerSound::qzg01054B))
        << "the first shot always has a remark";

    EXPECT_NEAR(secondsUntil(Thread::Camera, State::CameraAttach), 1.5f, 1.5f * nominalFrameStep);
    EXPECT_EQ(globals.camera.fov, 95.0f);
    EXPECT_NEAR(missleSpeed(), 9.0f, 0.15f);
    game.runSeconds(1.0f);
    EXPECT_EQ(missleSpeed(), 12.0f);

    ASSERT_GT(secondsUntil(Thread::Missle, State::MissleExplode), 0.0f);
    EXPECT_TRUE(ear.heard(playerSound::qzCruiseHit));
    ASSERT_GT(xVec3Dist(shared.impact_point, get_player_loc()), 10.0f);
    game.runFrames(1);
    EXPECT_EQ(currentState(Thread::Camera), State::CameraSurvey);
    EXPECT_NEAR(xVec3Dist(globals.camera.matrix.pos, shared.impact_point), 6.0f, 0.05f);

    EXPECT_NEAR(secondsUntil(Thread::Camera, State::CameraRestore), 2.0f - nominalFrameStep,
                1.5f * nominalFrameStep);
    EXPECT_NEAR(secondsUntil(Thread::Player, State::None), 0.25f, 1.5f * nominalFrameStep);
    EXPECT_FALSE(active());
    EXPECT_LT(xVec3Dist(globals.camera.matrix.pos, view), 0.01f);
    EXPECT_EQ(globals.camera.fov, fov);
    EXPECT_EQ(game.animation(), animState::idle01);
}

/// A bubble sent straight from beside the lookout's sign, with nothing on the stick, on a line that
/// passes the alarm a hand's breadth aside of its middle, as a late hand on the keys leaves one:
/// it strikes the alarm's face, which lifts the great hive.
TEST(CruiseBubbleAtTheAlarm, StrikesItPassingAHandsBreadthAside) {
    constexpr xVec3 shotFrom = {-43, 14, 78};
    constexpr float aside = 1.2f;
    Game game({.scene = sample::sceneCode::stingmeadow});
    game.runSeconds(0.5f);
    ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }));
    const xVec3 alarm = game.position(sample::stingmeadow::alarmName);
    const xVec3 way = (alarm - shotFrom).horizontal().normal();
    const xVec3 passing = alarm + xVec3{way.z, 0, -way.x} * aside;
    const xVec3 line = (passing - shotFrom).horizontal();
    game.placePlayer(shotFrom, std::atan2(line.x, line.z) * 180.0f / std::numbers::pi_v<float>);
    ASSERT_TRUE(settle(game));
    game.tap(Button::L, 30);
    ASSERT_TRUE(game.runUntil([] { return active(); }, 1.0f));
    ASSERT_TRUE(game.runUntil([] { return !active(); }, 15.0f));
    EXPECT_GT(game.position(sample::stingmeadow::greatHiveName).y, 0.0f) << "the hive lifts";
}

}  // namespace
