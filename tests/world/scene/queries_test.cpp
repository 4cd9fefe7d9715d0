/*
 * Compares the scene's ray and floor queries with results that are known in advance or found by
 * testing each entity in turn. Entities are described and built after start(), and layGrids() then
 * sorts them into the grids that the queries walk, so it comes after the last build. What is moved
 * or changed later tests how the queries cope with grids laid earlier.
 */
#include <random>

#include "authoring/art/shapes.h"
#include "collision/shapes/xCollis.h"
#include "tests/world/entity/EntityStage.h"

namespace {

using namespace authoring;

// The direction is normalized, so that maxT and the distances of hits are in world units.
xRay3 rayFrom(const xVec3& origin, const xVec3& dir, float length) {
    return {.origin = origin,
            .dir = dir.normal(),
            .maxT = length,
            .flags = {RayFlag::HasMin, RayFlag::HasMax}};
}

using SceneQueries = EntityStage;

TEST_F(SceneQueries, RaysThroughTheGridsFindWhatTestingEveryEntityFinds) {
    start();
    // A fixed seed, so that a failing trial number leads to the same ray and the same entities on
    // the next run.
    std::mt19937 random(7);
    const auto within = [&](float range) {
        return std::uniform_real_distribution(-range, range)(random);
    };
    for (int count = 0; count < 400; ++count) {
        xEntAsset& asset = describe(cube, {within(40.0f), 50.0f + within(1.0f), within(40.0f)});
        asset.rotation = xVec3{within(pi), within(pi), 0.0f};
        // Every fiftieth cube has scale 6 where the others have 1.2 to 2.8, which mixes a few
        // large bounds in with the small ones.
        asset.scale = xVec3::create(count % 50 == 0 ? 6.0f : 2.0f + within(0.8f));
        build(asset, count % 4 == 0 ? AssetType::Npc : AssetType::Platform);
    }
    layGrids();
    ASSERT_GT(colls_grid.cells_x, 4);
    for (int index = 0; index < 40; ++index) {  // Some wander off the grids.
        zEnt& ent = entities()[index];
        xEntGetPos(&ent).z *= 1.5f;
        // The bound has to follow the moved position, since it would otherwise still describe the
        // old place.
        ent.boundUpdate(&ent, xEntGetPos(&ent));
    }

    int hits = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        xVec3 dir = {within(1.0f), within(0.05f), within(1.0f)};
        // Two trials in three lose one component, x or z, so that rays running along a grid axis
        // are covered as well as slanting ones.
        if (trial % 3 != 0) {
            dir[trial % 3 == 1 ? 0 : 2] = 0.0f;
        }
        xRay3 ray = rayFrom({within(60.0f), 50.5f, within(60.0f)}, dir, 21.0f + within(20.0f));
        xCollis walked;
        hits += xRayHitsScene(world(), ray, walked);
        xCollis masked;
        xRayHitsSceneFlags(world(), ray, masked, CollisionClass::Player, solidClasses);

        // Carries the nearest hit from one entity to the next, starting from the distance that
        // means no contact; this plain loop is the reference for both grid queries.
        xCollis expected = {.dist = noContactDist};
        for (zEnt& ent : entities()) {
            xRayHitsEnt(world(), ray, nullptr, &ent, &expected);
        }
        ASSERT_EQ(walked.object, expected.object) << "trial " << trial;
        ASSERT_EQ(masked.object, expected.object) << "trial " << trial;
        ASSERT_EQ(walked.dist, expected.dist);
    }
    // Guards against agreement on nothing: more than a third of the 6000 rays must hit.
    EXPECT_GT(hits, 2000);
}

// A ray falls from y = 10 onto an NPC, a slope and the level's ground. The plain query stops at
// the NPC. The landable query and the one for the NPC class pass it and meet the slope's surface
// at y = 1, and the one limited to level geometry goes down to y = 0 and reports no object.
TEST_F(SceneQueries, EachRayQueryHasItsOwnIdeaOfWhatIsInTheWay) {
    const Name wedge = scene.model("WEDGE", ramp({2.0f, 2.0f, 2.0f}));
    start();
    zEnt& npc = build(AssetType::Npc, cube, {10.0f, 5.0f, 0.0f});
    xEntAsset& asset = describe(wedge, {10.0f, 0.0f, 0.0f});
    asset.moreFlags = MoreFlag::TriangleCollision;
    zEnt& slope = build(asset, AssetType::SimpleObject);
    layGrids();
    xRay3 ray = rayFrom({10.0f, 10.0f, 0.0f}, g_NY3, 20.0f);
    xCollis hit;
    const auto expectHit = [&](const xEnt* object, float dist) {
        EXPECT_TRUE(hit.hit());
        EXPECT_EQ(hit.object, object);
        EXPECT_NEAR(hit.dist, dist, 0.001f);
    };

    xRayHitsScene(world(), ray, hit);
    expectHit(&npc, 3.6f);
    xRayHitsTikiLandableScene(world(), ray, hit);
    expectHit(&slope, 9.0f);
    xRayHitsSceneFlags(world(), ray, hit, CollisionClass::Npc, solidClasses);
    expectHit(&slope, 9.0f);
    xRayHitsSceneFlags(world(), ray, hit, CollisionClass::Player, CollisionClass::Level);
    expectHit(nullptr, 10.0f);
    // With its classes cleared the NPC is passed over. The plain query then stops at y = 2, the
    // wedge's top, and not at the sloping surface that the others found at y = 1.
    npc.gatheredBy = {};
    xRayHitsScene(world(), ray, hit);
    expectHit(&slope, 8.0f);

    // The ray now ends at y = 9, above everything. The miss must also overwrite the distance that
    // `hit` still holds from the query before.
    ray.maxT = 1.0f;
    EXPECT_FALSE(xRayHitsScene(world(), ray, hit));
    EXPECT_EQ(hit.dist, noContactDist);
}

TEST_F(SceneQueries, TheNearestFloorIsALedgeOfTheLevelOrOfAMarkedEntity) {
    scene.solid(boxBetween({10.0f, 0.0f, -2.0f}, {14.0f, 3.0f, 2.0f}));
    const Name crate = scene.block({4.0f, 3.0f, 4.0f});
    start();
    xEntAsset& asset = describe(crate, {22.0f, 0.0f, 0.0f});
    asset.rotation = xVec3{halfPi, 0.0f, 0.0f};
    asset.moreFlags = {MoreFlag::TriangleCollision, MoreFlag::LedgeGrab};
    zEnt& ent = build(asset, AssetType::SimpleObject);
    layGrids();

    xNearFloorPoly query = {.minNormalY = 0.866f};
    // Fills the one query that all searches share, so limits set later in the test, such as the
    // facing, apply to the calls that follow.
    const auto searchAt = [&](float x, float z = 0.5f) {
        query.box = {{x + 1.0f, 3.25f, z + 1.0f}, {x - 1.0f, 2.75f, z - 1.0f}};
        return xSceneNearestFloorPoly(world(), query, CollisionClass::Player, sceneryClasses);
    };

    // The level's ledge begins at x = 10, so from 9.4 the nearest point is 0.6 away, on an edge; a
    // vertex index of -1 says that it is no corner.
    ASSERT_TRUE(searchAt(9.4f));
    EXPECT_THAT(query.closest, isAt(10.0f, 3.0f, 0.5f));
    EXPECT_NEAR(query.dist, 0.6f, 0.001f);
    EXPECT_EQ(query.vertexIndex, -1);
    EXPECT_EQ(query.ent, nullptr);
    ASSERT_TRUE(searchAt(9.7f, 2.4f));
    EXPECT_THAT(query.corners[query.vertexIndex], isAt(10.0f, 3.0f, 2.0f));
    ASSERT_TRUE(searchAt(11.0f));
    EXPECT_EQ(query.dist, 0.0f);
    // The box reaches 1 unit to each side, here to x = 9.9, just short of the ledge.
    EXPECT_FALSE(searchAt(8.9f));

    // Facing now counts, within about 45 degrees. The crate begins at x = 20, in +X from 19.4, so
    // facing -X finds nothing and facing +X finds its edge.
    query.minFacingCos = 0.7f;
    query.facing = g_NX3;
    EXPECT_FALSE(searchAt(19.4f));
    query.facing = g_X3;
    ASSERT_TRUE(searchAt(19.4f));
    EXPECT_THAT(query.closest, isAt(20.0f, 3.0f, 0.5f));
    EXPECT_EQ(query.ent, &ent);
    ent.moreFlags.clear(MoreFlag::LedgeGrab);
    EXPECT_FALSE(searchAt(19.4f));
}

}  // namespace
