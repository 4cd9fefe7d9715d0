// Lightning, ribbons, streaks, decals and laser bolts.

#include "authoring/objects/Destructible.h"
#include "effects/effectDrawing.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/lightning/zLightning.h"
#include "effects/marks/xDecal.h"
#include "effects/marks/xLaserBolt.h"
#include "effects/trails/xFXRibbon.h"
#include "effects/trails/xFXStreak.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/renderState.h"
#include "sample/pieces/hazards.h"
#include "sample/resident/particles.h"
#include "tests/effects/effectTools.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using enum LightningFlag;
using Laser = xLaserBoltEmitter;

// These are at file scope because a description keeps pointers to its end points, which have to
// stay valid after boltOf returns.
constexpr xVec3 left = {3, 2, 4};
constexpr xVec3 right = {-3, 2, 4};

_tagLightningAdd boltOf(LightningType type, Flags<LightningFlag> flags, s16 points = 5) {
    _tagLightningAdd bolt;
    bolt.type = type;
    bolt.start = &left;
    bolt.end = &right;
    bolt.totalPoints = points;
    bolt.time = 0.5f;
    bolt.thickness = 0.4f;
    bolt.color = {120, 180, 255, 255};
    bolt.flags = flags;
    return bolt;
}

TEST(Lightning, EveryKindIsDrawnAndSoIsAGeneratorsArc) {
    TestScene scene;
    sample::generatorPair(withBackdrop(scene), "COIL", {3, 0, 2}, {-3, 0, 2});
    Game game(scene);
    // The generator's arc is switched off before the first picture, so that it does not hide or
    // add to the changes the bolts make.
    game.send("COIL", Event::Off);
    const host::Picture before = settledPicture(game);
    for (const auto type :
         {LightningType::Line, LightningType::Rotating, LightningType::Zeus, LightningType::Func}) {
        // NoTimer keeps the bolt up until it is killed; without the kill at the end of the round
        // it would also show in the next kind's picture.
        _tagLightningAdd description = boltOf(type, {NoTimer, RotScalar, Sparks, Arc}, 16);
        description.randRadius = 20.0f;
        description.setupDegrees = 66.0f;
        description.rotRadius = description.normalOffset = description.arcHeight = 0.4f;
        zLightning* bolt = zLightningAdd(description);
        game.runSeconds(0.3f);
        const char* name = lightning_type_names[static_cast<int>(type)];
        EXPECT_GT(changedBelowHud(before, game.picture(name)), clearlyMore) << name;
        zLightningKill(bolt);
    }
    game.runSeconds(1.0f);
    EXPECT_LT(changedBelowHud(before, game.picture()), clearlyMore);
    game.send("COIL", Event::On);
    game.runSeconds(0.3f);
    EXPECT_GT(changedBelowHud(before, game.picture("generator")), clearlyMore);
}

TEST(Lightning, PointsAreShapedByTheDescription) {
    Game game{TestScene()};
    const LightningChain& tapered =
        zLightningAdd(boltOf(LightningType::Line, {TaperAtStart, TaperAtEnd}))->chain;
    // The full half-width is 0.2, half the thickness of 0.4. A quarter of the way along, the taper
    // already reaches 0.15, where a straight one would give 0.1.
    EXPECT_FLOAT_EQ(tapered.halfWidths[0], 0.0f);
    EXPECT_FLOAT_EQ(tapered.halfWidths[1], 0.15f);
    EXPECT_FLOAT_EQ(tapered.halfWidths[2], 0.2f);

    _tagLightningAdd zeus = boltOf(LightningType::Zeus, {});
    zeus.normalOffset = 1.0f;
    zeus.backOffset = 0.5f;
    zeus.sideOffset = 0.25f;
    const LightningChain& zigZag = zLightningAdd(zeus)->chain;
    // On a straight bolt point 2 would be the middle, {0, 2, 4}. Here it is 1 higher and 0.25 less
    // in z, matching normalOffset and sideOffset, and its x of 2 lies 0.5 back towards the start
    // from the quarter point at 1.5. The last point still meets the end.
    EXPECT_TRUE(isNear(zigZag.points[2], {2.0f, 3.0f, 3.75f}));
    EXPECT_TRUE(isNear(zigZag.points[4], right));

    const xVec3 firsts[] = {{0, 0, 0}, {1, 1, 0}};
    const xVec3 lasts[] = {{2, 5, 0}, {3, 0, 0}};
    // With PointArrays, start and end lead to arrays instead of single points. The last 2 of the 4
    // points come from lasts, so index 2 is its first.
    _tagLightningAdd listed = boltOf(LightningType::Line, PointArrays, 4);
    listed.start = firsts;
    listed.end = lasts;
    listed.endPoints = 2;
    EXPECT_EQ(zLightningAdd(listed)->chain.points[2], lasts[0]);

    EXPECT_EQ(zLightningAdd(boltOf(LightningType::Line, {}, 0))->chain.totalPoints, 2);
    EXPECT_EQ(zLightningAdd(boltOf(LightningType::Line, {}, 99))->chain.totalPoints, 16);
}

TEST(Lightning, ThePoolHolds48AndOnlyTimedBoltsLeaveIt) {
    Game game{TestScene()};
    const zLightning* standing = zLightningAdd(boltOf(LightningType::Line, NoTimer));
    const zLightning* kept = zLightningAdd(boltOf(LightningType::Line, Keep));
    const _tagLightningAdd timed = boltOf(LightningType::Func, {});
    const zLightning* firstTimed = zLightningAdd(timed);
    // Three slots are taken already, so 45 more make 48.
    for (int i = 3; i < 48; ++i) {
        ASSERT_TRUE(zLightningAdd(timed));
    }
    EXPECT_FALSE(zLightningAdd(timed));
    // The timed bolts run out after 0.5 seconds. The Keep bolt is no longer visible either, but it
    // holds its slot, so the first slot to be free again is that of firstTimed.
    game.runSeconds(0.6f);
    EXPECT_TRUE(standing->flags.has({Active, Visible}));
    EXPECT_EQ(kept->flags, Flags({Active, Keep}));
    EXPECT_EQ(zLightningAdd(timed), firstTimed);
}

constexpr xFXRibbon::curve_node ribbonCurve[] = {
    {0.0f, {255, 240, 160, 255}, 0.2f},
    {0.5f, {255, 120, 200, 255}, 1.0f},
    {1.0f, {80, 80, 255, 0}, 0.4f},
};

void prepare(xFXRibbon& ribbon, float life) {
    ribbon.init();
    ribbon.cfg.life = life;
    ribbon.refresh_config();
    ribbon.set_curve(ribbonCurve);
    ribbon.set_texture(effectTexture::lightning);
}

// The x position is the joint's number, so a test can tell from a position which joint it has
// found.
void insertMany(xFXRibbon& ribbon, int count) {
    for (int i = 0; i < count; ++i) {
        ribbon.insert({static_cast<float>(i), 0, 0}, g_Y3, 1.0f, 1.0f);
    }
}

TEST(Ribbons, TrailBehindAPointAndAgeAway) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    static xFXRibbon ribbon;
    prepare(ribbon, 0.5f);
    float angle = 0.0f;
    game.runWatching(1.0f, [&] {
        angle += 0.15f;
        ribbon.insert({2.0f * icos(angle), 2.0f + isin(angle), 4.0f}, 0.0f, 1.5f, 1.0f);
    });
    // One joint for each frame and a life of 0.5 seconds leave about 30 alive at 60 frames a
    // second.
    EXPECT_NEAR(ribbon.joints().size(), 32, 2);
    EXPECT_GT(changedBelowHud(before, game.picture("ribbon")), clearlyMore);
    EXPECT_NEAR(ribbon.joints()[5].normal.length(), 1.0f, 0.001f);
    game.runSeconds(0.6f);
    EXPECT_FALSE(ribbon.visible());
}

/// The strip that was drawn last is still in the shared buffer.
TEST(Ribbons, AreCutIntoStripsAtBreaksAndAtTheBuffersEnd) {
    Game game{TestScene()};
    static xFXRibbon ribbon;
    prepare(ribbon, 1.0f);
    insertMany(ribbon, 300);
    ribbon.render();
    // The last strip holds joints 239 to 299: 61 joints with two vertices each fill indices 0 to
    // 121. The curve's first width of 0.2 puts the edges at 0.1 and -0.1.
    EXPECT_TRUE(isNear(gRenderBuffer.vertices[0].position, {239, 0.1f, 0}));
    EXPECT_TRUE(isNear(gRenderBuffer.vertices[121].position, {299, -0.1f, 0}));

    // The break starts a strip of its own at 400, so nothing joins it to 299. No time has passed,
    // so the first node's alpha of 255 is simply halved and rounds to 128.
    ribbon.insert({400, 0, 0}, g_Y3, 1.0f, 0.5f, RibbonJointFlag::Break);
    ribbon.insert({401, 0, 0}, g_Y3, 1.0f, 1.0f);
    ribbon.render();
    EXPECT_EQ(gRenderBuffer.vertices[0].position.x, 400.0f);
    EXPECT_EQ(gRenderBuffer.vertices[0].color, (iColor_tag{255, 240, 160, 128}));
}

TEST(Ribbons, ShareOnePoolAndPayForNewJointsWithOldOnes) {
    Game game{TestScene()};
    static xFXRibbon greedy;
    static xFXRibbon late;
    prepare(greedy, 1.0f);
    prepare(late, 1.0f);
    // The pool is handed out in blocks of 32 joints, and 127 blocks use it up. With no joints to
    // give up, late gets none. A ribbon at the limit pays with its oldest block: 4064 joints
    // become 126 * 32 + 1 = 4033.
    insertMany(greedy, 127 * 32);
    insertMany(late, 1);
    EXPECT_FALSE(late.visible());
    insertMany(greedy, 1);
    EXPECT_EQ(greedy.joints().size(), 126 * 32 + 1);

    insertMany(greedy, 20000);  // Round the whole space of indices.
    // The newest joint, 19999, has index 0, so index 1000 is 1000 joints older.
    EXPECT_EQ(greedy.joints()[1000].position.x, 18999.0f);
    greedy.init();
    insertMany(late, 127 * 32);
    EXPECT_EQ(late.joints().size(), 127 * 32);
}

TEST(Streaks, FollowTheHerosSpinAndFreeThemselves) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    const auto start = [] { return xFXStreakStart(0.0f, 2.0f, 1.0f, 0, nullptr, nullptr, true); };
    game.tap(Button::B);
    game.runFrames(10);
    game.picture("streaks-spin");
    const u32 streak = start();
    EXPECT_GT(streak, 0u);

    float x = -6.0f;
    game.runWatching(1.0f, [&] {
        x += 0.15f;
        xFXStreakUpdate(streak, {x, 3.0f, 4.0f}, {x, 1.0f, 4.0f});
    });
    EXPECT_GT(changedBelowHud(before, game.picture("streak")), clearlyMore);
    for (u32 i = 1; i < noStreak; ++i) {
        EXPECT_NE(start(), noStreak);
    }
    xFXStreakUpdate(0xDEAD, g_O3, g_O3);
    // A stopped streak keeps its slot for a while: after 0.3 seconds the pool is still full, after
    // 0.6 the slot is free and its handle is given out again. An old handle can thus come to mean
    // a different streak.
    xFXStreakStop(streak);
    game.runSeconds(0.3f);
    EXPECT_EQ(start(), noStreak);
    game.runSeconds(0.3f);
    EXPECT_EQ(start(), streak);
}

constexpr xDecalEmitter::curve_node decalCurve[] = {
    {0.0f, {255, 200, 80, 255}, 0.8f},
    {1.0f, {255, 60, 0, 0}, 2.0f},
};

void prepare(xDecalEmitter& decals, int count, Flags<DecalFlag> flags = {}) {
    decals.init(count);
    // The flags are overwritten even when none are passed, while the rest of cfg stays as the
    // caller set it before the call.
    decals.cfg.flags = flags;
    decals.refresh_config();
    decals.set_curve(decalCurve);
    decals.set_texture(effectTexture::radialGradient);
}

TEST(Decals, TheOldestMakesRoomAndCellsComeInTurn) {
    Game game{TestScene()};
    static xDecalEmitter decals;
    decals.cfg = {.columns = 2, .rows = 2, .selection = DecalSelection::InTurn};
    prepare(decals, 20);
    // The newest decal is at the front. The first gets cell 1 and the fourth cell 0. Asking for 20
    // places gives 15, so the sixteenth decal pushes out the first.
    for (int i = 1; i <= 16; ++i) {
        decals.emit(g_I3, 4);
        EXPECT_EQ(decals.units().front().row * 2 + decals.units().front().column, i % 4);
    }
    EXPECT_EQ(decals.units().size(), 15u);
    game.runSeconds(0.6f);
    decals.emit(g_I3);
    game.runSeconds(0.6f);
    EXPECT_EQ(decals.units().size(), 1u);
}

void prepare(Laser& laser) {
    laser.init(31);
    // This replaces the whole cfg, so a test has to set its own values after the call. At speed 30
    // a bolt reaches kill_dist after 1 second.
    laser.cfg = {.radius = 0.5f,
                 .length = 2.0f,
                 .vel = 30.0f,
                 .fade_dist = 20.0f,
                 .kill_dist = 30.0f,
                 .bolt_uv = {{0, 0}, {1, 1}},
                 .hit_interval = 2,
                 .damage = 1};
    laser.refresh_config();
    laser.set_texture(effectTexture::lightning);
}

// A callback without captures reaches the counter through context, so the counter must live as
// long as effects can still run, which includes a reset() at the end of a test.
Laser::effect_data counting(int& count) {
    return {.type = Laser::EffectType::Callback,
            .callback = [](Laser::bolt&, void* context) { ++*static_cast<int*>(context); },
            .context = &count};
}

TEST(LaserBolts, StopAtAWallAndLeaveMarksAndSparks) {
    TestScene scene;
    Game game(withBackdrop(scene));
    const host::Picture before = settledPicture(game);
    static Laser laser;
    static xDecalEmitter trail;
    static xDecalEmitter scars;
    prepare(laser);
    prepare(trail, 63, DecalFlag::FaceCamera);
    prepare(scars, 7, DecalFlag::NoDepthTest);
    int impacts = 0;
    int kills = 0;
    xParEmitter* sparks = zParEmitterFind(sample::emitters::sparks);
    // The second entry names no emitter and must do nothing. The third leaves out its type and
    // relies on the default.
    Laser::effect_data onImpact[] = {
        counting(impacts),
        {.type = Laser::EffectType::Particles},
        {.orientation = Laser::Orientation::HitNormal, .particles = sparks},
        {.type = Laser::EffectType::Decal,
         .orientation = Laser::Orientation::HitNormal,
         .decals = &scars}};
    Laser::effect_data onTail[] = {
        {.type = Laser::EffectType::DecalTrail, .rate = 0.5f, .decals = &trail}};
    Laser::effect_data onKill[] = {counting(kills)};
    laser.attach_effects(Laser::FX_IMPACT, onImpact);
    laser.attach_effects(Laser::FX_TAIL, onTail);
    laser.attach_effects(Laser::FX_KILL, onKill);
    // The render states are global, so they are saved and put back; otherwise whatever is drawn
    // next could be blended additively too.
    drawAfter(entityOf(game, "BACKDROP"), [] {
        const RwRenderStates states = gRwRenderStates;
        blendAdditively();
        laser.render();
        gRwRenderStates = states;
    });

    const auto step = [] { laser.update(nominalFrameStep); };
    // The direction has length 1. From {4, 2, 1.5} the wall is 10 away at {4 - 8, 2, 1.5 + 6} =
    // {-4, 2, 7.5}, where the scar is looked for below. The distance is known on emitting, before
    // any update.
    laser.emit({4, 2, 1.5f}, {-0.8f, 0, 0.6f});
    EXPECT_NEAR(laser.bolts().front().hitDist, 10.0f, 0.01f);
    game.runWatching(0.25f, step);
    laser.emit({4, 3, 1.5f}, {-0.8f, 0, 0.6f});
    game.runWatching(0.15f, step);
    EXPECT_GT(changedBelowHud(before, game.picture("laser")), clearlyMore);
    EXPECT_EQ(impacts, 1);
    EXPECT_TRUE(isNear(scars.units().front().placement.pos, {-4, 2, 7.5f}, 0.01f));
    EXPECT_EQ(trail.units().size(), 5u);
    // The sparks are made for the hit, but the emitter's asset must keep its own position.
    EXPECT_EQ(static_cast<xVec3>(sparks->asset->pos), g_O3);

    // A hit does not end a bolt; it lives on until kill_dist. The first has now covered 33 units
    // and is gone, the second only 25.5, so there is one kill. reset() then runs the kill effect
    // of the second.
    game.runWatching(0.7f, step);
    EXPECT_EQ(kills, 1);
    laser.reset();
    EXPECT_EQ(impacts, 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(laser.visible());
}

TEST(LaserBolts, HurtTheHeroAndDestructiblesUnlessTestsAreOff) {
    TestScene scene;
    scene.place<authoring::Destructible>("CRATE", scene.block())
        .at({5, 0, 0})
        .brokenBy(DestructHit::LaserBolt);
    Game game(scene);
    game.runSeconds(1.0f);
    static Laser laser;
    prepare(laser);
    const u32 health = globals.player.health;
    // An interval of 0 turns the hit tests off. It goes first as it harms nothing, so both rounds
    // can compare with the same health. In 1.1 seconds the bolts of a round pass their 30 units
    // and do not reach into the next.
    for (const int interval : {0, 3}) {
        laser.cfg.hit_interval = interval;
        laser.emit({0, 0.5f, 8}, g_NZ3);
        laser.emit({5, 0.5f, 8}, g_NZ3);
        game.runWatching(1.1f, [] { laser.update(nominalFrameStep); });
        const int hits = interval > 0 ? 1 : 0;
        EXPECT_EQ(globals.player.health, health - hits);
        EXPECT_EQ(game.count("CRATE", Event::Destroy), hits);
    }
}

TEST(LaserBolts, FadeOutBetweenTheirFadeAndKillDistances) {
    Game game{TestScene()};
    static Laser laser;
    prepare(laser);
    laser.cfg.vel = 25.0f;
    // With hit tests off nothing can stop the bolt before the single step of 1 second has taken it
    // to 25.
    laser.cfg.hit_interval = 0;
    laser.emit({0, 1, 2}, g_X3);
    laser.update(1.0f);
    laser.render();
    EXPECT_EQ(gRenderBuffer.vertices[0].color.a, 128) << "halfway from 20 to 30";
    EXPECT_NEAR(gRenderBuffer.vertices[0].position.x, 0.0f, 0.01f) << "the tail is at the muzzle";
    EXPECT_NEAR(gRenderBuffer.vertices[1].position.x, 25.0f, 0.01f);
}

/// What does not fit is dropped: a ribbon beyond the 64th or a decal emitter beyond the 32nd is
/// never aged nor drawn, and a full laser gives up its oldest bolt without its last effects.
TEST(EffectPools, WhatDoesNotFitIsDropped) {
    Game game{TestScene()};
    // Each array is one longer than what fits: indices 63 and 31 are the last to be aged, 64 and
    // 32 are left out and keep what they were given.
    static std::array<xFXRibbon, 65> ribbons;
    for (xFXRibbon& ribbon : ribbons) {
        prepare(ribbon, 0.5f);
        insertMany(ribbon, 1);
    }
    static std::array<xDecalEmitter, 33> decals;
    xDecalInit();  // The hero's own emitter goes too.
    for (xDecalEmitter& emitter : decals) {
        prepare(emitter, 3);
        emitter.emit(g_I3);
    }
    static Laser laser;
    prepare(laser);
    // The second init() cuts the room from 31 bolts to 3, so the fourth emit drops the first.
    laser.init(3);
    int kills = 0;
    Laser::effect_data onKill[] = {counting(kills)};
    laser.attach_effects(Laser::FX_KILL, onKill);
    for (int i = 0; i < 4; ++i) {
        laser.emit({0, 1, 2.0f * i}, g_X3);
    }
    EXPECT_EQ(laser.bolts().size(), 3u);
    EXPECT_EQ(laser.bolts().front().origin.z, 6.0f);
    EXPECT_EQ(kills, 0);

    // All three bolts were emitted together and pass kill_dist in the same step, so the effect
    // runs once for them. Bolts that end at different times run it once each.
    game.runWatching(1.5f, [] { laser.update(nominalFrameStep); });
    EXPECT_FALSE(ribbons[63].visible());
    EXPECT_EQ(ribbons[64].joints().size(), 1u);
    EXPECT_FALSE(decals[31].need_update());
    EXPECT_EQ(decals[32].units().front().age, 0.0f);
    EXPECT_EQ(kills, 1) << "the newest bolt takes the older ones with it";
    EXPECT_FALSE(laser.visible());
}

}  // namespace
