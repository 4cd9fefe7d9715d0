/*
 * Checks the game camera and what takes it over: conversations, tweaks, flights and the two-target
 * framing. The fixture builds a game from a test scene, points the global camera at a target
 * matrix of its own and then steps the camera alone, frame by frame, while the test moves that
 * target. Results are read as the camera's offset from the target and its heading. Changes ease in
 * over time, so most checks first run long enough for the view to settle.
 */
#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "render/camera/xBinaryCamera.h"
#include "render/camera/zCameraFly.h"
#include "render/camera/zCameraTweak.h"
#include "render/cinema/zCutsceneMgr.h"
#include "tests/harness/TestScene.h"
#include "tests/render/Scenery.h"
#include "world/flow/zFrameClock.h"

namespace {

using namespace authoring;

// Where the two views settle relative to a target that faces along z: behind it and above.
constexpr xVec3 farPlace = {0.0f, 3.0f, -5.0f};
constexpr xVec3 nearPlace = {0.0f, 1.8f, -3.0f};

/// Runs the game camera by itself, behind a target that the test moves.
class GameCamera : public testing::Test {
protected:
    // The camera is given pointers to the fixture's matrices, so later changes to them are seen
    // without another call. The reset comes last because it places the camera behind the target it
    // has by then.
    void start(TestScene& scene) {
        game.emplace(scene, "zcam_pad_pitch_scale = 1");
        xCameraSetTargetMatrix(&cam, &target);
        xCameraSetTargetOMatrix(&cam, &targetBefore);
        zCameraReset(&cam);
    }

    void start(std::string code = testSceneCode::first) {
        TestScene scene(std::move(code));
        start(scene);
    }

    // Time is rounded to whole frames. The old matrix is saved before the target moves, so the two
    // differ by exactly one frame of movement.
    void run(float seconds, const xVec3& velocity = {}) {
        for (long frame = std::lround(seconds / nominalFrameStep); frame > 0; --frame) {
            targetBefore = target;
            target.pos += velocity * nominalFrameStep;
            zCameraUpdate(&cam, nominalFrameStep);
        }
    }

    // The button counts as pressed for a single frame, as a real press would, and is cleared so
    // that later runs do not repeat it.
    void press(PadButton button) {
        globals.pad->pressed = button;
        run(nominalFrameStep);
        globals.pad->pressed = {};
    }

    xVec3 offset() const { return cam.matrix.pos - target.pos; }
    // 0 looks along z and a quarter turn looks along x.
    float yaw() const { return std::atan2(cam.matrix.at.x, cam.matrix.at.z); }

    std::optional<Game> game;
    xCamera& cam = globals.camera;
    xMat4x3 target = g_I3;
    xMat4x3 targetBefore = g_I3;
};

TEST_F(GameCamera, StartsBehindItsTargetAndFollowsIt) {
    // Turned before the start, so that the reset has to take the target's facing into account:
    // behind it is now towards negative x.
    xMat3x3RotY(target, halfPi);
    start();
    EXPECT_THAT(offset(), IsNear(xVec3{-5.0f, 3.0f, 0.0f}, 0.001f));

    run(2.0f, {5.0f, 1.0f, 0.0f});
    // The camera trails a moving target, hence the wide margin here and the narrow one after a
    // second at rest.
    EXPECT_THAT(offset(), IsNear(xVec3{-5.0f, 3.0f, 0.0f}, 0.7f));
    run(1.0f);
    EXPECT_THAT(offset(), IsNear(xVec3{-5.0f, 3.0f, 0.0f}, 0.01f));
    // These are the cosine and sine of 15 degrees, the downward tilt of the settled view.
    EXPECT_THAT(cam.matrix.at, IsNear(xVec3{0.9659f, -0.2588f, 0.0f}, 0.01f));

    const xVec3 before = cam.matrix.pos;
    target.pos.x += 10.0f;
    // A step of no time or of negative time must leave the camera alone, even with the target 10
    // away.
    xCameraUpdate(&cam, 0.0f);
    xCameraUpdate(&cam, -1.0f);
    EXPECT_EQ(cam.matrix.pos, before);
}

TEST_F(GameCamera, TimedMoveAndTurnArriveOnTime) {
    start();
    xCameraMove(&cam, xCameraHoldAll, 8.0f, 1.0f, halfPi, 1.0f, 0.3f, 0.3f);
    xCameraLookYPR(&cam, 0, -halfPi, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    xCameraUpdate(&cam, 0.5f);
    EXPECT_GT(xVec3Dist(offset(), {8.0f, 1.0f, 0.0f}), 1.0f);
    // The second update takes the time to 1.02, just past the second allowed for both. Having
    // arrived, they clear their flags.
    xCameraUpdate(&cam, 0.52f);
    EXPECT_THAT(offset(), IsNear(xVec3{8.0f, 1.0f, 0.0f}, 0.1f));
    EXPECT_NEAR(yaw(), -halfPi, 0.02f);
    EXPECT_FALSE(cam.flags.hasAny({CameraFlag::TimedMove, CameraFlag::TimedTurn}));

    target.pos.y += 1.0f;
    // One very long step must land on the goal and not overshoot it.
    xCameraUpdate(&cam, 10.0f);
    EXPECT_THAT(offset(), IsNear(xVec3{8.0f, 1.0f, 0.0f}, 0.1f)) << "goals are held afterwards";
}

TEST_F(GameCamera, ButtonSwitchesTheViewUnlessInputIsOff) {
    start();
    press(PadButton::Z);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(nearPlace, 0.01f));

    zCameraDisableInput();
    press(PadButton::Z);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(nearPlace, 0.01f));

    zCameraEnableInput();
    press(PadButton::Z);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(farPlace, 0.01f));
}

TEST_F(GameCamera, CrampedScenesForceTheNearView) {
    // This scene sets the near view by itself. Pressing the button there must neither change the
    // view nor be recorded as the player's choice.
    start("MD07");
    press(PadButton::Z);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(nearPlace, 0.01f));
    EXPECT_FALSE(zcam_near.has(NearView::Chosen));
}

TEST_F(GameCamera, StickTurnsItBetweenDeadZoneAndFullTilt) {
    start();
    const auto turnFor = [&](s8 tilt) {
        zCameraReset(&cam);
        globals.pad->secondStick.x = tilt;
        run(0.5f);
        return yaw();
    };
    // 32 still lies in the dead zone. From 110 on the turn is at full speed, so 127 gives no more.
    EXPECT_NEAR(turnFor(32), 0.0f, 0.001f);
    const float full = turnFor(110);
    EXPECT_GT(full, 0.5f);
    EXPECT_NEAR(turnFor(127), full, 0.001f);
    EXPECT_NEAR(turnFor(-110), -full, 0.01f);

    // Full tilt on the other axis lifts the camera until it looks down at 70 degrees from almost
    // overhead. The remaining 0.2 keeps a direction to the target.
    globals.pad->secondStick = {0, -110};
    run(2.0f);
    EXPECT_NEAR(offset().horizontal().length(), 0.2f, 0.02f);
    EXPECT_NEAR(cam.pitchCur, degreesToRadians(70.0f), 0.01f);
}

TEST_F(GameCamera, SwingsInBehindALongRunAcrossThePicture) {
    start();
    const auto turnAfterRunning = [&](bool afterStick) {
        target = targetBefore = g_I3;
        zCameraReset(&cam);
        // 33 is just past the dead zone, enough to count as use of the stick. It is given on the
        // vertical axis so that the heading stays 0 for the check below.
        globals.pad->secondStick.y = afterStick ? 33 : 0;
        run(nominalFrameStep);
        globals.pad->secondStick.y = 0;
        run(2.4f, {0.0f, 0.0f, 6.0f});
        EXPECT_NEAR(yaw(), 0.0f, 0.001f) << "running straight away turns nothing";
        run(0.5f, {6.0f, 0.0f, 0.0f});
        return yaw();
    };
    const float trailing = turnAfterRunning(true);
    // Both runs last equally long, but recent use of the stick makes the camera slower to swing
    // round by itself.
    EXPECT_GT(turnAfterRunning(false), trailing + 0.15f);
}

TEST_F(GameCamera, PlayerStatesChooseTheView) {
    start();
    zCameraMinTargetHeightSet(4.0f);
    run(2.0f);
    // The target counts as being at least 4 high, so the camera settles at 4 + 3. Its matrices
    // must come out of this unchanged, as they belong to someone else.
    EXPECT_NEAR(cam.matrix.pos.y, 7.0f, 0.01f);
    EXPECT_EQ(target.pos.y, 0.0f);
    EXPECT_EQ(targetBefore.pos.y, 0.0f);

    zCameraReset(&cam);
    zCameraSetBbounce(true);
    zCameraSetHighbounce(true);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(xVec3{0.0f, 5.0f, -0.2f}, 0.02f));

    zCameraReset(&cam);
    zCameraEnableLassoCam();
    zCameraSetLassoCamFactor(0.5f);
    run(2.0f);
    // Factor 0.5 lies midway between the near and far views: height between 1.8 and 3, distance
    // between 3 and 5.
    EXPECT_THAT(offset(), IsNear(xVec3{0.0f, 2.4f, -4.0f}, 0.02f));

    zCameraReset(&cam);
    zCameraEnableWallJump(&cam, xVec3{1.0f, 0.0f, -1.0f}.normal());
    run(2.0f);
    // The view runs along the wall: a heading of 45 degrees is at right angles to the normal (1,
    // 0, -1).
    EXPECT_NEAR(yaw(), pi / 4.0f, 0.05f);
    EXPECT_NEAR(offset().horizontal().length(), 7.5f, 0.1f);
    zCameraDisableWallJump(&cam);
    run(2.0f);
    EXPECT_NEAR(offset().horizontal().length(), 5.0f, 0.02f);
}

TEST_F(GameCamera, RewardShotClosesInUnlessSomeoneHasTheCamera) {
    start();
    zCameraDisableTracking(CameraOwner::Boss);
    // Asked for while the boss has the camera, the shot is dropped and not saved for later, so no
    // owner is left once the boss lets go.
    zCameraSetReward(true);
    zCameraEnableTracking(CameraOwner::Boss);
    run(1.0f);
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());

    zCameraSetReward(true);
    run(6.0f);
    EXPECT_TRUE(zCameraIsTrackingDisabled().has(CameraOwner::Reward));
    EXPECT_NEAR(xVec3Dist(cam.matrix.pos, game->playerPosition()), 1.5f, 0.05f);
    EXPECT_GT(cam.fov, 90.0f);
}

TEST_F(GameCamera, KeepsOutOfWallsWhileEveryOwnerAllowsIt) {
    TestScene scene;
    scene.solid(boxBetween({-5.0f, 0.0f, -3.0f}, {5.0f, 6.0f, -2.0f}));
    start(scene);
    run(1.0f);
    // The wall's near face is at -2, and the camera stops 0.07 in front of it.
    EXPECT_NEAR(cam.matrix.pos.z, -1.93f, 0.01f);

    xCameraDoCollisions(false, CameraCollisionOwner::Bungee);
    xCameraDoCollisions(false, CameraCollisionOwner::LedgeGrab);
    // One owner allowing collisions again is not enough while the other still forbids them, so the
    // camera passes through the wall.
    xCameraDoCollisions(true, CameraCollisionOwner::Bungee);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(farPlace, 0.01f));

    xCameraDoCollisions(true, CameraCollisionOwner::LedgeGrab);
    // The target is now so close to the wall that stopping in front of it would bring the camera
    // too near. It keeps 0.6 from a point 0.7 above the target instead.
    target.pos.z = -1.8f;
    run(1.0f);
    EXPECT_NEAR(xVec3Dist(offset(), {0.0f, 0.7f, 0.0f}), 0.6f, 0.001f);
}

TEST_F(GameCamera, OfHiddenEntitiesOnlyTheInvisibleWallBlocksIt) {
    TestScene scene;
    const Name crate = scene.block({4.0f, 5.0f, 1.0f});
    const Name wall = scene.model({"invisible wall", 0xB8895D14}, box({4.0f, 5.0f, 1.0f}));
    start(scene);

    // The prop lives for one measurement, so the next starts with nothing behind the target.
    const auto reachBehind = [&](const Name& model, bool visible) {
        LooseProp prop(model, {0.0f, 0.0f, -3.0f});
        prop.flags.set(EntFlag::Visible, visible);
        run(2.0f);
        return -cam.matrix.pos.z;
    };
    // The box is 1 deep around -3, so its face is at -2.5 and the camera stops 0.07 before that.
    EXPECT_NEAR(reachBehind(crate, true), 2.43f, 0.01f);
    EXPECT_NEAR(reachBehind(crate, false), 5.0f, 0.01f);
    EXPECT_NEAR(reachBehind(wall, false), 2.43f, 0.01f);
}

TEST_F(GameCamera, ATurnedAndScaledBoxBlocksIt) {
    TestScene scene;
    const Name slab = scene.block({0.5f, 2.5f, 2.0f});
    start(scene);

    LooseProp prop(slab, {});
    // Doubled and turned, the slab is 4 wide across the view and reaches from -0.5 to 3.5 in x.
    // Without the turn, or without the scale, it would miss the camera's line at x = 0.
    xMat4x3& frame = *prop.model->mat;
    xMat3x3RotY(frame, halfPi);
    xMat3x3SMul(frame, frame, 2.0f);
    frame.pos = {1.5f, 0.0f, -3.0f};
    prop.bound.kind = XBOUND_OBB;
    prop.bound.mat = &frame;
    // The bound refers to the model's matrix, so it and the grid are brought up to date once the
    // matrix is final.
    xBoundUpdate(prop.bound);
    zGridUpdateEnt(&prop);
    run(2.0f);
    EXPECT_NEAR(cam.matrix.pos.z, -2.43f, 0.02f);
}

TEST_F(GameCamera, ShakeMovesOnlyWhatIsDrawn) {
    start();
    const auto largestOffset = [&](int frames) {
        float largest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            // The shake is added to the drawn camera between begin and end. The game camera's own
            // matrix must stay put throughout, as it is what the next update starts from.
            xCameraFXBegin(&cam);
            xCameraFXUpdate(&cam, nominalFrameStep);
            const float distance = xVec3Dist(cam.rwCamera->frame->matrix.pos, farPlace);
            // Written this way round, a NaN distance is taken over and not passed by, so that one
            // lasting to the final frame fails the check.
            largest = distance <= largest ? largest : distance;
            xCameraFXEnd(&cam);
            EXPECT_THAT(cam.matrix.pos, IsNear(farPlace, 0.001f));
        }
        return largest;
    };

    xCameraFXShake(0.5f, 1.0f, 0.1f, 1.0f, 0.0f, nullptr, nullptr);
    // The 31 frames use up the half second, after which the view must be still again.
    EXPECT_GT(largestOffset(31), 0.3f);
    EXPECT_LT(largestOffset(10), 0.001f);

    const xVec3 farAway = {50.0f, 0.0f, 0.0f};
    xCameraFXShake(1.0f, 1.0f, 0.0f, 1.0f, 0.0f, nullptr, nullptr);
    xCameraFXShake(1.0f, 1.0f, 0.1f, 1.0f, 10.0f, &g_O3, &farAway);
    EXPECT_LT(largestOffset(10), 0.001f) << "one has no cycle and the other is out of reach";

    xCameraFXShake(0.0f, 1.0f, 0.1f, 1.0f, 0.0f, nullptr, nullptr);
    // A tiny cycle means an enormous number of swings per frame, which must not upset the endless
    // shake running beside it.
    xCameraFXShake(0.1f, 1.0f, 1e-30f, 1.0f, 0.0f, nullptr, nullptr);
    largestOffset(600);
    EXPECT_NEAR(largestOffset(10), 0.8f, 0.2f) << "without a duration it never fades";
}

TEST_F(GameCamera, ConversationGoesFromMarkerToMarkerAndBack) {
    TestScene scene;
    scene.cameraMarker("CLOSE").looks({2.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}).fieldOfView(40.0f);
    scene.cameraMarker("WIDE").looks({0.0f, 1.0f, 8.0f}, {0.0f, 1.0f, 0.0f}).transition(0.99f);
    start(scene);

    game->send("CLOSE", Event::StartConversation);
    game->send("CLOSE", Event::Switch);
    run(0.1f);
    // Switch cuts to the marker without a glide, and the marker's field of view comes with it.
    EXPECT_THAT(cam.matrix.pos, IsNear(xVec3{2.0f, 1.0f, 0.0f}, 0.0f));
    EXPECT_EQ(cam.fov, 40.0f);

    game->send("WIDE", Event::On);
    run(0.5f);
    // The glide eases: halfway in time it has covered 0.57 of the way.
    EXPECT_NEAR(cam.matrix.pos.z, 8.0f * 0.57f, 0.05f);
    run(0.5f);
    // 0.99 seconds are over before the full second is, so the camera stands exactly at the marker.
    EXPECT_THAT(cam.matrix.pos, IsNear(xVec3{0.0f, 1.0f, 8.0f}, 0.0f));
    EXPECT_THAT(cam.matrix.at, IsNear(g_NZ3, 0.0f));

    game->send("CLOSE", Event::Switch);
    game->send("WIDE", Event::EndConversation);
    EXPECT_FALSE(zCameraGetConvers());
    // No frame is run after the end of the conversation, so the event itself must restore place
    // and field of view.
    EXPECT_THAT(offset(), IsNear(farPlace, 0.001f));
    EXPECT_EQ(cam.fov, 75.0f);
}

TEST_F(GameCamera, TheTweakOfHighestPriorityCounts) {
    TestScene scene;
    scene.place<CameraTweak>("WIDE").distance(2.0f).blend(1.0f).priority(5);
    scene.place<CameraTweak>("STEEP").pitch(30.0f).blend(0.0f).priority(1);
    scene.place<CameraTweak>("OFF").distance(9.0f).priority(9).disabled();
    start(scene);

    // WIDE is run twice but stopped once further down, so a repeated start must not count twice.
    // OFF has the highest priority but is disabled and must not win.
    for (const char* name : {"WIDE", "WIDE", "STEEP", "OFF"}) {
        game->send(name, Event::Run);
    }
    run(0.5f);
    // The distance is a factor on the usual 5: halfway through the blend it is 7.5, and 10 at the
    // end.
    EXPECT_NEAR(zCameraTweakGlobal_GetD(), 7.5f, 0.01f);
    run(2.0f);
    EXPECT_THAT(offset(), IsNear(xVec3{0.0f, 4.34f, -10.0f}, 0.02f));

    game->send("WIDE", Event::Stop);
    run(1.1f);
    // With WIDE gone STEEP has its turn, adding its 30 degrees to the usual 15. The 1.1 seconds
    // outlast WIDE's blend of one.
    EXPECT_NEAR(zCameraTweakGlobal_GetPitch(), degreesToRadians(45.0f), 0.001f);
    game->send("STEEP", Event::Stop);
    run(nominalFrameStep);
    EXPECT_NEAR(zCameraTweakGlobal_GetD(), 5.0f, 0.001f);
}

class FlyingCamera : public GameCamera {
protected:
    /// Two seconds along x, a cut to the far side, and one more second there.
    void SetUp() override {
        TestScene scene;
        scene.place<FlyThrough>("TOUR")
            .from({0.0f, 5.0f, 9.0f}, {0.0f, 5.0f, 0.0f})
            .to(2.0f, {4.0f, 5.0f, 9.0f}, {4.0f, 5.0f, 0.0f})
            .to(0.0f, {4.0f, 5.0f, -9.0f}, {4.0f, 5.0f, 0.0f})
            .to(1.0f, {5.0f, 5.0f, -9.0f}, {5.0f, 5.0f, 0.0f});
        start(scene);
        game->send("TOUR", Event::Run);
    }
};

TEST_F(FlyingCamera, PlaysItsPathJumpsAtCutsAndComesBack) {
    run(1.0f);
    // Halfway through the first leg of two seconds.
    EXPECT_THAT(cam.matrix.pos, IsNear(xVec3{2.0f, 5.0f, 9.0f}, 0.1f));
    EXPECT_THAT(cam.matrix.at, IsNear(g_NZ3, 0.001f));
    for (int frame = 0; frame < 110; ++frame) {
        run(nominalFrameStep);
        // The cut goes from 9 to -9 in no time. Blending across it would pass through values
        // between them, which this catches in whichever frame it happens.
        ASSERT_NEAR(std::fabs(cam.matrix.pos.z), 9.0f, 0.001f) << "gliding across the cut";
    }
    EXPECT_EQ(game->count("TOUR", Event::Stop), 0);
    EXPECT_TRUE(xScrFxIsLetterbox());
    EXPECT_TRUE(globals.player.controlOff.has(zControlOwner::FlyThrough));

    // This takes the flight past its three seconds. Ending it must hand back the controls, report
    // the stop once and return the camera to its target.
    run(0.3f);
    EXPECT_FALSE(globals.player.controlOff.has(zControlOwner::FlyThrough));
    EXPECT_EQ(game->count("TOUR", Event::Stop), 1);
    EXPECT_THAT(offset(), IsNear(farPlace, 0.01f));
}

TEST_F(FlyingCamera, CanBeSkippedAfterItsFirstSecond) {
    run(0.5f);
    press(PadButton::A);
    // Half a second in, the press is too early and does nothing. The next comes after 1.1 seconds
    // and ends the flight.
    EXPECT_TRUE(zcam_fly);
    run(0.6f);
    press(PadButton::A);
    EXPECT_FALSE(zcam_fly);
    EXPECT_EQ(game->count("TOUR", Event::Stop), 1);
}

TEST_F(FlyingCamera, HoldsItsLastPictureWhileACutsceneLoads) {
    zCutsceneMgr loading;
    globals.cutsceneMgr = &loading;
    run(5.0f);
    EXPECT_EQ(game->count("TOUR", Event::Stop), 1);
    // The flight is over and has said so, but the picture stays on its last point, so the view
    // does not drop back to the player before the cutscene begins.
    EXPECT_THAT(cam.matrix.pos, IsNear(xVec3{5.0f, 5.0f, -9.0f}, 0.1f));

    globals.cutsceneMgr = nullptr;
    run(nominalFrameStep);
    EXPECT_THAT(offset(), IsNear(farPlace, 0.01f));
}

TEST_F(GameCamera, TwoTargetCameraTurnsJustEnoughToFrameTheBoss) {
    start();
    xBinaryCamera framing;
    framing.config = {.rest = {6.0f, 3.0f, 1.0f},
                      .moveRate = 10.0f,
                      .turnRate = 10.0f,
                      .stickRate = 10.0f,
                      .turnLimit = 30.0f};
    const auto settledYaw = [&](const xVec3& boss, float radius) {
        // The reset gives each boss the same starting view, and 300 frames let the framing settle.
        zCameraReset(&cam);
        framing.start(&cam);
        framing.set_targets(&target.pos, &boss, radius);
        for (int frame = 0; frame < 300; ++frame) {
            framing.update(nominalFrameStep);
        }
        EXPECT_NEAR(offset().horizontal().length(), 6.0f, 0.01f);
        return yaw();
    };

    // This boss is already within the picture, so there is no reason to turn.
    EXPECT_NEAR(settledYaw({2.0f, 0.0f, 10.0f}, 1.0f), 0.0f, 0.001f);
    // This one is too wide to fit at all, so the camera faces its middle.
    EXPECT_NEAR(settledYaw({10.0f, 0.0f, 0.0f}, 12.0f), halfPi, 0.01f);
    for (const float side : {-1.0f, 1.0f}) {
        const xVec3 boss = {20.0f * side, 0.0f, 0.0f};
        const float view = settledYaw(boss, 2.0f);
        const xVec3 sight = (boss - cam.matrix.pos).horizontal();
        // The angle from the middle of the view to the boss's centre, plus the angle its radius
        // covers, reaches its outer edge. That must come to rest at 37.5 degrees, half the usual
        // field of view of 75: any less would be turning further than needed.
        const float farEdge =
            std::fabs(std::atan2(sight.x, sight.z) - view) + std::asin(2.0f / sight.length());
        EXPECT_NEAR(farEdge, degreesToRadians(37.5f), 0.01f);
    }
}

}  // namespace
