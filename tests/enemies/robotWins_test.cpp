/// Every foe of the works, beaten by each hero in the ways that its vulnerabilities allow, by the
/// controller alone: from its yard's gate to the reward that it leaves.
///
/// A row names the foe, where the hero comes in, the hero and the route. A new kind needs only its
/// rows, and a route of its own where none of these fits.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMgr.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;
using ::Button;

xVec3 wayTo(Game& game, const zNPCRobot& robot) {
    return worksWayTo(game.playerPosition(), robot.Pos());
}

float distanceTo(Game& game, const zNPCRobot& robot) {
    return (robot.Pos() - game.playerPosition()).horizontal().length();
}

bool hasZezIraBlobInFlight() {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == NPC_HAZ_TTFLIGHT) {
            return true;
        }
    }
    return false;
}

/// Keeps after the robot, and whenever it is within `reach` and he stands on the ground, does
/// `strike`, until it is beaten or the time runs out.
bool strikeUntilBeaten(Game& game, zNPCRobot& robot, float reach,
                       const std::function<void()>& strike, float seconds = 30.0f) {
    for (int frame = 0; frame < seconds * 60.0f; ++frame) {
        if (robot.IsDying() != npcAlive) {
            game.releaseAll();
            return true;
        }
        const float distance = distanceTo(game, robot);
        game.steer(wayTo(game, robot), distance < 0.3f ? 0.0f : 1.0f);
        if (distance < reach && playerIsGrounded()) {
            strike();
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

void bellyFlop(Game& game) {
    game.tap(Button::A, 8);
    game.tap(Button::X, 1);
}

/// Grumbo's belly flop, which leaves a robot dizzy. The ring of its landing spreads from him and
/// stuns all that it reaches within 5, but only so far at first: a Zez-Ira's next volley would
/// come down before it got further.
constexpr float flopReach = 4.0f;
constexpr float nearFlopReach = 2.5f;

/// A Zez-Ira aims each volley once, at its first blob: standing still until that leaves, he runs
/// in while the blobs come down where he stood.
bool flopBeside(Game& game, zNPCRobot& robot) {
    const bool lobsTar = robot.SelfType() == NpcType::ZivZiv;
    for (int attempt = 0; attempt < 6; ++attempt) {
        game.releaseAll();
        if (lobsTar) {
            game.runUntil(hasZezIraBlobInFlight, 5.0f);
        }
        if (!game.runUntil([&] {
                game.steer(wayTo(game, robot));
                return distanceTo(game, robot) < (lobsTar ? nearFlopReach : flopReach);
            })) {
            return false;
        }
        game.releaseAll();
        bellyFlop(game);
        if (game.runUntil([&] { return robot.psy_instinct->GIDOfActive() == GoalId::Stunned; },
                          1.5f)) {
            return true;
        }
        game.runSeconds(0.5f);
    }
    return false;
}

// The routes.

/// Corvel's spin, and Tewla's chop or kick: the same button.
bool spin(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 1.6f, [&] { game.tap(Button::B, 1); });
}

bool bounce(Game& game, zNPCRobot& robot) {
    return bounceOnTop(game, robot);
}

/// The Zuruvu family's `Stun` is `Damage`, so the flop beats them outright.
bool flopOnto(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 2.0f, [&] { bellyFlop(game); });
}

/// Grumbo picks up a dizzy robot, carries it and throws it; it dies where it lands.
bool stunCarryAndThrow(Game& game, zNPCRobot& robot) {
    if (!flopBeside(game, robot)) {
        return false;
    }
    game.releaseAll();
    if (!game.walkTo(robot.Pos().horizontal(), 1.3f, 3.0f)) {
        return false;
    }
    game.tap(Button::X);
    if (!game.runUntil([&] { return robot.psy_instinct->GIDOfActive() == GoalId::GrumCarry; },
                       2.0f)) {
        return false;
    }
    game.runSeconds(0.6f);
    game.tap(Button::X);
    return game.runUntil([&] { return robot.IsDying() != npcAlive; }, 6.0f);
}

/// A dizzy robot has no alert goal to turn a hit into a wound.
bool stunAndHit(Game& game, zNPCRobot& robot) {
    return flopBeside(game, robot) && strikeUntilBeaten(
                                          game, robot, 1.3f,
                                          [&] {
                                              game.tap(Button::B, 1);
                                              game.runSeconds(0.3f);
                                          },
                                          4.0f);
}

/// Tewla ropes it from afar and yanks it off its feet.
bool ropeAndYank(Game& game, zNPCRobot& robot) {
    return strikeUntilBeaten(game, robot, 5.0f, [&] {
        game.tap(Button::X, 1);
        game.runSeconds(1.0f);
    });
}

/// Each of the hero's moves, tried on it a few times. True when it was never hurt, dizzied or
/// roped.
bool tryEveryMove(Game& game, zNPCRobot& robot) {
    const std::function<void()> spinOrChop = [&] { game.tap(Button::B, 1); };
    const std::function<void()> bash = [&] { game.tap(Button::Y, 1); };
    const std::function<void()> bounceDown = [&] {
        game.tap(Button::A, 8);
        game.tap(Button::X, 1);
    };
    const std::function<void()> rope = [&] { game.tap(Button::X, 1); };
    std::vector<std::function<void()>> moves = {spinOrChop};
    switch (gCurrentPlayer) {
        case Character::Corvel: moves.insert(moves.end(), {bash, bounceDown}); break;
        case Character::Grumbo: moves.push_back(bounceDown); break;  // The belly flop.
        case Character::Tewla: moves.push_back(rope); break;
        case Character::None: break;
    }
    bool harmed = false;
    const auto watch = [&] {
        const GoalId goal = robot.psy_instinct->GIDOfActive();
        harmed = harmed || robot.IsDying() != npcAlive || goal == GoalId::Stunned ||
                 goal == GoalId::LassoBase || goal == GoalId::LassoGrab ||
                 goal == GoalId::LassoThrow;
    };
    constexpr int tries = 3;
    for (const auto& move : moves) {
        for (int attempt = 0; attempt < tries && !harmed; ++attempt) {
            if (!game.runUntil([&] {
                    game.steer(wayTo(game, robot));
                    return distanceTo(game, robot) < 0.8f && playerIsGrounded();
                })) {
                return false;
            }
            game.releaseAll();
            move();
            game.runWatching(1.0f, watch);
        }
    }
    return !harmed;
}

// The table.

enum class Ending { Beaten, Unharmed };

struct Route {
    const char* name;
    bool (*play)(Game&, zNPCRobot&);
    Ending ending = Ending::Beaten;
};

constexpr Route spinning = {"Spin", spin};
constexpr Route chopping = {"ChopOrKick", spin};
constexpr Route bouncing = {"Bounce", bounce};
constexpr Route bellyFlopping = {"BellyFlop", flopOnto};
constexpr Route throwing = {"StunCarryAndThrow", stunCarryAndThrow};
constexpr Route stunning = {"StunAndHit", stunAndHit};
constexpr Route roping = {"RopeAndYank", ropeAndYank};
constexpr Route nothingHarms = {"NothingHarmsIt", tryEveryMove, Ending::Unharmed};

struct Win {
    const char* foe;  ///< Its name in the works.
    xVec3 start;      ///< Where the hero comes in to fight it.
    Character who;
    Route route;
};

/// Just inside the yard, numbered from 1, through the gate of the one before.
constexpr xVec3 gateOf(int yard) {
    return yardExit(yard - 1) + xVec3{0, 0, 1};
}

constexpr Character corvel = Character::Corvel;
constexpr Character grumbo = Character::Grumbo;
constexpr Character tewla = Character::Tewla;

// clang-format off
constexpr Win wins[] = {
    {"ZURUVU 1",  gateOf(1), corvel, spinning},
    {"ZURUVU 1",  gateOf(1), grumbo, bellyFlopping},
    {"ZURUVU 1",  gateOf(1), tewla,  chopping},
    {"CRITTER",   gateOf(1), corvel, nothingHarms},
    {"CRITTER",   gateOf(1), grumbo, nothingHarms},
    {"CRITTER",   gateOf(1), tewla,  nothingHarms},
    {"FODBOMB 1", gateOf(2), corvel, spinning},
    {"FODBOMB 1", gateOf(2), grumbo, bellyFlopping},
    {"FODBOMB 1", gateOf(2), tewla,  chopping},
    {"CHOMPER",   gateOf(2), corvel, spinning},
    {"CHOMPER",   gateOf(2), grumbo, bellyFlopping},
    {"CHOMPER",   gateOf(2), tewla,  chopping},
    {"BZZT 2",    gateOf(3), corvel, spinning},
    {"BZZT 2",    gateOf(3), grumbo, bellyFlopping},
    {"BZZT 2",    gateOf(3), tewla,  chopping},
    {"HAMMER",    gateOf(4), corvel, spinning},
    {"HAMMER",    gateOf(4), grumbo, throwing},
    {"HAMMER",    gateOf(4), tewla,  roping},
    {"ZEZ-IRA",   gateOf(5), corvel, spinning},
    {"ZEZ-IRA",   gateOf(5), grumbo, stunning},
    {"ZEZ-IRA",   gateOf(5), tewla,  roping},
    {"V-EVUV",    gateOf(6), corvel, bouncing},
    {"V-EVUV",    gateOf(6), grumbo, throwing},
    {"V-EVUV",    gateOf(6), tewla,  roping},
    {"ZUDIDUZ",   gateOf(7), corvel, spinning},
    {"ZUDIDUZ",   gateOf(7), grumbo, stunning},
    {"ZUDIDUZ",   gateOf(7), tewla,  roping},
};
// clang-format on

/// The other foes of the works go quietly, so that the fight is the row's alone: a knocked robot
/// may fly over its gate into the next yard, and the hero after its reward.
void leaveAlone(const zNPCRobot& foe) {
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        auto* dead = npc->psy_instinct ? npc->psy_instinct->GetGoal<zNPCGoalDead>(GoalId::Afterlife)
                                       : nullptr;
        if (npc != &foe && dead) {
            dead->DieQuietly();
            npc->psy_instinct->GoalSet(GoalId::Afterlife, true);
        }
    }
}

const char* nameOf(Character who) {
    constexpr const char* names[characterCount] = {"Corvel", "Grumbo", "Tewla"};
    return names[static_cast<int>(who)];
}

std::string testName(const testing::TestParamInfo<Win>& info) {
    std::string name = std::string(info.param.foe) + "_" + nameOf(info.param.who) + "_" +
                       info.param.route.name;
    for (char& letter : name) {
        letter = std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
    }
    return name;
}

class RobotWins : public testing::TestWithParam<Win> {};

TEST_P(RobotWins, ByTheControllerAlone) {
    const Win& win = GetParam();
    Game game({.scene = "MD09"});
    zNPCRobot& foe = game.find<zNPCRobot>(win.foe);
    leaveAlone(foe);
    gCurrentPlayer = win.who;
    game.placePlayer(win.start);
    game.runSeconds(0.5f);
    const u32 shinies = globals.player.shinies;
    ASSERT_TRUE(win.route.play(game, foe));
    game.picture(testName({win, 0}));
    if (win.route.ending == Ending::Unharmed) {
        EXPECT_EQ(foe.IsDying(), npcAlive);
        return;
    }
    xVec3 burst = foe.Pos();
    ASSERT_TRUE(game.runUntil(
        [&] {
            burst = foe.IsDead() ? burst : foe.Pos();
            return foe.IsDead();
        },
        8.0f));
    EXPECT_EQ(foe.psy_instinct->GIDOfActive(), GoalId::Afterlife);
    // Its reward lies where it burst.
    game.walkTo({burst.x, 0, burst.z}, 0.3f, 6.0f);
    EXPECT_TRUE(game.runUntil([&] { return globals.player.shinies > shinies; }, 3.0f))
        << "its reward";
    EXPECT_GT(globals.player.health, 0u);
}

INSTANTIATE_TEST_SUITE_P(Works, RobotWins, testing::ValuesIn(wins), testName);

}  // namespace
