#include <gtest/gtest.h>

#include "npc/fx/zNPCFXCinematic.h"
#include "npc/hazard/zNPCHazard.h"
#include "render/cinema/xCutscene.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

/// Before the barred way to the works, facing it.
constexpr xVec3 lookout = {28.4f, 0, 1.8f};
constexpr xVec3 approach = {25.0f, 0, 3.0f};

float cutsceneTime() {
    const xCutscene* cutscene = xCutscene_CurrentCutscene();
    return cutscene ? cutscene->time : -1.0f;
}

bool runToTime(Game& game, float time) {
    return game.runUntil([&] { return cutsceneTime() >= time; }, time + 5.0f);
}

constexpr xVec3 pipeMouth = {4.8f, 12.5f, 3.7f};
constexpr xVec3 towerTop = {8.64f, 9.411f, 1.659f};

/// The scene takes control as the player reaches the lookout.
void lookAtTheWorks(Game& game) {
    game.placePlayer(approach, 60);
    game.runSeconds(1);
    game.walkTo(lookout, 0.5f, 1.0f);
}

/// Pixels about the tower's top, as the scene's camera sees it, that are dark as oil.
int darkOnTheTower(const host::Picture& picture) {
    constexpr int left = 240;
    constexpr int right = 340;
    constexpr int top = 350;
    constexpr int bottom = 420;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const iColor_tag pixel = picture.at(x, y);
            count += pixel.r + pixel.g + pixel.b < 150;
        }
    }
    return count;
}

/// The first in the pool of that kind.
const NPCHazard* hazardOfKind(en_npchaz kind) {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind) {
            return &hazard;
        }
    }
    return nullptr;
}

TEST(Works, TheWayToTheWorksShowsTheOilOnceInAGame) {
    Game game({.scene = "MD01"});
    lookAtTheWorks(game);
    ASSERT_TRUE(runToTime(game, 5.1f));
    const int darkBefore = darkOnTheTower(game.picture("works before the oil"));
    ASSERT_TRUE(runToTime(game, 5.25f));
    const NPCHazard* bubble = hazardOfKind(NPC_HAZ_OILBUBBLE);
    ASSERT_NE(bubble, nullptr);
    // Its flight ends where it meets the tower, a moment after the window's 0.4 s.
    EXPECT_NEAR(bubble->lifeTotal, 0.4f, 1e-3f);
    EXPECT_EQ(bubble->arc.target, towerTop);
    ASSERT_TRUE(runToTime(game, 5.65f));
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILBUBBLE), nullptr) << "gone when its window closes";
    const NPCHazard* puddle = hazardOfKind(NPC_HAZ_OILOOZE);
    ASSERT_NE(puddle, nullptr);
    EXPECT_EQ(puddle->pos, towerTop);
    ASSERT_TRUE(runToTime(game, 7.5f));
    EXPECT_GT(darkOnTheTower(game.picture("works oil on the tower")), darkBefore + 1500)
        << "the puddle has spread over the top";
    ASSERT_TRUE(runToTime(game, 8.2f));
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILOOZE), nullptr);
    ASSERT_TRUE(game.runUntil([] { return globals.cutsceneMgr == nullptr; }, 3));
    EXPECT_EQ(game.count("WORKS SCENE", Event::Done), 1);

    ASSERT_TRUE(game.walkTo(approach, 0.5f));
    ASSERT_TRUE(game.walkTo(lookout, 0.5f));
    game.runSeconds(1);
    EXPECT_EQ(globals.cutsceneMgr, nullptr) << "only the first time";
}

TEST(Works, SkippingTheOilSceneLeavesNoHazardBehind) {
    Game game({.scene = "MD01"});
    lookAtTheWorks(game);
    ASSERT_TRUE(runToTime(game, 6.0f));
    EXPECT_LT(HAZ_AvailablePool(), hazardPoolSize);
    game.tap(host::Button::A);
    game.runFrames(2);
    EXPECT_EQ(globals.cutsceneMgr, nullptr);
    EXPECT_EQ(hazardOfKind(NPC_HAZ_OILOOZE), nullptr) << "the puddle goes at once";
    game.runSeconds(2);
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

}  // namespace
