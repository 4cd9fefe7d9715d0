// The gateways that a won fight opens stay open after a lost life, when every object that is not
// saved is set back as it began.

#include <gtest/gtest.h>

#include <string>

#include "authoring/objects/Player.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerRecord.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/villainsYardPlan.h"
#include "tests/sample/Pilot.h"
#include "world/events/xBase.h"
#include "world/flow/zGlobals.h"

namespace {

// One case of the test below: the scene to start, the gateway whose doorway and light are looked
// at, and the counter whose end stands for the won fight. The name becomes the ending of the
// test's own name, so it has to be unique and made of letters and digits.
struct WonWay {
    const char* name;
    const char* scene;
    const char* gateway;
    const char* winCounter;
};

constexpr WonWay wonWays[] = {
    {"ConveyorHall", sample::sceneCode::conveyorHall, sample::homeGateway,
     sample::conveyorHall::winCounterName},
    {"VillainsYard", sample::sceneCode::villainsYard, sample::villainsYard::finalFightGatewayName,
     sample::villainsYard::winCounterName},
};

/// Blows until the player loses a life, and then the wait until the scene has been set back.
bool loseALife(Game& game) {
    // Counts over the whole game so far, so a test can call this helper for one lost life only: a
    // second call would skip the blows and fail.
    const auto deaths = [&] {
        return game.count(authoring::Player::objectName, Event::PlayerDeath);
    };
    for (int blow = 0; blow < 10 && deaths() == 0; ++blow) {
        // Both timers are cleared before each blow, so that nothing left over from the last one
        // can hold off the next, a mere 0.1 s later.
        globals.player.damageCooldown = 0;
        globals.player.controlGrace = 0;
        zEntPlayer_Damage(nullptr, 1);
        game.runSeconds(0.1f);
    }
    // Taken after the death, so that a reset counted earlier does not end the wait; only one more
    // than this does.
    const int resets = game.count(authoring::Player::objectName, Event::SceneReset);
    return deaths() == 1 &&
           game.runUntil(
               [&] {
                   return game.count(authoring::Player::objectName, Event::SceneReset) > resets;
               },
               15.0f) &&
           settle(game);
}

class WayOpenedByWin : public testing::TestWithParam<WonWay> {};

TEST_P(WayOpenedByWin, StaysOpenAfterALostLife) {
    const WonWay& way = GetParam();
    Game game({.scene = way.scene});
    ASSERT_TRUE(settle(game));
    const xBase& doorway = game.object(sample::gatewayDoorway(way.gateway));
    ASSERT_FALSE(xBaseIsEnabled(&doorway)) << "closed before the win";
    // No fight is played. A single Decrement has to finish the counter, or the next assertion
    // stops the test.
    game.send(way.winCounter, Event::Decrement);
    game.runFrames(2);
    ASSERT_TRUE(xBaseIsEnabled(&doorway));
    // The doorway is read through the same reference afterwards, so this also relies on the reset
    // keeping the object in its place in memory.
    ASSERT_TRUE(loseALife(game));
    EXPECT_TRUE(xBaseIsEnabled(&doorway));
    EXPECT_TRUE(game.isVisible(sample::gatewayLight(way.gateway)));
}

INSTANTIATE_TEST_SUITE_P(Sample, WayOpenedByWin, testing::ValuesIn(wonWays),
                         [](const testing::TestParamInfo<WonWay>& info) {
                             return info.param.name;
                         });

}  // namespace
