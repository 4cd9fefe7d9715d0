#include "authoring/art/shapes.h"
#include "collision/response/xEntCollis.h"
#include "tests/world/entity/EntityStage.h"

namespace {

using namespace authoring;

struct CollisionResponse : EntityStage {
    /// A sphere of radius 0.7 that falls and collides like the player.
    zEnt& walker(const xVec3& pos, const xVec3& velocity = {}) {
        xEntAsset& asset = describe(cube, pos);
        asset.physicsFlags = PhysicsFlag::Gravity;
        zEnt& ent = build(asset, AssetType::Player);
        ent.frame->vel = velocity;
        layGrids();
        return ent;
    }

    void walk(zEnt& ent, float speedX, float seconds) {
        for (float time = 0.0f; time < seconds; time += nominalFrameStep) {
            ent.frame->vel.x = speedX;
            run(nominalFrameStep);
        }
    }
};

TEST_F(CollisionResponse, AFallIsAParabolaUpToItsLimitAndEndsOnTheFloor) {
    start();
    zEnt& ent = walker({10.0f, 40.0f, 0.0f});
    run(0.3f);
    EXPECT_NEAR(xEntGetPos(&ent).y, 40.0f - 25.0f * 0.09f, 0.001f);
    EXPECT_FALSE(ent.collis->floor().hit());
    EXPECT_EQ(ent.collis->floor().dist, noContactDist);

    run(0.7f);
    const float height = xEntGetPos(&ent).y;
    run(0.5f);
    EXPECT_NEAR(height - xEntGetPos(&ent).y, 0.5f * 18.9f, 0.001f);

    run(2.0f);
    EXPECT_THAT(xEntGetPos(&ent), isAt(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ent.collis->floor().hit());
    EXPECT_EQ(ent.frame->vel.y, 0.0f);
}

TEST_F(CollisionResponse, AWalkerClimbsLowStepsAndStopsAtWalls) {
    scene.solid(boxBetween({11.0f, 0.0f, -2.0f}, {20.0f, 0.2f, 2.0f}));
    scene.solid(boxBetween({14.0f, 0.0f, -2.0f}, {15.0f, 3.0f, 2.0f}));
    start();
    zEnt& ent = walker({10.0f, 0.0f, 0.0f});
    walk(ent, 3.0f, 3.0f);
    EXPECT_THAT(xEntGetPos(&ent), isAt(13.3f, 0.2f, 0.0f, 0.01f));
}

TEST_F(CollisionResponse, ACeilingEndsAJump) {
    scene.solid(boxBetween({8.0f, 2.0f, -2.0f}, {12.0f, 3.0f, 2.0f}));
    start();
    zEnt& ent = walker({10.0f, 0.0f, 0.0f}, {0.0f, 15.0f, 0.0f});
    for (int frame = 0; frame < 10 && !ent.collis->ceiling().hit(); ++frame) {
        run(nominalFrameStep);
    }
    EXPECT_THAT(xEntGetPos(&ent), isAt(10.0f, 0.6f, 0.0f));
    EXPECT_EQ(ent.frame->vel.y, 0.0f);
}

TEST_F(CollisionResponse, EntitiesAreStoodOnByBoundByTrianglesOrAsSpheres) {
    const Name crate = scene.block({4.0f, 2.0f, 4.0f});
    const Name steps = scene.model("STEPS", box({4.0f, 1.0f, 4.0f}) + box({0.5f, 2.0f, 0.5f}));
    start();
    zEnt& byBound = build(AssetType::SimpleObject, crate, {10.0f, 0.0f, 0.0f});
    xEntAsset& exact = describe(steps, {20.0f, 0.0f, 0.0f});
    exact.moreFlags = MoreFlag::TriangleCollision;
    zEnt& byTriangles = build(exact, AssetType::Platform);
    zEnt& ball = build(AssetType::Npc, cube, {30.0f, 0.0f, 0.0f});
    ball.physicsFlags = PhysicsFlag::StandOnTop;

    const struct {
        zEnt& ent;
        const zEnt& floor;
        xVec3 rest;
    } cases[] = {
        {walker({11.5f, 3.0f, 0.0f}), byBound, {11.5f, 2.0f, 0.0f}},
        {walker({21.5f, 3.0f, 0.0f}), byTriangles, {21.5f, 1.0f, 0.0f}},
        {walker({30.4f, 3.0f, 0.0f}), ball, {30.4f, std::sqrt(1.4f * 1.4f - 0.16f), 0.0f}},
    };
    run(1.0f);
    for (const auto& [ent, floor, rest] : cases) {
        EXPECT_THAT(xEntGetPos(&ent), IsWithin(0.002f, rest));
        EXPECT_EQ(ent.collis->floor().object, &floor);
    }
}

TEST_F(CollisionResponse, MasksQueryAndIdentifierDecideWhatPushes) {
    const Name pillar = scene.block({2.0f, 4.0f, 2.0f});
    start();
    zEnt& other = build(AssetType::SimpleObject, pillar, {10.0f, 0.0f, 0.0f});
    zEnt& ent = walker({});
    const auto pushFromOverlapOfATenth = [&] {
        xEntGetPos(&ent) = {8.4f, 1.0f, 0.0f};
        run(nominalFrameStep);
        return std::round((8.4f - xEntGetPos(&ent).x) * 100.0f) / 100.0f;
    };

    EXPECT_EQ(pushFromOverlapOfATenth(), 0.2f) << "once as a dynamic and once as a static";
    ent.collis->push_mask.clear(CollisionClass::Dynamic);
    EXPECT_EQ(pushFromOverlapOfATenth(), 0.1f);
    other.pushedBy = CollisionClass::Npc;
    EXPECT_EQ(pushFromOverlapOfATenth(), 0.0f);
    EXPECT_EQ(ent.collis->staticContacts().size(), 1u);
    ent.collis->push_query = [](xEnt*, xEnt*, xScene*, float, xCollis&) { return true; };
    EXPECT_EQ(pushFromOverlapOfATenth(), 0.1f);
    other.id = ent.id;
    EXPECT_EQ(pushFromOverlapOfATenth(), 0.0f);
    other.baseType = BaseType::Boulder;
    EXPECT_EQ(pushFromOverlapOfATenth(), 0.1f);
}

TEST_F(CollisionResponse, ACrowdLeavesSlotsForTheLevel) {
    start();
    for (int count = 0; count < 20; ++count) {
        build(AssetType::Npc, cube, {11.0f, 0.0f, 0.0f}).pushedBy = {};
    }
    zEnt& ent = walker({10.0f, 0.0f, 0.0f});
    run(nominalFrameStep);
    EXPECT_EQ(ent.collis->npc_end, xEntCollis::entitySlotsEnd);
    EXPECT_TRUE(ent.collis->floor().hit());
}

}  // namespace
