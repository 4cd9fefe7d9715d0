// Random input for each character in each level. A minute each here; set MARROWDEEP_ENDURANCE to a
// number of minutes for a longer run, or run marrowdeep_random_play.

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/text/xStrHash.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/RandomPlay.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zGlobals.h"

namespace {

using Setting = std::tuple<const char*, Character>;

class Endurance : public testing::TestWithParam<Setting> {};

TEST_P(Endurance, NeverBreaksThePlayer) {
    const auto [scene, character] = GetParam();
    const char* minutes = std::getenv("MARROWDEEP_ENDURANCE");
    Game game({.scene = scene});
    ASSERT_TRUE(settle(game, 30));

    const RandomPlayReport report =
        playAtRandom(game, {.who = character,
                            .seconds = 60.0f * (minutes ? std::strtof(minutes, nullptr) : 1.0f),
                            .seed = xStrHash(scene) + static_cast<u32>(character)});
    EXPECT_TRUE(report.findings.empty()) << report;
    EXPECT_GT(report.distance, 50.0f) << "the player hardly moved: " << report;
}

std::string nameOf(const testing::TestParamInfo<Setting>& info) {
    constexpr const char* names[] = {"Corvel", "Grumbo", "Tewla"};
    return std::string(std::get<0>(info.param)) + names[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    RandomInput, Endurance,
    testing::Combine(testing::Values(sample::scene_code::mossgate, sample::scene_code::town,
                                     sample::scene_code::danceHall, sample::scene_code::stingmeadow,
                                     sample::scene_code::mirelake, sample::scene_code::duneridge,
                                     sample::scene_code::works, sample::scene_code::cellar,
                                     sample::scene_code::bathhouse, sample::scene_code::dream,
                                     sample::scene_code::graveyard, sample::scene_code::westArena,
                                     sample::scene_code::conveyorHall,
                                     sample::scene_code::villainsYard,
                                     sample::scene_code::finalFight),
                     testing::Values(Character::Corvel, Character::Grumbo, Character::Tewla)),
    nameOf);

}  // namespace
