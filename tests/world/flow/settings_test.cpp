/*
 * Checks how text settings become the game's globals, how the frame clock turns elapsed ticks into
 * a frame step, and how the soak tour picks its scenes. Configuration tests parse a text, apply it
 * and then read the globals, where keys left out take their defaults. Clock and tour are tested
 * alone, with no game running.
 */
#include <gtest/gtest.h>

#include "foundation/math/xMath.h"
#include "foundation/text/xIni.h"
#include "platform/console/os.h"
#include "render/camera/zCameraTuning.h"
#include "render/cinema/zCutsceneMgr.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMainINI.h"
#include "world/flow/zSoak.h"

namespace {

// The parsed file is destroyed before a test looks at the globals, so applied values, including
// the start scene's name, must not point into it.
void configure(std::string_view text) {
    xIniFile* ini = xIniParse(text);
    zMainApplyINI(ini);
    xIniDestroy(ini);
}

const zPlayerSettings& settingsOf(Character who) {
    return globals.player.settingsByCharacter[static_cast<int>(who)];
}

int placeOf(HeroPart part) {
    return globals.player.partIndex[static_cast<int>(part)];
}

TEST(Configuration, AnEmptyFileGivesAPlayableGame) {
    configure("");
    EXPECT_EQ(globals.g.Gravity, 30.0f);
    EXPECT_EQ(globals.g.AnalogMax, 110);
    EXPECT_EQ(globals.g.ShinyValueCombo[15], 100);
    EXPECT_TRUE(globals.g.TakeDamage);
    EXPECT_TRUE(sShowMenuOnBoot);
    EXPECT_EQ(globals.player.settings, &settingsOf(Character::Corvel));
    EXPECT_EQ(settingsOf(Character::Tewla).character, Character::Tewla);
    EXPECT_FLOAT_EQ(settingsOf(Character::Tewla).ledge.animGrab, 0.1f);
    EXPECT_EQ(settingsOf(Character::Grumbo).spin_damp_y, 0.0f);
    EXPECT_EQ(placeOf(HeroPart::ShadowBody), 13);
    EXPECT_EQ(placeOf(HeroPart::ShadowWand), 10);
}

TEST(Configuration, ValuesAreConvertedAndLimited) {
    // Each line exercises one conversion or limit: an angle of 60 degrees is kept as its cosine
    // 0.5, 30 frames become 1.0, and the skip settings end as 0 or 1, with 0.5 rounded up and -2
    // raised to 0.
    configure(R"(
        carry.maxCosAngle = 60
        g.BSpinMaxFrame = 30
        g.StartSlideAngle = 90
        zcam_overrot_mid = 180
        g.CheatFlyToggle = 1
        gSkipZoruCutscene = 0.5
        gSkipZoruFlythrough = -2
        grumbo.MoveSpeed = 1, 2
        tewla.Jump = 4
    )");
    EXPECT_NEAR(globals.carry.maxCosAngle, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(globals.g.BSpinMaxFrame, 1.0f);
    EXPECT_FLOAT_EQ(globals.g.StartSlideAngle, halfPi);
    EXPECT_FLOAT_EQ(zcam_overrot_mid, pi);
    // The fly cheat stays off although the text sets it to 1.
    EXPECT_FALSE(globals.g.CheatFlyToggle);
    EXPECT_EQ(gSkipZoruCutscene, 1.0f);
    EXPECT_EQ(gSkipZoruFlythrough, 0.0f);

    EXPECT_EQ(settingsOf(Character::Grumbo).MoveSpeed[1], 2.0f);
    // Two numbers fill the first two entries only. The third keeps its default of 7, and another
    // character's speeds are untouched.
    EXPECT_EQ(settingsOf(Character::Grumbo).MoveSpeed[2], 7.0f);
    EXPECT_EQ(settingsOf(Character::Corvel).MoveSpeed[1], 3.0f);
    EXPECT_EQ(settingsOf(Character::Tewla).Jump.height, 4.0f);
    EXPECT_EQ(settingsOf(Character::Tewla).Jump.holdZoru, 0.7f);
}

TEST(Configuration, PitchesAreDegreesOnlyBesideTheHighBouncePitch) {
    // Without the high bounce pitch the number is stored as written. With that key present the
    // pitches are converted to radians, including the far pitch, which then comes from its default
    // of 15 degrees.
    configure("zcam_near_pitch = 20");
    EXPECT_EQ(zcam_near_pitch, 20.0f);

    configure("zcam_near_pitch = 20\nzcam_highbounce_pitch = 89");
    EXPECT_FLOAT_EQ(zcam_near_pitch, degreesToRadians(20.0f));
    EXPECT_FLOAT_EQ(zcam_far_pitch, degreesToRadians(15.0f));
}

TEST(Configuration, BootNamesASceneOrTheSoakTest) {
    const struct {
        const char* line;
        const char* scene;
        bool soak;
    } cases[] = {
        {"", "", false},
        {"BOOT = md01", "md01", false},
        {"BOOT = MD001", "BOOT", false},
        {"BOOT = SoAk", "mnu3", true},
    };
    for (const auto& [line, scene, soak] : cases) {
        configure(line);
        EXPECT_STREQ(globals.startScene, scene) << line;
        EXPECT_EQ(gSoak, soak) << line;
    }
}

/// Gives the clock frames of chosen lengths.
struct SteppedClock : FrameClock {
    float after(double seconds, bool slowMotion = false) {
        // Adds to a running tick count, as the clock works from the difference between successive
        // times.
        now += static_cast<s64>(seconds * osTicksPerSecond);
        return step(now, slowMotion);
    }

    s64 now = 0;
};

TEST(FrameStep, IsLimitedAndScaled) {
    SteppedClock clock;
    EXPECT_NEAR(clock.after(0.02), 0.02f, 1e-6f);
    // Half a second is cut to 0.1, and a frame of no length counts as a nominal one, so the step
    // never becomes zero. Slow motion scales by 0.35.
    EXPECT_EQ(clock.after(0.5), 0.1f);
    EXPECT_EQ(clock.after(0.0), nominalFrameStep);
    EXPECT_NEAR(clock.after(1.0 / framesPerSecond, true), 0.35f / framesPerSecond, 1e-6f);
}

TEST(FrameStep, SmoothingAveragesTwoFramesAndHidesAHitch) {
    SteppedClock clock;
    clock.startSmoothing();
    // The first frame is averaged with a previous step of zero, which gives half a frame.
    EXPECT_NEAR(clock.after(1.0 / framesPerSecond), nominalFrameStep / 2, 1e-6f);
    EXPECT_NEAR(clock.after(0.05), (nominalFrameStep + 0.05f) / 2, 1e-6f);
    // The half-second hitch is replaced by a nominal step before averaging with the 0.05 of the
    // frame before.
    EXPECT_NEAR(clock.after(0.5), (0.05f + nominalFrameStep) / 2, 1e-6f);
}

TEST(SoakTour, GoesForwardThenBackThenAnywhereElse) {
    SoakTour tour({1, 2, 3});
    u32 scene = 0;
    for (const u32 expected : {1, 2, 3, 2, 1}) {
        scene = tour.PickNextSoak(scene);
        EXPECT_EQ(scene, expected);
    }
    for (int i = 0; i < 20; ++i) {
        const u32 next = tour.PickNextSoak(scene);
        // After the fixed run the choice is free, but it never repeats the current scene.
        EXPECT_TRUE(next != scene && next >= 1 && next <= 3);
        scene = next;
    }
}

TEST(SoakTour, CopesWithOneSceneOrNone) {
    SoakTour one({7});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(one.PickNextSoak(7), 7u);
    }
    // An empty tour answers 0, so a caller can tell that there is no scene to go to.
    EXPECT_EQ(SoakTour({}).PickNextSoak(7), 0u);
}

}  // namespace
