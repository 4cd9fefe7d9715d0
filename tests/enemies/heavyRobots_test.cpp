/// The Hammer, the Zez-Ira, the V-Evuv and the Zudiduz: how each fights.

#include <gtest/gtest.h>

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "collision/movers/xEntBoulder.h"
#include "effects/trails/xFXStreak.h"
#include "enemies/kinds/zNPCGlove.h"
#include "enemies/kinds/zNPCHammer.h"
#include "enemies/kinds/zNPCMonsoon.h"
#include "enemies/kinds/zNPCZivZiv.h"
#include "foundation/input/xPad.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGeometry.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
#include "sample/characters/robots.h"
#include "tests/enemies/bareRobots.h"
#include "tests/enemies/robotYard.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using ::Button;
using sample::RobotKind;

/// The Hammer of the yard, once it has come for the player and begun to swing.
zNPCGoalAttackHammer* firstSwing(Game& game) {
    game.placePlayer({0, 0, 6});
    if (!takesUp(game, GoalId::AttackHammer, 4.0f)) {
        return nullptr;
    }
    return robotIn(game).psy_instinct->getGoal<zNPCGoalAttackHammer>(GoalId::AttackHammer);
}

// The blow and the shockwave share one hit: the player, standing where the mallet lands, loses
// one point a swing.
TEST(Hammer, ChasesAndSwingsAtThePlayerHurtingHimOnceASwing) {
    Yard yard(RobotKind::Hammer);
    Game game(yard.scene);
    zNPCGoalAttackHammer* swing = firstSwing(game);
    ASSERT_NE(swing, nullptr);
    auto& hammer = game.find<zNPCHammer>("ROBOT");
    const u32 health = globals.player.health;
    bool streaked = false;
    float speed = 0.0f;
    while (goalOf(game) == GoalId::AttackHammer) {
        game.runFrames(1);
        streaked = streaked || swing->id_streak[0] < noStreak;
        speed = std::max(speed, hammer.AnimCurSingle()->speed);
        // Where he stands, the mallet would reach him again and again.
        game.placePlayer(hammer.Pos() + NPCC_faceDir(&hammer) * 1.8f);
        if (hammer.AnimZoruCurrent() > 1.3f && hammer.AnimZoruCurrent() < 1.4f) {
            game.picture("hammer-swing");
        }
    }
    EXPECT_EQ(globals.player.health, health - 1);
    EXPECT_TRUE(swing->flg_swing.has(SwingFlag::Shockwave));
    EXPECT_TRUE(streaked);
    EXPECT_FLOAT_EQ(speed, 1.5f);
    EXPECT_EQ(swing->id_streak[0], HAZ_NOSTREAK) << "the streaks end with the swing";

    // It laughs while he recovers, and does not swing at him.
    globals.player.damageCooldown = 0.3f;
    EXPECT_TRUE(takesUp(game, GoalId::Taunt, 0.5f));
}

TEST(Hammer, AShockwaveBeyondItsReachOnlyRumbles) {
    Yard yard(RobotKind::Hammer);
    Game game(yard.scene);
    zNPCGoalAttackHammer* swing = firstSwing(game);
    ASSERT_NE(swing, nullptr);
    auto& hammer = game.find<zNPCHammer>("ROBOT");
    const u32 health = globals.player.health;
    while (goalOf(game) == GoalId::AttackHammer && !swing->flg_swing.has(SwingFlag::Shockwave)) {
        game.placePlayer(hammer.hammerHead().horizontal() + NPCC_rightDir(&hammer) * 3.5f);
        game.runFrames(1);
    }
    EXPECT_TRUE(swing->flg_swing.has(SwingFlag::Rumbled));
    EXPECT_NE(globals.pad->rumbleQueue, nullptr);
    EXPECT_EQ(globals.player.health, health);
}

// The shockwave that hurts the player holds up the Zuruvus, FodBombs and Chompers nearby for that
// frame: they stop falling. Other robots fall on.
TEST(Hammer, AShockwaveThatHurtsThePlayerStopsTheSmallRobotsNearbyFalling) {
    Yard yard(RobotKind::Hammer);
    const struct {
        const char* name;
        RobotKind kind;
        float x;
    } onlookers[] = {{"ZURUVU", RobotKind::Zuruvu, 4.0f},
                     {"CHOMPER", RobotKind::Chomper, -4.0f},
                     {"CRITTER", RobotKind::Critter, 0.0f}};
    for (const auto& onlooker : onlookers) {
        // Homes too small to take in the player, so that they only watch.
        const std::string home = std::string(onlooker.name) + " HOME";
        const xVec3 at = yardMiddle + xVec3{onlooker.x, 0, onlooker.x == 0.0f ? 5.0f : 0.0f};
        yard.scene.movePoint(home).at(at).arena(1.5f);
        sample::robot(yard.scene, onlooker.name, onlooker.kind, at, home);
    }
    Game game(yard.scene);
    zNPCGoalAttackHammer* swing = firstSwing(game);
    ASSERT_NE(swing, nullptr);
    auto& hammer = game.find<zNPCHammer>("ROBOT");
    const u32 health = globals.player.health;
    constexpr float falling = -5.0f;
    const auto holdAloft = [&] {
        for (const auto& onlooker : onlookers) {
            zNPCRobot& robot = game.find<zNPCRobot>(onlooker.name);
            robot.frame->mat.pos.y = 3.0f;
            robot.frame->vel.y = falling;
        }
    };
    while (goalOf(game) == GoalId::AttackHammer && !swing->flg_swing.has(SwingFlag::Shockwave)) {
        // Beside where the head comes down: out of the blow's reach, in the shockwave's.
        game.placePlayer(hammer.hammerHead().horizontal() + NPCC_rightDir(&hammer) * 1.5f);
        holdAloft();
        game.runFrames(1);
    }
    ASSERT_EQ(globals.player.health, health - 1) << "the shockwave hurt him";
    for (const auto& onlooker : onlookers) {
        const float fall = game.find<zNPCRobot>(onlooker.name).frame->vel.y;
        if (onlooker.kind == RobotKind::Critter) {
            EXPECT_LE(fall, falling) << onlooker.name << " falls on";
        } else {
            EXPECT_GT(fall, -1.0f) << onlooker.name << " is held up";
        }
    }
}

// Each blob of a volley lands 2 to one side of where the player will be, at it, or 2 to the other.
TEST(ZezIra, LobsThreeBlobsAVolleyAcrossWhereThePlayerWillBe) {
    Yard yard(RobotKind::ZivZiv);
    Game game(yard.scene);
    game.placePlayer({0, 0, 4});
    ASSERT_TRUE(takesUp(game, GoalId::AttackZivZiv, 5.0f));
    zNPCRobot& robot = robotIn(game);
    std::vector<const NPCHazard*> seen;
    std::vector<xVec3> landings;
    while (goalOf(game) == GoalId::AttackZivZiv) {
        game.runFrames(1);
        for (const NPCHazard* blob : hazardsOf(NPC_HAZ_TTFLIGHT)) {
            if (std::ranges::find(seen, blob) == seen.end()) {
                seen.push_back(blob);
                landings.push_back(blob->arc.target);
            }
        }
    }
    ASSERT_EQ(landings.size(), 3u);
    const xVec3 aim =
        robot.psy_instinct->getGoal<zNPCGoalAttackZivZiv>(GoalId::AttackZivZiv)->pos_aim;
    const xVec3 across = (aim - robot.Pos()).horizontal().normal().cross(g_Y3);
    const float first = (landings[0] - aim).dot(across);
    EXPECT_NEAR(std::fabs(first), 2.0f, 0.1f);
    EXPECT_NEAR((landings[1] - aim).dot(across), 0.0f, 0.1f);
    EXPECT_NEAR((landings[2] - aim).dot(across), -first, 0.1f);
    game.runSeconds(0.8f);
    game.picture("zez-ira-splats");
    EXPECT_FALSE(hazardsOf(NPC_HAZ_TTSPILL).empty()) << "they leave splats";
    EXPECT_FALSE(hazardsOf(NPC_HAZ_TTSTINK).empty()) << "that give off a stink";
}

// Spins and blasts wound it while it has more than one hit point, in its fight; the last one beats
// it.
TEST(ZezIra, TwoHitsWoundItAndTheThirdBeatsIt) {
    Yard yard(RobotKind::ZivZiv);
    Game game(yard.scene);
    game.placePlayer({0, 0, 5});
    zNPCRobot& robot = robotIn(game);
    for (const NpcDamage hit : {NpcDamage::Melee, NpcDamage::Blast}) {
        ASSERT_TRUE(game.runUntil([&] {
            const GoalId now = goalOf(game);
            return now == GoalId::AlertZivZiv || now == GoalId::AttackZivZiv;
        }));
        game.runSeconds(0.6f);  // Past its cool-down.
        const int before = robot.hitpoints;
        robot.Damage(hit, &globals.player.ent);
        game.runFrames(2);
        EXPECT_EQ(goalOf(game), GoalId::Wound);
        EXPECT_EQ(robot.hitpoints, before - 1);
    }
    ASSERT_TRUE(game.runUntil([&] { return goalOf(game) == GoalId::AlertZivZiv; }));
    game.runSeconds(0.6f);
    robot.Damage(NpcDamage::Melee, &globals.player.ent);
    game.runFrames(2);
    EXPECT_EQ(goalOf(game), GoalId::Knock);
    EXPECT_TRUE(game.runUntil([&] { return robot.IsDead(); }, 4.0f));
}

// A lobber notices a player up to 0.8 of its reach from home, further than its attack radius. It
// goes on fighting him there, instead of giving up and noticing him again within one step.
TEST(Lobbers, FightAPlayerBeyondTheirAttackRadiusButWithinTheirReach) {
    TestScene scene;
    const struct {
        const char* name;
        RobotKind kind;
        xVec3 home;
        GoalId attack;
    } lobbers[] = {{"ZEZ-IRA", RobotKind::ZivZiv, {-15, 0, 12}, GoalId::AttackZivZiv},
                   {"ZUDIDUZ", RobotKind::Monsoon, {15, 1.2f, 12}, GoalId::AttackMonsoon}};
    for (const auto& lobber : lobbers) {
        const std::string home = std::string(lobber.name) + " HOME";
        scene.movePoint(home).at(lobber.home).arena(8.0f);
        sample::robot(scene, lobber.name, lobber.kind, lobber.home, home);
    }
    Game game(scene);
    for (const auto& lobber : lobbers) {
        SCOPED_TRACE(lobber.name);
        zNPCRobot& robot = game.find<zNPCRobot>(lobber.name);
        robot.cfg_npc->AttackRadius = 5.0f;  // Noticing out to 0.8 x 1.5 x 8 = 9.6.
        game.placePlayer(lobber.home.horizontal() + xVec3{0, 0, -7});
        EXPECT_TRUE(game.runUntil(
            [&] { return robot.psy_instinct->GIDOfActive() == lobber.attack; }, 6.0f));
    }
}

// While it whirls, no character's melee and no bowled ball harms it. They can once it stops.
TEST(VEvuv, WhirlsOffMeleeAndTheBallUntilItStops) {
    Yard yard(RobotKind::Glove);
    Game game(yard.scene);
    game.placePlayer({0, 0, 5});
    ASSERT_TRUE(takesUp(game, GoalId::AlertGlove, 2.0f));
    zNPCRobot& robot = robotIn(game);
    game.runSeconds(0.6f);
    for (const NpcDamage hit : {NpcDamage::Melee, NpcDamage::BubbleBowl}) {
        robot.Damage(hit, &globals.player.ent);
        game.runFrames(2);
        EXPECT_EQ(goalOf(game), GoalId::AlertGlove);
        EXPECT_EQ(robot.hitpoints, 1);
    }
    robot.Stun(3.0f);
    game.runFrames(2);
    ASSERT_EQ(goalOf(game), GoalId::Stunned);
    EXPECT_TRUE(robot.flg_vuln.has({Vulnerable::CorvelMelee, Vulnerable::TewlaMelee,
                                    Vulnerable::BubbleBowl, Vulnerable::GrumboMelee}));
    robot.Damage(NpcDamage::Melee, &globals.player.ent);
    EXPECT_TRUE(game.runUntil([&] { return robot.IsDead(); }, 4.0f));
}

/// The player's bowling ball on its way, and how each frame changed its course.
struct BallWatch {
    xVec3 before;  ///< Its velocity going into the frame in which it turned most.
    xVec3 after;
    xVec3 fromRobot;    ///< Where it was then, on the ground.
    float turn = 1.0f;  ///< The cosine of that turn.
};

// A whirling hand bats the ball away about the line of its sweep, faster than it came; the ball
// does it no harm. Bounced off its body instead, the ball would come away slower.
TEST(VEvuv, AWhirlingHandBatsTheBowlingBallAway) {
    Yard yard(RobotKind::Glove);
    Game game(yard.scene);
    game.placePlayer({0, 0, 5});
    ASSERT_TRUE(takesUp(game, GoalId::AlertGlove, 2.0f));
    zNPCRobot& robot = robotIn(game);
    auto* whirl = robot.psy_instinct->getGoal<zNPCGoalAlertGlove>(GoalId::AlertGlove);
    ASSERT_TRUE(game.runUntil([&] { return whirl->tmr_spinup < 0.5f; }));
    game.hold(Button::X);
    game.runFrames(10);
    game.release(Button::X);
    ASSERT_TRUE(game.runUntil([] { return globals.player.bowlBoulder->isActive(); }, 1.0f));
    const xEntBoulder& ball = *globals.player.bowlBoulder;
    BallWatch sharpest;
    for (int frame = 0; frame < 90; ++frame) {
        const xVec3 before = ball.vel.horizontal();
        game.runFrames(1);
        const xVec3 after = ball.vel.horizontal();
        const xVec3 fromRobot = (xEntGetPos(&ball) - robot.Pos()).horizontal();
        if (before.length() > 0.1f && after.length() > 0.1f && fromRobot.length() < 4.0f) {
            const float turn = before.normal().dot(after.normal());
            if (turn < sharpest.turn) {
                sharpest = {before, after, fromRobot, turn};
            }
        }
    }
    game.picture("v-evuv-bats-the-ball");
    ASSERT_LT(sharpest.turn, std::cos(30.0f * pi / 180.0f)) << "the ball was batted";
    const xVec3 out = sharpest.fromRobot.normal();
    const xVec3 aside = (out.cross(g_Y3) + out * 0.5f).normal();
    EXPECT_LT(sharpest.before.dot(aside), 0.0f);
    EXPECT_GT(sharpest.after.dot(aside), 0.0f) << "away about the hand's sweep";
    EXPECT_GT(sharpest.after.length(), sharpest.before.length()) << "batted, not bounced";
    EXPECT_EQ(robot.hitpoints, 1);
    EXPECT_TRUE(robot.IsAlive());
}

// What it whirls into it knocks away: here a Zuruvu that stands between it and the player.
TEST(VEvuv, KnocksAboutTheNPCsThatItWhirlsInto) {
    Yard yard(RobotKind::Glove);
    const xVec3 between = yardMiddle + xVec3{0, 0, -2.5f};
    yard.scene.movePoint("ZURUVU HOME").at(between).arena(1.5f);
    sample::robot(yard.scene, "ZURUVU", RobotKind::Zuruvu, between, "ZURUVU HOME");
    Game game(yard.scene);
    game.placePlayer({0, 0, 4});
    zNPCRobot& zuruvu = game.find<zNPCRobot>("ZURUVU");
    zNPCRobot& robot = robotIn(game);
    xVec3 struck;
    ASSERT_TRUE(game.runUntil(
        [&] {
            struck = robot.Pos();
            return zuruvu.IsDying() != npcAlive;
        },
        6.0f));
    const float near = xVec3Dist(zuruvu.Pos(), struck);
    game.runSeconds(0.3f);
    EXPECT_GT(xVec3Dist(zuruvu.Pos(), struck), near + 0.5f) << "flung away from it";
    EXPECT_TRUE(game.runUntil([&] { return zuruvu.IsDead(); }, 4.0f));
}

// Its charges are timed by its speed: one of 0 would never end.
TEST(VEvuv, AModelSpeedOfZeroIsReadAsTwo) {
    Yard yard(RobotKind::Glove);
    yard.scene.movePoint("STILL HOME").at({20, 0, 12}).arena(9.0f);
    const Name still = NpcModel("GLOVE BODY", npcTypeName::glove)
                           .animatedBy("GLOVE TABLE")
                           .sphereBound(0.6f)
                           .set(npcTuningKey::moveSpeed, 0.0f)
                           .addTo(yard.scene, "STILL GLOVE MODEL");
    yard.scene.npc("STILL", still).at({20, 0, 12}).follows("STILL HOME");
    testing::internal::CaptureStderr();
    Game game(yard.scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("MoveSpeed of 0"), std::string::npos) << complaints;
    zNPCRobot& robot = game.find<zNPCRobot>("STILL");
    EXPECT_EQ(robot.cfg_npc->MoveSpeed, 2.0f);

    game.placePlayer({20, 0, 8});
    ASSERT_TRUE(game.runUntil(
        [&] { return robot.psy_instinct->GIDOfActive() == GoalId::AlertGlove; }, 2.0f));
    game.placePlayer({20, 0, 18});  // Out of its way: the charge ends by its time.
    auto* whirl = robot.psy_instinct->getGoal<zNPCGoalAlertGlove>(GoalId::AlertGlove);
    EXPECT_TRUE(std::isfinite(whirl->tmr_leg));
    EXPECT_TRUE(game.runUntil([&] { return whirl->flg_return == 1; }, 6.0f));
}

TEST(Zudiduz, DancesBetweenCornersAndSpitsOneCloudEveryTwoAndAHalfSeconds) {
    Yard yard(RobotKind::Monsoon, 1.2f);
    Game game(yard.scene);
    game.placePlayer({0, 0, 4});
    zNPCRobot& robot = robotIn(game);
    std::vector<float> spits;  // When each attack began.
    std::vector<int> clouds;   // How many it spat.
    float furthest = 0.0f;
    float now = 0.0f;
    GoalId last = GoalId::None;
    game.runWatching(12.0f, [&] {
        now += nominalFrameStep;
        globals.player.damageCooldown = 0.0f;  // The clouds' strikes would make it taunt.
        const GoalId goal = goalOf(game);
        if (goal == GoalId::AttackMonsoon && last != goal) {
            spits.push_back(now);
            clouds.push_back(0);
        }
        last = goal;
        if (goal == GoalId::AttackMonsoon) {
            auto* attack =
                robot.psy_instinct->getGoal<zNPCGoalAttackMonsoon>(GoalId::AttackMonsoon);
            clouds.back() = attack->cnt_cloud;
        }
        furthest = std::max(furthest, xVec3Dist(robot.Pos(), yardMiddle + g_Y3 * 1.2f));
    });
    game.picture("zudiduz-cloud");
    ASSERT_GE(spits.size(), 3u);
    for (size_t attack = 0; attack + 1 < clouds.size(); ++attack) {
        EXPECT_EQ(clouds[attack], 1) << attack;
    }
    const float attackSeconds = 0.5f + 0.8f;
    for (size_t attack = 1; attack < spits.size(); ++attack) {
        const float wait = spits[attack] - spits[attack - 1] - attackSeconds;
        EXPECT_GT(wait, 2.1875f - 0.1f) << attack;
        EXPECT_LT(wait, 2.8125f + 0.1f) << attack;
    }
    EXPECT_GT(furthest, 2.0f) << "from corner to corner";
    EXPECT_LT(furthest, 9.0f * 1.1f);
}

// Without them, the game goes on with stand-ins, and says so once for each robot.
TEST(HeavyRobots, AModelWithoutTheirBonesOrVerticesIsNamed) {
    TestScene scene;
    const BareKind kinds[] = {
        {{"BARE HAMMER", npcTypeName::hammer, "HAMMER TABLE", -10}, RobotKind::Hammer},
        {{"BARE ZEZ-IRA", npcTypeName::tartar, "ZIVZIV TABLE", 0}, RobotKind::ZivZiv},
        {{"BARE V-EVUV", npcTypeName::glove, "GLOVE TABLE", 10}, RobotKind::Glove}};
    addBareKinds(scene, kinds);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    // Besides the lines of their missing guides.
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 3 + 4) << complaints;
    for (const char* lack : {"no bone 24", "no attack vertex for the start of its streaks",
                             "no attack vertex for its muzzle", "no bone 10 for a hand"}) {
        EXPECT_NE(complaints.find(lack), std::string::npos) << lack;
    }
    for (const auto& kind : kinds) {
        game.placePlayer({kind.robot.x, 0, 9});
        game.runSeconds(3.0f);
        EXPECT_TRUE(game.find<zNPCRobot>(kind.robot.name).IsAlive()) << kind.robot.name;
    }
}

}  // namespace
