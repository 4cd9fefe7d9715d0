// The out-of-bounds rescue.

#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "packages/xSerial.h"
#include "player/rescue/oobShared.h"
#include "player/zPlayerState.h"
#include "sample/art/textures.h"
#include "sample/pieces/heights.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/zTextBoxNames.h"

namespace {

using namespace authoring;
using ::Button;

// Code under test writes to this record between frames. The reference gives a read-only view of
// it, so checks see current values but cannot change them by accident.
constexpr zPlayerRecord& player = globals.player;

// Asks the rescue itself, whereas player.inControl() asks the player's record. As a plain function
// it can be handed straight to runUntil.
bool isHeld() {
    return !oob_state::IsPlayerInControl();
}

/// An island with a pit ahead, and slow and quick out-of-bounds ground side by side to its left.
struct Island : TestScene {
    explicit Island(std::string code = testSceneCode::first) : TestScene(std::move(code), 0.0f) {
        const Mesh ground = plane(8, 8).tiled(sample::tile::moss, 3);
        solid(ground);
        // The offsets of 8 equal the width of a tile, so the three grounds meet edge to edge and
        // the player can walk from one to the next without falling.
        solid(ground.moved({8, 0, 0}), sample::outOfBoundsGround(*this, "SLOW", -1.0f));
        solid(ground.moved({16, 0, 0}), sample::outOfBoundsGround(*this, "QUICK", 6.0f));
        // The zone's top lies 3 below the ground and it begins at z = 4, so only a player who has
        // walked off the front edge and fallen can touch it.
        sample::rescueZone(*this, "PIT", {-20, -8, 4}, {20, -3, 40});
    }
};

/// Plays a rescue to its end. True when it was explained.
bool sitOut(Game& game) {
    // Sixty turns bound the wait, so a rescue that never ends fails the expectation below instead
    // of hanging. The talk box is looked for before each tap, since the tap may be what closes it.
    bool explained = false;
    for (int turn = 0; turn < 60 && isHeld(); ++turn) {
        explained |= ztalkbox::get_active() != nullptr;
        game.tap(Button::A);
        game.runSeconds(0.2f);
    }
    EXPECT_FALSE(isHeld());
    game.runSeconds(1.5f);
    return explained;
}

// The sum runs from 0 to 765, so 0 means pure black and the 60 used below is an average of 20 a
// channel.
int brightness(const host::Picture& picture, int x, int y) {
    const auto pixel = picture.at(x, y);
    return pixel.r + pixel.g + pixel.b;
}

TEST(Rescue, BringsEachCharacterBackFromAPit) {
    // One game serves all three characters. That is why only the first of them, Corvel, meets the
    // talk box, and why the conversation is counted once at the end.
    Game game(Island{});
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        const std::string label = "rescue" + std::to_string(static_cast<int>(who));
        gCurrentPlayer = who;
        game.runSeconds(0.5f);
        game.steer({0, 0, 1});
        ASSERT_TRUE(game.runUntil(isHeld));
        // Were the stick still pushed forward, the player would walk off again once set down, and
        // the check of his position would fail.
        game.releaseAll();
        EXPECT_FALSE(player.inControl());
        game.runSeconds(0.7f);
        game.picture(label + "-held");

        if (who == Character::Corvel) {
            game.runSeconds(3.0f);
            ASSERT_NE(ztalkbox::get_active(), nullptr);
            const host::Picture dark = game.picture("rescue-talk");
            EXPECT_EQ(brightness(dark, 60, 200), 0);
            EXPECT_GT(brightness(dark, 500, 240), 60) << "the paw";
            game.tap(Button::A);
        }
        ASSERT_TRUE(game.runUntil([] { return oob_state::shared.hand_loc.x > 0.5f; }));
        game.picture(label + "-lifted");
        ASSERT_TRUE(game.runUntil(
            [] { return oob_state::shared.state->type == oob_state::state_enum::Drop; }));
        game.runSeconds(1.9f);
        game.picture(label + "-set-down");
        ASSERT_TRUE(game.runUntil([] { return !isHeld(); }));

        game.runSeconds(0.5f);
        EXPECT_LT(game.playerPosition().length(), 0.1f);
        EXPECT_TRUE(playerWears(who));
        EXPECT_TRUE(player.inControl());
    }
    EXPECT_EQ(game.count(textBoxName::outOfBounds, Event::OnConversationStart), 1);
}

TEST(Rescue, CountsDownOnBadGroundAndInTheAirAboveIt) {
    Game game(Island{});
    ASSERT_TRUE(game.walkTo({6, 0, 0}));
    game.runSeconds(1.0f);
    const float timeLeft = oob_state::oob_timer();
    // This reading is the base for the later ones. The 15 frames of the jump and the 75 after it
    // make 1.5 s at 60 frames a second, all of it taken off although the timer reads -1 in the
    // air.
    EXPECT_NEAR(timeLeft, 7.6f, 0.4f);

    game.hold(Button::A);
    game.runFrames(15);
    EXPECT_EQ(oob_state::oob_timer(), -1.0f);
    game.releaseAll();
    game.runFrames(75);
    EXPECT_NEAR(oob_state::oob_timer(), timeLeft - 1.5f, 0.02f);

    game.placePlayer({16, 0, 0});
    game.runFrames(30);
    // Since the first reading 1.5 s and 30 frames have passed, which is 2.0 s. Going from slow to
    // quick ground costs a further 3.0 s.
    EXPECT_NEAR(oob_state::oob_timer(), timeLeft - 2.0f - 3.0f, 0.1f);

    // Ten frames on good ground end the old countdown. Had it gone on, about 2.6 s would have been
    // left and the player would be held long before 5.8 s; a new one on quick ground lasts about 6
    // s.
    game.placePlayer({0, 0, 0});
    game.runFrames(10);
    game.placePlayer({16, 0, 0});
    game.runSeconds(5.8f);
    EXPECT_FALSE(isHeld());
    EXPECT_TRUE(game.runUntil(isHeld, 0.4f));
}

TEST(Rescue, WaitsForACutsceneUnlessAPortalMovesThePlayer) {
    Game game(Island{});
    for (const bool teleported : {true, false}) {
        zEntPlayerControlOff(zControlOwner::Cutscene);
        game.send(authoring::Player::objectName, Event::OutOfBounds);
        game.runFrames(5);
        EXPECT_FALSE(isHeld());
        // The second pass adds false, which leaves the flag as it was. It can therefore only
        // succeed if the game cleared the flag after the first pass.
        oob_player_teleported |= teleported;
        zEntPlayerControlOn(zControlOwner::Cutscene);
        game.runFrames(2);
        EXPECT_EQ(isHeld(), !teleported);
    }
    // The explanation is still due here, so the rescue that the portal cancelled did not use it
    // up.
    EXPECT_TRUE(sitOut(game));
}

TEST(Rescue, EndsEvenWithoutDistancesOrFades) {
    std::string settings;
    for (const char* key :
         {"grab.out_start_dist", "drop.out_start_dist", "grab.fade_zoru", "drop.fade_zoru"}) {
        settings += std::string("player.state.out_of_bounds.") + key + " = 0\n";
    }
    Game game(Island(sample::sceneCode::stingmeadow), settings);
    for (const bool first : {true, false}) {
        game.send(authoring::Player::objectName, Event::OutOfBounds);
        EXPECT_EQ(sitOut(game), first);
        EXPECT_LT(game.playerPosition().length(), 0.1f);
    }
}

TEST(Rescue, ExplainsOnceAGameAndOnceInEachListedSceneAsSaved) {
    Game game(Island{});
    const auto rescue = [&] {
        game.send(authoring::Player::objectName, Event::OutOfBounds);
        return sitOut(game);
    };
    EXPECT_TRUE(rescue());
    EXPECT_FALSE(rescue());
    // Taken after the first scene's explanation and before Stingmeadow's, so the saved block knows
    // of the one and not of the other.
    xSerial saved(fourCC("OOBT"));
    oob_state::write_persistent(saved);

    ASSERT_TRUE(game.switchScene(sample::sceneCode::stingmeadow));
    EXPECT_TRUE(rescue());
    EXPECT_FALSE(rescue());

    // A game saved before Stingmeadow's explanation explains it again there, and only there.
    saved.setClient(fourCC("OOBT"));
    oob_state::read_persistent(saved);
    EXPECT_TRUE(rescue());
    EXPECT_FALSE(rescue());
}

TEST(Rescue, IsAnInstantResetWithoutAHand) {
    Game game(Island{}, "player.state.out_of_bounds.hand_model = nothing\n");
    // Three units away from the start, so that the return to within 0.1 shows a real move.
    ASSERT_TRUE(game.walkTo({-3, 0, 0}));
    game.send(authoring::Player::objectName, Event::OutOfBounds);
    game.runFrames(2);
    EXPECT_LT(game.playerPosition().length(), 0.1f);
    EXPECT_TRUE(player.inControl());
}

}  // namespace
