/// The Dodav and its bubble shield of oil.

#include <gtest/gtest.h>

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "enemies/kinds/zNPCSlick.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCTypeNames.h"
#include "sample/characters/machines.h"
#include "tests/enemies/bareRobots.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

#include <vector>

namespace {

using namespace authoring;

constexpr xVec3 home = {0, 0, 12};

/// A Dodav at home, the player far off, and a counter to take what a bowled ball is sent.
struct OilYard {
    OilYard() {
        scene.movePoint("HOME").at(home).arena(5.0f);
        sample::dodav(scene, "DODAV", home, "HOME");
        scene.counter("BALL");
    }

    TestScene scene;
};

zNPCSlick& dodavIn(const Game& game) {
    return game.find<zNPCSlick>("DODAV");
}

void strike(zNPCSlick& dodav) {
    dodav.Damage(NpcDamage::Melee, &globals.player.ent);
    dodav.zNPCCommon::tmr_invuln = -1.0f;  // Past the cool-down that every NPC has.
}

TEST(Dodav, ItsShieldGrowsInASecondToRadiusTwoAndAHalfAndBecomesItsBound) {
    OilYard yard;
    Game game(yard.scene);
    game.placePlayer({0, 0, -20});
    zNPCSlick& dodav = dodavIn(game);
    EXPECT_TRUE(dodav.IsShield()) << "raised at once, before it has grown";
    game.runUntil([&] { return dodav.lvl_shield >= 0.5f * zNPCSlick::shieldFull; }, 1.0f);
    EXPECT_NEAR(dodav.rad_shield, 1.4f, 0.05f) << "at half strength";
    game.runSeconds(0.6f);
    EXPECT_FLOAT_EQ(dodav.rad_shield, 2.5f);
    EXPECT_EQ(dodav.bound.kind, XBOUND_SPHERE);
    EXPECT_NEAR(dodav.bound.sphere.r, 2.5f, 1e-4f);
    EXPECT_NEAR(dodav.bound.sphere.center.y - dodav.Pos().y, 2.5f, 1e-4f);
    game.picture("dodav shield");
}

// A hit pops the shield and does not hurt it; the next second nothing reaches it at all; after
// that it can be hurt until the shield returns, 7 s after the last hit that got through.
TEST(Dodav, AHitPopsTheShieldTheNextSecondIsIgnoredAndTheShieldReturnsWholeAfterSeven) {
    OilYard yard;
    Game game(yard.scene);
    zNPCSlick& dodav = dodavIn(game);
    game.placePlayer(home + xVec3{0, 0, -3});
    game.runSeconds(1.5f);
    const int hitPoints = dodav.hitpoints;
    strike(dodav);
    EXPECT_FALSE(dodav.IsShield());
    EXPECT_EQ(dodav.hitpoints, hitPoints);
    EXPECT_GE(globals.player.forcedSlipTimer, 4.0f) << "the player slips on its oil";
    EXPECT_FLOAT_EQ(dodav.tmr_regrow, 7.0f);

    game.runSeconds(0.5f);
    const float regrow = dodav.tmr_regrow;
    const float slip = globals.player.forcedSlipTimer;
    strike(dodav);
    EXPECT_FLOAT_EQ(dodav.tmr_regrow, regrow) << "nothing at all";
    EXPECT_FLOAT_EQ(globals.player.forcedSlipTimer, slip);
    EXPECT_EQ(dodav.IsDying(), npcAlive);

    game.runSeconds(6.4f);
    EXPECT_FALSE(dodav.IsShield());
    game.runSeconds(0.2f);
    EXPECT_TRUE(dodav.IsShield()) << "back 7 s after the hit";
    EXPECT_EQ(dodav.hitpoints, dodav.cfg_npc->HitPoints);
}

// Walking into the shield knocks the player away onto its oil; the shield stays up.
TEST(Dodav, TouchingTheShieldKnocksThePlayerBackAndOilsTheGround) {
    OilYard yard;
    Game game(yard.scene);
    zNPCSlick& dodav = dodavIn(game);
    game.placePlayer({0, 0, -20});
    game.runSeconds(1.5f);
    ASSERT_LE(globals.player.forcedSlipTimer, 0.0f);
    const xVec3 touching = home + xVec3{0, 0, -2.0f};
    game.placePlayer(touching);
    game.runFrames(2);
    EXPECT_GE(globals.player.forcedSlipTimer, 3.9f);
    EXPECT_TRUE(dodav.IsShield());
    game.runSeconds(0.5f);
    EXPECT_GT((game.playerPosition() - home).horizontal().length(),
              (touching - home).horizontal().length() + 0.5f)
        << "knocked away";
}

TEST(Dodav, TheLassoPopsTheShieldAtOnceAndItIsBackInFiveSeconds) {
    OilYard yard;
    Game game(yard.scene);
    zNPCSlick& dodav = dodavIn(game);
    game.placePlayer({0, 0, -20});
    game.runSeconds(1.5f);
    dodav.RopePopsShield();
    EXPECT_EQ(dodav.lvl_shield, 0.0f) << "gone at once, not faded";
    game.runSeconds(4.9f);
    EXPECT_FALSE(dodav.IsShield());
    game.runSeconds(0.2f);
    EXPECT_TRUE(dodav.IsShield());
}

TEST(Dodav, ABowledBallIsToldToDie) {
    OilYard yard;
    Game game(yard.scene);
    game.runSeconds(0.5f);
    dodavIn(game).Damage(NpcDamage::BubbleBowl, &game.object("BALL"));
    EXPECT_EQ(game.count("BALL", Event::Kill), 1);
}

// The pops walk a fiftieth of the vertices, but at least one at a time: a guide ring of eleven
// vertices is popped over, and nothing is popped over a mesh of fewer than ten.
TEST(Dodav, ShieldPopsWalkAtLeastOneVertexAtATime) {
    OilYard yard;
    Game game(yard.scene);
    zNPCSlick& dodav = dodavIn(game);
    EXPECT_TRUE(WhereTheWildThingsAre(dodav.shieldModel()));
    xModelInstance* guide = dodav.ModelAtomicFind(2);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(WhereTheWildThingsAre(guide));
    EXPECT_FALSE(WhereTheWildThingsAre(nullptr));
}

TEST(Dodav, ItLobsOneOilBubbleAnAttackEveryFiveSecondsOrSo) {
    OilYard yard;
    Game game(yard.scene);
    zNPCSlick& dodav = dodavIn(game);
    game.placePlayer(home + xVec3{0, 0, -5.0f});
    int attacks = 0;
    int launched = 0;
    bool wasAttacking = false;
    std::vector<bool> wasFlying(hazardPoolSize, false);
    game.runWatching(12.0f, [&] {
        game.placePlayer(home + xVec3{0, 0, -5.0f});
        const bool attacking = dodav.psy_instinct->GIDOfActive() == GoalId::AttackSlick;
        attacks += attacking && !wasAttacking;
        wasAttacking = attacking;
        for (int index = 0; index < hazardPoolSize; ++index) {
            const NPCHazard& hazard = g_hazards[index];
            const bool flying =
                hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == NPC_HAZ_OILBUBBLE;
            launched += flying && !wasFlying[index];
            wasFlying[index] = flying;
        }
    });
    EXPECT_GE(attacks, 2);
    EXPECT_LE(attacks, 3) << "4.375 to 5.625 s apart";
    EXPECT_EQ(launched, attacks) << "one bubble each";
    game.picture("dodav oil");
}

// The Tubelet, a tube slave and the Dodav on a bare box: each names what its model lacks, and
// the fallbacks keep them going.
TEST(LaterRobotModels, AModelWithoutItsVerticesOrShieldIsNamed) {
    TestScene scene;
    // The sample's band and Dodav far off, for their tables.
    scene.movePoint("FAR HOME").at({-30, 0, 60}).arena(5.0f);
    sample::tubeletBand(scene, "FAR BAND", {-30, 0, 60}, "FAR HOME");
    sample::dodav(scene, "FAR DODAV", {-20, 0, 60}, "FAR HOME");
    for (const BareRobot& robot :
         {BareRobot{"BARE TUBELET", npcTypeName::tubelet, "TUBELET TABLE", -10},
          BareRobot{"BARE SLAVE", npcTypeName::tubeslave, "TUBELET TABLE", 0},
          BareRobot{"BARE DODAV", npcTypeName::slick, "DODAV TABLE", 10}}) {
        addBareRobot(scene, robot);
    }
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runSeconds(1.0f);
    const std::string complaints = testing::internal::GetCapturedStderr();
    for (const char* lack : {"no attack vertex for its flame", "no propel vertex for its float",
                             "no attack vertex for its oil", "no second piece for its shield"}) {
        EXPECT_NE(complaints.find(lack), std::string::npos) << lack << "\n" << complaints;
    }
    // Bare, the Dodav's shield is still a bound that the player cannot pass unharmed.
    auto& dodav = game.find<zNPCSlick>("BARE DODAV");
    strike(dodav);
    EXPECT_FALSE(dodav.IsShield());
    EXPECT_GE(globals.player.forcedSlipTimer, 4.0f);
}

}  // namespace
