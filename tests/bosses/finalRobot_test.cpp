/// The final robot: its rounds, its hunt's rise and sink, the platforms' spins, and a robot
/// without its whole model chain, in the running game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "authoring/objects/Destructible.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Prop.h"
#include "bosses/base/bossTuningKeys.h"
#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/qz2Tweak.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/camera/zCamera.h"
#include "render/light/xLightKitAsset.h"
#include "render/model/xModel.h"
#include "sample/characters/heroDouble.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace authoring;
using qz2::RoundState;

constexpr GoalId B = GoalId::BossQZ2Idle;
constexpr GoalId G = GoalId::BossQZ2Swipe;
constexpr GoalId H = GoalId::BossQZ2Chop;
constexpr GoalId I = GoalId::BossQZ2Karate;

/// A fight in the round that `nodes` intact nodes give, as a reset leaves it.
RoundState atRound(s32 nodes) {
    RoundState state;
    state.round = 0;
    state.nodes_left = nodes;
    state.update_round();
    state.needs_help = false;
    state.reset_stage();
    return state;
}

}  // namespace

TEST(FinalRobotRounds, EachRoundPlaysItsRowAndLoops) {
    struct Row {
        s32 nodes;
        std::vector<GoalId> goals;
    };
    const Row rows[] = {
        {9, {B, G, B, G}},
        {8, {B, G, G, B}},
        {1, {B, I, I, I, H, H, H, H, G, G, B, I}},
    };
    for (const Row& row : rows) {
        RoundState state = atRound(row.nodes);
        std::vector<GoalId> played;
        for (std::size_t index = 0; index < row.goals.size(); ++index) {
            played.push_back(state.next_goal({}));
            state.stage_delay = 0.0f;  // Each entry's wait is over before the next is asked.
        }
        EXPECT_EQ(played, row.goals) << "nodes " << row.nodes;
    }

    // Round 0's idle waits half a second and then swipes.
    RoundState first = atRound(9);
    EXPECT_EQ(first.next_goal({}), B);
    EXPECT_FLOAT_EQ(first.stage_delay, 0.5f);
    EXPECT_EQ(first.next_goal({}), B) << "a delay still to wait idles";
    first.stage_delay = 0.0f;
    EXPECT_EQ(first.next_goal({}), G);

    // A reset of the stage starts the row from its first entry.
    first.reset_stage();
    EXPECT_EQ(first.next_goal({}), B);
}

TEST(FinalRobotRounds, HelpTheFloorAndAHurtPlayerComeBeforeTheRow) {
    RoundState state = atRound(9);
    EXPECT_EQ(state.next_goal({.playerOnGround = true, .playerDamaged = true}),
              GoalId::BossQZ2Hunt);
    EXPECT_EQ(state.next_goal({.playerDamaged = true}), GoalId::BossQZ2Taunt);
    state.needs_help = true;
    EXPECT_EQ(state.next_goal({.playerOnGround = true}), GoalId::BossQZ2Dizzy);
    EXPECT_EQ(state.stage, -1) << "none of them moves the row on";
}

TEST(FinalRobotRounds, HelpIsNeededOnReachingRoundsTwoFiveAndEightOnly) {
    RoundState state = atRound(9);
    std::vector<s32> helped;
    for (s32 nodes = 8; nodes >= 0; --nodes) {
        state.nodes_left = nodes;
        state.update_round();
        if (state.needs_help) {
            helped.push_back(state.round);
        }
    }
    EXPECT_EQ(helped, (std::vector<s32>{2, 5, 8}));
    EXPECT_FALSE(state.needs_help) << "the round after the last node is not dizzy";
    EXPECT_EQ(state.round, qz2::lastRound);

    // Two nodes in one frame: the round reached decides, not the one skipped.
    RoundState twice = atRound(9);
    twice.nodes_left = 6;  // Round 3, past round 2.
    twice.update_round();
    EXPECT_FALSE(twice.needs_help);
    twice.nodes_left = 4;  // Round 5.
    twice.update_round();
    EXPECT_TRUE(twice.needs_help);

    // Reaching a round that is not dizzy clears it, whether or not the villain answered.
    twice.nodes_left = 3;
    twice.update_round();
    EXPECT_FALSE(twice.needs_help);
}

TEST(FinalRobotRounds, TheRoundWithNoNodeLeftOnlyIdles) {
    RoundState state = atRound(0);
    EXPECT_EQ(state.round, qz2::lastRound);
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(state.next_goal({}), B);
    }
}

TEST(FinalRobotRounds, KarateAimsAtThePlatformAndItsNeighboursRoundTheRing) {
    EXPECT_EQ(ringNeighbour(0, -1), 15);
    EXPECT_EQ(ringNeighbour(15, 1), 0);
    EXPECT_EQ(ringNeighbour(7, -1), 6);
}

TEST(FinalRobotHunt, ARiseGoesOnFromTheHeightTheRobotStandsAt) {
    constexpr float home = 0.0f, height = 3.0f, duration = 1.0f;
    const qz2::YmoveRecord fromHome = qz2::huntRise(home, home, height, duration);
    EXPECT_FLOAT_EQ(fromHome.elapsed, 0.0f);
    EXPECT_FLOAT_EQ(fromHome.end, 3.0f);

    // Half way down a sink, the rise starts at that height, not from the floor.
    const qz2::YmoveRecord midway = qz2::huntRise(home, 1.5f, height, duration);
    bool done = true;
    EXPECT_NEAR(qz2::ymoveHeight(midway, done), 1.5f, 1e-4f);
    EXPECT_FALSE(done);

    // The sink measures the other way, and so always starts from the top.
    qz2::YmoveRecord sink = qz2::huntSink(midway, home, 1.5f, height);
    EXPECT_FLOAT_EQ(sink.elapsed, 0.0f);
    EXPECT_FLOAT_EQ(qz2::ymoveHeight(sink, done), 3.0f);
    sink.elapsed = duration;
    EXPECT_FLOAT_EQ(qz2::ymoveHeight(sink, done), home);
    EXPECT_TRUE(done);

    // A height of 0 gives an empty move, with nothing that is not a number.
    const qz2::YmoveRecord none = qz2::huntRise(home, 2.0f, 0.0f, duration);
    EXPECT_TRUE(std::isfinite(none.elapsed));
    EXPECT_TRUE(std::isfinite(qz2::ymoveHeight(none, done)));
}

TEST(FinalRobotPlatforms, AFastSpinLetsThePlayerFallThroughAndSettlesAtAHalfTurn) {
    constexpr float accel = 20, maxSpeed = 5, decel = 5, collideSpeed = 3;
    qz2::PlatformRecord platform;
    qz2::startSpin(platform, {1, 0, 0}, accel, maxSpeed);
    EXPECT_TRUE(platform.spinning());

    bool fallsThrough = false;
    bool fellThrough = false;
    qz2::SpinStep step = qz2::SpinStep::Turned;
    int frames = 0;
    for (; frames < 20 * framesPerSecond && step != qz2::SpinStep::Stopped; ++frames) {
        step = qz2::stepSpin(platform, nominalFrameStep, decel, collideSpeed, fallsThrough);
        EXPECT_EQ(fallsThrough, step != qz2::SpinStep::Stopped && platform.speed >= collideSpeed);
        fellThrough = fellThrough || fallsThrough;
    }
    EXPECT_TRUE(fellThrough);
    ASSERT_EQ(step, qz2::SpinStep::Stopped);
    EXPECT_FALSE(platform.spinning());
    EXPECT_FLOAT_EQ(platform.angle, 0.0f) << "a stop at half a turn keeps angle 0, as it was";
    EXPECT_EQ(qz2::stepSpin(platform, nominalFrameStep, decel, collideSpeed, fallsThrough),
              qz2::SpinStep::Resting);
}

TEST(FinalRobot, WithoutItsFourModelsItStandsInertAndLeavesNoPointerBehind) {
    TestScene scene;
    NpcModel(scene.block(), npcTypeName::bosscorvy).addTo(scene, "ROBOT MODEL");
    scene.npc("ROBOT", "ROBOT MODEL").at({0, 0, 20});
    testing::internal::CaptureStderr();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    game.runSeconds(1.0f);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("final robot"), std::string::npos) << errors;
    EXPECT_TRUE(robot.inert);
    EXPECT_EQ(robot.psy_instinct->GIDOfActive(), GoalId::Limbo);
    EXPECT_EQ(zNPCB_QZ2::singleton(), &robot);
    EXPECT_FALSE(zCameraIsTrackingDisabled().hasAny(CameraOwner::Boss));

    // A cutscene of a later scene finds no robot to hand its nodes to.
    ASSERT_TRUE(game.switchScene(sample::sceneCode::town));
    EXPECT_EQ(zNPCB_QZ2::singleton(), nullptr);
}

TEST(FinalRobotSlugs, TheScalePopsInOvershootsAndSettles) {
    struct Point {
        float age;
        float scale;
    };
    for (const Point point :
         {Point{0, 0}, Point{0.1f, 0.4f}, Point{1, 1.25f}, Point{1.5f, 1}, Point{4, 1}}) {
        EXPECT_NEAR(qz2::slug_interp(point.age), point.scale, 1e-5f) << point.age;
    }
    // Between nodes the spline rises smoothly, and it still does when asked out of order.
    const float early = qz2::slug_interp(0.5f);
    EXPECT_GT(early, 0.4f);
    EXPECT_LT(early, 1.25f);
    EXPECT_LT(qz2::slug_interp(0.05f), 0.4f);
    EXPECT_NEAR(qz2::slug_interp(0.5f), early, 1e-6f);
}

TEST(FinalRobotHands, AHandHurtsOnlyMovingTowardThePlayerFastEnough) {
    constexpr float dt = nominalFrameStep, damageSpeed = 50.0f;
    const xVec3 from = {0, 0, 0}, player = {10, 0, 0};
    struct Case {
        xVec3 to;
        bool hurts;
        const char* what;
    };
    const Case cases[] = {
        {{1.0f, 0, 0}, true, "60 a second toward him"},
        {{damageSpeed * dt, 0, 0}, true, "at the damage speed itself"},
        {{0.5f, 0, 0}, false, "30 a second toward him"},
        {{-1.0f, 0, 0}, false, "fast, away from him"},
        {{0, 0, 1.0f}, false, "fast, across his way"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qz2::handHurts(from, c.to, player, dt, damageSpeed), c.hurts) << c.what;
    }
}

TEST(FinalRobotHands, TheBoxFitsTheEightCorners) {
    const xVec3 a[] = {{8, 6, -2}, {8, 8, -2}, {12, 6, -2}, {12, 8, -2}};
    const xVec3 b[] = {{8, 6, 2}, {8, 8, 2}, {12, 6, 2}, {12, 8, 2}};
    xBox box;
    xMat4x3 mat;
    qz2::parallelepiped_to_obb(a, b, box, mat);
    EXPECT_NEAR((mat.pos - xVec3{10, 7, 0}).length(), 0.0f, 1e-5f);
    // The faces' normal is the box's first axis; the other two span the face.
    EXPECT_NEAR(std::fabs(mat.right.z), 1.0f, 1e-5f);
    const xVec3 half = box.upper;
    const float halves[] = {half.x, half.y, half.z};
    std::vector<float> sorted(std::begin(halves), std::end(halves));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NEAR(sorted[0], 1.0f, 1e-4f);
    EXPECT_NEAR(sorted[1], 2.0f, 1e-4f);
    EXPECT_NEAR(sorted[2], 2.0f, 1e-4f);
    EXPECT_NEAR(half.x, 2.0f, 1e-4f) << "across the faces";
    EXPECT_EQ(box.lower.x, -box.upper.x);
}

TEST(FinalRobotMissile, ABurstOnTheArmourAloneFails) {
    struct Case {
        bool useful;
        bool armour;
        bool fails;
        const char* what;
    };
    const Case cases[] = {
        {false, true, true, "armour only"},
        {true, true, false, "armour and a platform or the villain"},
        {false, false, false, "nothing at all"},
        {true, false, false, "the villain only"},
    };
    for (const Case& c : cases) {
        qz2::BubbleCheck check;
        int said = 0;
        const auto useful = [&] { return c.useful; };
        const auto armour = [&] { return c.armour; };
        for (int frame = 0; frame < 10; ++frame) {
            said += check.step(1.0f - 0.1f * static_cast<float>(frame) + 0.05f, useful, armour);
        }
        EXPECT_EQ(said, 0) << c.what << ": nothing is said while it grows";
        said += check.step(-1.0f, useful, armour);
        said += check.step(-1.0f, useful, armour);
        EXPECT_EQ(said, c.fails ? 1 : 0) << c.what;
    }
}

namespace {

/// A robot on a stand-in figure of more than four models, with its nine nodes and its middle
/// slug, facing the hero. `tuning` goes into its model.
TestScene robotScene(const std::vector<std::pair<std::string, float>>& tuning = {}) {
    TestScene scene;
    const Name body = scene.model("ROBOT BODY", sample::heroDoubleFigure());
    NpcModel robotModel(body, npcTypeName::bosscorvy);
    robotModel.sphereBound(2.5f);
    for (const auto& [key, value] : tuning) {
        robotModel.set(key, value);
    }
    robotModel.addTo(scene, "ROBOT MODEL");
    scene.prop(qz2::slugNames[1], scene.block({0.5f, 0.5f, 0.5f})).at({0, 30, 0});
    scene.npc("ROBOT", "ROBOT MODEL").at({0, 0, 20}).facing(180);
    // A ledge above the arena floor, for the hero to stand off it.
    scene.platform("LEDGE", scene.block({6, 1, 6})).at({0, 7, -10});
    const Name node = scene.block({0.5f, 0.5f, 0.5f});
    for (int index = 1; index <= qz2::nodeCount; ++index) {
        scene.destructible(qz2::nodeName(index), node).at({0, -50, 0});
    }
    return scene;
}

/// On the ledge above the arena floor, off the robot's ground.
constexpr xVec3 onTheLedge = {0, 8.5f, -10};

/// Stands the hero on the ledge and lets the robot wake to him.
void standOnTheLedge(Game& game) {
    game.placePlayer(onTheLedge);
    game.runSeconds(0.5f);
}

/// By the robot's order, from 0.
std::string nodeName(int index) {
    return qz2::nodeName(index + 1);
}

}  // namespace

TEST(FinalRobot, TwoNodesInOneFrameAreTwoHitsAndAResetMakesThemWhole) {
    TestScene scene = robotScene();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    standOnTheLedge(game);
    ASSERT_FALSE(robot.inert);
    ASSERT_FALSE(robot.player_on_ground());
    EXPECT_EQ(robot.rounds.nodes_left, qz2::nodeCount);
    EXPECT_TRUE(zCameraIsTrackingDisabled().hasAny(CameraOwner::Boss));
    // The nodes ride on the robot's models, far from where they were placed.
    for (int index = 0; index < qz2::nodeCount; ++index) {
        EXPECT_LT((game.position(nodeName(index)) - xVec3{0, 0, 20}).length(), 20.0f) << index;
    }

    // Its own bound stays out of reach: the hands and body bounds stand in for it.
    EXPECT_EQ(robot.bound.sphere.r, 0.0f);
    EXPECT_GT(robot.bound.sphere.center.y, 1.0e37f);

    game.send(nodeName(0), Event::HitBubbleBash);
    game.send(nodeName(1), Event::HitBubbleBash);
    game.runFrames(1);
    EXPECT_EQ(game.count("ROBOT", Event::NPCHPDecremented), 2);
    EXPECT_EQ(robot.rounds.round, 2);
    EXPECT_TRUE(robot.rounds.needs_help);
    EXPECT_EQ(robot.AttackZoruLeft(), 0.0f) << "it waits for the villain";
    // Without animations its hit is over at once, and it stays dizzy, its nodes safe.
    game.runSeconds(0.5f);
    EXPECT_EQ(robot.psy_instinct->GIDOfActive(), GoalId::BossQZ2Dizzy);
    game.send(nodeName(2), Event::HitBubbleBash);
    game.runFrames(1);
    EXPECT_EQ(robot.rounds.nodes_left, qz2::nodeCount - 2);

    // Once the villain is done, the robot goes on and the nodes are open again.
    robot.ThanksImDone();
    game.runSeconds(0.5f);
    EXPECT_NE(robot.psy_instinct->GIDOfActive(), GoalId::BossQZ2Dizzy);
    game.send(nodeName(2), Event::HitBubbleBash);
    game.runFrames(1);
    EXPECT_EQ(robot.rounds.nodes_left, qz2::nodeCount - 3);

    robot.Reset();
    game.runFrames(1);
    EXPECT_EQ(robot.rounds.nodes_left, qz2::nodeCount);
    EXPECT_EQ(robot.rounds.round, 0);
    EXPECT_FALSE(robot.rounds.needs_help);
    EXPECT_EQ(game.count("ROBOT", Event::NPCHPDecremented), 3) << "a reset reports no hit";
}

TEST(FinalRobot, WithoutNodesItOnlyIdlesAndHunts) {
    TestScene scene;
    const Name body = scene.model("ROBOT BODY", sample::heroDoubleFigure());
    NpcModel(body, npcTypeName::bosscorvy).sphereBound(2.5f).addTo(scene, "ROBOT MODEL");
    scene.npc("ROBOT", "ROBOT MODEL").at({0, 0, 20}).facing(180);
    testing::internal::CaptureStderr();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    game.runSeconds(1.0f);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(qz2::nodeName(1)), std::string::npos) << errors;
    EXPECT_EQ(robot.rounds.round, qz2::lastRound);
    EXPECT_FALSE(robot.rounds.needs_help);
    // The hero starts on the arena floor, which sends it hunting; off it, it idles.
    EXPECT_TRUE(robot.player_on_ground());
    EXPECT_EQ(robot.next_goal(), GoalId::BossQZ2Hunt);
    robot.rounds.stage_delay = 0.0f;
    EXPECT_EQ(robot.rounds.next_goal({}), GoalId::BossQZ2Idle);
    EXPECT_EQ(game.count("ROBOT", Event::NPCHPDecremented), 0);
}

TEST(FinalRobot, WithoutTheVillainItStaysDizzyUntilThePlayerStandsOnTheFloor) {
    TestScene scene = robotScene();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    const auto goal = [&] { return robot.psy_instinct->GIDOfActive(); };
    standOnTheLedge(game);
    game.send(nodeName(0), Event::HitBubbleBash);
    game.send(nodeName(1), Event::HitBubbleBash);
    game.runSeconds(3.0f);
    EXPECT_EQ(goal(), GoalId::BossQZ2Dizzy) << "on the ledge, off the floor";
    EXPECT_FALSE(robot.vulnerable);

    game.placePlayer({6, 0, 5});
    ASSERT_TRUE(game.runUntil([&] { return goal() == GoalId::BossQZ2Hunt; }, 2.0f));
    EXPECT_TRUE(robot.vulnerable) << "its nodes open again once it leaves its dizziness";
    EXPECT_TRUE(robot.rounds.needs_help) << "nobody came to help";
}

TEST(FinalRobotSlugs, AnAimTooShortToBrakeInHoldsTheSlugAtItsPlace) {
    // 0.3 s of aim is less than one and a half of 0.2 s of speeding up.
    TestScene scene = robotScene(
        {{qz2::tuningKey::karateAimTime, 0.3f}, {qz2::tuningKey::karateAimAccelTime, 0.2f}});
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("\"karate.aim_zoru\" 0.3"), std::string::npos) << errors;
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    standOnTheLedge(game);
    robot.emit_slug(1);
    const qz2::SlugRecord& slug = robot.slugs[1];
    ASSERT_EQ(slug.state, qz2::SlugRecord::State::Aim);
    for (int frame = 0; frame < 30; ++frame) {
        game.runFrames(1);
        ASSERT_TRUE(std::isfinite(slug.frame.pos.x) && std::isfinite(slug.frame.pos.y) &&
                    std::isfinite(slug.frame.pos.z))
            << frame;
    }
    EXPECT_FLOAT_EQ(slug.dist, qz2::tweak.karate.aim_dist);
    EXPECT_EQ(slug.state, qz2::SlugRecord::State::Aim);
    EXPECT_LE(slug.timer, 0.0f) << "ready to fire";
}

TEST(FinalRobotHunt, AHuntHeightOfNothingLeavesItStandingAndSaysSo) {
    TestScene scene = robotScene({{bossTuningKey::huntHeight, 0.0f}});
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("\"hunt.height\" 0"), std::string::npos) << errors;
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    // Dizzy first, which its stand-in figure's missing animations cannot keep it from.
    standOnTheLedge(game);
    game.send(nodeName(0), Event::HitBubbleBash);
    game.send(nodeName(1), Event::HitBubbleBash);
    game.runSeconds(1.0f);
    game.placePlayer({6, 0, 5});
    ASSERT_TRUE(game.runUntil(
        [&] { return robot.psy_instinct->GIDOfActive() == GoalId::BossQZ2Hunt; }, 3.0f));
    game.runSeconds(1.5f);
    EXPECT_FLOAT_EQ(robot.location().y, 0.0f);
    game.placePlayer(onTheLedge);
    game.runSeconds(1.5f);
    EXPECT_NE(robot.psy_instinct->GIDOfActive(), GoalId::BossQZ2Hunt);
    EXPECT_FLOAT_EQ(robot.location().y, 0.0f) << "nor sinks below its home";
}

TEST(FinalRobotSlugs, OneAimedAtAPlatformThatIsNotThereFadesOut) {
    TestScene scene = robotScene();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    standOnTheLedge(game);
    robot.emit_slug(1);
    const qz2::SlugRecord& slug = robot.slugs[1];
    ASSERT_TRUE(game.runUntil([&] { return robot.slugs_ready() || slug.timer <= 0.0f; }, 3.0f));
    // The scene has no flipper platforms: every record is empty.
    ASSERT_EQ(robot.platforms[0].ent, nullptr);
    robot.fire_slug(1, robot.platforms[0]);
    game.runFrames(1);
    EXPECT_EQ(slug.state, qz2::SlugRecord::State::Dying);
    ASSERT_TRUE(
        game.runUntil([&] { return slug.state == qz2::SlugRecord::State::Inactive; }, 1.5f));
    EXPECT_FALSE(xEntIsVisible(slug.ent));
}

TEST(FinalRobotNodes, ABrokenNodeGoesDarkUnderTheLightItHadBeforeTheGlow) {
    TestScene scene = robotScene();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    standOnTheLedge(game);
    // Record 0 ("QZ_NODE_05") keeps the scene's object light; record 1 ("QZ_NODE_06") is made to
    // have none before it first glows.
    qz2::NodeRecord& lit = robot.nodes[0];
    qz2::NodeRecord& unlit = robot.nodes[1];
    ASSERT_EQ(lit.ent, &game.find<zEntDestructObj>(qz2::nodeName(5)));
    const xLightKit* sceneKit = lit.own_kit;
    ASSERT_NE(sceneKit, nullptr);
    const xLightKit* glow = lit.ent->lightKit;
    ASSERT_NE(glow, sceneKit) << "an intact node glows";
    unlit.own_kit = unlit.ent->lightKit = unlit.ent->model->lightKit = nullptr;
    unlit.kitTaken = false;
    game.runSeconds(0.25f);
    EXPECT_EQ(unlit.ent->lightKit, glow);

    game.send(nodeName(4), Event::HitBubbleBash);
    game.send(nodeName(5), Event::HitBubbleBash);
    game.runSeconds(0.5f);
    ASSERT_EQ(robot.rounds.nodes_left, qz2::nodeCount - 2);
    EXPECT_EQ(lit.ent->lightKit, sceneKit);
    EXPECT_EQ(lit.ent->model->lightKit, sceneKit);
    EXPECT_EQ(unlit.ent->lightKit, nullptr) << "not the glow, taken for its own";
    EXPECT_EQ(unlit.ent->model->lightKit, nullptr);
    EXPECT_EQ(robot.nodes[2].ent->lightKit, glow) << "the others glow on";
}

TEST(FinalRobotHands, AChopSpinsAPlatformWhoseBoxItOverlapsThoughTheirCentresLieApart) {
    TestScene scene = robotScene();
    scene.platform("PLAT_QZ_FLIPPER_01", scene.block({3.5f, 0.8f, 3.4f}))
        .at({0, 6.6f, 9})
        .collidesExactly();
    Game game(scene);
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    game.placePlayer(onTheLedge);
    game.runFrames(2);
    qz2::PlatformRecord& platform = robot.platforms[0];
    ASSERT_NE(platform.ent, nullptr);
    ASSERT_EQ(platform.ent->bound.kind, XBOUND_OBB);
    ASSERT_FALSE(platform.spinning());

    // A long, flat hand lying across the platform's edge, its centre further from the platform's
    // than the hand's own half-size.
    qz2::HandRecord& hand = robot.hands[0];
    hand.mat = g_I3;
    hand.mat.pos = xEntGetPos(platform.ent) + xVec3{4, 0, 0};
    hand.box = {.upper = {3, 0.5f, 1}, .lower = {-3, -0.5f, -1}};
    hand.radius = hand.box.upper.length();
    ASSERT_LT(hand.radius, 4.0f);
    robot.check_platform_smack(0);
    EXPECT_TRUE(platform.spinning());
}

TEST(FinalRobotBounds, ABonePastTheBodysLastIsHeldToItAndSaysSo) {
    TestScene scene = robotScene({{"bounds[1].bone", 60.0f}});
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string errors = testing::internal::GetCapturedStderr();
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    const u32 lastBone = robot.model->boneCount - 1;
    ASSERT_LT(lastBone, 60u) << "the stand-in figure has fewer bones than the tuning names";
    EXPECT_NE(errors.find("\"bounds[1].bone\" 60 is past its body's last bone"), std::string::npos)
        << errors;
    EXPECT_EQ(qz2::tweak.bounds[1].bone, lastBone);
    EXPECT_EQ(qz2::tweak.bounds[0].bone, 2u) << "the others keep theirs";
    standOnTheLedge(game);
    game.runSeconds(1.0f);
    xMat4x3 last;
    xModelGetBoneMat(last, robot.model, lastBone);
    const xVec3 expected = xMat3x3RMulVec(last, qz2::tweak.bounds[1].offset) + last.pos;
    EXPECT_NEAR((robot.bound_ents[1].mat.pos - expected).length(), 0.0f, 1e-4f);
}
