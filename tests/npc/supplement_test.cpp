/// The NPCs' ready-made effects: lightning and streak presets, bursts, slips, projected textures
/// and the pool of ground caches.

#include <gmock/gmock.h>

#include "collision/motion/zMovePoint.h"
#include "effects/tanks/zParPTank.h"
#include "effects/trails/xFXStreak.h"
#include "effects/zEffectTextureNames.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "render/shadow/xShadow.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/TestScene.h"
#include "tests/npc/folkHelpers.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using sample::Folk;

TEST(NpcSupplement, LightningPresetsGiveEachUserItsBolt) {
    // Each row holds a preset and the values it must fill in. The type and the time of 1 second
    // are the same for all rows, so they are checked in the loop instead.
    const struct {
        en_npclyt preset;
        s16 points;
        float thickness;
        iColor_tag color;
        u32 flags;
    } cases[] = {
        {en_npclyt::White, 4, 0.3f, {255, 255, 255, 255}, 0x2C},
        {en_npclyt::PinkJelly, 10, 0.15f, {255, 0, 255, 255}, 0x2C},
        {en_npclyt::CattleProd, 4, 0.1f, {200, 200, 255, 255}, 0xC28},
        {en_npclyt::StormWarning, 12, 0.4f, {150, 64, 128, 255}, 0x428},
        {en_npclyt::BlueSpark, 8, 0.1f, {32, 32, 255, 255}, 0x2C},
    };
    for (const auto& [preset, points, thickness, color, flags] : cases) {
        // A new request each time, so nothing left by one preset can satisfy the check of the
        // next.
        _tagLightningAdd request;
        NPCC_MakeLightningInfo(preset, &request);
        EXPECT_EQ(request.type, LightningType::Func);
        EXPECT_EQ(request.time, 1.0f);
        EXPECT_EQ(request.totalPoints, points);
        EXPECT_EQ(request.thickness, thickness);
        EXPECT_EQ(request.color, color);
        EXPECT_EQ(request.flags.raw(), flags) << static_cast<int>(preset);
    }

    // The storm's bolts always turn alike, the prod's by an eighth either way, and the others
    // anyhow, but both ways round.
    bool turnedBack = false;
    // Set when a jelly bolt turns that way. Both must be seen by the end of the draws, which is
    // why the loop runs many times.
    bool turnedOn = false;
    for (int draw = 0; draw < 64; ++draw) {
        _tagLightningAdd storm;
        NPCC_MakeLightningInfo(en_npclyt::StormStrike, &storm);
        EXPECT_EQ(storm.setupDegrees, 20.0f);
        // The speed is fixed but the sign may be either, so only the size is compared.
        EXPECT_EQ(std::abs(storm.moveDegrees), 1280.0f);

        _tagLightningAdd prod;
        NPCC_MakeLightningInfo(en_npclyt::CattleProd, &prod);
        // An eighth of 100 is 12.5, giving 87.5 to 112.5. The turning speed below follows the same
        // rule: 8000 give or take 1000.
        EXPECT_NEAR(prod.setupDegrees, 100.0f, 12.5f);
        EXPECT_NEAR(std::abs(prod.moveDegrees), 8000.0f, 1000.0f);

        _tagLightningAdd jelly;
        NPCC_MakeLightningInfo(en_npclyt::BlueJelly, &jelly);
        EXPECT_THAT(jelly.setupDegrees, testing::AllOf(testing::Ge(20.0f), testing::Le(110.0f)));
        EXPECT_THAT(std::abs(jelly.moveDegrees),
                    testing::AllOf(testing::Ge(1280.0f), testing::Le(13640.0f)));
        (jelly.moveDegrees < 0.0f ? turnedBack : turnedOn) = true;
    }
    EXPECT_TRUE(turnedBack && turnedOn);

    // Eight is not a preset, and the request must come back as it was. The time is set to 0.25
    // beforehand because a preset would have written 1.
    _tagLightningAdd untouched;
    untouched.time = 0.25f;
    NPCC_MakeLightningInfo(static_cast<en_npclyt>(8), &untouched);
    EXPECT_EQ(untouched.type, LightningType::Line);
    EXPECT_EQ(untouched.time, 0.25f);
    EXPECT_EQ(untouched.totalPoints, 0);
    EXPECT_TRUE(untouched.flags.none());
}

// Checks one preset that changes many values, one that changes the interval to a single frame, and
// an unknown one, which must give the plain defaults.
TEST(NpcSupplement, StreakPresetsChangeTheDefaults) {
    StreakInfo oil;
    NPCC_MakeStreakInfo(en_npcstreak::OilBubble, &oil);
    EXPECT_EQ(oil.segmentInterval, 0.0f);
    EXPECT_EQ(oil.fadeRate, 1.2f);
    EXPECT_EQ(oil.startIntensity, 0.65f);
    EXPECT_EQ(oil.colorA, (iColor_tag{64, 64, 64, 128}));
    EXPECT_EQ(oil.colorB, (iColor_tag{0, 0, 0, 255}));
    EXPECT_EQ(oil.pinch, 1);

    StreakInfo melee;
    NPCC_MakeStreakInfo(en_npcstreak::Melee, &melee);
    EXPECT_EQ(melee.segmentInterval, nominalFrameStep);

    StreakInfo unknown;
    // No preset has this value, so what comes out shows the defaults the others start from.
    NPCC_MakeStreakInfo(static_cast<en_npcstreak>(-1), &unknown);
    EXPECT_EQ(unknown.segmentInterval, 0.25f);
    EXPECT_EQ(unknown.fadeRate, 4.0f);
    EXPECT_EQ(unknown.startIntensity, 1.0f);
    EXPECT_EQ(unknown.textureID, 0u);
    EXPECT_EQ(unknown.colorA, (iColor_tag{255, 255, 255, 255}));
    EXPECT_EQ(unknown.pinch, 1);
}

TEST(NpcSupplement, StreaksStartUntilTheServiceIsFull) {
    Game game(TestScene{});
    std::vector<u32> handles;
    for (int i = 0; i < 10; ++i) {
        handles.push_back(NPCC_StreakCreate(en_npcstreak::KnockBack));
    }
    // Sorted because the order in which handles are given out is not part of the rule; what counts
    // is that 0 to 9 each appear once.
    std::ranges::sort(handles);
    EXPECT_THAT(handles, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // With all ten in use, a further request returns noStreak instead of taking over a running
    // streak.
    EXPECT_EQ(NPCC_StreakCreate(en_npcstreak::KnockBack), noStreak);
}

TEST(NpcSupplement, ABubbleBurstReleasesThreeHundredAndTwenty) {
    Game game(TestScene{});
    const u32 before = zParPTankBubblesAvailable();
    // With fewer than 320 free the burst could not release its full number, and the difference
    // below would mean nothing.
    ASSERT_GE(before, 320u);
    NPCC_BurstBubble(en_npcburst::Bubbles, {0, 0, 5});
    EXPECT_EQ(before - zParPTankBubblesAvailable(), 320u);
}

TEST(NpcSupplement, OilMakesThePlayerSlipForFourSecondsAtLeast) {
    Game game(TestScene{});
    zPlayerRecord& player = globals.player;
    // The timer ends as the larger of 4 and what was left: -1 and 1.5 both become 4, while 6 stays
    // 6, so oil never shortens a longer slip.
    for (const auto& [left, after] : {std::pair{-1.0f, 4.0f}, {1.5f, 4.0f}, {6.0f, 6.0f}}) {
        player.forcedSlipTimer = left;
        // Set again each round, so the check on 0.01 shows that friction is written even when the
        // timer is left alone.
        player.forcedSlipFriction = 0.5f;
        NPCC_Slick_MakePlayerSlip(nullptr);
        EXPECT_EQ(player.forcedSlipTimer, after) << left;
        EXPECT_EQ(player.forcedSlipFriction, 0.01f);
    }
}

TEST(NpcSupplement, SixteenGroundCachesAreLentAndComeBackAtAReset) {
    Game game(TestScene{});
    std::vector<xShadowCache*> lent;
    // Runs until the pool answers null, so it takes every cache there is.
    while (xShadowCache* cache = NPCC_ShadowCacheReserve()) {
        lent.push_back(cache);
    }
    ASSERT_EQ(lent.size(), 16u);

    // Neither a cache from outside the pool nor null may free a place, so the pool must still be
    // empty afterwards.
    xShadowCache stranger;
    NPCC_ShadowCacheRelease(&stranger);
    NPCC_ShadowCacheRelease(nullptr);
    EXPECT_FALSE(NPCC_ShadowCacheReserve());

    // Marked as used, to show that a cache is cleared by the time it is lent again.
    lent[5]->entCount = 3;
    lent[5]->hasPolys = true;
    NPCC_ShadowCacheRelease(lent[5]);
    xShadowCache* again = NPCC_ShadowCacheReserve();
    // It was the only free one, so the pool has to lend the same cache.
    EXPECT_EQ(again, lent[5]);
    EXPECT_EQ(again->entCount, 0u);
    EXPECT_FALSE(again->hasPolys);

    // The reset takes back every cache without any release, so pointers kept from before must not
    // be used after it.
    zSceneReset();
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(NPCC_ShadowCacheReserve()) << i;
    }
}

TEST(NpcSupplement, CachesKeptAtASceneExitAreFreeInTheNextScene) {
    Game game(TestScene{});
    // Each visit keeps one cache and leaves without releasing it. If an exit lost it, sixteen
    // visits would drain the pool and the loop below would fail at once. The scenes alternate so
    // that every switch goes to a different one.
    for (int visit = 0; visit < 16; ++visit) {
        ASSERT_TRUE(NPCC_ShadowCacheReserve()) << visit;
        ASSERT_TRUE(
            game.switchScene(visit % 2 == 0 ? sample::sceneCode::mossgate : testSceneCode::first));
    }
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(NPCC_ShadowCacheReserve()) << i;
    }
}

TEST(NpcSupplement, AProjectedTextureLightsTheGroundBelowIt) {
    TestScene scene;
    sample::townsperson(scene, "HOLDER", Folk::Mole, {0, 0, 30});
    Game game(scene);
    game.runSeconds(0.5f);
    // The baseline that the later pictures are compared with, taken before the holder's render is
    // replaced.
    const host::Picture plain = game.picture();
    // The ground left of the hero, where the projection falls and nothing else changes.
    const auto brighterThere = [&](const host::Picture& picture) {
        const auto brightness = [](iColor_tag c) { return c.r + c.g + c.b; };
        int brighter = 0;
        for (int y = 180; y < 300; ++y) {
            for (int x = 100; x < 270; ++x) {
                // Counts a pixel when its three channels together gain more than 60, about 20
                // each, so slight differences are ignored. The area holds 170 * 120 = 20400
                // pixels.
                brighter += brightness(picture.at(x, y)) > brightness(plain.at(x, y)) + 60;
            }
        }
        return brighter;
    };

    // Without a raster the first projection would draw nothing, just as the null case below does.
    ASSERT_TRUE(NPCC_FindRWRaster(effectTexture::radialGradient));
    zNPCCommon& holder = game.find<zNPCCommon>("HOLDER");
    // Replaces the holder's own drawing, so that the projection is made while the scene is being
    // rendered.
    holder.render = [](xEnt*) {
        NPCC_RenderProjTextureFaceCamera(NPCC_FindRWRaster(effectTexture::radialGradient), 1.0f,
                                         {3, 2, 6}, 1.5f, 5.0f, nullptr, false, nullptr);
    };
    EXPECT_GT(brighterThere(game.picture("projected texture")), 500);

    holder.render = [](xEnt*) {
        NPCC_RenderProjTextureFaceCamera(nullptr, 1.0f, {3, 2, 6}, 1.5f, 5.0f, nullptr, false,
                                         nullptr);
    };
    // Zero also shows that the holder no longer being drawn does not brighten the area, so the
    // gain above came from the projection.
    EXPECT_EQ(brighterThere(game.picture()), 0) << "no raster, no projection";
}

}  // namespace

namespace {

/// The splashes that have started, in pool order.
std::vector<const NPCHazard*> splashes() {
    // Both splash tests match the results to their cases by index, which relies on hazards being
    // taken in pool order. A hazard that is acquired but not started is left out.
    std::vector<const NPCHazard*> found;
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.kind == NPC_HAZ_VISSPLASH && hazard.flags.has(HAZ_FLAG_STARTED)) {
            found.push_back(&hazard);
        }
    }
    return found;
}

TEST(NpcSupplement, SplashesLastTheLongerTheLargerTheyAre) {
    Game game(TestScene{});
    // A negative strength gives the usual splash. Others are held between 1.5 and 10, and life
    // grows evenly from 0.25 to 1.15 seconds over that range: strength 4 gives 0.25 + 0.9 * 2.5 /
    // 8.5 = 0.514706. So 0.5 counts as 1.5, and 20 as 10.
    const struct {
        float strength;
        float life;
        float size;
    } cases[] = {{-1, 0.35f, 1.5f},
                 {0.5f, 0.25f, 1.5f},
                 {4, 0.514706f, 4},
                 {10, 1.15f, 10},
                 {20, 1.15f, 20}};
    for (const auto& [strength, life, size] : cases) {
        NPCC_MakeASplash({1, 0, 5}, strength);
    }
    const std::vector<const NPCHazard*> made = splashes();
    // Stops here on a wrong count, since the loop uses one index for both lists.
    ASSERT_EQ(made.size(), std::size(cases));
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->lifeTotal, cases[i].life, 1e-5f) << cases[i].strength;
        EXPECT_EQ(made[i]->scaleEnd, cases[i].size);
        EXPECT_EQ(made[i]->owner, nullptr);
        EXPECT_EQ(made[i]->pos, (xVec3{1, 0, 5}));
    }

    // Takes every free hazard without starting it, so the pool is empty but the number of splashes
    // stays the same. The next splash must then be dropped quietly.
    while (HAZ_Acquire()) {
    }
    NPCC_MakeASplash({1, 0, 5}, 4);
    EXPECT_EQ(splashes().size(), std::size(cases)) << "no hazard was free";
}

TEST(NpcSupplement, AMovePointSplashesAsStrongAsItsParameter) {
    TestScene scene;
    scene.movePoint("POND").at({1, 0, 5});
    Game game(scene);
    zMovePoint* const pond = zMovePoint_From_xAssetID(authoring::Name("POND").id);
    // A parameter of nothing, or next to nothing, is the usual splash; a small one the shortest.
    const struct {
        // Passed on as the strength, except that 0 is treated like a negative one. Even 0.00002 is
        // a real strength: it is raised to the smallest size and so lasts 0.25 seconds, not 0.35.
        float parameter;
        float life;
    } cases[] = {{0.0f, 0.35f}, {-2.0f, 0.35f}, {0.00002f, 0.25f}, {10.0f, 1.15f}};
    for (const auto& [parameter, life] : cases) {
        zEntEvent(pond, Event::MakeASplash, {parameter});
    }
    // Read before any frame has run, so even the shortest splash is still in the pool.
    const std::vector<const NPCHazard*> made = splashes();
    ASSERT_EQ(made.size(), std::size(cases));
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->lifeTotal, cases[i].life, 1e-5f) << cases[i].parameter;
        EXPECT_EQ(made[i]->pos, pond->pos);
    }
}

}  // namespace
