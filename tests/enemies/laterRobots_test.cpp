/// The Doraro-Zoru, the Rir and its puppies, and the Chuck: how each fights.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "collision/movers/xEntBoulder.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "enemies/kinds/zNPCChuck.h"
#include "enemies/kinds/zNPCDoraro.h"
#include "foundation/input/xPad.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerMove.h"
#include "sample/characters/robots.h"
#include "sample/pieces/rolling.h"
#include "tests/enemies/bareRobots.h"
#include "tests/enemies/robotYard.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/events/Event.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using ::Button;
using sample::RobotKind;

float flatDistance(const xVec3& a, const xVec3& b) {
    return (a - b).horizontal().length();
}

// The Doraro-Zoru.

TEST(DoraroZoru, SnoresUnderALampThatRisesAndSinksEvery158Frames) {
    Yard yard(RobotKind::Doraro);
    Game game(yard.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -9});
    auto& robot = robotIn<zNPCDoraro>(game);
    // The letters come 3.0 s after the last burst, then three more 0.4 s apart.
    std::vector<int> letterFrames;
    float low = hugeFloat;
    float high = -hugeFloat;
    float before = robot.cnt_zeez;
    for (int frame = 0; frame < 8 * framesPerSecond; ++frame) {
        game.runFrames(1);
        if (robot.cnt_zeez != before) {
            letterFrames.push_back(frame);
            before = robot.cnt_zeez;
        }
        low = std::min(low, zNPCDoraro::hyt_NightLightCurrent);
        high = std::max(high, zNPCDoraro::hyt_NightLightCurrent);
    }
    ASSERT_GE(letterFrames.size(), 6u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < letterFrames.size(); ++i) {
        gaps.push_back(letterFrames[i] - letterFrames[i - 1]);
    }
    const int burst = std::ranges::max(gaps);
    EXPECT_NEAR(burst, 180, 2);
    const std::size_t first = std::ranges::find(gaps, burst) - gaps.begin();
    for (std::size_t i = first + 1; i < std::min(first + 4, gaps.size()); ++i) {
        EXPECT_NEAR(gaps[i], 24, 1) << i;
    }
    EXPECT_NEAR(low, 4.0f, 0.01f);
    EXPECT_NEAR(high, 4.35f, 0.01f);

    // A frame at a time, not a second at a time: 158 frames bring it back where it was.
    const float now = zNPCDoraro::hyt_NightLightCurrent;
    game.runFrames(79);
    EXPECT_GT(std::fabs(zNPCDoraro::hyt_NightLightCurrent - now), 0.0f);
    game.runFrames(79);
    EXPECT_NEAR(zNPCDoraro::hyt_NightLightCurrent, now, 0.005f);
    game.picture("doraro asleep");
}

TEST(DoraroZoru, ItsConeGoesFromPaleYellowToDarkRedAsThePlayerNears) {
    Yard yard(RobotKind::Doraro);
    Game game(yard.scene);
    auto& robot = robotIn<zNPCDoraro>(game);
    game.placePlayer(yardMiddle + xVec3{0, 0, -8.5f});
    game.runFrames(2);
    EXPECT_EQ(robot.rgba_cone.r, 255);
    EXPECT_EQ(robot.rgba_cone.g, 255);
    EXPECT_EQ(robot.rgba_cone.b, 160);
    game.placePlayer(yardMiddle + xVec3{0, 0, -1});
    game.runFrames(2);
    EXPECT_EQ(robot.rgba_cone.r, 127);
    EXPECT_EQ(robot.rgba_cone.g, 0);
    EXPECT_EQ(robot.rgba_cone.b, 0);
}

/// Runs the player at the robot from `from` until it wakes, or `seconds` pass.
bool runInto(Game& game, const xVec3& from, float seconds) {
    game.placePlayer(from);
    game.runSeconds(0.3f);
    const bool woke = game.runUntil(
        [&] {
            game.steer((yardMiddle - game.playerPosition()).horizontal());
            return goalOf(game) != GoalId::Idle;
        },
        seconds);
    game.releaseAll();
    return woke;
}

TEST(DoraroZoru, WakesWhenThePlayerRunsIntoTheConeAndBeamsHimOut) {
    Yard yard(RobotKind::Doraro);
    Game game(yard.scene);
    gCurrentPlayer = Character::Grumbo;
    ASSERT_TRUE(runInto(game, yardMiddle + xVec3{0, 0, -8}, 4.0f));
    ASSERT_TRUE(takesUp(game, GoalId::Notice, 0.5f));
    ASSERT_TRUE(takesUp(game, GoalId::AlertDoraro, 2.0f));
    game.runFrames(6);
    game.picture("doraro beam");
    // Knocked back, he ends out of the cone, and it goes back to sleep.
    EXPECT_TRUE(takesUp(game, GoalId::Idle, 4.0f));
    EXPECT_GT(flatDistance(game.playerPosition(), yardMiddle), robotIn(game).cfg_npc->DetectRadius);
}

TEST(DoraroZoru, NeverNoticesTheHeroWalking) {
    Yard yard(RobotKind::Doraro);
    Game game(yard.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -7});
    game.runSeconds(0.3f);
    int walking = 0;
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
        const xVec3 way = (yardMiddle + xVec3{0.0f, 0.0f, -1.5f} - game.playerPosition());
        game.steer(way.horizontal(), way.length() < 0.3f ? 0.0f : 0.4f);
        game.runFrames(1);
        walking += zEntPlayer_MoveInfo().has(MoveInfo::Walking);
        ASSERT_TRUE(zEntPlayer_MoveInfo().has(MoveInfo::Quiet)) << frame;
        ASSERT_EQ(goalOf(game), GoalId::Idle) << frame;
    }
    EXPECT_GT(walking, 60);
    EXPECT_LT(flatDistance(game.playerPosition(), yardMiddle), 3.0f) << "well inside the cone";
}

/// The player bowls a ball at the robot, which faces him from 10 away. False when none rolls.
bool bowlsAtIt(Game& game) {
    game.placePlayer(yardMiddle + xVec3{0, 0, -10});
    game.runSeconds(0.3f);
    game.tap(Button::X, 40);
    return game.runUntil(
        [] { return globals.player.bowlBoulder && globals.player.bowlBoulder->isActive(); }, 2.0f);
}

// A ball rolling at it is shoved away, and one rolling away is shoved for 16 frames more.
TEST(DoraroZoru, ShovesABallAwayAndNeverOneThatLiesWhereItStands) {
    Yard yard(RobotKind::Doraro, 0.0f, yardArena, 180.0f);
    Game game(yard.scene);
    ASSERT_TRUE(bowlsAtIt(game));
    xEntBoulder& ball = *globals.player.bowlBoulder;
    auto& robot = robotIn<zNPCDoraro>(game);
    const float speed = ball.vel.length();
    ASSERT_TRUE(
        game.runUntil([&] { return flatDistance(xEntGetPos(&ball), robot.Pos()) < 6.0f; }, 3.0f));
    game.picture("doraro shoves the ball");
    EXPECT_LT(ball.vel.length(), speed - 1.0f) << "pushed back as it comes";

    const auto pushesOf = [&](const xVec3& at, const xVec3& vel, int calls) {
        int pushes = 0;
        for (int call = 0; call < calls; ++call) {
            xEntGetPos(&ball) = at;
            ball.vel = vel;
            pushes += robot.RepelBowlBall(nominalFrameStep);
        }
        return pushes;
    };
    const xVec3 ahead = robot.Pos() + NPCC_faceDir(&robot) * 3.0f;
    EXPECT_EQ(pushesOf(ahead, -NPCC_faceDir(&robot) * 6.0f, 30), 30) << "rolling at it";
    EXPECT_EQ(pushesOf(ahead, NPCC_faceDir(&robot) * 6.0f, 30), 16) << "rolling away fast";
    EXPECT_EQ(pushesOf(ahead, NPCC_faceDir(&robot) * 3.0f, 30), 30) << "rolling away slowly";
    EXPECT_EQ(pushesOf(robot.Pos() - NPCC_faceDir(&robot) * 3.0f, g_O3, 5), 0) << "behind it";

    ball.force = g_O3;
    EXPECT_EQ(pushesOf(robot.Pos(), g_O3, 1), 0);
    EXPECT_EQ(ball.force, g_O3) << "no way to push it, and no NaN";
}

/// Pixels of the beam's sea-green below the horizon, where nothing else in the yard has it.
int beamPixels(const host::Picture& picture) {
    int found = 0;
    for (int y = picture.size.height / 3; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const iColor_tag pixel = picture.at(x, y);
            found += pixel.g > pixel.r + 60 && pixel.b > pixel.r + 60;
        }
    }
    return found;
}

// Seen from the side, the ball that it shoves has the beam drawn to it; once it has let a ball
// that rolls away go, the beam is gone.
TEST(DoraroZoru, BeamsTheBallItShoves) {
    Yard yard(RobotKind::Doraro, 0.0f, yardArena, 180.0f);
    Game game(yard.scene);
    ASSERT_TRUE(bowlsAtIt(game));
    xEntBoulder& ball = *globals.player.bowlBoulder;
    auto& robot = robotIn<zNPCDoraro>(game);
    game.placePlayer(yardMiddle + xVec3{-9, 0, -2}, 90.0f);
    const xVec3 spot = xEntGetPos(&ball) = robot.Pos() + NPCC_faceDir(&robot) * 4.0f;
    const auto rollFor = [&](const xVec3& vel, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            xEntGetPos(&ball) = {spot.x, xEntGetPos(&ball).y, spot.z};
            ball.vel = vel;
            game.runFrames(1);
        }
    };
    rollFor(-NPCC_faceDir(&robot) * 2.0f, 20);
    const host::Picture shoved = game.picture("doraro beams the ball");
    rollFor(NPCC_faceDir(&robot) * 6.0f, 20);
    const host::Picture letGo = game.picture("doraro lets the ball go");
    EXPECT_GT(beamPixels(shoved), 60);
    EXPECT_LT(beamPixels(letGo), beamPixels(shoved) / 4);
}

// Its beam leaves its attack vertex, and from a model without one, its bound's centre; the
// robots' bad-data lines name each kind's missing bones and vertices, and every one fights on.
TEST(LaterRobots, AModelWithoutTheirBonesOrVerticesIsNamedAndTheyFightOn) {
    TestScene scene;
    const BareKind kinds[] = {
        {{"BARE DORARO", npcTypeName::doraro, "DORARO TABLE", -15}, RobotKind::Doraro},
        {{"BARE RIR", npcTypeName::arfarf, "RIR TABLE", -5}, RobotKind::Rir},
        {{"BARE PUPPY", npcTypeName::arfdog, "PUPPY TABLE", 5}, RobotKind::Puppy},
        {{"BARE CHUCK", npcTypeName::chuck, "CHUCK TABLE", 15}, RobotKind::Chuck}};
    addBareKinds(scene, kinds);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    for (const char* lack : {"no attack vertex for its beam", "no fifth piece for its night light",
                             "no bones 37 and 38 for its hands", "no bones 5 and 9 for its lights",
                             "no attack vertex for its throwing hand"}) {
        EXPECT_NE(complaints.find(lack), std::string::npos) << lack << "\n" << complaints;
    }
    auto& doraro = game.find<zNPCDoraro>("BARE DORARO");
    EXPECT_EQ(doraro.beamStart(), doraro.Center());
    // The puppy's attack ends in its own death. Only the hero standing still goes unseen by the
    // Doraro-Zoru.
    gCurrentPlayer = Character::Grumbo;
    for (const auto& kind : kinds) {
        const zNPCRobot& robot = game.find<zNPCRobot>(kind.robot.name);
        game.placePlayer({kind.robot.x, 0, 9});
        const bool fought = game.runUntil(
            [&] {
                const GoalId now = robot.psy_instinct->GIDOfActive();
                return now != GoalId::Idle && now != GoalId::Alert;
            },
            3.0f);
        EXPECT_TRUE(fought) << kind.robot.name;
        EXPECT_EQ(robot.IsDying(), npcAlive) << kind.robot.name;
    }
}

// The Chuck.

constexpr float chuckHeight = 1.2f;
constexpr float chuckArena = 12.0f;

struct ChuckYard : Yard {
    ChuckYard() : Yard(RobotKind::Chuck, chuckHeight, chuckArena) {}
};

TEST(Chuck, ThrowsAVolleyOfThreeBombsThatBurstWithSplashAndSplish) {
    ChuckYard yard;
    Game game(yard.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -8});
    ASSERT_TRUE(takesUp(game, GoalId::AttackChuck, 5.0f));
    std::vector<const NPCHazard*> bombs;
    bool splashed = false;
    bool splished = false;
    while (goalOf(game) == GoalId::AttackChuck) {
        game.runFrames(1);
        for (const NPCHazard* bomb : hazardsOf(NPC_HAZ_CHUCKBOMB)) {
            if (std::ranges::find(bombs, bomb) == bombs.end()) {
                bombs.push_back(bomb);
            }
        }
        if (bombs.size() == 2 && !splashed) {
            game.picture("chuck bombs");
        }
        splashed = splashed || !hazardsOf(NPC_HAZ_CHUCKBLAST).empty();
    }
    EXPECT_EQ(bombs.size(), 3u);
    game.runUntil(
        [&] {
            splashed = splashed || !hazardsOf(NPC_HAZ_CHUCKBLAST).empty();
            splished = splished || !hazardsOf(NPC_HAZ_CHUCKBLOOSH).empty();
            return splashed && splished;
        },
        3.0f);
    EXPECT_TRUE(splashed);
    EXPECT_TRUE(splished);
}

// Between volleys a player who comes near makes it zoom to the far side of its arena, along the
// line through home, and throw again at once. It never fidgets.
TEST(Chuck, ZoomsAwayFromANearPlayerAndThrowsAtOnce) {
    ChuckYard yard;
    Game game(yard.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -8});
    ASSERT_TRUE(takesUp(game, GoalId::AttackChuck, 5.0f));
    ASSERT_TRUE(takesUp(game, GoalId::AlertChuck, 3.0f));
    auto& robot = robotIn<zNPCChuck>(game);
    auto& alert = *robot.psy_instinct->getGoal<zNPCGoalAlertChuck>(GoalId::AlertChuck);
    ASSERT_GT(alert.tmr_attack, 3.0f) << "between volleys";
    game.placePlayer(robot.Pos().horizontal() - NPCC_faceDir(&robot).horizontal() * 4.0f);
    ASSERT_TRUE(game.runUntil(
        [&] {
            return alert.stage == zNPCGoalAlertChuck::ZoomAside ||
                   alert.stage == zNPCGoalAlertChuck::ZoomAcross;
        },
        1.0f));
    const xVec3 player = game.playerPosition();
    ASSERT_TRUE(takesUp(game, GoalId::AttackChuck, 4.0f)) << "at once, not after 4 s";
    EXPECT_GT(flatDistance(robot.Pos(), player), 8.0f);
    EXPECT_LT(robot.arena.PctFromHome(robot.Pos()), 1.0f) << "still inside its arena";

    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
        game.runFrames(1);
        ASSERT_NE(goalOf(game), GoalId::Fidget);
    }
}

TEST(Chuck, NeverFidgetsWhileItWaits) {
    ChuckYard yard;
    Game game(yard.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -30});
    for (int frame = 0; frame < 20 * framesPerSecond; ++frame) {
        game.runFrames(1);
        ASSERT_NE(goalOf(game), GoalId::Fidget) << frame;
    }
}

// The Rir and its puppies.

constexpr xVec3 rirSecondPoint = {6, 0, 16};

/// A Rir of 3 hit points at home, with a second point to teleport to, and its puppies beside it
/// in a group of its own.
struct Kennel {
    explicit Kennel(int puppies = 2) {
        scene.movePoint("HOME").at(yardMiddle).arena(yardArena).leadsTo("AWAY");
        scene.movePoint("AWAY").at(rirSecondPoint).arena(yardArena).leadsTo("HOME");
        Group& group = scene.group("PUPPIES");
        for (int puppy = 0; puppy < puppies; ++puppy) {
            const std::string name = "PUPPY " + std::to_string(puppy + 1);
            sample::robot(scene, name, RobotKind::Puppy,
                          yardMiddle + xVec3{-3.0f + 1.5f * puppy, 0, 4}, "HOME");
            group.add(name);
        }
        sample::robot(scene, "ROBOT", RobotKind::Rir, yardMiddle, "HOME")
            .on(Event::Unknown, "PUPPIES", Event::ConnectIOwnYou);
    }

    TestScene scene;
};

TEST(Rir, ThrowsItsReadyPuppiesAheadAndToEitherSide) {
    Kennel kennel;
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -7});
    auto& rir = robotIn<zNPCArfArf>(game);
    ASSERT_EQ(rir.npc_doggie[0], &game.find<zNPCArfDog>("PUPPY 1"));
    ASSERT_EQ(rir.npc_doggie[1], &game.find<zNPCArfDog>("PUPPY 2"));
    EXPECT_EQ(rir.npc_doggie[2], nullptr);
    EXPECT_TRUE(rir.npc_doggie[0]->IsDead()) << "a kennelled puppy waits to be thrown";

    ASSERT_TRUE(takesUp(game, GoalId::AttackArf, 5.0f));
    zNPCArfDog& puppy = *rir.npc_doggie[0];
    ASSERT_TRUE(takesUp(game, GoalId::DogLaunch, 2.0f, "PUPPY 1"));
    EXPECT_FALSE(rir.flg_doggie[0].has(KennelFlag::Ready));
    const auto& flight = *puppy.psy_instinct->getGoal<zNPCGoalDogLaunch>(GoalId::DogLaunch);
    const xVec3 aside = flight.pos_target - rir.Pos() - NPCC_faceDir(&rir) * 3.0f;
    EXPECT_NEAR(aside.horizontal().length(), 1.5f, 0.05f);
    EXPECT_NEAR(aside.dot(NPCC_rightDir(&rir)), (aside.dot(NPCC_rightDir(&rir)) > 0 ? 1.5f : -1.5f),
                0.05f);
    game.runFrames(8);
    game.picture("puppy in flight");
    ASSERT_TRUE(takesUp(game, GoalId::DogBark, 2.0f, "PUPPY 1")) << "it lands and barks";
    ASSERT_TRUE(takesUp(game, GoalId::DogDash, 2.0f, "PUPPY 1"));
    ASSERT_TRUE(takesUp(game, GoalId::DogPounce, 2.0f, "PUPPY 1"));
    ASSERT_TRUE(game.runUntil([&] { return !hazardsOf(NPC_HAZ_PUPPYNUKE).empty(); }, 2.0f))
        << "an unhit pounce goes off";
    ASSERT_TRUE(game.runUntil([&] { return puppy.IsDead(); }, 1.0f));
    EXPECT_TRUE(rir.flg_doggie[0].has(KennelFlag::Ready)) << "dead, it is ready again";
}

// A puppy hit in its pounce does not go off, and dies all the same. Thrown again, it has its hit
// points back, so that a bubble missile or a bash can reach it.
TEST(Rir, APuppyHitInItsPounceDiesQuietlyAndFliesAgainWhole) {
    Kennel kennel(1);
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -7});
    auto& puppy = game.find<zNPCArfDog>("PUPPY 1");
    ASSERT_TRUE(takesUp(game, GoalId::DogPounce, 8.0f, "PUPPY 1"));
    puppy.Damage(NpcDamage::Melee, &globals.player.ent);
    ASSERT_TRUE(game.runUntil([&] { return puppy.IsDead(); }, 3.0f));
    EXPECT_TRUE(hazardsOf(NPC_HAZ_PUPPYNUKE).empty());
    EXPECT_EQ(puppy.hitpoints, 0);
    ASSERT_TRUE(takesUp(game, GoalId::DogLaunch, 4.0f, "PUPPY 1"));
    EXPECT_EQ(puppy.hitpoints, puppy.cfg_npc->HitPoints);
    EXPECT_TRUE(puppy.IsHealthy());
}

TEST(Rir, SwingsAtANearPlayerHurtingHimAtMostOnce) {
    Kennel kennel(0);
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -2});
    ASSERT_TRUE(takesUp(game, GoalId::AttackArfMelee, 4.0f));
    auto& rir = robotIn<zNPCArfArf>(game);
    const auto& swing = *rir.psy_instinct->getGoal<zNPCGoalAttackArfMelee>(GoalId::AttackArfMelee);
    const u32 health = globals.player.health;
    bool streaked = false;
    while (goalOf(game) == GoalId::AttackArfMelee) {
        game.placePlayer(rir.Pos() + NPCC_faceDir(&rir) * 1.2f);
        game.runFrames(1);
        streaked = streaked || swing.id_streak[0] != HAZ_NOSTREAK;
    }
    EXPECT_EQ(globals.player.health, health - 1);
    EXPECT_TRUE(streaked);
    EXPECT_EQ(swing.id_streak[3], HAZ_NOSTREAK);
}

// Without puppies it only ever swings, and only at a player within 3. It chooses all the same,
// every 0.4375 to 0.5625 s.
TEST(Rir, WithoutPuppiesItOnlyWatchesAFarPlayerChoosingEveryHalfSecondOrSo) {
    Kennel kennel(0);
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -6});
    ASSERT_TRUE(takesUp(game, GoalId::AlertArf, 3.0f));
    const auto& rir = robotIn<zNPCArfArf>(game);
    const auto& watch = *rir.psy_instinct->getGoal<zNPCGoalAlertArf>(GoalId::AlertArf);
    float before = watch.tmr_attack;
    int choices = 0;
    float shortest = 1.0f;
    float longest = 0.0f;
    for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
        game.runFrames(1);
        ASSERT_NE(goalOf(game), GoalId::AttackArf);
        ASSERT_NE(goalOf(game), GoalId::AttackArfMelee);
        if (watch.tmr_attack > before) {
            ++choices;
            shortest = std::min(shortest, watch.tmr_attack);
            longest = std::max(longest, watch.tmr_attack);
        }
        before = watch.tmr_attack;
    }
    EXPECT_GE(choices, 6);
    EXPECT_GE(shortest, 0.4375f);
    EXPECT_LT(longest, 0.5625f);
    EXPECT_GT(longest - shortest, 0.01f) << "each wait is drawn anew";
}

// The throw that was chosen with a puppy ready finds none when it lets go: it throws nothing.
TEST(Rir, AThrowWhosePuppyHasGoneThrowsNothing) {
    Kennel kennel(1);
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -7});
    ASSERT_TRUE(takesUp(game, GoalId::AttackArf, 5.0f));
    auto& rir = robotIn<zNPCArfArf>(game);
    auto& puppy = game.find<zNPCArfDog>("PUPPY 1");
    rir.DuploNotice(SpawnerNotice::ChildRetired, &puppy);
    auto& attack = *rir.psy_instinct->getGoal<zNPCGoalAttackArf>(GoalId::AttackArf);
    EXPECT_FALSE(attack.LaunchDoggie());
    while (goalOf(game) == GoalId::AttackArf) {
        game.runFrames(1);
    }
    EXPECT_TRUE(puppy.IsDead()) << "still in the kennel";
}

// Hit while alert it reels, and then teleports to its next move point.
TEST(Rir, AHitWhileAlertWoundsItAndItTeleports) {
    Kennel kennel(0);
    Game game(kennel.scene);
    game.placePlayer(yardMiddle + xVec3{0, 0, -6});
    ASSERT_TRUE(takesUp(game, GoalId::AlertArf, 3.0f));
    game.runSeconds(0.6f);
    auto& rir = robotIn<zNPCArfArf>(game);
    rir.Damage(NpcDamage::Melee, &globals.player.ent);
    game.runFrames(2);
    EXPECT_EQ(goalOf(game), GoalId::Wound);
    EXPECT_EQ(rir.hitpoints, 2);
    ASSERT_TRUE(takesUp(game, GoalId::Teleport, 3.0f));
    ASSERT_TRUE(takesUp(game, GoalId::AlertArf, 4.0f));
    EXPECT_LT(flatDistance(rir.Pos(), rirSecondPoint), 0.5f);
}

// A group of puppies that holds itself, and a sixth puppy, are each named once; the kennel takes
// five.
TEST(Rir, AGroupThatHoldsItselfIsWalkedOnceAndASixthPuppyIsLeftOut) {
    TestScene scene;
    scene.movePoint("HOME").at(yardMiddle).arena(yardArena);
    Group& inner = scene.group("INNER");
    Group& outer = scene.group("OUTER");
    for (int puppy = 0; puppy < 6; ++puppy) {
        const std::string name = "PUPPY " + std::to_string(puppy + 1);
        sample::robot(scene, name, RobotKind::Puppy, yardMiddle + xVec3{-5.0f + 2.0f * puppy, 0, 5},
                      "HOME");
        (puppy < 3 ? inner : outer).add(name);
    }
    inner.add("OUTER");
    outer.add("INNER").add("OUTER");
    sample::robot(scene, "ROBOT", RobotKind::Rir, yardMiddle, "HOME")
        .on(Event::Unknown, "OUTER", Event::ConnectIOwnYou);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    auto& rir = robotIn<zNPCArfArf>(game);
    EXPECT_EQ(std::ranges::count(rir.npc_doggie, nullptr), 0);
    EXPECT_NE(complaints.find("holds itself"), std::string::npos) << complaints;
    EXPECT_NE(complaints.find("kennel is full"), std::string::npos) << complaints;
    const auto unowned = std::ranges::count_if(std::array{1, 2, 3, 4, 5, 6}, [&](int puppy) {
        return game.find<zNPCArfDog>("PUPPY " + std::to_string(puppy)).npc_duplodude == nullptr;
    });
    EXPECT_EQ(unowned, 1);
}

// A puppy named twice over, by its group and by a link of its own, takes one place in the kennel,
// so that a throw clears the only ready mark it has and it is not thrown again in flight.
TEST(Rir, APuppyItOwnsTwiceOverTakesOnePlace) {
    TestScene scene;
    scene.movePoint("HOME").at(yardMiddle).arena(yardArena);
    Group& group = scene.group("PUPPIES");
    for (int puppy = 0; puppy < 2; ++puppy) {
        const std::string name = "PUPPY " + std::to_string(puppy + 1);
        sample::robot(scene, name, RobotKind::Puppy, yardMiddle + xVec3{-1.5f + 3.0f * puppy, 0, 4},
                      "HOME");
        group.add(name);
    }
    group.add("PUPPY 2");
    sample::robot(scene, "ROBOT", RobotKind::Rir, yardMiddle, "HOME")
        .on(Event::Unknown, "PUPPIES", Event::ConnectIOwnYou)
        .on(Event::Unknown, "PUPPY 1", Event::ConnectIOwnYou);
    Game game(scene);
    auto& rir = robotIn<zNPCArfArf>(game);
    EXPECT_EQ(std::ranges::count(rir.npc_doggie, nullptr), zNPCArfArf::kennelSize - 2);
}

}  // namespace
