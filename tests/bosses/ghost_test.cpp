/// The graveyard ghost's fight.

#include <gtest/gtest.h>

#include "authoring/objects/MovePoint.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "npc/brain/xPsyche.h"
#include "sample/characters/ghost.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr xVec3 orbitCentre = {0, 1.8f, 24};

struct Arena {
    TestScene scene;

    explicit Arena(sample::GhostArena arena = {}) {
        scene.movePoint("GHOST RISE").at({0, 0.5f, 18});
        arena.orbitCentre = orbitCentre;
        if (arena.firstMovePoint.text.empty()) {
            arena.firstMovePoint = "GHOST RISE";
        }
        sample::graveyardGhost(scene, "GHOST", arena);
    }
};

zNPCGrimwake& ghostOf(Game& game) {
    return game.find<zNPCGrimwake>("GHOST");
}

GoalId goalOf(Game& game) {
    return ghostOf(game).psy_instinct->GIDOfActive();
}

TEST(Ghost, RisesToItsOrbitAndBeginsItsSequence) {
    Arena arena;
    Game game(arena.scene);
    game.runSeconds(1);
    zNPCGrimwake& ghost = ghostOf(game);
    // The scene's set-up leaves the waiting goal pending, and the brain is not stepped till the fight.
    const xPsyche& brain = *ghost.psy_instinct;
    EXPECT_TRUE(brain.GIDOfActive() == GoalId::GrimwakeNil ||
                brain.GIDOfPending() == GoalId::GrimwakeNil);
    EXPECT_FALSE(xEntIsVisible(&ghost));
    game.send("GHOST", Event::NPCFightOn);
    EXPECT_EQ(goalOf(game), GoalId::GrimwakeInitiate);
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game) == GoalId::GrimwakeReappear; }, 10));
    EXPECT_NEAR((ghost.get_center() - orbitCentre).horizontal().length(), 13.0f, 0.2f);
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game) == GoalId::GrimwakeBeam; }, 10));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game) == GoalId::GrimwakeFlame; }, 30));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(game) == GoalId::GrimwakePostFlame; }, 30));
}

}  // namespace

