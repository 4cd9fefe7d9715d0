// Random input for each character in each level. A minute each here; set MARROWDEEP_ENDURANCE to a
// number of minutes for a longer run, or run marrowdeep_random_play.

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/text/xStrHash.h"
#include "sample/characters/heroes.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/RandomPlay.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zGlobals.h"

namespace {

using Setting = std::tuple<const char*, Character>;

// One case is one scene with one character, and each case starts a Game of its own.
class Endurance : public testing::TestWithParam<Setting> {};

TEST_P(Endurance, NeverBreaksThePlayer) {
    const auto [scene, character] = GetParam();
    const char* minutes = std::getenv("MARROWDEEP_ENDURANCE");
    Game game({.scene = scene});
    ASSERT_TRUE(settle(game, 30));

    // Unset, the variable gives 60 seconds; "10" gives 600, and text that is no number gives 0.
    // The seed comes from the scene's name and the character alone, so a failing case gets the
    // same seed when run again, and the three characters get different ones in a scene.
    const RandomPlayReport report =
        playAtRandom(game, {.who = character,
                            .seconds = 60.0f * (minutes ? std::strtof(minutes, nullptr) : 1.0f),
                            .seed = xStrHash(scene) + static_cast<u32>(character)});
    EXPECT_TRUE(report.findings.empty()) << report;
    // A hero stuck in one place could come through with no findings, so he must also have covered
    // some ground.
    EXPECT_GT(report.distance, 50.0f) << "the player hardly moved: " << report;
}

// Test names have to be unique, hence both parts. The character's value is the index into
// heroNames, so that table must keep the enum's order.
std::string nameOf(const testing::TestParamInfo<Setting>& info) {
    return std::string(std::get<0>(info.param)) +
           sample::heroNames[static_cast<int>(std::get<1>(info.param))];
}

// Fifteen scenes by three characters make 45 cases, or 45 minutes of play at the default length.
INSTANTIATE_TEST_SUITE_P(
    RandomInput, Endurance,
    testing::Combine(testing::Values(sample::sceneCode::mossgate, sample::sceneCode::town,
                                     sample::sceneCode::danceHall, sample::sceneCode::stingmeadow,
                                     sample::sceneCode::mirelake, sample::sceneCode::duneridge,
                                     sample::sceneCode::works, sample::sceneCode::cellar,
                                     sample::sceneCode::bathhouse, sample::sceneCode::dream,
                                     sample::sceneCode::graveyard, sample::sceneCode::westArena,
                                     sample::sceneCode::conveyorHall,
                                     sample::sceneCode::villainsYard,
                                     sample::sceneCode::finalFight),
                     testing::Values(Character::Corvel, Character::Grumbo, Character::Tewla)),
    nameOf);

}  // namespace
