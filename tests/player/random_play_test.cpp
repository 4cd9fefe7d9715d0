// The watch over random play, which the endurance tests and marrowdeep_random_play rely on.

#include <gtest/gtest.h>

#include <cmath>

#include "player/zEntPlayer.h"
#include "tests/harness/RandomPlay.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// The watch itself: each fault, brought about by hand, is reported.
TEST(RandomPlay, ReportsEachFault) {
    struct Case {
        RandomPlayFault fault;
        void (*cause)();
        void (*undo)();
    };
    const Case cases[] = {
        {RandomPlayFault::FellThroughFloor, [] { player.ent.frame->mat.pos.y -= 50.0f; }, [] {}},
        {RandomPlayFault::StuckWithoutControl, [] { zEntPlayerControlOff(zControlOwner::Event); },
         [] { zEntPlayerControlOn(zControlOwner::Event); }},
        {RandomPlayFault::NotANumber,
         [] { player.ent.frame->mat.pos.x = xEntGetPos(&player.ent).x = std::nanf(""); }, [] {}},
    };
    TestScene scene;
    Game game(scene);
    for (const Case& each : cases) {
        game.placePlayer({});
        each.cause();
        const RandomPlayReport report =
            playAtRandom(game, {.seconds = 2.5f, .fallSeconds = 1.0f, .stuckSeconds = 2.0f});
        each.undo();
        ASSERT_FALSE(report.findings.empty()) << faultName(each.fault) << ": " << report;
        EXPECT_EQ(report.findings.front().fault, each.fault) << report;
    }
}

}  // namespace
