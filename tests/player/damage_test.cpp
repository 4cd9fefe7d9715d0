// Hurting the player, the next life, and the events that the player answers.

#include <gtest/gtest.h>

#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Player.h"
#include "foundation/math/xMath.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "tests/harness/Game.h"
#include "world/flow/zGameState.h"
#include "world/scene/zScene.h"

namespace {

// A reference to the live record, so every reading shows the present state, and tests can also
// write through it to set up a case.
constexpr zPlayerRecord& player = globals.player;
constexpr xVec3 ahead = {0.0f, 0.0f, 1.0f};

// Health goes from 3 to 2 on the first hit, and an ordinary second one is refused during the
// cool-down.
TEST(PlayerDamage, AHitCostsAPointAndProtectsForAMoment) {
    Game game{TestScene()};
    game.send(authoring::Player::objectName, Event::Hit);
    EXPECT_EQ(player.health, 2u);
    EXPECT_TRUE(game.runUntilAnimation(animState::hit01, 0.1f));
    EXPECT_FALSE(zEntPlayer_Damage(nullptr, 1));

    // The unblockable point gets through the cool-down, unless it is the last.
    EXPECT_TRUE(zEntPlayer_Damage(nullptr, unblockableDamage));
    EXPECT_EQ(player.health, 1u);
    EXPECT_FALSE(zEntPlayer_Damage(nullptr, unblockableDamage));

    // Long enough for the cool-down to run out. Five points against the one that is left must stop
    // at zero, since the count is unsigned and would otherwise wrap to a huge number.
    game.runSeconds(0.55f);
    EXPECT_TRUE(zEntPlayer_Damage(&player.ent, 5));
    EXPECT_EQ(player.health, 0u);
    EXPECT_EQ(player.lastDamageSource, &player.ent);
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::PlayerDeath), 1);
}

TEST(PlayerDamage, AllThreeFlinchEvenWhenTheyLoseNothing) {
    Game game(TestScene(), "g.TakeDamage = 0");
    for (const float who : {0.0f, 1.0f, 2.0f}) {
        game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {who});
        game.runSeconds(0.2f);
        // The call still reports a hit although the setting keeps the health at 3, because the
        // flinch does not depend on losing a point.
        EXPECT_TRUE(zEntPlayer_Damage(nullptr, 1));
        game.runFrames(2);
        EXPECT_TRUE(game.animation().starts_with(hitStatePrefix)) << game.animation();
        EXPECT_TRUE(game.runUntilAnimation(animState::idle01));
        // Gives the protection time to end, or the next character's hit would be refused.
        game.runSeconds(0.5f);
    }
    EXPECT_EQ(player.health, 3u);
}

TEST(PlayerDamage, DeathLeadsBackToTheCheckpointWithTheInventory) {
    Game game{TestScene()};
    const xVec3 checkpoint = {4.0f, 0.0f, -3.0f};
    zEntPlayer_StoreCheckPoint(&checkpoint, halfPi, 0);
    // Storing a null position must leave the earlier checkpoint as it is. The deaths below lead
    // back to the first position and heading, not to the origin.
    zEntPlayer_StoreCheckPoint(nullptr, 0.0f, 0);
    game.send(authoring::Player::objectName, Event::GiveShinyObjects, {25.0f});

    for (const float who : {0.0f, 1.0f, 2.0f}) {
        SCOPED_TRACE(who);
        game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {who});
        ASSERT_TRUE(game.walkTo({0.0f, 0.0f, 3.0f}));
        game.send(authoring::Player::objectName, Event::Kill);
        // The stick is pushed during the defeat animation to show that the dead do not walk. The
        // player died near z = 3 and must still be short of 3.5.
        game.steer(ahead);
        game.runSeconds(0.3f);
        EXPECT_TRUE(game.animation().starts_with("Defeat")) << game.animation();
        EXPECT_LT(game.playerPosition().z, 3.5f);
        game.releaseAll();

        // The end of the animation cuts the ten seconds short.
        ASSERT_TRUE(game.runUntilAnimation(animState::idle01, 6.0f));
        game.runSeconds(0.2f);
        EXPECT_EQ(player.health, 3u);
        EXPECT_EQ(player.shinies, 25u);
        EXPECT_TRUE(player.inControl());
        // The same character comes back, not the one that the game began with.
        EXPECT_EQ(static_cast<float>(gCurrentPlayer), who);
        EXPECT_LT((game.playerPosition() - checkpoint).length(), 0.01f);
        // The stored yaw of a quarter turn faces +X, while the start of the scene faces +Z.
        EXPECT_NEAR(xEntGetFrame(&player.ent).at.x, 1.0f, 0.001f);
    }
}

TEST(PlayerDamage, KnocksThrowThePlayer) {
    Game game{TestScene()};
    game.runSeconds(0.2f);

    // From the very spot, the push is backward. The stick cannot fight it.
    ASSERT_TRUE(zEntPlayer_DamageNPCKnockBack(nullptr, 0, game.playerPosition()));
    game.steer(ahead);
    game.runSeconds(0.45f);
    // The player has gone backward although the stick was held forward the whole time.
    EXPECT_LT(game.playerPosition().z, -1.5f);
    game.releaseAll();
    game.runSeconds(1.5f);

    float highest = 0.0f;
    // The first value costs a point of health, and the second is the height to which the player is
    // thrown, as the peak measured below confirms.
    game.send(authoring::Player::objectName, Event::GiveHealth, {-1.0f, 3.0f});
    // Knocked up, the player may still double jump or bounce, but not jump from the ground.
    player.canJump = false;
    game.runFrames(1);
    EXPECT_TRUE(player.canDoubleJump && player.bounceRequested);
    EXPECT_FALSE(player.canJump);
    game.runWatching(2.0f, [&] { highest = std::max(highest, game.playerPosition().y); });
    EXPECT_NEAR(highest, 3.0f, 0.15f);
    EXPECT_EQ(player.health, 2u);

    const xVec3 safe = game.playerPosition() + xVec3{5.0f, 0.0f, 0.0f};
    // Ten units away is too far for a knock to safety, and the call refuses. Five units is
    // accepted, and the throw comes down within 0.4 of the spot.
    sPlayer.surface.floor_safe_vec = safe + xVec3{5.0f, 0.0f, 0.0f};
    EXPECT_FALSE(zEntPlayerKnockToSafety(&player.ent));
    sPlayer.surface.floor_safe_vec = safe;
    ASSERT_TRUE(zEntPlayerKnockToSafety(&player.ent));
    game.runSeconds(1.5f);
    EXPECT_LT((game.playerPosition() - safe).length(), 0.4f);
}

TEST(PlayerEvents, KeepTheInventory) {
    Game game(TestScene(), "g.InitialShinyCount = 200000\ng.BubbleBowl = 0\ng.CruiseBubble = 0");
    // The starting count from the settings is subject to the same ceiling as later gifts.
    EXPECT_EQ(player.shinies, 99999u);

    const u32 level = zSceneGetLevelIndex();
    // The steps run in order and each builds on the counts left by the one before. The field is
    // held by reference, so it is read after its event and not when the table is built. Shiny
    // objects are rounded, so 2.5 gives 3, while socks are cut, so 3.9 gives 3. Results stay
    // between zero and the ceiling, even for -1e20.
    const struct {
        Event event;
        float param;
        const u32& count;
        u32 expected;
    } steps[] = {
        {Event::GiveShinyObjects, 5.0f, player.shinies, 99999},
        {Event::GiveShinyObjects, -1e20f, player.shinies, 0},
        {Event::GiveShinyObjects, 2.5f, player.shinies, 3},
        {Event::GiveShinyObjects, -1.5f, player.shinies, 1},
        {Event::GiveHealth, -666.0f, player.health, 2},
        {Event::GiveHealth, 0.0f, player.health, 3},
        {Event::GiveHealth, 4.0f, player.health, 3},
        {Event::GiveSocks, 3.9f, player.levelSocks, 3},
        {Event::SetSocks, 5.0f, player.totalSocks, 5},
        {Event::TakeSocks, -3.0f, player.totalSocks, 5},
        {Event::TakeSocks, 4.0f, player.totalSocks, 1},
        {Event::SetSocks, 2.0f, player.totalSocks, 0},
        {Event::GiveSocks, -1.0f, player.socks[level], 1},
        {Event::SetCollectables, 7.0f, player.levelPickups[level], 7},
        {Event::GiveCollectables, -2.0f, player.levelPickupCount, 5},
    };
    for (const auto& step : steps) {
        game.send(authoring::Player::objectName, step.event, {step.param});
        EXPECT_EQ(step.count, step.expected) << "step " << &step - steps;
    }

    // Both powers start locked by the settings. Afterwards the cruise bubble is unlocked, while
    // neither value has unlocked the bubble bowl.
    game.send(authoring::Player::objectName, Event::GivePowerUp, {2.0f});
    game.send(authoring::Player::objectName, Event::GivePowerUp, {1.0f});
    EXPECT_TRUE(player.cruiseBubbleUnlocked);
    EXPECT_FALSE(player.bubbleBowlUnlocked || player.bubbleBowlUnlockedIni);
}

TEST(PlayerEvents, ScriptsTakeControlAndMoveThePlayer) {
    TestScene scene;
    scene.movePoint("MARK").at({3.0f, 0.0f, 4.0f});
    Game game(scene);
    xBase* mark = &game.object("MARK");

    game.send(authoring::Player::objectName, Event::MoveToTarget, {}, mark);
    // Taking control away in the same frame drops the move that was just asked for, so the player
    // stays at the origin. Without control the player cannot be hurt either.
    game.send(authoring::Player::objectName, Event::ControlOff);
    game.steer(ahead);
    game.runSeconds(0.5f);
    EXPECT_LT(game.playerPosition().length(), 0.01f);
    EXPECT_FALSE(zEntPlayer_Damage(nullptr, 1));

    // Asked for again with control already off, the move goes through. One arrival each for the
    // player and the mark shows that the dropped request was not carried out late.
    game.send(authoring::Player::objectName, Event::MoveToTarget, {}, mark);
    game.runSeconds(0.2f);
    EXPECT_LT((game.playerPosition() - xVec3{3.0f, 0.0f, 4.0f}).length(), 0.01f);
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::Arrive), 1);
    EXPECT_EQ(game.count("MARK", Event::Arrive), 1);

    // Each owner gives back only its own share.
    zEntPlayerControlOff(zControlOwner::Boss);
    game.send(authoring::Player::objectName, Event::ControlOn);
    game.runFrames(2);
    // The script's share has been returned, and what remains must be exactly the boss's.
    EXPECT_EQ(player.controlOff, zControlOwner::Boss);
    zEntPlayerControlOn(zControlOwner::Boss);
    game.runSeconds(0.5f);
    // The stick has been held since before the move. From z = 4, half a second of regained control
    // carries the player past 6.
    EXPECT_GT(game.playerPosition().z, 6.0f);
}

TEST(PlayerEvents, InvisibleTakesThePlayerOutOfThePicture) {
    Game game{TestScene()};
    game.runSeconds(1.5f);
    // The HUD moves by itself, at the edges.
    const auto middleRow = [&] {
        const host::Picture picture = game.picture();
        std::vector<iColor_tag> row;
        for (int x = 240; x < 400; ++x) {
            row.push_back(picture.at(x, 300));
        }
        return row;
    };
    const auto shown = middleRow();
    game.send(authoring::Player::objectName, Event::Invisible);
    // A single frame must be enough to hide the player.
    game.runFrames(1);
    const auto hidden = middleRow();
    game.runSeconds(0.3f);
    EXPECT_NE(hidden, shown);
    EXPECT_EQ(middleRow(), hidden);  // He would have breathed meanwhile.
}

}  // namespace
