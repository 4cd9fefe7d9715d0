// The levels of the sample played as a person on a keyboard plays them: the routes' controller
// goes through a keyboard hand, which knows eight directions at full tilt and reacts late. Set
// MARROWDEEP_KEYBOARD_HAND to play the levels with another hand than the one below, as
// "reaction:overshoot:seed" in frames ("12:3:7"; the later fields may be left off).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "authoring/objects/Player.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "tests/harness/Game.h"
#include "tests/harness/Replay.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

/// A person's hand: a fifth of a second to react, and now and then a key held a little long.
constexpr KeyboardHandSettings person = {.reactionFrames = 12, .overshootFrames = 3};

struct Level {
    const char* name;
    const char* scene;
    void (*setUp)(Game&);
    void (*play)(Game&);
};

void asArrived(Game&) {}

/// At the town's gate from Mossgate, one spatula short of the bell.
void shortOfTheBell(Game& game) {
    globals.player.spatulas = sample::town::spatulasForTheBell - 1;
    game.placePlayer(game.position(sample::arrivalFrom(sample::sceneCode::mossgate)));
}

void playErrandAndBell(Game& game) {
    ASSERT_NO_FATAL_FAILURE(playTownErrand(game));
    ASSERT_NO_FATAL_FAILURE(ringTheBell(game));
}

/// As he comes through the dream's gate from Mirelake's far shore.
void asGrumbo(Game&) {
    gCurrentPlayer = Character::Grumbo;
}

void playBathhouseFromMirelake(Game& game) {
    ASSERT_NO_FATAL_FAILURE(enterTheBathhouse(game));
    ASSERT_NO_FATAL_FAILURE(playBathhouse(game));
}

/// Across the lake as the whole game crosses it, on past the far shore's prize to the dream's gate.
void crossMirelakeToTheDream(Game& game) {
    ASSERT_NO_FATAL_FAILURE(crossMirelake(game));
    ASSERT_NO_FATAL_FAILURE(enterTheDream(game));
}

/// As she comes in from Duneridge.
void asTewla(Game& game) {
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter,
              {static_cast<float>(Character::Tewla)});
}

/// The shortest way, as the playthrough takes it.
void playYardTheShortWay(Game& game) {
    ASSERT_NO_FATAL_FAILURE(playVillainsYard(game));
}

constexpr Level levels[] = {
    {"Mossgate", sample::sceneCode::mossgate, asArrived, playMossgate},
    {"TownErrand", sample::sceneCode::town, shortOfTheBell, playErrandAndBell},
    {"Bathhouse", sample::sceneCode::mirelake, asArrived, playBathhouseFromMirelake},
    {"WestArena", sample::sceneCode::westArena, asArrived, playWestArena},
    {"ConveyorHall", sample::sceneCode::conveyorHall, asArrived, playConveyorHall},
    {"FinalFight", sample::sceneCode::finalFight, asArrived, playFinalFight},
    {"Dream", sample::sceneCode::dream, asGrumbo, playDream},
    {"VillainsYard", sample::sceneCode::villainsYard, asArrived, playYardTheShortWay},
    {"Stingmeadow", sample::sceneCode::stingmeadow, asArrived, playStingmeadow},
    {"Mirelake", sample::sceneCode::mirelake, asArrived, playMirelake},
    {"MirelakeToTheDream", sample::sceneCode::mirelake, asArrived, crossMirelakeToTheDream},
    {"Duneridge", sample::sceneCode::duneridge, asArrived, crossDuneridge},
    {"Cellar", sample::sceneCode::town, asArrived, playCellar},
    {"Graveyard", sample::sceneCode::graveyard, asTewla, playGraveyard},
    {"Works", sample::sceneCode::works, asArrived, playWorks},
};

class ByKeyboard : public testing::TestWithParam<Level> {};

TEST_P(ByKeyboard, TheLevelIsWonAndItsSpatulaTaken) {
    const Level& level = GetParam();
    const auto hand = KeyboardHandSettings::parse(std::getenv(harnessVariable::keyboardHand));
    Game game({.scene = level.scene, .keyboardHand = hand ? *hand : person});
    level.setUp(game);
    const u32 spatulas = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(level.play(game));
    EXPECT_GT(globals.player.spatulas, spatulas);
}

INSTANTIATE_TEST_SUITE_P(Levels, ByKeyboard, testing::ValuesIn(levels),
                         [](const testing::TestParamInfo<Level>& info) { return info.param.name; });

/// A level played by the keys, its controller kept as an input script and played again by the real
/// program, goes the same way frame for frame: the program starts, draws its random numbers and
/// steps its frames as the tests' game does.
class ReplayedByKeyboard : public testing::TestWithParam<Level> {};

TEST_P(ReplayedByKeyboard, GoesAsTheTestWentFrameForFrame) {
    const Level& level = GetParam();
    const Replay replay;
    Game game({.scene = level.scene, .keyboardHand = person});
    level.setUp(game);
    const u32 spatulas = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(level.play(game));
    ASSERT_GT(globals.player.spatulas, spatulas);
    EXPECT_EQ(replay.firstDifference(game, level.scene), "");
}

const Level& levelNamed(std::string_view name) {
    return *std::ranges::find(levels, name, &Level::name);
}

/// The Works, the longest level, with robots that draw on the random numbers; the final fight; and
/// the Cellar, whose prawn draws on them too.
INSTANTIATE_TEST_SUITE_P(Levels, ReplayedByKeyboard,
                         testing::Values(levelNamed("Works"), levelNamed("FinalFight"),
                                         levelNamed("Cellar")),
                         [](const testing::TestParamInfo<Level>& info) { return info.param.name; });

/// The conveyor hall by the keys however the random stream falls, which moves where the boss sits
/// and so which hook's boxes make the way home. Offsets 2 and 7 play as 1 and 5 do, frame for
/// frame.
constexpr int conveyorOffsets[] = {1, 3, 5, 11};

class ConveyorHallByKeyboard : public testing::TestWithParam<int> {};

TEST_P(ConveyorHallByKeyboard, IsWonAndItsSpatulaTaken) {
    Game game({.scene = sample::sceneCode::conveyorHall,
               .keyboardHand = person,
               .randomOffset = GetParam()});
    const u32 spatulas = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(playConveyorHall(game));
    EXPECT_GT(globals.player.spatulas, spatulas);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ConveyorHallByKeyboard, testing::ValuesIn(conveyorOffsets),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Offset" + std::to_string(info.param);
                         });

/// The dance hall's floor of rolling fire, crossed by the keys to the stage and back, however the
/// hand overshoots and however the random stream falls.
struct FloorTry {
    const char* name;
    int overshootFrames;
    std::optional<int> randomOffset;
};

constexpr FloorTry floorTries[] = {
    {"OnTime", 0, std::nullopt}, {"Overshooting", 3, std::nullopt}, {"Shifted", 3, 5}};

class DanceFloorByKeyboard : public testing::TestWithParam<FloorTry> {};

TEST_P(DanceFloorByKeyboard, IsCrossedToTheStageAndBackUnburnt) {
    const FloorTry& attempt = GetParam();
    Game game({.scene = sample::sceneCode::danceHall,
               .keyboardHand = KeyboardHandSettings{.reactionFrames = person.reactionFrames,
                                                    .overshootFrames = attempt.overshootFrames},
               .randomOffset = attempt.randomOffset});
    constexpr xVec3 onStage = {0, 0.6f, 20};
    constexpr xVec3 belowStage = {0, 0, 17.6f};
    ASSERT_TRUE(settle(game));
    EXPECT_TRUE(crossDanceFloor(game, true)) << "to the stage";
    ASSERT_TRUE(jumpTo(game, onStage));
    // Down from the stage, and back over the floor once the fire has come round.
    ASSERT_TRUE(game.walkTo(belowStage + xVec3{0, 0, beforeTheStagesBrow}));
    ASSERT_TRUE(game.walkTo(belowStage));
    EXPECT_TRUE(crossDanceFloor(game, false)) << "back to the door";
}

INSTANTIATE_TEST_SUITE_P(Tries, DanceFloorByKeyboard, testing::ValuesIn(floorTries),
                         [](const testing::TestParamInfo<FloorTry>& info) {
                             return info.param.name;
                         });

}  // namespace
