// Random input for each character in each level. A minute each here; set MARROWDEEP_ENDURANCE to a
// number of minutes for a longer run.

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/art/noise.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zGlobals.h"

namespace {

using Setting = std::tuple<const char*, Character>;

/// Below every pit of the sample game.
constexpr float underTheWorld = -80.0f;

/// Longer than any conversation, ride or celebration takes with buttons being pressed.
constexpr float longestWithoutControl = 45.0f;

class Endurance : public testing::TestWithParam<Setting> {};

void pressAtRandom(Game& game, authoring::Dice& dice) {
    game.releaseAll();
    game.holdStick({dice.between(-1.3f, 1.3f), dice.between(-0.7f, 1.5f)});
    game.holdCameraStick({dice.between(0, 1) < 0.2f ? dice.between(-1, 1) : 0.0f, 0.0f});
    const std::pair<Button, float> chances[] = {{Button::A, 0.5f},  {Button::B, 0.2f},
                                                {Button::X, 0.25f}, {Button::Y, 0.1f},
                                                {Button::L, 0.04f}, {Button::R, 0.1f}};
    for (const auto& [button, chance] : chances) {
        if (dice.between(0, 1) < chance) {
            game.hold(button);
        }
    }
}

TEST_P(Endurance, NeverBreaksThePlayer) {
    const auto [scene, character] = GetParam();
    const char* minutes = std::getenv("MARROWDEEP_ENDURANCE");
    Game game({.scene = scene});
    ASSERT_TRUE(settle(game, 30));
    gCurrentPlayer = character;

    authoring::Dice dice(xStrHash(scene) + static_cast<u32>(character));
    float withoutControl = 0.0f;
    for (float left = 60.0f * (minutes ? std::atof(minutes) : 1.0f); left > 0.0f;) {
        const float seconds = dice.between(0.1f, 0.7f);
        pressAtRandom(game, dice);
        game.runSeconds(seconds);
        left -= seconds;

        // A gateway may have led into another scene, which may still be loading.
        withoutControl = playerHasControl() ? 0.0f : withoutControl + seconds;
        ASSERT_LT(withoutControl, longestWithoutControl) << game.sceneCode();
        if (playerHasControl()) {
            const xVec3 at = game.playerPosition();
            ASSERT_TRUE(std::isfinite(at.length2() + globals.camera.matrix.pos.length2()))
                << game.animation();
            ASSERT_GT(at.y, underTheWorld) << game.sceneCode() << " at " << at.x << ", " << at.z;
        }
    }
}

std::string nameOf(const testing::TestParamInfo<Setting>& info) {
    constexpr const char* names[] = {"Corvel", "Grumbo", "Tewla"};
    return std::string(std::get<0>(info.param)) + names[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(RandomInput, Endurance,
                         testing::Combine(testing::Values("MD00", "MD01", "SW01", "QB01", "DR01"),
                                          testing::Values(Character::Corvel, Character::Grumbo,
                                                          Character::Tewla)),
                         nameOf);

}  // namespace
