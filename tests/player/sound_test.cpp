// The rationing of the player's voice lines and the draws from ranges of slots, heard in the game.
// The game stands still between frames, so the cooldowns move only as the test advances them.

#include <gtest/gtest.h>

#include "player/sound/zPlayerSoundNames.h"
#include "player/zEntPlayerSound.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/sample/Ear.h"
#include "world/flow/zGlobals.h"

namespace {

// Seconds enough to outlast the cooldowns used here, the longest of which is about 306.
constexpr float longAgo = 10000.0f;

class PlayerSounds : public testing::Test {
protected:
    // The spatulas are set before the init because the init works out the cooldowns from them. The
    // lines expected below are Corvel's, so another character would fail them all.
    void SetUp() override {
        ASSERT_EQ(gCurrentPlayer, Character::Corvel);
        globals.player.spatulas = 0;
        zEntPlayer_SNDInit();
        ear.forget();
    }

    /// Whether the request spoke that line, which is then stopped so that others may speak.
    bool says(const char* line, const std::function<void()>& request) {
        // Stopping the stream frees the voice but leaves the slot's cooldown running. The ear must
        // have heard this line and nothing else.
        ear.forget();
        request();
        zEntPlayer_SNDStopStream();
        return ear.heard(line) && ear.count() == 1;
    }

    // The stop also ends a line that was speaking before the call, which a later test makes use
    // of.
    bool silent(const std::function<void()>& request) {
        ear.forget();
        request();
        zEntPlayer_SNDStopStream();
        return ear.count() == 0;
    }

    Game game{{.scene = sample::sceneCode::stingmeadow}};
    Ear ear;
};

TEST_F(PlayerSounds, CooldownsGrowWithTheSpatulasAndBeginAtThirtyPercent) {
    const auto pickupLine = [] { zEntPlayer_SNDPlayStream(PlayerVoice::Pickup1); };
    globals.player.spatulas = 10;
    zEntPlayer_SNDInit();
    const float cooldown = 240.0f + 60.0f * (2.0f * std::log(10.0f) - 3.5f);  // About 306.3.

    // Thirty percent of 306.3 is 91.9 s. The first step ends 0.05 s short of it and the next goes
    // 0.05 s past it. Once the line has spoken, the same is done around the full 306.3 s.
    zEntPlayerSNDCoolDown(0.3f * cooldown - 0.05f);
    EXPECT_TRUE(silent(pickupLine));
    zEntPlayerSNDCoolDown(0.1f);
    EXPECT_TRUE(says(playerSound::qzg01079, pickupLine));
    zEntPlayerSNDCoolDown(cooldown - 0.1f);
    EXPECT_TRUE(silent(pickupLine));
    zEntPlayerSNDCoolDown(0.2f);
    EXPECT_TRUE(says(playerSound::qzg01079, pickupLine));

    EXPECT_TRUE(says(playerSound::qzg01084A, [] { zEntPlayer_SNDPlayStream(PlayerVoice::Combo4); }))
        << "the longest combos' lines are ready at once";

    globals.player.spatulas = 5;
    zEntPlayer_SNDInit();
    // Thirty percent of the plain 240 s is 72 s, and the step goes just beyond it.
    zEntPlayerSNDCoolDown(0.3f * 240.0f + 0.05f);
    EXPECT_TRUE(says(playerSound::qzg01079, pickupLine)) << "no bonus up to five spatulas";
}

TEST_F(PlayerSounds, OnlyOneLineSpeaksAtATime) {
    zEntPlayerSNDCoolDown(longAgo);
    // Called without says, so this line goes on speaking and blocks the next one. The check for
    // silence then stops it, and Combo4 speaks with no time having passed: a refused request
    // starts no cooldown.
    zEntPlayer_SNDPlayStream(PlayerVoice::Button3);
    EXPECT_TRUE(ear.heard(playerSound::qzg01030));
    EXPECT_TRUE(silent([] { zEntPlayer_SNDPlayStream(PlayerVoice::Combo4); }));
    EXPECT_TRUE(
        says(playerSound::qzg01084A, [] { zEntPlayer_SNDPlayStream(PlayerVoice::Combo4); }));
}

TEST_F(PlayerSounds, RangesDrawWithoutRepeatingExceptAVoiceRangeWithOneLine) {
    const auto spin = [] { zEntPlayer_SNDPlayRandom(PlayerSound::Spin, PlayerSound::Spin); };
    EXPECT_TRUE(says(playerSound::qzBubbleWand, spin));
    EXPECT_TRUE(silent(spin)) << "an effect range of one plays once a scene";
    // The init makes the used effect slot available again, as a new scene would.
    zEntPlayer_SNDInit();
    EXPECT_TRUE(says(playerSound::qzBubbleWand, spin));

    // Of slots 33 and 34 Corvel has a line only in the first.
    const auto button = [] {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Button3, PlayerVoice::Stun1, 0.0f);
    };
    zEntPlayerSNDCoolDown(longAgo);
    EXPECT_TRUE(says(playerSound::qzg01030, button));
    zEntPlayerSNDCoolDown(longAgo);
    EXPECT_TRUE(says(playerSound::qzg01030, button));

    // Both slots are ready now. Drawing from slot 34 alone says nothing, yet its cooldown then
    // holds back the whole range of 33 and 34, until 30.1 s have passed.
    zEntPlayerSNDCoolDown(longAgo);
    EXPECT_TRUE(silent(
        [] { zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Stun1, PlayerVoice::Stun1, 0.0f); }));
    EXPECT_TRUE(silent(button)) << "the silent draw still started slot 34's cooldown";
    zEntPlayerSNDCoolDown(30.1f);
    EXPECT_TRUE(says(playerSound::qzg01030, button));
}

TEST_F(PlayerSounds, DelayedLinesWaitTheirTimeAndThenMeetTheCooldowns) {
    const auto later = [] {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Button3, PlayerVoice::Button3, 0.5f);
    };
    // The slot is still in the cooldown that the init began. The request is queued for 0.5 s all
    // the same, and the cooldown is only asked about when 0.6 s have gone by.
    EXPECT_TRUE(silent(later)) << "queued, although the slot is cooling down";
    EXPECT_TRUE(silent([] { zEntPlayer_SNDPlayDelayed(0.6f); })) << "and then refused";

    zEntPlayerSNDCoolDown(longAgo);
    EXPECT_TRUE(silent(later));
    // After 0.4 s of the 0.5 the line is not yet due; 0.2 s more make 0.6 and it speaks.
    EXPECT_TRUE(silent([] { zEntPlayer_SNDPlayDelayed(0.4f); }));
    EXPECT_TRUE(says(playerSound::qzg01030, [] { zEntPlayer_SNDPlayDelayed(0.2f); }));
    EXPECT_TRUE(silent([] { zEntPlayer_SNDPlayDelayed(1.0f); })) << "the entry is free again";
}

}  // namespace
