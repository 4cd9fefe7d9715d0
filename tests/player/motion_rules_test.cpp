/*
 * Checks the arithmetic behind the player's movement by calling single functions with fixed
 * numbers, without a scene or a running game. The expected values come from geometry or, for
 * jumps, from a small simulation that steps through the flight independently. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "foundation/text/xStrHash.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"

namespace {

struct JumpProfile {
    float height;
    float hold;
    float smooth;
};

double simulatedApex(double speed, const JumpProfile& jump) {
    constexpr double step = 0.00001;
    double height = 0.0;
    for (double time = 0.0; speed > 0.0; time += step) {
        // Gravity is 7 during the hold and blends to 30 over the smoothing time. The tiny addend
        // keeps the division defined for the jump whose smooth is 0.
        const double blend = range_limit((time - jump.hold) / (jump.smooth + 1e-9), 0.0, 1.0);
        speed -= (7.0 + 23.0 * blend) * step;
        height += speed * step;
    }
    return height;
}

void expectNear(const xVec3& actual, const xVec3& expected) {
    EXPECT_LT(xVec3Dist(actual, expected), 0.001f)
        << actual.x << ' ' << actual.y << ' ' << actual.z;
}

}  // namespace

TEST(PlayerMotionRules, ImpulsePeaksAtTheWantedHeight) {
    constexpr JumpProfile jumps[] = {
        {1.0f, 0.7f, 0.35f},                       // During the hold.
        {2.0f, 0.7f, 0.25f},                       // During the blend.
        {0.5f, 0.2f, 0.25f},  {3.0f, 0.2f, 0.2f},  // After it.
        {20.0f, 0.3f, 0.25f}, {2.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 0.25f},
    };
    for (const JumpProfile& jump : jumps) {
        // The gravities 30 and 7 have to match those in simulatedApex, which adds 23 to 7.
        const float impulse =
            CalcJumpImpulse_Smooth(30.0f, 7.0f, jump.height, jump.hold, jump.smooth);
        EXPECT_NEAR(simulatedApex(impulse, jump), jump.height, 0.002) << jump.hold;
    }
}

TEST(PlayerMotionRules, TwoWallsPushToTheirCorner) {
    const xVec3 east = {0.1f, 0.0f, 0.0f};
    const xVec3 north = {0.0f, 0.0f, 0.2f};
    expectNear(CalcCombinedDepen(east, north, ComputeFudge(0.0f, -0.1f)), east + north);
    expectNear(CalcCombinedDepen(north, east, 1.0f), east + north);
    expectNear(CalcCombinedDepen(east, north, ComputeFudge(0.0f, -0.2f)), (east + north) * 0.5f);
    // Pushes in the same direction are averaged and not added: 1 and 3 give 2.
    expectNear(CalcCombinedDepen(east, east * 3.0f, 1.0f), east * 2.0f);

    // The true way out of a wedge of 10 degrees is 1.15 long.
    const float angle = degreesToRadians(170.0f);
    const xVec3 facing = xVec3{icos(angle), 0.0f, isin(angle)} * 0.1f;
    EXPECT_NEAR(CalcCombinedDepen(east, facing, 1.0f).length(), 0.797f, 0.001f);
}

TEST(PlayerMotionRules, PyramidRoofPushesSidewaysOffEachFace) {
    const xBox box = {{1.0f, 2.0f, 1.0f}, {-1.0f, 0.0f, -1.0f}};
    for (const xVec3& side : {g_X3, g_NX3, g_Z3, g_NZ3}) {
        xCollis contact;
        // The roof slopes at 45 degrees, and at the sphere's height its face is at the axis.
        // Contact ends 0.5 * sqrt(2) = 0.707 out, so a centre at 0.5 is pushed 0.207 and one at
        // 0.9 misses.
        ASSERT_TRUE(CollidePyramidBoxTop(contact, box, 1.0f, {side * 0.5f + g_Y3 * 3.0f, 0.5f}));
        EXPECT_TRUE(contact.flags.has(XCOLLIS_HIT | XCOLLIS_NOSTAND));
        expectNear(contact.depenetration, side * (std::sqrt(0.5f) - 0.5f));
        EXPECT_FALSE(CollidePyramidBoxTop(contact, box, 1.0f, {side * 0.9f + g_Y3 * 3.0f, 0.5f}));
    }
}

TEST(PlayerMotionRules, TracksAreKnownByName) {
    for (const char* name : {"TRACK", "track0", "track7", "Track00", "Track42", "Track99"}) {
        EXPECT_TRUE(zEntPlayer_ObjIDIsTrack(xStrHash(name))) << name;
    }
    // The characters ':' and '/' stand just beside the digits in ASCII, so they catch a digit
    // range that is one too wide.
    for (const char* name : {"Track100", "Tracks", "Track_1", "Track:", "Track1/", "Trac"}) {
        EXPECT_FALSE(zEntPlayer_ObjIDIsTrack(xStrHash(name))) << name;
    }
}

TEST(PlayerMotionRules, DampingNeverTurnsAnAxisRound) {
    xVec3 velocity = {4.0f, -4.0f, -4.0f};
    // Each axis loses rate times time of its speed: y loses half, while x and z would lose twice
    // their speed and stop at zero.
    dampen_velocity(velocity, {20.0f, 5.0f, 20.0f}, 0.1f);
    expectNear(velocity, {0.0f, -2.0f, 0.0f});
}
