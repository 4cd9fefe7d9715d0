/// Glyphs, targets, lights, fireworks and scrolling textures.

#include <gmock/gmock.h>

#include "foundation/text/xStrHash.h"
#include "npc/support/Firework.h"
#include "npc/support/NPCLights.h"
#include "npc/support/NPCTarget.h"
#include "npc/support/UVAModelInfo.h"
#include "npc/support/zNPCGlyph.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/renderState.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "tests/npc/folkHelpers.h"
#include "world/flow/zGlobals.h"

namespace {

using sample::Folk;

TEST(NpcSupport, GlyphPoolsRunOutAndGetTheirGlyphsBack) {
    Game game(TestScene{});
    NPCGlyph* marker = GLYF_Acquire(NPCGLYPH_FRIEND);
    ASSERT_TRUE(marker);
    EXPECT_FALSE(GLYF_Acquire(NPCGLYPH_FRIEND));
    EXPECT_FALSE(GLYF_Acquire(NPCGLYPH_NONE));

    // It has no model here, and is not enabled, but moves all the same.
    marker->VelSet({0, 2, 0});
    // Half a second at 2 units a second ends at y = 1. The test runs a full second, so a reading
    // near 1 shows that the glyph stopped on expiry.
    marker->timer = 0.5f;
    marker->flags.set(NPCGLYPH_FLAG_EXPIRES);
    game.runSeconds(1);
    EXPECT_NEAR(marker->pos.y, 1.0f, 0.1f);
    EXPECT_EQ(GLYF_Acquire(NPCGLYPH_FRIEND), marker);

    NPCGlyph* talk = GLYF_Acquire(NPCGLYPH_TALK);
    // Giving back a second glyph, and then discarding entry 1 by index as well, must not disturb
    // the one held in talk.
    GLYF_Acquire(NPCGLYPH_TALK)->Discard();
    zNPCGlyph_TypeToList(NPCGLYPH_TALK)[1].Discard();
    talk->PosSet({0, 1, 5});
    talk->VelSet({0, 1, 0});
    game.runFrames(1);
    EXPECT_NEAR(xModelGetFrame(talk->model).right.z, -1.0f, 0.01f) << "toward the camera";

    NPCGlyph* shiny = GLYF_Acquire(NPCGLYPH_SHINYTEN);
    // The glyph sits on the +x side, so flying to the player is a negative x velocity. Speed grows
    // with distance but not in proportion: from 5 to 50 units it goes from 19 to 45.
    for (const auto& [distance, speed] : {std::pair{0.1f, 3.5f}, {5.0f, 19.0f}, {50.0f, 45.0f}}) {
        shiny->PosSet(globals.player.ent.bound.sphere.center + xVec3{distance, 0, 0});
        shiny->VelSet_Shiny();
        EXPECT_NEAR(shiny->vel.x, -speed, 0.01f);
    }
}

TEST(NpcSupport, TheNearestTargetIsOneOfTheKindsAskedFor) {
    TestScene scene;
    sample::townsperson(scene, "HIGH", Folk::Mole, {11, 8, 0});
    sample::townsperson(scene, "LOW", Folk::Mole, {14, 0, 0});
    Game game(scene);
    const zNPCCommon* high = &game.find<zNPCCommon>("HIGH");
    const zNPCCommon* low = &game.find<zNPCCommon>("LOW");

    using enum TargetSearch;
    // From x = 10, LOW is 4 away and HIGH about 8.06 (1 across, 8 up); ignoring height, HIGH is 1
    // away and wins. A range of 3 leaves out both, and -1 sets no limit. With the player also
    // asked for, a range of 1 still gives LOW.
    const struct {
        Flags<TargetSearch> who;
        const zNPCCommon* except;
        float x;
        float range;
        const xBase* found;
    } cases[] = {
        {Townsfolk, nullptr, 10, -1, low},
        {{Townsfolk, IgnoreHeight}, nullptr, 10, -1, high},
        {Townsfolk, low, 10, 9, high},
        {Townsfolk, nullptr, 10, 3, nullptr},
        {Robots, nullptr, 10, -1, nullptr},
        {{Player, Townsfolk}, nullptr, 10, 1, low},
        {{Player, Townsfolk}, nullptr, 2, -1, &globals.player.ent},
    };
    for (const auto& [who, except, x, range, found] : cases) {
        NPCTarget target;
        const xVec3 from = {x, 0, 0};
        target.FindNearest(who, except, &from, range);
        EXPECT_EQ(target.object, found) << who.raw() << " from " << x;
    }

    // The spot is 3 out and 1 up, about 3.16 in a straight line. Radius 3.0 leaves it out, 3.2
    // takes it in, and the last argument of 1.5 shifts the height span off y = 1.
    const NPCTarget spot = {.typ_target = TargetType::Position, .position = {3, 1, 0}};
    EXPECT_FALSE(spot.InCylinder({}, 3.0f, 2.0f, 0.0f));
    EXPECT_TRUE(spot.InCylinder({}, 3.2f, 2.0f, 0.0f));
    EXPECT_FALSE(spot.InCylinder({}, 3.2f, 2.0f, 1.5f));
}

TEST(NpcSupport, LightsAreDrawnAndLeaveTheStatesAlone) {
    TestScene scene;
    sample::townsperson(scene, "HOLDER", Folk::Mole, {0, 0, 20});
    Game game(scene);
    game.runSeconds(1);
    // Drawing has to happen within a frame, so a townsperson's render callback is borrowed. These
    // checks run only if HOLDER is drawn; the pixel counts below fail if it is not.
    game.find<zNPCCommon>("HOLDER").render = [](xEnt*) {
        constexpr RwRGBA red = {255, 0, 0, 255};
        constexpr RwRGBA blue = {0, 0, 255, 255};
        const RenderPreset before = zRenderStateCurrent();
        NPCLaser laser;
        laser.RadiusSet(0.3f, 0.1f);
        laser.ColorSet(red, red);
        laser.Render({3, 2.5f, 2}, {-3, 2.5f, 2});
        NPCCone{.rad_cone = 1, .rgba_top = blue, .rgba_bot = blue}.RenderCone({2, 2, 2}, {2, 0, 2});
        EXPECT_EQ(zRenderStateCurrent(), before);

        zRenderState(RenderPreset::NpcTranslucent);
        NPCBlinker().Render({-2, 1, 2}, 0.7f, nullptr);
        EXPECT_EQ(rwRenderStateGet(rwState::destBlend), RwBlendFunction::InvSrcAlpha);
        zRenderState(before);
    };

    const std::vector<iColor_tag> pixels = game.picture("lights").pixels;
    for (const iColor_tag& wanted : {iColor_tag{255, 0, 0}, {0, 0, 255}, {255, 255, 255}}) {
        const auto matches = [&](const iColor_tag& pixel) {
            // Channel differences are summed: (250, 5, 5) is 15 from pure red and counts, (240, 5,
            // 5) is 25 and does not.
            return std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) +
                       std::abs(pixel.b - wanted.b) <
                   20;
        };
        EXPECT_GT(std::ranges::count_if(pixels, matches), 2000);
    }
}

TEST(NpcSupport, ABlinkerRunsThroughItsCells) {
    NPCBlinker blinker;
    blinker.Reset();
    std::vector<int> cells;
    // The first update already moves to cell 1; from there each cell lasts two updates, and 3
    // wraps to 0.
    for (int step = 0; step < 8; ++step) {
        blinker.Update(0.3f, 1.0f, 0.1f, 0.5f);
        cells.push_back(blinker.idx_uvcell);
    }
    EXPECT_THAT(cells, testing::ElementsAre(1, 1, 2, 2, 3, 3, 0, 0));
}

TEST(NpcSupport, AFireworkBurnsForThreeQuartersOfItsFlightAndIsFreed) {
    Firework& rocket = g_fireworks[3];
    rocket = {FireworkState::Flying, FireworkFlag::Live, 1.0f, 1.0f, {}, {0, 1, 0}};
    for (int step = 0; step < 105; ++step) {
        Firework_Timestep(0.01f);
    }
    EXPECT_EQ(rocket.fwstate, FireworkState::Free);
    // Expected is the start of 1, plus 15 a second over the 0.75 second burn, plus 10 over the
    // flight: 22.25. The freed slot still holds its last velocity.
    EXPECT_NEAR(rocket.vel.y, 1.0f + 0.75f * 15.0f + 10.0f, 0.4f);
}

TEST(NpcSupport, TexturesScrollFromWhereTheyWereLoaded) {
    TestScene scene;
    const authoring::Name model = scene.block();
    Game game(scene);
    auto* atomic = xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model);
    const RwTexCoords& uv = atomic->geometry->texCoords.back();
    const RwTexCoords rest = uv;

    UVAModelInfo scroller;
    EXPECT_FALSE(scroller.Init(nullptr));
    ASSERT_TRUE(scroller.Init(atomic, UVAOption::Tintable));
    scroller.UVVelSet(0, -5);
    scroller.Update(0.25f);
    // -5 * 0.25 is -1.25, and whole units are dropped, leaving -0.25. Another 0.15 seconds makes
    // -2, so the texture is back at rest; an offset of 1.5 likewise shows as 0.5.
    EXPECT_FLOAT_EQ(uv.v, rest.v - 0.25f);
    scroller.Update(0.15f);
    EXPECT_FLOAT_EQ(uv.v, rest.v);
    const xVec2 offset = {1.5f, 0.0f};
    scroller.Update(1.0f, &offset);
    EXPECT_FLOAT_EQ(uv.u, rest.u + 0.5f);

    scroller.Hemorrage();
    EXPECT_FALSE(scroller.Valid());
}

}  // namespace
