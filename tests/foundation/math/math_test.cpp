/*
 * Pins down the numbers that the math code returns, from random values and equation solvers
 * through accelerated moves, rotations and shape tests to splines and curves. The tests use small
 * inputs whose results can mostly be worked out by hand, and compare them exactly or within a
 * tolerance. The curve tests build the asset bytes themselves, so that a head can disagree with
 * the data behind it.
 */
#include <gmock/gmock.h>

#include "authoring/Bytes.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xCurveAsset.h"
#include "foundation/math/xFuncPiece.h"
#include "foundation/math/xMath3.h"
#include "foundation/math/xSpline.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetRefusal.h"
#include "world/flow/zFrameClock.h"

namespace {

using testing::FloatNear;
using testing::UnorderedElementsAre;

constexpr float tolerance = 1e-4f;

testing::AssertionResult near(const xVec3& actual, const xVec3& expected) {
    if (xVec3Dist(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

bool sameRotation(const xMat3x3& a, const xMat3x3& b) {
    return near(a.right, b.right) && near(a.up, b.up) && near(a.at, b.at);
}

TEST(Random, FollowsItsSequenceAndIndicesStayInRange) {
    xMathInit();
    EXPECT_EQ(xrand(), 12345u);
    xMathInit();
    // The second xMathInit does not restart the sequence: this value is the successor of 12345,
    // equal to 12345 * 1103515245 + 12345 modulo 2^32.
    EXPECT_EQ(xrand(), 3554416254u);

    // After this seed xurand rounds to exactly 1, and 5 * 1 would give index 5, so the index has
    // to be capped at 4. The seed is set twice because xurand moves the sequence on.
    constexpr u32 seedBeforeLargest = 230538014;
    xsrand(seedBeforeLargest);
    ASSERT_EQ(xurand(), 1.0f);
    xsrand(seedBeforeLargest);
    EXPECT_EQ(xRandomIndex(5), 4);
}

TEST(ScalarMath, WrapsAnglesAndCapsRoots) {
    EXPECT_FLOAT_EQ(xAngleClamp(-0.5f), twoPi - 0.5f);
    EXPECT_FLOAT_EQ(xDangleClamp(3.5f), 3.5f - twoPi);
    // The range is half open, [-pi, pi), so pi itself becomes -pi.
    EXPECT_FLOAT_EQ(xDangleClamp(pi), -pi);
    EXPECT_FLOAT_EQ(xatan2(-1, 0), 1.5f * pi);
    // A negative input comes back unchanged, and a root of 1e6 is capped at 100000.
    EXPECT_EQ(xsqrt(-4), -4);
    EXPECT_EQ(xsqrt(1e12f), 100000);
    EXPECT_EQ(xacos(1.0001f), 0);
}

TEST(ScalarMath, SolvesEquations) {
    float r[3] = {};
    // Negating the coefficients leaves the roots alone, and they must still come out in ascending
    // order.
    for (const float sign : {1.0f, -1.0f}) {
        ASSERT_EQ(xMathSolveQuadratic(sign, -3 * sign, 2 * sign, r[0], r[1]), 2);
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(r[1], 2);
    }
    EXPECT_EQ(xMathSolveQuadratic(1, 0, 1, r[0], r[1]), 0);

    ASSERT_EQ(xMathSolveCubic(2, -12, 22, -12, r[0], r[1], r[2]), 3);
    EXPECT_THAT(r, UnorderedElementsAre(FloatNear(1, tolerance), FloatNear(2, tolerance),
                                        FloatNear(3, tolerance)));
    // This is (x - 1)^2 (x + 2): the double root is reported once.
    ASSERT_EQ(xMathSolveCubic(1, 0, -3, 2, r[0], r[1], r[2]), 2);
    EXPECT_NEAR(r[0], -2, tolerance);
    EXPECT_NEAR(r[1], 1, tolerance);
    ASSERT_EQ(xMathSolveCubic(1, 0, 1, 10, r[0], r[1], r[2]), 1);
    EXPECT_NEAR(r[0], -2, tolerance);
}

TEST(AcceleratedMoves, ComeToRestOnTheTargetWithinTheSpeedLimit) {
    // Reaching the limit of 4 at an acceleration of 8 takes 4^2 / 16 = 1 unit, so 10 and -3 leave
    // room for a stretch at full speed, while 0.01 has to brake from about 0.28.
    for (const float target : {10.0f, -3.0f, 0.01f}) {
        float position = 0;
        float velocity = 0;
        for (int frame = 0; frame < 600; ++frame) {
            xAccelMove(position, velocity, 8, nominalFrameStep, target, 4);
            ASSERT_LE(std::fabs(velocity), 4);
        }
        EXPECT_FLOAT_EQ(position, target);
        EXPECT_EQ(velocity, 0);
    }
}

TEST(AcceleratedMoves, StopAndReachTopSpeedWithinAStep) {
    float position = 0;
    float velocity = 1;
    xAccelStop(position, velocity, 10, 1);
    // Braking from 1 at a rate of 10 ends after 0.1 s and 1 / 20 = 0.05 units, well inside the
    // step of 1 s; the velocity must not run on below 0.
    EXPECT_FLOAT_EQ(position, 0.05f);
    EXPECT_EQ(velocity, 0);

    xAccelMove(position, velocity, -10, 1, 2);
    EXPECT_FLOAT_EQ(position, 0.05f - 0.2f);
    EXPECT_EQ(velocity, -2);

    EXPECT_FLOAT_EQ(xAccelMoveZoru(8, 2, 0, 1), 4);
    EXPECT_FLOAT_EQ(xAccelMoveZoru(2, 2, 0, 4), 2.5f);
}

TEST(PiecewiseFunctions, EvaluateAndShiftInAbsoluteX) {
    xFuncPiece fall;
    xFuncPiece rise{.next = &fall};
    xFuncPiece_EndPoints(&rise, 1, 3, 0, 4);
    xFuncPiece_EndPoints(&fall, 3, 4, 10, 0);

    xFuncPiece* used = nullptr;
    // Both pieces contain x = 3; the earlier one answers, so the value is 4 and not 10.
    EXPECT_FLOAT_EQ(xFuncPiece_Eval(&rise, 3, &used), 4);
    EXPECT_EQ(used, &rise);
    EXPECT_FLOAT_EQ(xFuncPiece_Eval(&rise, 3.5f), 5);
    EXPECT_EQ(xFuncPiece_Eval(&rise, 4.1f, &used), 0);
    EXPECT_EQ(used, nullptr);

    xFuncPiece quartic{.coef = {1, -2, 3, 4, -1}, .end = 9, .order = 4};
    xFuncPiece shifted;
    xFuncPiece_ShiftPiece(&shifted, &quartic, 2);
    EXPECT_FLOAT_EQ(xFuncPiece_Eval(&shifted, 0.5f), xFuncPiece_Eval(&quartic, 2.5f));
}

TEST(Rotations, EulerAnglesAreRollThenPitchThenYaw) {
    // x is yaw, y pitch and z roll. The yaw of 4 exceeds pi and must come back as 4, not as 4 - 2
    // pi.
    const xVec3 angles = {4.0f, -0.7f, 0.3f};
    xMat3x3 euler;
    xMat3x3Euler(euler, angles);
    EXPECT_TRUE(near(xMat3x3GetEuler(euler), angles));

    xMat3x3 steps;
    xMat3x3RotZ(steps, angles.z);
    xMat3x3MulRotC(steps, steps, 1, 0, 0, angles.y);
    xMat3x3RMulRotY(steps, steps, angles.x);
    EXPECT_TRUE(sameRotation(steps, euler));

    // With the pitch at a right angle, yaw and roll turn about the same axis and cannot be told
    // apart, so the roll is reported as 0.
    for (const float pitch : {halfPi, -halfPi}) {
        xMat3x3Euler(euler, 1.0f, pitch, 0.4f);
        const xVec3 locked = xMat3x3GetEuler(euler);
        EXPECT_EQ(locked.z, 0);
        EXPECT_FLOAT_EQ(locked.y, pitch);
    }
}

TEST(Rotations, LookFramesFaceAwayExceptWhenVertical) {
    xMat3x3 frame;
    EXPECT_EQ(xMat3x3LookVec(frame, {0, 0, 2}), 2);
    EXPECT_TRUE(sameRotation(frame, {.right = g_NX3, .up = g_Y3, .at = g_NZ3}));
    xMat3x3LookVec(frame, {0, -5, 0});
    // Otherwise `at` points against the given vector, but for a vertical one it points along it.
    EXPECT_EQ(frame.at, g_NY3);
    xMat3x3LookAt(frame, {4, 1, 1}, g_Onez);
    EXPECT_TRUE(near(frame.at, g_X3));
}

TEST(Placements, ComposeInPlaceAndInvertWithScale) {
    xMat4x3 turn;
    xMat4x3Rot(turn, g_Y3, halfPi, {1, 0, 0});
    // The last argument of xMat4x3Rot is the point that stays put: relative to it, (0, 5, 2) turns
    // to (2, 5, 0), and adding (1, 0, 0) back gives (3, 5, 0).
    EXPECT_TRUE(near(xMat4x3Toworld(turn, {1, 5, 2}), {3, 5, 0}));

    xMat4x3 scale = g_I3;
    xMat3x3ScaleC(scale, 2, 3, 4);
    xMat4x3 both = turn;
    // The result overwrites an operand. Scaling comes first: (1, 2, 3) becomes (2, 6, 12) and is
    // then turned.
    xMat4x3Mul(both, scale, both);
    const xVec3 world = xMat4x3Toworld(both, {1, 2, 3});
    EXPECT_TRUE(near(world, xMat4x3Toworld(turn, {2, 6, 12})));
    EXPECT_TRUE(near(xMat4x3Tolocal(both, world), {1, 2, 3}));
}

TEST(Quaternions, RoundTripThroughTransposedMatrices) {
    for (const xVec3& axis : {g_X3, g_Y3, g_NZ3, xVec3{0.6f, -0.48f, 0.64f}}) {
        for (const float angle : {0.5f, 3.0f, 4.0f}) {
            const xQuat q = xQuatFromAxisAngle(axis, angle);
            xMat3x3 fromQuat;
            xMat3x3 transposed;
            xQuatToMat(q, fromQuat);
            xMat3x3Rot(transposed, axis, angle);
            xMat3x3Transpose(transposed, transposed);
            EXPECT_TRUE(sameRotation(fromQuat, transposed));

            const xQuat back = xQuatFromMat(fromQuat);
            // Angle 4 has s = cos 2, which is negative, so the way back yields -q. That is the
            // same rotation, hence the absolute dot product.
            EXPECT_GE(back.s, 0);
            EXPECT_NEAR(std::fabs(xQuatDot(back, q)), 1, tolerance);
        }
    }
}

TEST(Quaternions, InterpolateTheShortWay) {
    const xQuat from = xQuatFromAxisAngle(g_Y3, 0.2f);
    const xQuat to = xQuatFlip(xQuatFromAxisAngle(g_Y3, 1.8f));
    // `to` is negated but still the same rotation; a quarter of the short way from 0.2 to 1.8 is
    // 0.6.
    EXPECT_TRUE(near(xQuatSlerp(from, to, 0.25f).v, xQuatFromAxisAngle(g_Y3, 0.6f).v));
    EXPECT_TRUE(near(xQuatDiff(from, to).v, xQuatFromAxisAngle(g_Y3, 1.6f).v));
    EXPECT_TRUE(near(xQuatMul({g_X3, 0}, {g_Y3, 0}).v, g_Z3));
}

TEST(ShapeTests, RaysHitBoxesAndSpheresAlike) {
    struct Case {
        float startZ, lengthZ, penned, contained, t;
    };
    // t is a fraction of the ray's `dir`: from -2 with length 10, the face at -1 lies at 1 / 10. A
    // hit makes penned negative, and a start inside makes contained negative.
    constexpr Case cases[] = {
        {-2, 10, -1, 1, 0.1f},  // Hits.
        {0, 10, -1, -1, 0.1f},  // Starts inside.
        {2, 10, 1, 1, -0.1f},   // Starts behind.
        {-5, 2, 1, 1, 2},       // Falls short.
        {3, -4, -1, 1, 0.5f},   // Hits from the far side.
    };
    for (const Case& c : cases) {
        xRay3 ray{.origin = {0, 0, c.startZ}, .dir = {0, 0, c.lengthZ}, .maxT = 99};
        xIsect results[2];
        iBoxIsectRay({g_Onez, -g_Onez}, ray, results[0]);
        iSphereIsectRay({g_O3, 1}, ray, results[1]);
        for (const xIsect& result : results) {
            EXPECT_EQ(result.penned, c.penned) << c.startZ;
            EXPECT_EQ(result.contained, c.contained) << c.startZ;
            EXPECT_NEAR(result.dist, c.t, tolerance) << c.startZ;
        }
    }

    xRay3 beside{.origin = {2, 0, -5}, .dir = {0, 0, 10}};
    xIsect miss;
    iBoxIsectRay({g_Onez, -g_Onez}, beside, miss);
    EXPECT_EQ(miss.penned, 1);
}

TEST(ShapeTests, SphereFindsTheNearestFeatureOfABox) {
    const xBox box = {g_Onez, -g_Onez};
    xIsect isect;
    // The nearest corner is (1, -1, 1), which is (-1, 2, -2) from the centre, a distance of 3, so
    // penned is 3 - 3.5. The region is a base-3 number with a digit for each axis: 2 beyond the
    // upper face, 0 below the lower one.
    iBoxIsectSphere(box, {{2, -3, 3}, 3.5f}, isect);
    EXPECT_TRUE(isect.flags.has(IsectFlag::Corner));
    EXPECT_EQ(isect.region(), 2u * 9 + 0 * 3 + 2);
    EXPECT_EQ(isect.norm, (xVec3{-1, 2, -2}));
    EXPECT_FLOAT_EQ(isect.penned, -0.5f);

    iBoxIsectSphere(box, {{0, -5, 0}, 1}, isect);
    EXPECT_EQ(isect.penned, 1);
    iBoxIsectSphere(box, {{0, 0.5f, 0}, 9}, isect);
    EXPECT_EQ(isect.contained, -1);
}

TEST(ShapeTests, BoundsHoldWhatTheyAreMadeFrom) {
    xSphere sphere = {g_O3, 1};
    iSphereBoundVec(sphere, sphere, {5, 0, 0});
    EXPECT_TRUE(near(sphere.center, {2, 0, 0}));
    EXPECT_FLOAT_EQ(sphere.r, 3);

    xMat4x3 turn;
    xMat4x3RotC(turn, 0, 1, 0, halfPi);
    xBox box = {{1, 2, 3}, g_O3};
    xBoxInitBoundOBB(box, box, turn);
    // The quarter turn about y maps (x, z) to (z, -x), so z from 0 to 3 becomes x, and x from 0 to
    // 1 becomes z from -1 to 0.
    EXPECT_TRUE(near(box.upper, {3, 2, 0}));
    EXPECT_TRUE(near(box.lower, {0, 0, -1}));

    xBoxFromCone(box, g_O3, g_Y3, 4, 1, 2);
    EXPECT_TRUE(near(box.upper, {2, 4, 2}));
    EXPECT_TRUE(near(box.lower, {-2, 0, -2}));

    xIsect isect;
    xLine3VecDist2(g_O3, {4, 0, 0}, {1, 3, 0}, isect);
    EXPECT_FLOAT_EQ(isect.dist, 9);
    xLine3VecDist2(g_O3, {4, 0, 0}, {5, 1, 0}, isect);
    EXPECT_FLOAT_EQ(isect.dist, 2);
}

TEST(Splines, AreTravelledAtConstantSpeedHoweverTheControlsCrowd) {
    xMemInit();
    const xVec3 points[] = {g_O3, {3, 0, 0}, {3, 6, 0}};
    const xVec3 first[] = {{1, 0, 0}, {3, 0.5f, 0}};
    // The controls of the second segment crowd towards its start, so equal steps of its parameter
    // would not cover equal lengths.
    const xVec3 second[] = {{2, 0, 0}, {3, 1, 0}};
    xSpline3* spline = xSpline3_Bezier(points, nullptr, 3, 0, first, second);
    xSpline3_ArcInit(spline, 20);
    EXPECT_NEAR(xSpline3_ArcTotal(spline), 9, tolerance);

    xVec3 at;
    EXPECT_NEAR(xSpline3_EvalArcApprox(spline, 1.5f, 0, at), 0.5f, tolerance);
    xSpline3_EvalArcApprox(spline, 7, 0, at);
    EXPECT_NEAR(at.y, 4, 0.01f);
    EXPECT_EQ(xSpline3_EvalArcApprox(spline, 99, 0, at), 2);
    EXPECT_TRUE(near(at, points[2]));

    xSpline3_EvalSeg(spline, 3.7f, 1, at);
    // The parameter is clamped to 2, where the derivative is 3 * (6 - 1) = 15.
    EXPECT_TRUE(near(at, {0, 15, 0}));
    xSpline3_EvalSeg(spline, -1, 0, at);
    EXPECT_EQ(at, g_O3);
}

authoring::Bytes curve(CurveMode mode, float delta, u32 count) {
    const xCurveAsset head = {.mode = mode, .delta = delta, .numPoints = count};
    // Two samples follow whatever `count` says, which lets a head claim more than there is.
    return authoring::Bytes::of(head).add(be<float>(0)).add(be<float>(1));
}

TEST(Curves, ClampRepeatAndMirror) {
    struct Case {
        CurveMode mode;
        float time, value;
    };
    using enum CurveMode;
    constexpr Case cases[] = {{Clamp, -1, 0},          {Clamp, 5, 1},
                              {Repeat, 1.75f, 0.75f},  {Repeat, -0.25f, 0.75f},
                              {Mirror, 1.75f, 0.25f},  {Mirror, 2.75f, 0.75f},
                              {Mirror, -0.25f, 0.25f}, {Mirror, 1, 1}};
    for (const Case& c : cases) {
        // The temporary bytes live until the end of the full expression, so the pointer into them
        // lasts through the call.
        EXPECT_FLOAT_EQ(xCurveAssetEvaluate(&curve(c.mode, 1, 2).at<xCurveAsset>(0), c.time),
                        c.value)
            << c.time;
    }
}

TEST(Curves, SenselessOnesAreRefusedByName) {
    const auto sound = [](authoring::Bytes bytes) {
        clearAssetRefusal();
        return xCurveAssetIsSound({1, AssetType::Curve, bytes.data(), u32(bytes.size())});
    };
    EXPECT_TRUE(sound(curve(CurveMode::Clamp, 1, 2)));
    // The head's 20 bytes and two samples make 28, while three samples would need 32.
    const std::pair<authoring::Bytes, const char*> refusals[] = {
        {authoring::Bytes::of(be<u32>(0)), "its 4 bytes are fewer than its head's 20"},
        {curve(CurveMode::Clamp, 1, 0), "it has no samples"},
        {curve(CurveMode::Clamp, 1, 3), "its 3 samples run past its 28 bytes"},
        {curve(CurveMode::Clamp, 0, 2), "the time between its samples, 0, is not above 0"},
    };
    for (const auto& [bytes, failedCheck] : refusals) {
        EXPECT_FALSE(sound(bytes)) << failedCheck;
        EXPECT_STREQ(assetRefusal(), failedCheck);
    }
}

}  // namespace
