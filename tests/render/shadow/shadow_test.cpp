/*
 * Checks the two ways of putting a shadow under an entity. Casters given to xShadowManager_Add
 * compete for a few projected shadows, which take the caster's shape and fall on the level and on
 * receiving entities. Simple shadows go through xShadowSimple_Add and keep the ground they found
 * in a cache, whose score decides when it is searched again. The picture tests compare brightness
 * before and after, while the others read the caches and flags.
 */
#include <deque>

#include <gtest/gtest.h>

#include "authoring/art/Image.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/ModelTables.h"
#include "npc/common/xNPCBasic.h"
#include "platform/kit/texture.h"
#include "render/shadow/xShadowSimple.h"
#include "render/shadow/xShadowSimpleGround.h"
#include "tests/render/Scenery.h"

namespace {

using namespace authoring;

/// An entity with all that it needs to cast either kind of shadow.
struct Caster : LooseProp {
    // The entity points at the cache inside this same object, so a Caster must not be copied or
    // moved. An alpha of 128 darkens the ground to about half.
    Caster(const Name& modelName, const xVec3& position) : LooseProp(modelName, position) {
        baseFlags.clear(BaseFlag::ReceivesShadows);
        simpleShadow = &cache;
        xShadowSimple_CacheInit(&cache, this, 128);
    }

    /// One frame of its simple shadow, as far as the cache goes.
    void castSimple(float aspect = 1.0f) { xShadowSimple_Add(&cache, this, 1.0f, aspect); }

    xShadowSimpleCache cache;
};

TEST(ProjectedShadows, ShowTheCastersShapeOnTheLevelAndOnReceivers) {
    TestScene scene;
    // Seen from above this is an L: the quarter with x below 0 and z above 0 is missing, and there
    // the ground must stay exactly as bright as before.
    Mesh corner = boxBetween({-1.0f, 0.0f, -1.0f}, {1.0f, 0.2f, 0.0f});
    corner += boxBetween({0.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 1.0f});
    const Name shape = scene.model("CORNER", corner.painted({}));
    const Name slab = scene.block({3.0f, 0.1f, 3.0f});
    Game game(scene);
    game.placePlayer({0.0f, 0.0f, -20.0f});
    holdCamera({0.0f, 6.0f, -3.0f}, {});
    game.runFrames(2);
    const host::Picture before = game.picture();

    Caster caster(shape, {0.0f, 2.0f, 0.0f});
    caster.baseType = BaseType::Boulder;
    xShadowManager_Add(&caster);
    game.runFrames(3);
    // Dividing by the picture without a shadow cancels the floor's own colour and lighting, so 1
    // means untouched.
    const auto shade = [&](const host::Picture& picture, float x, float z) {
        return brightnessAt(picture, {x, 0.0f, z}) / brightnessAt(before, {x, 0.0f, z});
    };
    const host::Picture onLevel = game.picture("projected-shadow");
    EXPECT_NEAR(shade(onLevel, 0.5f, 0.5f), 0.7f, 0.03f);
    EXPECT_NEAR(shade(onLevel, -0.5f, -0.5f), 0.7f, 0.03f);
    EXPECT_EQ(shade(onLevel, -0.5f, 0.5f), 1.0f);
    EXPECT_EQ(shade(onLevel, 1.5f, 0.0f), 1.0f);

    // Nobody draws the slab, so its shadow shows on top of the floor's.
    const LooseProp receiver(slab, {});
    game.runFrames(3);
    // Both shadows darken the same spot: 0.7 * 0.7 = 0.49.
    EXPECT_NEAR(shade(game.picture(), 0.5f, 0.5f), 0.49f, 0.03f);

    xEntHide(&caster);
    game.runFrames(1);
    EXPECT_EQ(shade(game.picture(), 0.5f, 0.5f), 1.0f);
}

TEST(ProjectedShadows, GoToTheSixMostImportantCasters) {
    TestScene scene;
    const Name block = scene.block();
    Game game(scene);
    game.placePlayer({0.0f, 0.0f, 30.0f});
    holdCamera({0.0f, 6.0f, -6.0f}, {0.0f, 0.0f, 8.0f});
    std::deque<Caster> casters;
    for (int place = 5; place >= 0; --place) {
        // Inserting at the front of a deque leaves the others where they are in memory, so the
        // addresses given to the manager stay valid. The casters arrive from far to near, yet
        // index 0 is the one at z = 0, nearest to the camera.
        xShadowManager_Add(&casters.emplace_front(block, xVec3{0.0f, 1.0f, 3.0f * place}));
    }

    // A simple shadow shows by the search that its first use makes.
    const auto simpleOnes = [&] {
        // A cache that found ground earlier would keep saying so; starting it afresh makes the
        // mark speak for the coming frame.
        for (Caster& caster : casters) {
            xShadowSimple_CacheInit(&caster.cache, &caster, 128);
        }
        game.runFrames(1);
        std::string marks;
        for (const Caster& caster : casters) {
            marks += caster.cache.hasGround() ? 's' : '.';
        }
        return marks;
    };
    // A dot is a caster with a projected shadow. One more gets it in each of these two frames, the
    // nearest first. Later five dots and the player make six, and the farthest caster keeps its
    // simple shadow.
    EXPECT_EQ(simpleOnes(), ".sssss");
    EXPECT_EQ(simpleOnes(), "..ssss");
    game.runFrames(6);
    EXPECT_EQ(simpleOnes(), ".....s") << "the far-off player keeps one of the six";
    game.picture("seven-casters");

    // The place set free goes to the last caster within one frame. The removed one shows a dot as
    // well, as it no longer gets a shadow from the manager.
    xShadowManager_Remove(&casters[2]);
    EXPECT_EQ(simpleOnes(), "......");
}

TEST(ProjectedShadows, TheCacheHoldsOnlyWhatCanBeUnderTheCaster) {
    TestScene scene;
    scene.solid(boxBetween({10.0f, 0.0f, -3.0f}, {16.0f, 4.0f, 3.0f}));
    const Name block = scene.block();
    const Name hoop = scene.model("HOOP", torus(5.0f, 0.5f).painted({}));
    Game game(scene);
    LooseProp onTop(block, {13.0f, 4.0f, 0.0f}), buried(block, {13.0f, 0.0f, 0.0f});
    LooseProp ring(hoop, {13.0f, 5.0f, 0.0f});

    xShadowCache cache;
    // The solid's top at 4 is the ground here. One prop is buried beneath it, and the ring passes
    // around the searched radius of 1 although its bounds contain the point, which leaves the one
    // on top.
    xShadowVertical_FillCache(cache, {13.0f, 6.0f, 0.0f}, 1.0f, 10.0f, xShadowMinNormalY);
    EXPECT_THAT(cache.height, testing::Each(testing::FloatNear(4.0f, 0.001f)));
    EXPECT_THAT(std::span(cache.ent, cache.entCount), testing::ElementsAre(&onTop));

    xShadowVertical_FillCache(cache, {13.0f, 6.0f, 0.0f}, 1.0f, 10.0f, xShadowMinNormalY, &onTop);
    EXPECT_FALSE(cache.hasEnts);
    // At x = 13 - 5 = 8 the point is above the ring's own tube.
    xShadowVertical_FillCache(cache, {8.0f, 6.0f, 0.0f}, 1.0f, 10.0f, xShadowMinNormalY);
    EXPECT_THAT(std::span(cache.ent, cache.entCount), testing::ElementsAre(&ring));

    // Over the solid's edge its side lies in the box too, but takes no shadow.
    xShadowVertical_FillCache(cache, {16.5f, 6.0f, 0.0f}, 1.0f, 10.0f, xShadowMinNormalY);
    ASSERT_GT(cache.polyCount, 0u);
    for (const xShadowPoly& poly : std::span(cache.poly, cache.polyCount)) {
        EXPECT_GE(poly.normal.y, xShadowMinNormalY);
    }
}

TEST(ProjectedShadows, ACacheFilledAgainInOnePlaceFindsTheLevelThatIsThereNow) {
    TestScene low;
    low.solid(boxBetween({-3.0f, 0.0f, -3.0f}, {3.0f, 1.0f, 3.0f}));
    TestScene high(testSceneCode::second);
    high.solid(boxBetween({-3.0f, 0.0f, -3.0f}, {3.0f, 2.0f, 3.0f}));
    Game game(GameOptions{.scene = low.code(), .packages = {&low, &high}});
    const auto fill = [](xShadowCache& cache) {
        xShadowVertical_FillCache(cache, {0.0f, 4.0f, 0.0f}, 1.0f, 10.0f, xShadowMinNormalY);
    };

    xShadowCache cache;
    fill(cache);
    EXPECT_THAT(cache.height, testing::Each(testing::FloatNear(1.0f, 0.001f)));
    const u32 found = cache.polyCount;
    ASSERT_GT(found, 0u);

    // A lender empties a cache before handing it out again.
    cache.polyCount = 0;
    std::ranges::fill(cache.height, 0.0f);
    // The point has not moved, so a search that saves itself repeated work must still notice that
    // this cache was emptied.
    fill(cache);
    EXPECT_EQ(cache.polyCount, found);
    EXPECT_THAT(cache.height, testing::Each(testing::FloatNear(1.0f, 0.001f)));

    // A simple shadow's search below a point that stands still finds the same.
    xShadowSimpleCache simple;
    const auto groundBelow = [&] {
        game.placePlayer({0.0f, 4.0f, 0.0f});
        xShadowSimpleSearchGround(simple, globals.player.ent);
        return simple.height;
    };
    EXPECT_NEAR(groundBelow(), 1.0f, 0.001f);
    EXPECT_NEAR(groundBelow(), 1.0f, 0.001f);

    ASSERT_TRUE(game.switchScene(high.code()));
    // Same cache and same point, but another level: what was found in the old one must not be used
    // again.
    fill(cache);
    EXPECT_THAT(cache.height, testing::Each(testing::FloatNear(2.0f, 0.001f)));
    EXPECT_NEAR(groundBelow(), 2.0f, 0.001f);
}

TEST(ProjectedShadows, ARayDecidesBetweenTheLevelAndEntities) {
    TestScene scene;
    const Name slab = scene.block({2.0f, 0.5f, 2.0f});
    Game game(scene);
    xShadowSetLight({}, g_NY3);
    const auto groundUnder = [&](float slabHeight) {
        const LooseProp prop(slab, {5.0f, slabHeight, 5.0f});
        xShadowRender({5.0f, 6.0f, 5.0f}, 1.0f, 20.0f);
        return gShadowFlags.raw();
    };
    // The slab is 0.5 thick, so its top lies at 1.5, 2.5 and -2.5 in turn, with the floor at 0. At
    // 1.5 both take the shadow, at 2.5 the slab alone, and from below the floor the slab gets
    // none.
    EXPECT_EQ(groundUnder(1.0f), Flags({ShadowGround::World, ShadowGround::Entity}).raw());
    EXPECT_EQ(groundUnder(2.0f), Flags(ShadowGround::Entity).raw());
    EXPECT_EQ(groundUnder(-3.0f), Flags(ShadowGround::World).raw());
}

TEST(SimpleShadows, DarkenTheGroundByTheirAlpha) {
    TestScene scene;
    const Name block = scene.block();
    scene.table<ShadowTable>().add(block, scene.bareTexture("SQUARE", Image(8, 8)),
                                   SimpleShadowFlag::TurnsWithEntity);
    Game game(scene);
    const host::Picture before = game.picture();

    constexpr xVec3 spot = {3.0f, 0.0f, 2.0f};
    Caster caster(block, spot + g_Y3);
    // The aspect of 0.5 makes the shadow half as wide one way. This quarter turn lays its long
    // side along x, so 0.7 is covered on either side there, while 0.7 along z is beyond the half
    // width of 0.5.
    xMat3x3RotY(*caster.model->mat, halfPi);
    caster.castSimple(0.5f);
    const host::Picture after = game.picture("simple-shadow");
    const auto shade = [&](const xVec3& offset) {
        return brightnessAt(after, spot + offset) / brightnessAt(before, spot + offset);
    };
    EXPECT_NEAR(shade({0.7f, 0.0f, 0.0f}), 0.5f, 0.03f);
    EXPECT_NEAR(shade({-0.7f, 0.0f, 0.0f}), 0.5f, 0.03f);
    EXPECT_EQ(shade({0.0f, 0.0f, 0.7f}), 1.0f);

    xShadowSimpleCache second;
    // The raster depends on the entity's model, so a second cache with another alpha has to get
    // the same one.
    xShadowSimple_CacheInit(&second, &caster, 80);
    EXPECT_EQ(second.raster, caster.cache.raster);
}

TEST(SimpleShadows, FollowTheirGroundAndSearchOnlyTheTwoStalest) {
    TestScene scene;
    scene.solid(ramp({4.0f, 2.0f, 4.0f}).moved({10.0f, 0.0f, 0.0f}));
    const Name block = scene.block({2.0f, 1.0f, 2.0f});
    Game game(scene);
    LooseProp lift(block, {-10.0f, 1.0f, 0.0f});
    Caster onRamp(block, {10.0f, 3.0f, 0.0f}), onLift(block, {-10.2f, 5.0f, 0.3f});
    Caster still(block, {3.0f, 1.0f, 4.0f}), tooHigh(block, {0.0f, 11.0f, 4.0f});
    const auto castAll = [&] {
        for (Caster* caster : {&still, &onLift, &tooHigh, &onRamp}) {
            caster->castSimple();
        }
    };

    castAll();
    EXPECT_NEAR(onRamp.cache.height, 1.0f, 0.001f);
    // The ramp rises 2 over 4 units of z, so it is 1 high in the middle and 1.5 at z = 1. The
    // corner lies 0.02 above that.
    EXPECT_THAT(onRamp.cache.corner[1], IsNear(xVec3{10.0f, 1.52f, 1.0f}, 0.001f));
    EXPECT_EQ(onLift.cache.groundEnt, &lift);
    // The lift is the ground, but the height of the level beneath it is kept as well.
    EXPECT_NEAR(onLift.cache.worldHeight, 0.0f, 0.001f);
    EXPECT_FALSE(tooHigh.cache.hasGround());

    lift.moveTo({-10.0f, 2.0f, 0.0f});
    onRamp.moveTo({20.0f, 3.0f, 0.0f});
    castAll();
    // The cached height goes along with the entity it was found on, here up by 1.
    EXPECT_NEAR(onLift.cache.height, 3.0f, 0.001f) << "before any search";
    EXPECT_EQ(onLift.cache.score, 3u);
    EXPECT_EQ(onRamp.cache.score, 26u);

    // The two highest scores, 26 and 3, get their search in this frame; the caster that stood
    // still has 2 and must wait.
    game.runFrames(1);
    EXPECT_NEAR(onRamp.cache.height, 0.0f, 0.001f);
    EXPECT_EQ(onLift.cache.score, 0u);
    EXPECT_EQ(still.cache.score, 2u);
}

/// A tiki that only stands there, in the NPCs' grid.
struct StandingTiki : xNPCBasic {
    StandingTiki(const Name& modelName, const xVec3& position) : xNPCBasic(NpcType::TikiWood) {
        baseType = BaseType::Npc;
        baseFlags = {BaseFlag::Enabled, BaseFlag::Entity, BaseFlag::ReceivesShadows};
        collisionClass = CollisionClass::Npc;
        gatheredBy = CollisionClass::Player;
        model = xModelInstanceAlloc(atomicOf(modelName), this);
        *model->mat = {g_I3, position};
        bound.kind = XBOUND_BOX;
        // The box is measured from the placed model, so the matrix has to be set before this, and
        // the grid needs the finished bound.
        iBoxForModel(bound.box, model);
        xBoundUpdate(bound);
        xGridBoundInit(&gridLink, this);
        zGridUpdateEnt(this);
    }
    // The grid knows the tiki by the address of its link, so it must not be copied and has to
    // leave the grid when it is destroyed.
    StandingTiki(const StandingTiki&) = delete;
    ~StandingTiki() { xGridRemove(&gridLink); }
};

TEST(SimpleShadows, LieOnATikisTopAndStayFreshThere) {
    TestScene scene;
    const Name block = scene.block();
    Game game(scene);
    const StandingTiki tiki(block, {2.0f, 0.0f, 3.0f});
    Caster onTop(block, {2.1f, 2.0f, 2.9f});
    // Comes after the constructor has initialized the cache and before the first cast, whose
    // search must already accept an NPC as ground.
    onTop.cache.flags.set(SimpleShadowFlag::FallsOnNpcs);

    onTop.castSimple();
    ASSERT_EQ(onTop.cache.groundEnt, &tiki);
    EXPECT_NEAR(onTop.cache.height, tiki.bound.box.upper.y, 0.001f);
    onTop.castSimple();
    EXPECT_EQ(onTop.cache.score, 3u) << "standing still over its own triangle";
}

}  // namespace
