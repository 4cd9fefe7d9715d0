#include "authoring/art/noise.h"
#include "collision/shapes/xBound.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xParabola.h"
#include "collision/shapes/xSweptSphere.h"
#include "tests/collision/near.h"

namespace {

constexpr xBox cube = {{1, 1, 1}, {-1, -1, -1}};

xMat4x3 placed(const xVec3& pos, const xVec3& angles = {}, float scale = 1.0f) {
    xMat4x3 mat;
    xMat3x3Euler(mat, angles);
    xMat3x3SMul(mat, mat, scale);
    mat.pos = pos;
    return mat;
}

xBound updated(xBound bound) {
    xBoundUpdate(bound);
    return bound;
}

xCollis asking() {
    return {.flags = xCollisAllVectors};
}

TEST(QuickCull, CellsTruncateAndSaturate) {
    xQCControl grid;
    xQuickCullInit(grid, {{127, 127, 127}, {0, 0, 0}});
    const std::pair<float, int> cases[] = {{0, -64},    {127, 63},      {63.1f, 0}, {64.9f, 0},
                                           {1270, 127}, {-1e30f, -127}, {NAN, 0}};
    for (const auto& [z, cell] : cases) {
        xQCData code;
        xQuickCullCellForVec(grid, code, {0, 0, z});
        EXPECT_THAT((std::array<int, 4>{code.min_z, code.max_z, code.min_z_copy, code.max_z_copy}),
                    testing::Each(cell))
            << z;
    }
    xQuickCullInit(grid, {{50, 0, 50}, {0, 0, 0}});
    EXPECT_EQ(grid.size, g_Onez) << "a flat world";
}

TEST(QuickCull, CodesCoverTheirShapes) {
    xQuickCullInit({{127, 127, 127}, {0, 0, 0}});
    xQCData point;
    xQuickCullForSphere(point, {{70, 70, 70}, 0.0f});
    EXPECT_EQ(point, (xQCData{5, 5, 5, 5, 6, 6, 6, 6}));

    xQCData ray;
    xQuickCullForRay(ray, {{90, 70, 70}, g_NX3, 5, 19.5f, {RayFlag::HasMin, RayFlag::HasMax}});
    EXPECT_EQ(ray.max_x, 21);
    EXPECT_TRUE(xQuickCullIsects(ray, point)) << "they share cell 6";
    xQuickCullForRay(ray, {{90, 70, 70}, g_NX3, 5, 19.5f, RayFlag::HasMin});
    EXPECT_FALSE(xQuickCullIsects(ray, point));

    xQCData everything;
    xQuickCullForEverything(everything);
    EXPECT_TRUE(xQuickCullIsects(everything, ray) && xQuickCullIsects(everything, everything));
}

TEST(Bounds, OnlySomePairsAreTestedAndTheRestMiss) {
    xQuickCullInit({{50, 50, 50}, {-50, -50, -50}});
    const xMat4x3 turned = placed({0.5f, 0, 0}, {0.5f, 0, 0});
    const xBound bounds[] = {updated({.kind = XBOUND_SPHERE, .sphere = {g_O3, 1}}),
                             updated({.kind = XBOUND_BOX, .box = cube}),
                             updated({.kind = XBOUND_OBB, .box = cube, .mat = &turned}),
                             {}};
    constexpr bool expected[4][4] = {{true, true, true, false}, {true, false, true, false}, {}, {}};
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            xCollis contact = {.flags = XCOLLIS_HIT};
            EXPECT_EQ(xBoundHitsBound(bounds[a], bounds[b], contact), expected[a][b]) << a << b;
            EXPECT_EQ(contact.hit(), expected[a][b]) << a << b;
        }
    }
    xCollis stale = {.flags = XCOLLIS_HIT};
    EXPECT_FALSE(xRayHitsBound({g_O3, g_X3}, bounds[3], stale));
    EXPECT_FALSE(xVecHitsBound(g_O3, bounds[3]));

    xBound culled = bounds[0];
    xQuickCullForSphere(culled.cull, {{40, 0, 0}, 1});
    EXPECT_FALSE(xBoundHitsBound(bounds[0], culled));
}

TEST(Bounds, AnOrientedBoxTakesItsMatrixScale) {
    const xMat4x3 mat = placed({10, 0, 0}, {halfPi, 0, 0}, 2.0f);
    const xBound bound =
        updated({.kind = XBOUND_OBB, .box = {{1, 1, 3}, {-1, -1, 1}}, .mat = &mat});
    xSphere around;
    xBoundGetSphere(around, bound);
    EXPECT_THAT(around.center, isAbout(14, 0, 0));
    EXPECT_NEAR(around.r, std::sqrt(12.0f), 1e-4f);

    xCollis contact = asking();
    ASSERT_TRUE(xRayHitsBound({g_O3, g_X3, 0, 50, RayFlag::HasMax}, bound, contact));
    EXPECT_NEAR(contact.dist, 12.0f, 1e-4f);
    EXPECT_TRUE(xVecHitsBound({15.9f, 1.9f, 0}, bound));
    EXPECT_FALSE(xVecHitsBound({11.9f, 0, 0}, bound));
    EXPECT_TRUE(xSphereHitsBound({{16.5f, 0, 0}, 1}, bound));

    ASSERT_TRUE(xSphereHitsBound({{16.25f, 0, 0}, 1}, bound, contact));
    EXPECT_THAT(contact.normal, isAbout(1, 0, 0));
    EXPECT_THAT(contact.to_hit, isAbout(-0.25f, 0, 0));
    EXPECT_THAT(contact.depenetration, isAbout(0.75f, 0, 0));
}

TEST(ShapeTests, SphereContactsPushTheQuerySphereOut) {
    xCollis contact = asking();
    ASSERT_TRUE(xSphereHitsSphere({{2.5f, 0, 0}, 1}, {g_O3, 2}, contact));
    EXPECT_FLOAT_EQ(contact.dist, 0.5f);
    EXPECT_THAT(contact.heading, isAbout(-1, 0, 0));
    EXPECT_THAT(contact.depenetration, isAbout(0.5f, 0, 0));
    EXPECT_FALSE(contact.flags.has(XCOLLIS_INSIDE));

    EXPECT_TRUE(xSphereHitsSphere({{3, 0, 0}, 1}, {g_O3, 2}, contact)) << "just touching";
    ASSERT_TRUE(xSphereHitsSphere({g_O3, 1}, {g_O3, 2}, contact));
    EXPECT_TRUE(contact.flags.has(XCOLLIS_INSIDE));
    EXPECT_THAT(contact.depenetration, isAbout(0, 0, 0));

    contact = asking();
    ASSERT_TRUE(xSphereHitsBox({{0, 0.5f, 0}, 0.1f}, cube, contact));
    EXPECT_TRUE(contact.flags.has(XCOLLIS_INSIDE));
    EXPECT_THAT(contact.depenetration, isAbout(0, -1, 0));

    contact = {.flags = XCOLLIS_DEPEN, .normal = g_Z3};
    ASSERT_TRUE(xSphereHitsBox({{1.5f, 0, 0}, 1}, cube, contact));
    EXPECT_EQ(contact.normal, g_Z3) << "not asked for";
    EXPECT_FALSE(xSphereHitsBox({{1.8f, 1.8f, 0}, 1}, cube, contact));
    EXPECT_TRUE(xSphereHitsBox({{1.8f, 1.8f, 0}, 1}, cube)) << "the coarse form";
}

TEST(ShapeTests, YesOrNo) {
    EXPECT_TRUE(xSphereHitsCapsule({0, 1.4f, 0}, 1, {-5, 0, 0}, {5, 0, 0}, 0.5f));
    EXPECT_FALSE(xSphereHitsCapsule({7, 0, 0}, 1, {-5, 0, 0}, {5, 0, 0}, 0.5f));
    EXPECT_FALSE(xSphereHitsCapsule(g_O3, 9, {-5, 0, 0}, {5, 0, 0}, 0.5f)) << "wholly inside";

    EXPECT_TRUE(xSphereHitsVCylinder({1.9f, -2, 0}, 1, g_O3, 1, 3));
    EXPECT_TRUE(xSphereHitsVCylinder({1.5f, 0.8f, 0}, 1, g_O3, 1, 3));
    EXPECT_FALSE(xSphereHitsVCylinder({1.7f, -3.8f, 0}, 1, g_O3, 1, 3));
    EXPECT_TRUE(xSphereHitsVCircle({1.5f, -0.8f, 0}, 1, g_O3, 1));
    EXPECT_FALSE(xSphereHitsVCircle({0, 1.1f, 0}, 1, g_O3, 1));

    const xRay3 ray = {g_O3, g_X3, 0, 4, RayFlag::HasMax};
    EXPECT_TRUE(xRayHitsSphereFast(ray, {{4.5f, 0, 0}, 1}));
    EXPECT_FALSE(xRayHitsSphereFast(ray, {{5.5f, 0, 0}, 1}));
    EXPECT_FALSE(xRayHitsSphereFast(ray, {{-2, 0, 0}, 1}));
    EXPECT_FALSE(xRayHitsSphereFast(ray, {{2, 1.1f, 0}, 1}));

    // Two edges cross over each other, so no face tells the boxes apart.
    const xMat4x3 ridge = placed(g_O3, {0, 0, pi / 4});
    EXPECT_TRUE(xOBBHitsOBB(cube, ridge, cube, placed({0, 2.8f, 0}, {0, pi / 4, 0})));
    EXPECT_FALSE(xOBBHitsOBB(cube, ridge, cube, placed({0, 2.9f, 0}, {0, pi / 4, 0})));
    EXPECT_TRUE(xBoxHitsObb(cube, cube, placed({3.8f, 0, 0}, {pi / 4, 0, 0}, 2)));
    EXPECT_FALSE(xBoxHitsObb(cube, cube, placed({3.9f, 0, 0}, {pi / 4, 0, 0}, 2)));
}

TEST(ShapeTests, DirectionsFallOnSides) {
    const std::pair<xVec3, ContactSide> cases[] = {
        {{0.5f, -1, 0}, SideFloor}, {{0, 1, 0.5f}, SideCeiling}, {{1, 1, 0}, SideRight},
        {{1, 0, 1}, SideFront},     {{-1, 0, -1}, SideBack},     {{-2, 0, 1}, SideLeft}};
    for (const auto& [dir, side] : cases) {
        EXPECT_EQ(xCollideGetCollsIdx({}, dir, g_I3), side) << dir.x << dir.y << dir.z;
    }
    EXPECT_EQ(xCollideGetCollsIdx({.flags = XCOLLIS_NOSTAND}, {0.5f, -1, 0}, g_I3), SideRight);
}

TEST(ShapeTests, ARecentredParabolaIsTheSamePath) {
    xParabola path = {{1, 2, 3}, {2, 10, 0}, 10, 0, 3};
    xParabolaRecenter(path, 1);
    xVec3 point;
    xParabolaEvalPos(path, point, 1);
    EXPECT_THAT(point, isAbout(5, 2, 3));
    EXPECT_EQ(path.endTime, 2.0f);
}

TEST(SweptSphere, StopsWhereItFirstTouchesABox) {
    authoring::Dice dice(5);
    int hits = 0;
    for (int number = 0; number < 2000; ++number) {
        const xMat4x3 mat = number % 4 == 0 ? g_I3 : placed({}, dice.inCube(3), 1.5f);
        const xVec3 start = dice.inCube(1).normal() * 6.0f;
        const xVec3 end = dice.inCube(4);
        const float radius = dice.between(0.1f, 0.6f);
        xSweptSphere sweep;
        xSweptSpherePrepare(sweep, start, end, radius);
        const bool hit = xSweptSphereToBox(sweep, cube, number % 4 == 0 ? nullptr : &mat);

        const auto touchesAt = [&](float dist, float margin) {
            xCollis contact;
            return xSphereHitsOBB_nu({start + sweep.basis.at * dist, radius + margin}, cube, mat,
                                     contact);
        };
        // A sweep may pass the rim of a face whose plane it starts in.
        const xVec3 toPlanes = (xMat4x3Tolocal(mat, start).get_abs() - cube.upper).get_abs();
        const bool startsClear = std::min({toPlanes.x, toPlanes.y, toPlanes.z}) > 2 * radius;
        for (float part = 0; startsClear && part <= 1; part += 1.0f / 16) {
            ASSERT_FALSE(touchesAt(sweep.best_dist * part, -0.01f)) << "case " << number;
        }
        ASSERT_TRUE(!hit || touchesAt(sweep.best_dist, 0.01f)) << "case " << number;
        hits += hit;
    }
    EXPECT_GT(hits, 200);
}

TEST(SweptSphere, ResultsGiveTheWayToSlideOn) {
    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, {0, 3, 0}, {4, -1, 0}, 1);
    ASSERT_TRUE(xSweptSphereToTriangle(sweep, {-9, 0, -9}, {0, 0, 9}, {9, 0, -9}));
    EXPECT_FALSE(xSweptSphereToSphere(sweep, {{5, -1, 0}, 0.5f})) << "farther";
    xSweptSphereGetResults(sweep);
    EXPECT_THAT(sweep.world_contact, isAbout(2, 0, 0));
    EXPECT_THAT(sweep.world_normal, isAbout(0, 1, 0));
    EXPECT_THAT(sweep.world_tangent, isAbout(1, 0, 0));

    xSweptSpherePrepare(sweep, {0, 5, 0}, g_O3, 1);
    ASSERT_TRUE(xSweptSphereToSphere(sweep, {g_O3, 2}));
    xSweptSphereGetResults(sweep);
    EXPECT_THAT(sweep.world_contact, isAbout(0, 2, 0));
    EXPECT_THAT(sweep.world_normal, isAbout(0, 0, 0));
    EXPECT_NEAR(sweep.world_tangent.horizontal().length(), 1.0f, 1e-4f) << "even head on";

    xSweptSpherePrepare(sweep, g_O3, {0.00005f, 0, 0}, 1);
    EXPECT_FALSE(xSweptSphereToSphere(sweep, {g_X3, 0.5f}));
    xSweptSphereGetResults(sweep);
    EXPECT_FALSE(sweep.hit_found);
}

TEST(SweptSphere, LookingAlongAnyDirectionGivesAFrame) {
    for (const xVec3& dir : {xVec3{0, 2, 3}, xVec3{3, 0, 2}, xVec3{2, 3, 0}, xVec3{0, -4, 0}}) {
        xMat3x3 frame;
        EXPECT_FLOAT_EQ(xMat3x3LookVec3(frame, dir), dir.length());
        EXPECT_NEAR(frame.up.cross(frame.right).dot(dir.normal()), 1.0f, 1e-5f);
    }
}

}  // namespace
