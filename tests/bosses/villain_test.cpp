/// The villain: its flight on the ring, its turns beside the final robot, its territories when it
/// fights alone, and what it does with bad data, in the running game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "authoring/objects/Destructible.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "bosses/villain/zNPCGoalBDorrig.h"
#include "collision/motion/zMovePoint.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "render/anim/xAnimPlay.h"
#include "sample/characters/heroDouble.h"
#include "sample/characters/villain.h"
#include "sample/pieces/creatures.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xTimer.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace authoring;
using testing::HasSubstr;
using Say = zNPCNewsFish::say_enum;

GoalId goalOf(const zNPCBDorrig& villain) {
    return villain.psy_instinct->GIDOfActive();
}

bool isNear(const xVec3& a, const xVec3& b, float within) {
    return (a - b).length() <= within;
}

/// The villain beside a final robot on a stand-in figure, with its nine nodes, and the presenter.
TestScene buddyScene() {
    TestScene scene;
    const Name body = scene.model("ROBOT BODY", sample::heroDoubleFigure());
    NpcModel(body, npcTypeName::bosscorvy).sphereBound(2.5f).addTo(scene, "ROBOT MODEL");
    scene.npc("ROBOT", "ROBOT MODEL").at({0, 0, 20}).facing(180);
    scene.platform("LEDGE", scene.block({6, 1, 6})).at({0, 7, -10});
    const Name node = scene.block({0.5f, 0.5f, 0.5f});
    for (int index = 1; index <= qz2::nodeCount; ++index) {
        scene.destructible(qz2::nodeName(index), node).at({0, -50, 0});
    }
    sample::villainBoss(scene, "VILLAIN", {0, 14, 8}, {.arenaCentre = {0, 0, 20}});
    sample::newsPresenter(scene, newsPresenterName, {30, 0, 30}, 0);
    return scene;
}

constexpr xVec3 onTheLedge = {0, 8.5f, -10};

/// The buddy scene running, with the hero on the ledge above the arena's floor.
struct BuddyFight {
    TestScene scene = buddyScene();
    Game game{scene};
    zNPCBDorrig& villain = game.find<zNPCBDorrig>("VILLAIN");
    zNPCB_QZ2& robot = game.find<zNPCB_QZ2>("ROBOT");

    explicit BuddyFight(float seconds) {
        game.placePlayer(onTheLedge);
        game.runSeconds(seconds);
    }

    /// Two nodes make the robot dizzy, and the villain comes in on the close ring.
    bool robotNeedsHelp() {
        game.send(qz2::nodeName(1), Event::HitBubbleBash);
        game.send(qz2::nodeName(2), Event::HitBubbleBash);
        return game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigAttack; }, 1.0f);
    }
};

}  // namespace

TEST(VillainFlight, RingCoordinatesGoRoundAndBack) {
    const xVec3 centre = {2, 1, -3};
    const xVec3 point = {5, 4, 1};
    const xVec3 ring = dorrig::worldToRingLoc(centre, point);
    EXPECT_NEAR(ring.z, 5.0f, 1e-5f) << "the radius";
    EXPECT_NEAR(ring.y, 3.0f, 1e-5f) << "the height";
    EXPECT_TRUE(isNear(dorrig::ring_to_world_loc(centre, ring), point, 1e-4f));
    EXPECT_TRUE(isNear(dorrig::ring_to_world_loc(centre, {3, 2, 0}), {2, 3, -3}, 1e-6f))
        << "no radius is the centre itself";

    // A velocity turns into ring terms and back; outward is outward.
    const xVec3 velocity = {1, 2, -4};
    const xVec3 inRing = dorrig::world_to_ring_vel(centre, point, velocity);
    EXPECT_TRUE(isNear(dorrig::ring_to_world_vel(centre, point, inRing), velocity, 1e-5f));
    EXPECT_NEAR(dorrig::world_to_ring_vel(centre, point, {0.6f, 0, 0.8f}).z, 1.0f, 1e-5f);
}

TEST(VillainFlight, AnOrbitMoveTakesTheShorterWayAndNeverLeavesTheCentreBadly) {
    const xVec3 centre = {};
    dorrig::MoveRecord move;
    move.accel = {10, 10, 10};
    move.max_vel = {20, 10, 20};

    // From just west of north to just east of north: across north, not round the south.
    const float radius = 10.0f;
    const xVec3 from = {-radius * std::sin(0.2f), 0, radius * std::cos(0.2f)};
    move.dest = {radius * std::sin(0.2f), 0, radius * std::cos(0.2f)};
    xVec3 place = from;
    for (int frame = 0; frame < 120; ++frame) {
        place = dorrig::update_move_orbit(centre, place, move, nominalFrameStep);
        EXPECT_GT(place.z, 9.0f) << "frame " << frame;
    }
    EXPECT_TRUE(isNear(place, move.dest, 0.05f));

    // At the centre itself the angle stays, and the radius grows along +X.
    move = {.dest = {0, 0, 5}, .accel = {10, 10, 10}, .max_vel = {20, 10, 20}};
    const xVec3 stepped = dorrig::update_move_orbit(centre, centre, move, nominalFrameStep);
    EXPECT_TRUE(std::isfinite(stepped.x) && std::isfinite(stepped.z));
    EXPECT_GT(stepped.x, 0.0f);
    EXPECT_FLOAT_EQ(stepped.z, 0.0f);
}

TEST(VillainFlight, AHaltStopsAtOnceAndAPushFromFarOutLeavesItsRadius) {
    TestScene scene = buddyScene();
    Game game(scene);
    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    game.runFrames(1);

    villain.move_mode = dorrig::MoveMode::Orbit;
    villain.move.vel = {6, -2, 3};
    villain.halt(1.0e38f);
    EXPECT_EQ(villain.move_mode, dorrig::MoveMode::Braking);
    EXPECT_EQ(villain.follow_mode, dorrig::FollowMode::None);
    const xVec3 before = villain.location();
    villain.update_move(nominalFrameStep);
    EXPECT_EQ(villain.move.vel, xVec3{});
    EXPECT_TRUE(isNear(villain.location(), before, 0.2f));
    EXPECT_TRUE(std::isfinite(villain.location().x));

    // Beyond the orbit's radius and the push's reach, a push moves it along and up, not out.
    villain.move_mode = dorrig::MoveMode::Orbit;
    villain.move.vel = {};
    const float farOut = villain.orbit_radius + dorrig::tweak.hit_max_dist + 2.0f;
    villain.set_location(villain.orbit_center + xVec3{farOut, 0, 0});
    villain.impart_velocity({5, 3, 4});
    EXPECT_FLOAT_EQ(villain.move.vel.z, 0.0f) << "no outward part";
    EXPECT_FLOAT_EQ(villain.move.vel.y, 3.0f);
    EXPECT_NE(villain.move.vel.x, 0.0f);
    // Nearer in, the same push keeps its outward part.
    villain.move.vel = {};
    villain.set_location(villain.orbit_center + xVec3{villain.orbit_radius, 0, 0});
    villain.impart_velocity({5, 3, 4});
    EXPECT_FLOAT_EQ(villain.move.vel.z, 5.0f);
}

TEST(VillainFlight, TheGunIsAimedOnlyWhenThePoseHoldsIt) {
    TestScene scene = buddyScene();
    Game game(scene);
    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    villain.aiming = true;
    villain.gun_rotation = xQuatFromAxisAngle({-1, 0, 0}, 0.5f);
    xAnimPlay play;
    play.object = static_cast<xEnt*>(&villain);
    const xQuat rest = {{0, 0, 0}, 1};
    // One entry past the count stands for the memory after a short pose.
    std::vector<xQuat> rotations(dorrig::gunBone + 1, rest);
    std::vector<xVec3> translations(dorrig::gunBone + 1);
    zNPCBDorrig::aim_gun(&play, rotations.data(), translations.data(), dorrig::gunBone - 1);
    EXPECT_EQ(rotations[dorrig::gunBone - 1].s, rest.s) << "a pose of 20 bones has no gun";
    zNPCBDorrig::aim_gun(&play, rotations.data(), translations.data(), dorrig::gunBone);
    EXPECT_FLOAT_EQ(rotations[dorrig::gunBone - 1].s, villain.gun_rotation.s)
        << "the gun, matrix 21, is the pose's entry 20";
    villain.aiming = false;
}

TEST(Villain, BesideTheRobotItWaitsTakesOverWhileTheRobotIsDizzyAndGivesItBack) {
    BuddyFight fight(1.0f);
    Game& game = fight.game;
    zNPCBDorrig& villain = fight.villain;
    zNPCB_QZ2& robot = fight.robot;

    EXPECT_EQ(villain.mode, dorrig::Mode::Buddy);
    EXPECT_EQ(villain.crony, &robot);
    EXPECT_EQ(robot.crony, &villain);
    EXPECT_EQ(villain.newscaster, nullptr) << "the presenter speaks for the robot alone";
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigIdle);
    EXPECT_TRUE(xEntIsVisible(&villain));
    // On the far ring, aside of the player as the arena's centre sees him.
    const float far = std::hypot(villain.location().x, villain.location().z - 20);
    EXPECT_NEAR(far, dorrig::tweak.arena.safety.radius, 1.0f);
    EXPECT_NEAR(villain.location().y, dorrig::tweak.arena.safety.height, 0.5f);

    // Two nodes: the robot is dizzy, and the villain comes in on the close ring and fires.
    ASSERT_TRUE(fight.robotNeedsHelp());
    ASSERT_TRUE(game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigBeam; },
                              dorrig::tweak.idle_zoru + 0.5f));
    EXPECT_TRUE(game.runUntil([&] { return villain.bolts.visible(); }, 2.0f));
    EXPECT_FALSE(villain.glow_decals.units().empty()) << "the muzzle glows";
    EXPECT_TRUE(game.runUntil([&] { return !villain.ring_decals.units().empty(); }, 1.0f))
        << "rings follow the bolts";
    EXPECT_TRUE(robot.rounds.needs_help);

    // A blow with no push, then a missile: stunned once, and the robot takes its turn again.
    const xVec3 before = villain.location();
    villain.Damage(NpcDamage::Beam, nullptr);
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigBeam) << "a beam does it no harm";
    villain.Damage(NpcDamage::Missile, nullptr);
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigStun);
    EXPECT_TRUE(isNear(villain.location(), before, 0.5f));
    ASSERT_TRUE(game.runUntil([&] { return !robot.rounds.needs_help; }, 5.0f));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigIdle; }, 2.0f));
}

TEST(VillainBeam, BoltsLeaveAtTheirRateAndALongStepFiresSeveral) {
    BuddyFight fight(nominalFrameStep);
    Game& game = fight.game;
    zNPCBDorrig& villain = fight.villain;
    auto& beam = *villain.psy_instinct->getGoal<zNPCGoalBDorrigBeam>(GoalId::BDorrigBeam);
    beam.phase = zNPCGoalBDorrigBeam::Phase::Fire;
    beam.bolt_credit = 0.0f;
    villain.attack_orbit = true;
    villain.beam_zoru = 100.0f;
    villain.bolts.reset();
    ASSERT_FLOAT_EQ(dorrig::tweak.beam.rate, 6.0f);

    // A tenth of a bolt a frame: one leaves on the tenth.
    std::vector<int> emitted;
    for (int frame = 0; frame < 20; ++frame) {
        const std::size_t before = villain.bolts.bolts().size();
        beam.Process(nominalFrameStep, nullptr);
        emitted.push_back(static_cast<int>(villain.bolts.bolts().size() - before));
    }
    EXPECT_EQ(std::count(emitted.begin(), emitted.end(), 1), 2);
    EXPECT_EQ(emitted[9] + emitted[19], 2);
    const std::size_t before = villain.bolts.bolts().size();
    beam.Process(0.5f, nullptr);
    EXPECT_EQ(villain.bolts.bolts().size() - before, 3u) << "half a second owes three at once";
    villain.bolts.reset();

    // Out of range, the beam is given up without its closing animation.
    game.placePlayer({0, 0, -38});
    const u32 state = villain.AnimCurStateID();
    beam.Process(nominalFrameStep, nullptr);
    EXPECT_EQ(beam.phase, zNPCGoalBDorrigBeam::Phase::CoolDown);
    EXPECT_TRUE(villain.bolts.bolts().empty());
    EXPECT_EQ(villain.AnimCurStateID(), state);
    EXPECT_NE(state, bossAnimHash(BossAnim::AttackBeamEnd));
}

TEST(Villain, ARobotThatReachesTheNextRoundUnhelpedSendsItBackAside) {
    BuddyFight fight(0.5f);
    Game& game = fight.game;
    zNPCBDorrig& villain = fight.villain;
    zNPCB_QZ2& robot = fight.robot;
    ASSERT_TRUE(fight.robotNeedsHelp());

    // A third node, open to harm for once while the robot is dizzy: round 3 needs no help.
    robot.set_vulnerable(true);
    game.send(qz2::nodeName(3), Event::HitBubbleBash);
    game.runFrames(1);
    ASSERT_EQ(robot.rounds.round, 3);
    EXPECT_FALSE(robot.rounds.needs_help);
    game.runFrames(1);
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigIdle);
    EXPECT_FALSE(villain.attack_orbit);
}

TEST(Villain, TheRobotSendsItAtAPlayerOnTheFloorAndCallsItBack) {
    TestScene scene = buddyScene();
    Game game(scene);
    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    auto& robot = game.find<zNPCB_QZ2>("ROBOT");
    game.placePlayer({6, 0, 4});
    // The stand-in robot has no animations, so its idle never ends: it is sent hunting here.
    robot.psy_instinct->GoalSet(GoalId::BossQZ2Hunt);
    ASSERT_TRUE(game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigHunt; }, 3.0f));
    EXPECT_TRUE(villain.hunting);

    // Sent again while it hunts, it goes on with the hunt it has.
    game.runSeconds(0.1f);
    ASSERT_EQ(goalOf(villain), GoalId::BDorrigHunt);
    const float hunted = villain.goal_zoru;
    villain.sickum();
    EXPECT_FLOAT_EQ(villain.goal_zoru, hunted);

    // Low over the player, on the hunting ring.
    game.runSeconds(2.0f);
    const xVec3 player = game.playerPosition();
    EXPECT_NEAR(villain.orbit_center.y, dorrig::tweak.hunt.height, 0.01f);
    EXPECT_NEAR(std::hypot(villain.orbit_center.x - player.x, villain.orbit_center.z - player.z),
                0.0f, 0.5f);

    game.placePlayer(onTheLedge);
    ASSERT_TRUE(game.runUntil([&] { return !villain.hunting; }, 3.0f));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(villain) != GoalId::BDorrigHunt; }, 1.0f));
}

// Harass mode.

namespace {

/// The villain alone over three territories, each a group of a move point, a floor, a fuse and a
/// timer; the first also holds a robot of the Works, unless it is left out.
struct Yard {
    TestScene scene;
    Npc* villain = nullptr;

    explicit Yard(bool withCronies = true, const sample::VillainLook& look = {},
                  int territories = 3) {
        villain = &sample::villainBoss(scene, "VILLAIN", {0, 10, 0}, look);
        const Name fuse = scene.block({0.6f, 1.2f, 0.6f}, rgb(0xFFD040));
        for (int number = 1; number <= territories; ++number) {
            const std::string tag = " " + std::to_string(number);
            const xVec3 middle = {-30.0f + 30.0f * static_cast<float>(number - 1), 0, 0};
            scene.movePoint("MARKER" + tag).at(middle + xVec3{0, 6, 0}).zone(8);
            scene.platform("FLOOR" + tag, scene.block({16, 1, 16})).at(middle + xVec3{0, -0.5f, 0});
            scene.destructible("FUSE" + tag, fuse).at(middle + xVec3{5, 0, 5});
            scene.timer("TIMER" + tag).seconds(4);
            Group& group = scene.group("TERRITORY" + tag);
            group.of({"MARKER" + tag, "FLOOR" + tag, "FUSE" + tag, "TIMER" + tag});
            if (number == 1 && withCronies) {
                scene
                    .npc("GUARD",
                         NpcModel(scene.block(), npcTypeName::test).addTo(scene, "GUARD MODEL"))
                    .at(middle + xVec3{-4, 0, -4});
                group.add("GUARD");
            }
            own(group.name(), static_cast<float>(number));
        }
    }

    void own(const Name& target, float number) {
        villain->on(Event::Unknown, target, Event::ConnectIOwnYou, {number});
    }
};

}  // namespace

TEST(VillainsTerritories, ThreeFromTheirGroupsInTheirOrder) {
    Yard yard;
    Game game(yard.scene);
    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    EXPECT_EQ(villain.mode, dorrig::Mode::Harass);
    ASSERT_EQ(villain.territory_count, 3);
    for (int index = 0; index < 3; ++index) {
        const dorrig::TerritoryRecord& record = villain.territories[index];
        const std::string tag = " " + std::to_string(index + 1);
        EXPECT_EQ(static_cast<xBase*>(record.marker), &game.object("MARKER" + tag)) << index;
        EXPECT_EQ(static_cast<xBase*>(record.floor), &game.object("FLOOR" + tag)) << index;
        EXPECT_EQ(static_cast<xBase*>(record.fuse), &game.object("FUSE" + tag)) << index;
        EXPECT_EQ(static_cast<xBase*>(record.timer_obj), &game.object("TIMER" + tag)) << index;
        EXPECT_EQ(record.crony_count, index == 0 ? 1 : 0) << index;
    }
    EXPECT_FALSE(xEntIsVisible(&villain)) << "hidden while the territory's guard lives";
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigAmbush);
}

TEST(VillainsTerritories, AHitSpeaksForTheFusesLeftAndRunsTheTerritorysTimer) {
    Yard yard(false);
    sample::newsPresenter(yard.scene, newsPresenterName, {0, 0, 30}, 0);
    Game game(yard.scene);
    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    auto& presenter = game.find<zNPCNewsFish>(newsPresenterName);
    EXPECT_EQ(villain.newscaster, &presenter);
    EXPECT_TRUE(presenter.flg_screen.has(NewsScreenFlag::OnScreen)) << "from the start";
    // Without clips the pair's first line is over at once, and the second, queued, follows.
    EXPECT_EQ(presenter.snd_current, news_fish_audio_hash[static_cast<int>(Say::FAB1074)]);

    game.placePlayer({-30, 0.5f, 0});
    ASSERT_TRUE(game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigFlank; }, 10.0f));
    EXPECT_TRUE(xEntIsVisible(&villain));
    game.send("FUSE 3", Event::HitBubbleBash);
    game.runFrames(1);

    presenter.SpeakStop();
    presenter.snd_queued = 0;
    villain.Damage(NpcDamage::Missile, nullptr);
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigFall);
    EXPECT_EQ(game.count("TIMER 1", Event::Run), 1);
    // Two fuses left: one of the third hit set.
    const std::vector<Say> third = {Say::FAB1078, Say::FAB1079, Say::FAB1080,
                                    Say::FAB1010, Say::FAB1027, Say::FAB1067};
    bool fromThird = false;
    for (const Say line : third) {
        fromThird =
            fromThird || presenter.snd_current == news_fish_audio_hash[static_cast<int>(line)];
    }
    EXPECT_TRUE(fromThird);

    // Stunned once: a second blow while it falls changes nothing, the sound not even.
    const int runs = game.count("TIMER 1", Event::Run);
    villain.Damage(NpcDamage::FromBelow, nullptr);
    EXPECT_EQ(game.count("TIMER 1", Event::Run), runs);
    EXPECT_EQ(goalOf(villain), GoalId::BDorrigFall);
    ASSERT_TRUE(game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigAmbush; }, 10.0f));
    EXPECT_FALSE(xEntIsVisible(&villain));
}

// Bad data.

namespace {

struct BadData {
    const char* name;
    std::function<void(Yard&)> spoil;
    const char* report;
    bool hidden;  ///< It stays out of sight for good.
};

const BadData badData[] = {
    {"NoTerritory", {}, "fights alone with no territory", true},
    {"TerritoryNumberedZero", [](Yard& yard) { yard.own("TERRITORY 2", 0); },
     "as its territory 0, which is not 1 to 8", false},
    {"TerritoryNumberedNine", [](Yard& yard) { yard.own("TERRITORY 2", 9); },
     "as its territory 9, which is not 1 to 8", false},
    {"TerritoryOfNothing", [](Yard& yard) { yard.own("NOBODY", 4); },
     "which the scene lacks; it is skipped", false},
    {"GroupThatHoldsItself",
     [](Yard& yard) {
         yard.scene.movePoint("LOOP POINT").at({0, 6, 40});
         yard.scene.group("LOOP").of({"LOOP", "LOOP POINT"});
         yard.own("LOOP", 5);
     },
     "which holds itself; it is not opened again", false},
    {"NoChargeEmitter", {}, "finds no \"PAREMIT_BDORR_CHARGE\"", false},
    {"ShortRig", {}, "fewer than 22", false},
};

class VillainBadData : public testing::TestWithParam<BadData> {};

}  // namespace

TEST_P(VillainBadData, IsToldInOneLineAndDoesNoHarm) {
    const BadData& bad = GetParam();
    const std::string which = bad.name;
    sample::VillainLook look;
    look.withEffects = which != "NoChargeEmitter";
    look.wholeRig = which != "ShortRig";
    Yard yard(false, look, which == "NoTerritory" ? 0 : 3);
    if (bad.spoil) {
        bad.spoil(yard);
    }
    testing::internal::CaptureStderr();
    Game game(yard.scene);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reports, HasSubstr(bad.report));
    EXPECT_THAT(reports, HasSubstr("MD99.KAV: the villain")) << "names the scene and the villain";

    auto& villain = game.find<zNPCBDorrig>("VILLAIN");
    game.placePlayer({-30, 0.5f, 0});
    // Once it shows itself it fires, and a hit sends it down.
    const bool shown = game.runUntil([&] { return goalOf(villain) == GoalId::BDorrigBeam; }, 12.0f);
    EXPECT_EQ(shown, !bad.hidden);
    if (shown) {
        game.runSeconds(1.0f);
        villain.Damage(NpcDamage::Missile, nullptr);
        EXPECT_EQ(goalOf(villain), GoalId::BDorrigFall);
    } else {
        EXPECT_FALSE(xEntIsVisible(&villain));
        EXPECT_TRUE(villain.homeless);
        // A lost life resets it again: the scene's fault has been told already.
        testing::internal::CaptureStderr();
        villain.Reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(villain.homeless);
        EXPECT_FALSE(xEntIsVisible(&villain));
    }
    game.runSeconds(1.0f);
    EXPECT_TRUE(std::isfinite(villain.location().x) && std::isfinite(villain.location().y));
}

INSTANTIATE_TEST_SUITE_P(Villain, VillainBadData, testing::ValuesIn(badData),
                         [](const auto& info) { return std::string(info.param.name); });
