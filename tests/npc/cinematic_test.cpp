/*
 * Plays small authored cutscenes in the running game and checks the effect entries that run beside
 * them. A test either names a cutscene that the game's own map knows, or has mapProbe put a table
 * of its own under "cin_probe" before the Game is built. It then sends Preload to "SHOW", runs to
 * a time on the cutscene's clock, and reads the outcome from the entries, emitters, hazards or
 * picture. The game writes flags, state and even positions into these static tables, so a test
 * sees results in the same objects that it set up.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "authoring/art/Image.h"
#include "authoring/art/shapes.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Shrapnel.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/lightning/zLightning.h"
#include "effects/particles/xParGroup.h"
#include "effects/shrapnel/zFrag.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/trails/xFXStreak.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCFXCinematicNames.h"
#include "npc/fx/zNPCFXCinematicTables.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/hazard/zNPCHazard.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneMgr.h"
#include "tests/effects/particleTools.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

constexpr float cutsceneLength = 6.0f;
constexpr xVec3 stage = {0, 0, 10};  ///< Where the cutscene's models stand.

/// The root at the model's origin, then a row of bones at height 1, the first 0.1 along +x and
/// each 0.1 from the last. Matrix n of the cutscene's is bone n - 1.
Rig boneRow(int bones) {
    Rig rig;
    rig.add("root", -1, {});
    for (int bone = 1; bone < bones; ++bone) {
        // Places are given in the model's space, not as offsets from the parent: bone 4 stands at
        // (0.4, 1, 0). The expected positions in the tests below are worked out from this.
        rig.add("bone " + std::to_string(bone), bone - 1, {0.1f * bone, 1.0f, 0});
    }
    return rig;
}

// The box is bound to the root alone, so the other bones move no skin; they are there to give
// effects something to follow. The default grey has equal channels and so never counts as green in
// isGreen.
Model puppet(int bones, Color color = rgb(0x303030)) {
    return {box({0.3f, 0.3f, 0.3f}).painted(color).boundTo(0), boneRow(bones)};
}

Motion standing(xVec3 place) {
    // Only the root is moved, and the rest of the row goes with it. The place is captured by value
    // because the motion is called long after this function has returned.
    return [=](Pose& pose, float) { pose.move(0, place); };
}

/// A cutscene under that data name with the camera on the stage.
Cutscene& cutsceneNamed(TestScene& scene, const Name& data, float length = cutsceneLength) {
    // The object is called "SHOW" whatever data it plays, so every test can start its cutscene by
    // sending Preload to that one name.
    auto& show = scene.place<Cutscene>("SHOW", data, length);
    show.shot(0, [](float) { return Cutscene::View{stage + xVec3{0, 6, -2.5f}, stage + g_Y3}; });
    return show;
}

// Dereferences without a check, so it may be called only once a cutscene is current. A test that
// starts polling earlier has to test the pointer first, as the one on round two's bolts does.
xCutscene& cutscene() {
    return *xCutscene_CurrentCutscene();
}

float cutsceneTime() {
    return cutscene().time;
}

// Time here is the cutscene's own clock, and the run stops in the first frame at or past it, so
// checks need a tolerance of about a frame. The extra 5 in the limit leaves room for what passes
// before that clock starts. A failed ASSERT leaves this helper only; the calling test goes on.
void runToTime(Game& game, float time) {
    ASSERT_TRUE(game.runUntil([&] { return cutsceneTime() >= time; }, time + 5.0f));
}

/// The entries of the cutscene that plays, or that played last.
NCINEntry* table() {
    // Remembered because the manager is gone once a cutscene has ended or been skipped, while
    // tests still want to read how its entries were left. For that to work, this must have been
    // called at least once while the cutscene was playing.
    static NCINEntry* entries = nullptr;
    if (globals.cutsceneMgr) {
        entries = zNPCFXCutscenePickTable(globals.cutsceneMgr);
    }
    return entries;
}

// Walks the table up to its End entry and compares text, passing over entries without a name; if a
// name occurs twice, the first is found. On a miss it records a failure and returns the first
// entry, so that the caller still gets a valid reference.
NCINEntry& entryNamed(const char* name) {
    for (NCINEntry* entry = table(); entry->kind != NCINKind::End; ++entry) {
        if (entry->name && std::string_view(entry->name) == name) {
            return *entry;
        }
    }
    ADD_FAILURE() << "no entry " << name;
    return *table();
}

/// What the probe's own callbacks saw of one entry.
struct Calls {
    int updates = 0;
    int closings = 0;
    // -1 stands for no such frame yet, as frameNumber counts up from 0.
    int lastUpdateFrame = -1;
    int closingFrame = -1;
    int modelCalls = 0;
    int modelCallsInFirstFrame = 0;
    int renderCalls = 0;
};

// Indexed by the slot that probeEntry stores, so slots must stay within 0 to 3. Nothing clears the
// counts between two showings, and the first test relies on that when it expects totals of 2.
std::array<Calls, 4> calls;
int frameNumber = 0;

void countUpdate(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    // The callback is a plain function with no data of its own, so the entry carries its slot
    // number in posA[0].x.
    Calls& seen = calls[static_cast<std::size_t>(entry->posA[0].x)];
    if (closing) {
        ++seen.closings;
        seen.closingFrame = frameNumber;
        entry->finish();
    } else {
        ++seen.updates;
        seen.lastUpdateFrame = frameNumber;
    }
}

void countModel(const zCutsceneMgr*, NCINEntry* entry, RpAtomic*, xMat4x3*, u32 ordinal, u32) {
    Calls& seen = calls[static_cast<std::size_t>(entry->posA[0].x)];
    // Calls with a higher ordinal are passed over, so that a frame with several of them adds just
    // one to the count.
    if (ordinal == 0) {
        ++seen.modelCalls;
        // The flag test adds 0 or 1, which makes this the number of counted calls made while the
        // entry was flagged as being in its first frame.
        seen.modelCallsInFirstFrame += entry->flags.has(NCINFlag::FirstFrame);
    }
}

void countRender(const zCutsceneMgr*, NCINEntry* entry) {
    ++calls[static_cast<std::size_t>(entry->posA[0].x)].renderCalls;
}

enum class Probe { FollowsModels, DrawnAfterModels };

NCINEntry probeEntry(int slot, float begin, float end, Probe probe = Probe::FollowsModels) {
    // A probe gets either the model callback or the render callback, never both. This lets the
    // first test tell which kind of entry makes the cutscene's observer necessary.
    const bool follows = probe == Probe::FollowsModels;
    return {.kind = NCINKind::BubTrailBone,
            .cbUpdate = countUpdate,
            .cbModel = follows ? countModel : nullptr,
            .cbRender = follows ? nullptr : countRender,
            .tym_beg = begin,
            .tym_end = end,
            .posA = {{static_cast<float>(slot), 0, 0}, {}},
            .name = "PROBE"};
}

/// Put in place of the first cutscene of the map, before the game first looks at it.
NCINEntry probeTable[] = {
    probeEntry(0, 0.5f, 0.5f),  // between two frames
    probeEntry(1, 1.0f, 4.0f),  // still running when the cutscene is skipped
    probeEntry(2, 5.0f, 5.5f),  // never reached
    probeEntry(3, 2.0f, 2.5f, Probe::DrawnAfterModels),
    {},
};

void mapProbe(NCINEntry* entries) {
    // Overwrites the map's first row, and nothing here puts the old one back, so no test may count
    // on what that row held before. Each test with its own table calls this before it builds its
    // Game.
    g_cutmap[0] = {"cin_probe", entries};
}

TEST(CinematicEffects, EachEntryIsStartedAndClosedOnceAndNeverReachedOnesNotAtAll) {
    mapProbe(probeTable);
    TestScene scene;
    cutsceneNamed(scene, "cin_probe").actor("probe", puppet(3), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    // The counter advances once a frame, which gives the callbacks a common clock for comparing
    // the frame of an update with that of the closing.
    game.runWatching(3.0f, [] { ++frameNumber; });
    const Calls& instant = calls[0];
    // A window from 0.5 to 0.5 has no length, yet the entry still gets a full life: one update in
    // the first frame past it, and the closing in the frame after.
    EXPECT_EQ(instant.updates, 1);
    EXPECT_EQ(instant.closings, 1);
    EXPECT_EQ(instant.closingFrame, instant.lastUpdateFrame + 1);
    EXPECT_EQ(instant.modelCallsInFirstFrame, 1);

    // At the 60 frames a second implied by the 30 render calls below, 60 calls are one second. The
    // entry opened at 1.0, so the bound leaves slack for the time before the cutscene's clock
    // started.
    EXPECT_GT(calls[1].modelCalls, 60);
    EXPECT_EQ(calls[1].modelCallsInFirstFrame, 1) << "only in the frame of its first update";
    EXPECT_NEAR(calls[3].renderCalls, 30, 2) << "once a frame for half a second";
    EXPECT_EQ(calls[3].closings, 1);
    ASSERT_NE(cutscene().observer, nullptr);
    // Slots 0 and 3 are closed by now and slot 2 has not begun, so slot 1, which has a model
    // callback and no render callback, alone decides the interests.
    EXPECT_EQ(cutscene().observer->interests, XCSNNosey::Interest::UpdatedAnimated)
        << "what the active entries need, and no more";
    // Skips the cutscene while slot 1 is inside its window of 1.0 to 4.0, so its closing must come
    // from the skip and not from its end time.
    game.tap(host::Button::A);
    game.runSeconds(1.0f);
    EXPECT_EQ(globals.cutsceneMgr, nullptr);
    EXPECT_EQ(calls[1].closings, 1);
    EXPECT_EQ(calls[2].updates + calls[2].closings, 0);

    // Seen again, it plays its effects again.
    game.send("SHOW", Event::Preload);
    // Far enough for slot 0 to open and close a second time. The counts add up over both showings,
    // hence 2 and 2.
    runToTime(game, 1.5f);
    EXPECT_EQ(calls[0].updates, 2);
    EXPECT_EQ(calls[0].closings, 2);
}

TEST(CinematicEffects, ACutsceneOutsideTheMapRunsWithoutThemOrAnObserver) {
    TestScene scene;
    cutsceneNamed(scene, firstStoryCutscene).actor("hero", puppet(3), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.1f);
    EXPECT_EQ(zNPCFXCutscenePickTable(globals.cutsceneMgr), nullptr);
    // Preparing without a table must simply report false, since a cutscene outside the map hands
    // on the null that the line above finds.
    EXPECT_FALSE(zNPCFXCutscenePrep(nullptr, 0.0f, globals.cutsceneMgr));
    game.runWatching(1.0f, [] { EXPECT_EQ(cutscene().observer, nullptr); });
    ASSERT_TRUE(game.runUntil([] { return globals.cutsceneMgr == nullptr; }));
}

TEST(CinematicEffects, TheFireSpiralWithoutItsFlamesClosesQuietly) {
    TestScene scene;
    auto& show = cutsceneNamed(scene, cinematicName::cinTubletIntro, 7.0f);
    for (int model = 0; model < 4; ++model) {
        // Each model has plenty of bones, so what the scene lacks is the particle side: no emitter
        // or particle system is authored here.
        show.actor("model " + std::to_string(model), puppet(30), standing(stage));
    }
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 6.6f);
    // The cutscene lasts 7 and stands at about 6.6, so the entries were finished in its course and
    // not by its end.
    EXPECT_TRUE(entryNamed("FIRESPIRAL").flags.has(NCINFlag::Finished));
    EXPECT_TRUE(entryNamed("RUSKBONK").flags.has(NCINFlag::Finished));
}

/// An entry of a real effect, for a table of the test's own.
NCINEntry realEntry(NCINUpdateCB update, NCINModelCB model, float begin, float end, xVec3 a0 = {},
                    xVec3 a1 = {}, NCINKind kind = NCINKind::BoneParticles) {
    // All such entries share the name "REAL", so tests reach them by their index in the table and
    // not through entryNamed. No render callback is set.
    return {.kind = kind,
            .cbUpdate = update,
            .cbModel = model,
            .tym_beg = begin,
            .tym_end = end,
            .posA = {a0, a1},
            .name = "REAL"};
}

bool isGreen(iColor_tag pixel) {
    // Green has to lead both other channels by more than 60, which leaves out white, greys and
    // pale tints.
    return pixel.g > pixel.r + 60 && pixel.g > pixel.b + 60;
}

int greenPixels(const host::Picture& picture) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, isGreen));
}

TEST(CinematicEffects, TheHammersTwoSwooshesFollowItsHeadInTheirWindow) {
    TestScene scene;
    auto& show = cutsceneNamed(scene, cinematicName::cinHammer);
    show.actor("first", puppet(2), standing(stage + xVec3{-3, 0, 0}));
    show.actor("second", puppet(2), standing(stage + xVec3{3, 0, 0}));
    // Turning by 200 degrees a second makes the hammer's bones sweep an arc, so that a streak
    // following them has some area to show. The two other actors stand 3 to either side, clear of
    // it.
    show.actor("hammer", puppet(26),
               [](Pose& pose, float time) { pose.move(0, stage).turnY(0, 200.0f * time); });
    Game game(scene);
    game.send("SHOW", Event::Preload);

    runToTime(game, 1.15f);
    // Taken before the swoosh so that only the growth in green counts, whatever green the scene
    // already shows.
    const int greenBefore = greenPixels(game.picture("before the swoosh"));
    runToTime(game, 1.9f);
    // The pointer leads into the entry's own state and is read again after the entry has closed.
    // The last check therefore also needs the state to keep the same alternative, with its streak
    // numbers set back to noStreak.
    const NCINStreaks* streaks = std::get_if<NCINStreaks>(&entryNamed("HAMSTREAK a").state);
    ASSERT_NE(streaks, nullptr);
    EXPECT_LT(streaks->first, noStreak);
    EXPECT_LT(streaks->second, noStreak);
    EXPECT_GT(greenPixels(game.picture("hammer swoosh")), greenBefore + 150);
    runToTime(game, 2.05f);
    EXPECT_TRUE(entryNamed("HAMSTREAK a").flags.has(NCINFlag::Finished));
    EXPECT_EQ(streaks->first, noStreak);
}

/// The robot's three shocks, with its model's frame where it stands and `bones` more.
struct RoundTwo : TestScene {
    // The count includes the root. With 8 the row reaches bone 7, the furthest that the shocks ask
    // for; with 2 it ends at bone 1.
    explicit RoundTwo(int bones) {
        cutsceneNamed(*this, cinematicName::b1Round2)
            .actor("robot", puppet(bones), standing(stage));
    }
};

zLightning* boltOf(const char* name) {
    const NCINEntry& entry = entryNamed(name);
    // A shock's state is either a flicker or a plain bolt, and both hold a pointer to the
    // lightning. Null covers a bolt that has been let go as well as a state of another type.
    if (const auto* flicker = std::get_if<NCINFlicker>(&entry.state)) {
        return flicker->bolt;
    }
    const auto* bolt = std::get_if<NCINBolt>(&entry.state);
    return bolt ? bolt->bolt : nullptr;
}

TEST(CinematicEffects, RoundTwosBoltsStartWithTheCutsceneAndFollowTheirBones) {
    RoundTwo scene(8);
    Game game(scene);
    game.send("SHOW", Event::Preload);
    // The pointer is tested first because cutsceneTime dereferences it, and there is no current
    // cutscene while the game is still loading one.
    ASSERT_TRUE(game.runUntil([] { return xCutscene_CurrentCutscene() && cutsceneTime() > 0; }));
    for (const char* shock : {"B101ROUND1_SHOCK1", "B101ROUND1_SHOCK2", "B101ROUND1_SHOCK3"}) {
        zLightning* bolt = boltOf(shock);
        ASSERT_NE(bolt, nullptr) << shock;
        EXPECT_TRUE(bolt->flags.has(LightningFlag::Active)) << shock;
    }
    game.runSeconds(0.5f);
    // From the fifth matrix to the eighth: bones 4 and 7 of the row, half a unit ahead of each.
    const zLightning& between = *boltOf("B101ROUND1_SHOCK3");
    // With the stage at (0, 0, 10), the ends are expected at (0.4, 1, 10.5) and (0.7, 1, 10.5).
    EXPECT_TRUE(isNear(between.curve.start, stage + xVec3{0.4f, 1, 0.5f}, 0.02f));
    EXPECT_TRUE(isNear(between.curve.end, stage + xVec3{0.7f, 1, 0.5f}, 0.02f));
    const zLightning& flickering = *boltOf("B101ROUND1_SHOCK1");
    // Bone 1 is at (0.1, 1, 0), so this bolt starts 0.7 above it and not ahead of it.
    EXPECT_TRUE(isNear(flickering.curve.start, stage + xVec3{0.1f, 1.7f, 0}, 0.02f));

    runToTime(game, 1.2f);
    game.tap(host::Button::A);
    game.runFrames(2);
    for (const char* shock : {"B101ROUND1_SHOCK1", "B101ROUND1_SHOCK2", "B101ROUND1_SHOCK3"}) {
        // The cutscene has been skipped, so this reads the entries that table() remembered from
        // the calls above.
        EXPECT_EQ(boltOf(shock), nullptr) << shock;
    }
}

TEST(CinematicEffects, ABoneThatTheModelLacksIsReadAsItsFrame) {
    RoundTwo scene(2);
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.5f);
    // This shock asks for bones 4 and 7, and the row ends at bone 1. Both ends fall back to the
    // model's frame and keep their half unit ahead, so they meet at (0, 0, 10.5).
    const zLightning& between = *boltOf("B101ROUND1_SHOCK3");
    const xVec3 frameAhead = stage + xVec3{0, 0, 0.5f};
    EXPECT_TRUE(isNear(between.curve.start, frameAhead, 0.02f));
    EXPECT_TRUE(isNear(between.curve.end, frameAhead, 0.02f));
}

TEST(CinematicEffects, TheGloveBurstsIntoShrapnelInOneFrame) {
    TestScene scene;
    Shrapnel smash;
    smash.debris(scene.block({0.2f, 0.2f, 0.2f})).from(onModel({0, 1, 0})).thrown({0, 3, 0});
    smash.addTo(scene, shrapnelName::glove);
    auto& show = cutsceneNamed(scene, cinematicName::cinGlove, 18.0f);
    for (int model = 0; model < 4; ++model) {
        show.actor("model " + std::to_string(model), puppet(3), standing(stage));
    }
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 16.9f);

    int burstFrames = 0;
    int fragments = sNumActiveFrags;
    const int before = fragments;
    game.runWatching(0.5f, [&] {
        // A burst is a frame whose count exceeds the highest seen so far. Comparing before the
        // maximum is raised, and keeping a maximum at all, stops fragments that expire from making
        // a later count look like another burst.
        burstFrames += sNumActiveFrags > fragments;
        fragments = std::max(fragments, sNumActiveFrags);
    });
    EXPECT_EQ(burstFrames, 1);
    EXPECT_GT(fragments - before, 0);
    EXPECT_EQ((fragments - before) % 3, 0) << "three bursts";
}

// The -0.9 in posA[1].y is a starting value that the effect replaces with one made from the
// emitter's bone, so this table is changed by running it.
NCINEntry emitterTable[] = {
    realEntry(NCIN_Par_CIN_BIGDUP_SMOKE_Upd, NCIN_EntityBonePar_AR, 0.2f, 3.0f, {},
              {0.1f, -0.9f, 0}),
    realEntry(NCIN_Par_CIN_PLATFORM_JETS_Upd, NCIN_EntityBonePar_AR, 0.2f, 3.0f, {},
              {0.1f, -0.9f, 0}),
    realEntry(NCIN_Par_CIN_BIGDUP_SPAWN_Upd, NCIN_EntityBonePar_AR, 0.2f, 3.0f, {},
              {0.1f, -0.9f, 0}),
    {},
};

TEST(CinematicEffects, BoneEmittersEmitFromTheirOwnBoneAndOthersAreSkipped) {
    mapProbe(emitterTable);
    TestScene scene;
    const Name smoke = scene.particleSystem("SMOKE");
    const Name jets = scene.particleSystem("JETS");
    // All three emitters are authored off, so any particle that appears is the work of an entry.
    scene.emitter(emitterName::cinBigdupSmoke, smoke)
        .off()
        .rate(60)
        .life({2, 2})
        .shape(EmitterShape::EntityBone, xPEEntBone{.bone = 4});
    scene.emitter(emitterName::cinPlatformJets, jets).off().rate(60).inCircle(1);
    // Far past the model's bones, and past any that a cutscene model may have.
    const Name spawn = scene.particleSystem("SPAWN");
    scene.emitter(emitterName::cinBigdupSpawn, spawn)
        .off()
        .rate(60)
        .life({2, 2})
        .shape(EmitterShape::EntityBone, xPEEntBone{.bone = 200});
    cutsceneNamed(scene, "cin_probe").actor("robot", puppet(6), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 1.2f);

    // Bone 4 of the emitter becomes 4.1 here. Matrix 4 is bone 3 of the row, which is why the
    // particles are expected at x 0.3 and not 0.4.
    EXPECT_FLOAT_EQ(emitterTable[0].posA[1].y, 4.1f) << "the emitter's bone";
    const xParGroup& group = groupOf(game, smoke);
    // From 0.2 to 1.2 at 60 a second makes 60 particles, and with a life of 2 none has died yet.
    EXPECT_NEAR(group.liveCount, 60, 4);
    for (const xPar& particle : group.particles()) {
        EXPECT_TRUE(isNear(particle.pos, stage + xVec3{0.3f, 1, 0}, 0.05f));
    }
    // Its emitter is a circle and not bound to a bone, so the entry ends at once, long before its
    // end time of 3.0, and emits nothing.
    EXPECT_TRUE(emitterTable[1].flags.has(NCINFlag::Finished));
    EXPECT_EQ(groupOf(game, jets).liveCount, 0);

    const xParGroup& fromTheFrame = groupOf(game, spawn);
    EXPECT_GT(fromTheFrame.liveCount, 0);
    for (const xPar& particle : fromTheFrame.particles()) {
        // Bone 200 does not exist, so the particles come from the model's frame at the stage.
        EXPECT_TRUE(isNear(particle.pos, stage, 0.05f));
    }
}

NCINEntry shockwaveTable[] = {
    realEntry(NCIN_B101Shockwave_Upd, nullptr, 0.2f, 9.0f, {1, 2, 3}),
    {},
};

TEST(CinematicEffects, TheShockwaveWidensItsRingUntilItIsTenAcross) {
    mapProbe(shockwaveTable);
    TestScene scene;
    const Name ring = scene.particleSystem("RING");
    scene.emitter(emitterName::shockwave, ring).off().rate(60).inCircle(0.5f);
    cutsceneNamed(scene, "cin_probe").actor("robot", puppet(2), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    const auto radius = [] {
        // The emitter is looked up anew at each call, and the radius is read from its asset, which
        // is where the effect writes it.
        return zParEmitterFind(emitterName::shockwave)->asset->shapeAs<xPECircle>().radius.get();
    };
    const auto isOn = [] {
        return zParEmitterFind(emitterName::shockwave)->flags.has(ParEmitterFlag::On);
    };

    // The entry has then run for 0.3, so the formula below gives the cube root of 10 squared,
    // about 4.64.
    runToTime(game, 0.5f);
    // Its cube grows by 30 a second.
    EXPECT_NEAR(radius(), std::cbrt(SQ(1 + 30 * (cutsceneTime() - 0.2f))), 0.3f);
    EXPECT_TRUE(isOn());
    EXPECT_TRUE(isNear(zParEmitterFind(emitterName::shockwave)->asset->pos, {1, 2, 3}));
    // By the same formula the radius passes 10 when 1 + 30t reaches about 31.6, some 1.02 after
    // the start at 0.2. At 1.5 the entry must thus have ended by itself, although its window lasts
    // to 9.
    runToTime(game, 1.5f);
    EXPECT_TRUE(shockwaveTable[0].flags.has(NCINFlag::Finished));
    EXPECT_GT(radius(), 10.0f);
    EXPECT_FALSE(isOn());
}

NCINEntry leverTable[] = {
    realEntry(NCIN_GooLever_Upd, NCIN_GooLever_AR, 0.2f, 3.0f, {}, {0.1f, 2.1f, 0}),
    {},
};

TEST(CinematicEffects, TheGooFlowsAsTheLeverTipsOver) {
    mapProbe(leverTable);
    TestScene scene;
    const Name goo = scene.particleSystem("GOO");
    scene.emitter(emitterName::fudgeEmit, goo).rate(50).at(stage);
    cutsceneNamed(scene, "cin_probe").actor("lever", puppet(3), [](Pose& pose, float time) {
        // The lever tips by 30 degrees a second and stops at 30, so the flow is steady from 1.0 on
        // and can be checked at 1.5.
        pose.move(0, stage).turnX(1, std::min(time, 1.0f) * 30.0f);
    });
    Game game(scene);
    const auto rate = [] {
        return xParInterp(zParEmitterFind(emitterName::fudgeEmit)->prop->rate).a;
    };
    EXPECT_EQ(rate(), 50.0f);
    game.send("SHOW", Event::Preload);
    runToTime(game, 1.5f);
    // The sine of 30 degrees is 0.5, so a rate of about 200 is expected.
    EXPECT_NEAR(rate(), 400.0f * std::sin(degreesToRadians(30.0f)), 5.0f);
    runToTime(game, 3.1f);
    // Closing leaves the flow at 0; it does not bring back the authored 50.
    EXPECT_EQ(rate(), 0.0f);
}

NPCHazard* hazardOf(const NCINEntry& entry) {
    const auto* held = std::get_if<NCINHazard>(&entry.state);
    return held ? held->hazard : nullptr;
}

TEST(CinematicEffects, TheFodderCarriesItsCattleProdOnItsHand) {
    TestScene scene;
    cutsceneNamed(scene, cinematicName::cinFodder, 20.0f)
        .actor("fodder", puppet(6), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 3.0f);

    const NPCHazard* prod = hazardOf(entryNamed("FODDERPROD a"));
    ASSERT_NE(prod, nullptr);
    EXPECT_EQ(prod->kind, NPC_HAZ_CATTLEPROD);
    EXPECT_EQ(prod->owner, nullptr);
    EXPECT_FLOAT_EQ(prod->scaleStart, 0.15f) << "one that lives 2 s or more";
    // Bone 4 of the row is the sixth matrix, and the prod is held a little ahead of it.
    EXPECT_TRUE(isNear(prod->pos, stage + xVec3{0.4f, 1, 0} + xVec3{0.2f, 0, 0.5f}, 0.02f));
    // Just one record is out of the pool, so the prod is the sole hazard that the cutscene holds
    // at this time.
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize - 1);

    game.tap(host::Button::A);
    game.runFrames(3);
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

NCINEntry blastTable[] = {
    realEntry(NCIN_VoskBoom, nullptr, 0.2f, 3.0f, stage + g_Y3),
    {},
};

TEST(CinematicEffects, AHazardThatEndsBeforeItsEntryIsLetGoOf) {
    mapProbe(blastTable);
    TestScene scene;
    cutsceneNamed(scene, "cin_probe").actor("robot", puppet(2), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 1.0f);
    NPCHazard* blast = hazardOf(blastTable[0]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->kind, NPC_HAZ_TUBELETBLAST);

    // Burst early, as the hero's missile bursts it, and its record goes to the next launcher.
    blast->MarkForRecycle();
    game.runFrames(2);
    EXPECT_EQ(hazardOf(blastTable[0]), nullptr);
    NPCHazard* mine = HAZ_Acquire();
    // The rest of the test needs the new hazard to sit in the very record that the entry held, so
    // reuse is asserted and not assumed.
    ASSERT_EQ(mine, blast);
    ASSERT_TRUE(mine->ConfigHelper(NPC_HAZ_MUSHROOM));
    mine->Start(&stage, 10.0f);

    // Past the entry's end at 3.0. Had the entry kept its old pointer, closing would recycle the
    // mushroom that now lives in the record.
    runToTime(game, 3.2f);
    EXPECT_TRUE(blastTable[0].flags.has(NCINFlag::Finished));
    EXPECT_EQ(mine->kind, NPC_HAZ_MUSHROOM);
    EXPECT_TRUE(mine->flags.has(HAZ_FLAG_INUSE));
    EXPECT_FALSE(mine->flags.has(HAZ_FLAG_RECYCLE));
}

NCINEntry shotTable[] = {
    realEntry(NCIN_HazProjShoot, nullptr, 0.5f, 0.5f, stage + xVec3{0, 2, 0},
              stage + xVec3{2, 0, 2}, NCINKind::TarShot),
    {},
};

TEST(CinematicEffects, AShotWithNoWindowIsGivenAQuarterOfASecond) {
    mapProbe(shotTable);
    TestScene scene;
    cutsceneNamed(scene, "cin_probe").actor("robot", puppet(2), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    // Polled frame by frame, since the shot is gone again a few frames after it appears.
    ASSERT_TRUE(game.runUntil([] { return hazardOf(shotTable[0]) != nullptr; }));

    const NPCHazard& shot = *hazardOf(shotTable[0]);
    EXPECT_EQ(shot.kind, NPC_HAZ_TTFLIGHT);
    EXPECT_FLOAT_EQ(shot.lifeTotal, 0.25f);
    EXPECT_TRUE(isNear(shot.arc.target, stage + xVec3{2, 0, 2}));
    EXPECT_EQ(shot.arc.staggerMask, 0) << "it meets nothing on its way";
    // Three frames are about 0.05 s, well short of the shot's 0.25 s, yet the entry must be
    // finished and the pool full again.
    game.runFrames(3);
    EXPECT_TRUE(shotTable[0].flags.has(NCINFlag::Finished));
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

NCINEntry missingTable[] = {
    realEntry(NCIN_GloveShrapnel_Upd, NCIN_GloveShrapnel_AR, 0.2f, 3.0f),
    realEntry(NCIN_DoraroLamp_Upd, NCIN_DoraroLamp_AR, 0.2f, 3.0f),
    realEntry(NCIN_DoraroDRay_Upd, NCIN_DoraroDRay_AR, 0.2f, 3.0f),
    realEntry(NCIN_B101Shockwave_Upd, nullptr, 0.2f, 3.0f),
    realEntry(NCIN_GooLever_Upd, NCIN_GooLever_AR, 0.2f, 3.0f),
    realEntry(NCIN_Par_BDORR_JET_1_Upd, NCIN_EntityBonePar_AR, 0.2f, 3.0f),
    {},
};

TEST(CinematicEffects, WhatLacksItsAssetEndsAtOnce) {
    mapProbe(missingTable);
    TestScene scene;
    cutsceneNamed(scene, "cin_probe").actor("robot", puppet(3), standing(stage));
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 0.3f);
    // The last element is the End entry, which no effect runs, so it is left out. The message on a
    // failure is the entry's index.
    for (const NCINEntry& entry : std::span(missingTable).first(std::size(missingTable) - 1)) {
        EXPECT_TRUE(entry.flags.has(NCINFlag::Finished)) << &entry - missingTable;
        EXPECT_FALSE(entry.flags.has(NCINFlag::Active)) << &entry - missingTable;
    }
    EXPECT_EQ(cutscene().observer, nullptr) << "no entry is left that follows a model";
}

NCINEntry lampTable[] = {
    realEntry(NCIN_DoraroLamp_Upd, NCIN_DoraroLamp_AR, 0.0f, 12.0f),
    {},
};

TEST(CinematicEffects, TheSleepLampsLightReddensWhileItsSpellIsCast) {
    mapProbe(lampTable);
    TestScene scene;
    // A plain white texture leaves the colour on screen to the light's own tint.
    scene.bareTexture(npcTexture::doraroNightLight,
                      Image::painted(8, 8, [](float, float) { return rgb(0xFFFFFF); }));
    auto& show = scene.place<Cutscene>("SHOW", "cin_probe", 12.0f);
    show.shot(0, [](float) {
        return Cutscene::View{stage + xVec3{0, 1.5f, -5}, stage + xVec3{0, 1.5f, 0}};
    });
    for (int model = 0; model < 4; ++model) {
        // The lamp hangs 3.5 up, and the robot's light comes from 4 up.
        const float height = model == 2 ? 3.5f : model == 3 ? 4.0f : -20.0f;
        show.actor("model " + std::to_string(model), puppet(2),
                   standing(stage + xVec3{0, height, 0}));
    }
    Game game(scene);
    game.send("SHOW", Event::Preload);
    runToTime(game, 3.0f);
    // Both samples come from the same pixel, so with nothing moving the difference between them is
    // the change in the light.
    const iColor_tag warm = game.picture("warm lamp").at(320, 140);
    runToTime(game, 8.0f);
    const iColor_tag spell = game.picture("lamp under the spell").at(320, 140);
    EXPECT_GT(warm.g, spell.g + 20);
    EXPECT_GT(spell.r, spell.g + 10);
}

}  // namespace
