/// The works' tiki court: what stands in it, and how it answers.

#include <gtest/gtest.h>

#include "enemies/tiki/zNPCTiki.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"

namespace {

using namespace sample::works;

// The cast is unchecked: the lookup vouches only for a zNPCCommon, so the name must belong to a
// tiki, or using the result is undefined behaviour.
zNPCTiki& tikiNamed(const Game& game, const char* name) {
    return static_cast<zNPCTiki&>(game.find<zNPCCommon>(name));
}

/// Inside the court, by the seventh yard's gate, facing north.
void enterCourt(Game& game) {
    game.placePlayer(courtCentre + xVec3{0, 0, -12}, 0);
    game.runSeconds(1);
}

TEST(TikiCourt, HoldsAStackARiderAndATikiOnAHeldPlate) {
    Game game({.scene = sample::sceneCode::works});
    enterCourt(game);
    const zNPCTiki& bottom = tikiNamed(game, "TIKI STACK 1");
    const zNPCTiki& middle = tikiNamed(game, "TIKI STACK 2");
    const zNPCTiki& top = tikiNamed(game, "TIKI STACK 3");
    // The stack is checked from the floor up: the bottom box rests at height 0, each tiki above
    // has the one beneath as its first parent, and the top one's underside meets the middle one's
    // upper side.
    EXPECT_FLOAT_EQ(bottom.boxBottom(), 0.0f);
    EXPECT_EQ(middle.lst_parents[0], &bottom);
    EXPECT_EQ(top.lst_parents[0], &middle);
    EXPECT_FLOAT_EQ(top.boxBottom(), middle.boxTop());

    const float stoneToThunder =
        (tikiNamed(game, stoneTikiName).Pos() - tikiNamed(game, thunderTiki1Name).Pos()).length();
    EXPECT_LT(stoneToThunder, 5.0f) << "the thunder tiki's blast reaches the stone one";
    EXPECT_LT((game.position(courtCrateName) - tikiNamed(game, thunderTiki2Name).Pos()).length(),
              5.0f);

    const _zEntButton& plate = game.find<_zEntButton>(tikiPlateName);
    // Comparing the addresses of the two baseType members tells whether both belong to one object,
    // with no cast between their types.
    EXPECT_EQ(&tikiNamed(game, plateTikiName).ent_ground->baseType, &plate.baseType);
    game.runSeconds(2);
    EXPECT_EQ(plate.state, ButtonState::Down) << "held by the tiki that stands on it";

    zNPCTiki& rider = tikiNamed(game, deckTikiName);
    const float startZ = rider.Pos().z;
    float farthest = 0.0f;
    float offDeck = 0.0f;
    // Both figures are the worst over four seconds, not the last: a rider that has come back to
    // its start by then still counts as having moved, and a single frame off the deck still shows.
    game.runWatching(4.0f, [&] {
        farthest = std::max(farthest, std::fabs(rider.Pos().z - startZ));
        offDeck = std::max(offDeck, std::fabs(rider.boxBottom() - game.position(tikiDeckName).y));
    });
    EXPECT_GT(farthest, 2.0f) << "rides along";
    EXPECT_LT(offDeck, 0.05f) << "on the deck";
    // He is set half a unit above the button, so that he comes down on it. The press has to be
    // seen before the fall is worth checking, hence the ASSERT.
    game.placePlayer(game.position(deckButtonName) + xVec3{0, 0.5f, 0});
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(deckButtonName, Event::ButtonPress) > 0; }, 2.0f));
    game.runSeconds(1);
    EXPECT_NEAR(rider.boxBottom(), 0.0f, 0.01f) << "fell to the floor when the deck went soft";
    // With no entity as its ground, the rider lies on the level's own floor and not on the deck or
    // another object.
    EXPECT_EQ(rider.ent_ground, nullptr);
}

}  // namespace

namespace {

// Whoever comes down the court's slide smashes the thunder tiki at its foot, with no count.
TEST(TikiCourt, ASlidingPlayerSmashesTheThunderTikiAtOnce) {
    Game game({.scene = sample::sceneCode::works});
    const zNPCTiki& thunder = tikiNamed(game, thunderTiki3Name);
    game.placePlayer(courtCentre + xVec3{-10, 1.8f, 2.0f}, 0);
    bool counted = false;
    bool slid = false;
    // Sliding and counting may each last only part of the run, so both flags latch: once true in
    // any frame, they stay true to the end.
    game.runWatching(4.0f, [&] {
        game.steer({0, 0, 1});
        counted = counted || thunder.psy_instinct->GIDOfActive() == GoalId::TikiCount;
        slid = slid || globals.player.trackFlags.has(TrackFlag::OnTrack);
    });
    game.releaseAll();
    EXPECT_TRUE(slid);
    EXPECT_FALSE(counted);
    EXPECT_EQ(game.count(thunderTiki3Name, Event::Death), 1);
}

}  // namespace
