#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "authoring/objects/Button.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Surface.h"
#include "collision/movers/zPendulum.h"
#include "collision/movers/zPlatform.h"
#include "foundation/math/xMatrix.h"
#include "player/zEntPlayerCollide.h"
#include "render/model/xModel.h"
#include "sample/pieces/travel.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

using authoring::Name;
using testing::HasSubstr;

const zPlayerRecord& player = globals.player;

float yawOf(Game& game, const Name& name) {
    const xVec3 at = xEntGetFrame(&game.find<zPlatform>(name)).at;
    return xatan2(at.x, at.z) * 180.0f / pi;
}

void standOn(Game& game, const Name& name, const xVec3& offset) {
    game.placePlayer(game.position(name) + offset);
    ASSERT_TRUE(game.runUntil([&] { return player.drive.driver == &game.object(name); }, 2.0f));
}

TEST(Platforms, FloorButtonOpensItsGate) {
    TestScene scene;
    auto& gate =
        scene.platform("GATE", scene.block({4, 3, 1})).at({0, 0, 12}).slides(Axis::Y, 4.0f, 1.5f);
    scene.button("GATE BUTTON", scene.block({2, 0.15f, 2}))
        .at({3, 0, 8})
        .on(Event::ButtonPress, gate, Event::Run);
    Game game(scene);

    EXPECT_FALSE(game.walkTo({0, 0, 14}, 0.3f, 4.0f)) << "it is solid";
    game.walkTo("GATE BUTTON");
    game.runSeconds(2);
    EXPECT_NEAR(game.position("GATE").y, 4.0f, 0.01f);
    for (const Event event : {Event::StartMoving, Event::Arrive, Event::StopMoving}) {
        EXPECT_EQ(game.count("GATE", event), 1) << zEventName(event);
    }
    EXPECT_TRUE(game.walkTo({0, 0, 14}));

    game.send("GATE", Event::Reverse);
    game.runSeconds(2);
    EXPECT_NEAR(game.position("GATE").y, 0.0f, 0.01f);
    EXPECT_EQ(game.count("GATE", Event::Arrive), 2);

    game.send("GATE", Event::Run);
    game.runSeconds(2);
    EXPECT_NEAR(game.position("GATE").y, 4.0f, 0.01f) << "a finished mechanism starts over";
}

TEST(Platforms, MechanismsAnnounceBothEndsAndCanBePaused) {
    TestScene scene;
    scene.platform("PISTON", scene.block())
        .at({5, 0, 0})
        .slides(Axis::Z, 2, 0.5f)
        .returns(0.5f)
        .repeats(0.5f);
    scene.platform("DRIFT", scene.block()).at({9, 0, 0}).shuttles({0, 0, 60}, 60);
    Game game(scene);
    game.runSeconds(4.3f);
    EXPECT_EQ(game.count("PISTON", Event::ArriveHalfway), 2);
    EXPECT_EQ(game.count("PISTON", Event::Arrive), 2);

    const auto wayIn = [&](int frames) {
        const float before = game.position("DRIFT").z;
        game.runFrames(frames);
        return game.position("DRIFT").z - before;
    };
    game.send("DRIFT", Event::PlatformPause, 60.0f);
    EXPECT_NEAR(wayIn(120), 0.5f, 0.02f) << "the ramp counts updates";
    game.send("DRIFT", Event::PlatformUnpause, 0.0f);
    EXPECT_NEAR(wayIn(120), 2.0f, 0.01f) << "and is forgotten by a change at once";
}

TEST(Platforms, PathsTellTheirPointsAndChangeSpeed) {
    TestScene scene;
    const auto& way =
        addPath(scene, "WAY", {{5, 0, 0}, {5, 0, 4}, {5, 0, 40}}, authoring::PathEnds::Open);
    scene.platform("RAFT", scene.block()).follows(way, 4.0f);
    Game game(scene);
    game.runSeconds(1.5f);
    EXPECT_EQ(game.count("WAY 0", Event::Arrive), 0);
    EXPECT_EQ(game.count("WAY 1", Event::Arrive), 1);

    const PathMotion& path = game.find<zPlatform>("RAFT").motion.path;
    game.send("RAFT", Event::SetSpeed, 1.0f);
    game.send("RAFT", Event::Accelerate, 2.0f);
    EXPECT_EQ(path.speed, 3.0f);
    game.send("RAFT", Event::Accelerate, -9.0f);
    EXPECT_EQ(path.speed, 0.0f);
}

TEST(Platforms, RideEachOtherWhenMounted) {
    TestScene scene;
    scene.platform("CART", scene.block()).at({5, 0, 0}).shuttles({0, 0, 60}, 60);
    scene.platform("LOAD", scene.block()).at({5, 1, 0});
    Game game(scene);
    game.send("LOAD", Event::Mount, {}, &game.object("CART"));
    game.runSeconds(2);
    game.send("LOAD", Event::Dismount, {}, &game.object("CART"));
    game.runSeconds(1);
    EXPECT_NEAR(game.position("LOAD").z, 2.0f, 0.05f);
}

TEST(Platforms, ConveyorsCarryAlongTheirRightAxis) {
    TestScene scene;
    scene.platform("BELT", scene.block({20, 0.5f, 3})).at({15, 0, 0}).facing(90).conveys(2.0f);
    Game game(scene);
    standOn(game, "BELT", {0, 0.6f, 0});
    const xVec3 start = game.playerPosition();
    game.runSeconds(2);
    EXPECT_LT(xVec3Dist(game.playerPosition() - start, {0, 0, -4}), 0.05f);
}

TEST(Platforms, TeetersDipUnderTheirRiderAndLevelOut) {
    TestScene scene;
    scene.platform("PLANK", scene.block({8, 0.3f, 2})).at({10, 3, 0}).teeters(12, 4);
    Game game(scene);
    const auto roll = [&] { return game.find<zPlatform>("PLANK").frame->rot.axis.z * 180.0f / pi; };
    standOn(game, "PLANK", {2, 0.35f, 0});
    game.runSeconds(1);
    EXPECT_NEAR(roll(), -8.0f, 0.4f);
    game.runSeconds(1);
    EXPECT_NEAR(roll(), -12.0f, 0.001f);
    EXPECT_LT(game.playerPosition().y, 3.0f);

    game.placePlayer({});
    game.runSeconds(3.6f);
    EXPECT_EQ(roll(), 0.0f);
}

TEST(Platforms, BreakawaysFallAfterTheirDelayAndComeBack) {
    TestScene scene;
    const Name broken = scene.block({1, 0.2f, 1});
    scene.platform("SLAB", scene.block({3, 0.3f, 3})).at({8, 4, 0}).breaksAway(1, 2, broken);
    scene.platform("THIN ICE", scene.block({9, 0.3f, 9}))
        .at({-12, 4, 0})
        .breaksAway(0, 60)
        .bearsSneaking();
    Game game(scene);
    const zPlatform& slab = game.find<zPlatform>("SLAB");
    standOn(game, "SLAB", {0, 0.35f, 0});
    game.runSeconds(0.9f);
    EXPECT_EQ(game.count("SLAB", Event::Break), 0);
    game.runSeconds(0.7f);
    EXPECT_EQ(game.count("SLAB", Event::Break), 1);
    EXPECT_EQ(slab.model, slab.brokenModel);
    EXPECT_LT(game.position("SLAB").y, 0.0f);

    ASSERT_TRUE(game.runUntil([&] { return slab.model == slab.intactModel; }, 1.5f));
    EXPECT_EQ(game.position("SLAB"), (xVec3{8, 4, 0}));
    EXPECT_LT(slab.model->alpha, 0.1f);
    game.runSeconds(0.3f);
    EXPECT_EQ(slab.model->alpha, 1.0f);

    const zPlatform& ice = game.find<zPlatform>("THIN ICE");
    standOn(game, "THIN ICE", {0, 0.31f, 0});
    game.runSeconds(1);
    EXPECT_EQ(ice.stateAs<BreakawayState>(), BreakawayState::Marked);
    game.steer(g_Z3);
    game.runSeconds(0.5f);
    EXPECT_EQ(ice.stateAs<BreakawayState>(), BreakawayState::Falling);
    game.releaseAll();
    game.runSeconds(26);
    EXPECT_EQ(ice.stateAs<BreakawayState>(), BreakawayState::Gone);
}

TEST(Platforms, PaddlesTurnByTheirRampsAndWrap) {
    TestScene scene;
    const Name model = scene.block();
    scene.platform("WHEEL", model)
        .at({5, 0, 0})
        .paddle({0, 90, 180, 270}, 90, {0.5f, 0.5f})
        .wrapsAt(360)
        .startsAtStop(3);
    scene.platform("SHORT", model).at({9, 0, 0}).paddle({0, 10}, 90, {1.0f, 1.0f});
    scene.platform("STUCK", model).at({13, 0, 0}).paddle({30, 60}, 0).startsAtStop(1);
    Game game(scene);
    game.runFrames(2);
    EXPECT_NEAR(yawOf(game, "WHEEL"), 270.0f, 0.01f);
    EXPECT_NEAR(yawOf(game, "STUCK"), 60.0f, 0.01f);

    game.send("WHEEL", Event::Run, 1.0f);
    for (const float expected : {292.5f, 337.5f}) {
        game.runSeconds(0.5f);
        EXPECT_NEAR(yawOf(game, "WHEEL"), expected, 0.1f);
    }
    game.runSeconds(0.6f);
    EXPECT_NEAR(yawOf(game, "WHEEL"), 0.0f, 0.01f);
    game.send("WHEEL", Event::Run, -1.0f);
    game.runSeconds(0.5f);
    EXPECT_NEAR(yawOf(game, "WHEEL"), 337.5f, 0.1f) << "back over the wrap";

    game.send("SHORT", Event::Run, 1.0f);
    game.send("STUCK", Event::Run, -1.0f);
    game.runFrames(20);
    EXPECT_NEAR(yawOf(game, "SHORT"), 5.0f, 0.1f) << "half way, never having reached full speed";
    EXPECT_NEAR(yawOf(game, "STUCK"), 30.0f, 0.01f);
    game.runSeconds(1);
    game.send("SHORT", Event::Run, 1.0f);
    game.runSeconds(1);
    EXPECT_NEAR(yawOf(game, "SHORT"), 10.0f, 0.01f) << "there is no further stop";
    game.send("SHORT", Event::Run, {0.0f, 0.0f});
    game.runFrames(1);
    EXPECT_NEAR(yawOf(game, "SHORT"), 0.0f, 0.01f);
}

TEST(Platforms, APaddleWhoseStopsDoNotFitIsLeftOutWithTheReason) {
    struct Damage {
        const char* name;
        s32 stopCount;
        u32 startStop;
        const char* failedCheck;
    };
    const Damage damages[] = {
        {"NO STOPS", 0, 0, "its paddle has 0 stops, not 1 to 6"},
        {"SEVEN STOPS", 7, 0, "its paddle has 7 stops, not 1 to 6"},
        {"PAST ITS STOPS", 2, 2, "its paddle starts at stop 2, past its last, 1"},
    };
    TestScene scene;
    for (const Damage& damage : damages) {
        auto& broken = scene.platform(damage.name, scene.block()).paddle({0, 90}, 180);
        zPaddleAsset fields = broken.record.paddle();
        fields.stopCount = damage.stopCount;
        fields.startStop = damage.startStop;
        std::memcpy(broken.record.typeFields, &fields, sizeof fields);
    }
    scene.platform("SOUND", scene.block()).paddle({0, 90}, 180);

    testing::internal::CaptureStderr();
    Game game(scene);
    game.runFrames(2);
    const std::string complaints = testing::internal::GetCapturedStderr();
    for (const Damage& damage : damages) {
        EXPECT_THAT(complaints, HasSubstr(std::string(" is left out: ") + damage.failedCheck));
        EXPECT_THROW(game.object(damage.name), std::exception) << damage.name;
    }
    EXPECT_NO_THROW(game.object("SOUND"));
}

TEST(Platforms, FreeMotionRunsCommandsSideBySide) {
    TestScene scene;
    scene.platform("CRANE", scene.block()).at({5, 0, 0}).facing(90).movesOnCommand();
    Game game(scene);
    game.send("CRANE", Event::TranslateLocalZ, {6, 2, 1, 0});
    game.send("CRANE", Event::TranslateWorldY, {3, 1});
    game.send("CRANE", Event::TranslateWorldY, {100, 1});
    game.send("CRANE", Event::TranslateWorldZ, {100, 0});
    game.runFrames(60);
    EXPECT_LT(xVec3Dist(game.position("CRANE"), {7, 3, 0}), 0.01f);

    game.send("CRANE", Event::Stop);
    game.runSeconds(2);
    EXPECT_NEAR(game.position("CRANE").x, 7.0f, 0.01f);
    game.send("CRANE", Event::Run);
    game.runSeconds(1.1f);
    game.send("CRANE", Event::RotateWorldY, {90, 1, 0.3f, 0.3f});
    game.runSeconds(1.1f);
    EXPECT_EQ(game.position("CRANE"), (xVec3{11, 3, 0}));
    EXPECT_EQ(yawOf(game, "CRANE"), 180.0f);
    for (const Event done :
         {Event::TranslateLocalZDone, Event::TranslateWorldYDone, Event::RotateWorldYDone}) {
        EXPECT_EQ(game.count("CRANE", done), 1) << zEventName(done);
    }
}

TEST(Pendulums, SwooshAtTheBottomOfEachSwing) {
    TestScene scene;
    scene.pendulum("MIDDLE", scene.block()).at({9, 1, 0}).swings(4, 30, 2.0f);
    scene.pendulum("SIDE", scene.block()).at({9, 1, 9}).swings(4, 30, 2.0f, 90);
    Game game(scene);
    game.runSeconds(0.75f);
    EXPECT_EQ(game.count("MIDDLE", Event::Swoosh), 0);
    EXPECT_EQ(game.count("SIDE", Event::Swoosh), 1);
    game.runSeconds(4.0f);
    EXPECT_EQ(game.count("MIDDLE", Event::Swoosh), 4);
    EXPECT_EQ(game.count("SIDE", Event::Swoosh), 5);

    game.send("SIDE", Event::Stop);
    game.runSeconds(2.0f);
    EXPECT_EQ(game.count("SIDE", Event::Swoosh), 5);
}

/// A sill with a front 0.4 high and no footing on top, run into and backed into: a platform holds
/// the hero off it as a prop of the same shape does, whether it is moving or only could, and one
/// that comes at him pushes him before it.
TEST(Platforms, HoldOffOneWhoRunsOrBacksIntoTheirLowFront) {
    constexpr sample::Sill shape = {.width = 3.0f, .height = 0.4f, .slope = 0.2f, .depth = 2.0f};
    constexpr float backZ = 5.0f;
    constexpr float frontZ = backZ - shape.depth;
    struct Sill {
        Name name;
        float x;
    };
    const Sill prop = {"PROP SILL", -8};
    const Sill still = {"STILL SILL", 0};
    const Sill drifting = {"DRIFTING SILL", 8};
    const Sill coming = {"COMING SILL", 16};
    TestScene scene;
    const Name block = scene.model("sill block", sample::sillBlock(shape));
    const Name footless = "footless sill";
    scene.surface(footless).noStand();
    const auto place = [&](auto& sill, float x) -> auto& {
        return sill.at({x, 0, backZ}).facing(180).collidesExactly().withSurface(footless);
    };
    place(scene.prop(prop.name, block), prop.x);
    place(scene.platform(still.name, block), still.x).movesOnCommand();
    place(scene.platform(drifting.name, block), drifting.x).shuttles({0.5f, 0, 0}, 60);
    place(scene.platform(coming.name, block), coming.x).shuttles({0, 0, -2.5f}, 2.5f, 60);
    Game game(scene);
    constexpr float heldOff = playerRadius;

    game.placePlayer({coming.x, 0, 1}, 180);
    game.runSeconds(3);
    const float comingFront = game.position(coming.name).z - shape.depth;
    EXPECT_NEAR(comingFront, 0.5f, 0.01f) << "it has arrived";
    EXPECT_NEAR(comingFront - game.playerPosition().z, heldOff, 0.02f);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);

    for (const Sill& sill : {prop, still, drifting}) {
        for (const bool backing : {false, true}) {
            SCOPED_TRACE(sill.name.text + (backing ? ", backed into" : ", run into"));
            game.placePlayer({sill.x, 0, 0}, 180);
            game.runSeconds(0.5f);
            if (backing) {
                game.holdStick({0, -1});
            } else {
                game.steer(g_Z3);
            }
            game.runSeconds(3);
            EXPECT_NEAR(frontZ - game.playerPosition().z, heldOff, 0.02f);
            EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f) << "he climbed it";
            game.holdStick({});
            game.runSeconds(0.5f);
        }
    }
}

}  // namespace
