/// The hazard pool and the life of a hazard, in the running game over the resident hazard models.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "foundation/text/xStrHash.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/hazard/zNPCHazardAnims.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "player/cruise/cruiseDamage.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"
#include "render/model/xModel.h"
#include "tests/harness/Game.h"
#include "tests/npc/hazardHelpers.h"
#include "world/flow/zGlobals.h"

namespace {

// Checks the fixed pool of hazards and how a hazard is configured, started, stepped, drawn and
// ended. A hazard goes through Acquire, ConfigHelper and Start, takes effect from its next step,
// and gives its slot back through Discard; the tests follow that path with launch,
// HAZ_AvailablePool and listeners that record notes. Some take away models or assets to see what
// still runs. The last group fires the cruise missile and checks how it meets hazards, which rests
// on both being stepped in the same game.
constexpr xVec3 ahead = {0.0f, 1.0f, 4.0f};

// The count travels through the iterator's untyped argument. The callback adds one and then yields
// true, so the walk goes on to the next hazard.
int visited(Flags<HazardFlag> anyOf) {
    int count = 0;
    HAZ_Iterate([](NPCHazard&, void* counted) { return ++*static_cast<int*>(counted), true; },
                &count, anyOf);
    return count;
}

/// Drawing gives the model its alpha.
bool wasDrawn(const NPCHazard& hazard) {
    return hazard.model->flags.has(ModelFlag::Tinted);
}

TEST(Hazards, ThePoolHoldsSixtyFourAndReusesTheFirstFreeSlot) {
    Game game{TestScene()};
    std::vector<NPCHazard*> taken;
    for (int i = 0; i < hazardPoolSize; ++i) {
        taken.push_back(HAZ_Acquire());
        ASSERT_NE(taken.back(), nullptr);
    }
    // The failed Acquire that follows must leave the count at 0 and not take it below.
    EXPECT_EQ(HAZ_AvailablePool(), 0);
    EXPECT_EQ(HAZ_Acquire(), nullptr);
    EXPECT_EQ(HAZ_AvailablePool(), 0);
    // An exact comparison: a slot that is taken but not configured carries the in-use flag and no
    // other.
    EXPECT_TRUE(std::ranges::all_of(g_hazards, [](const NPCHazard& h) {
        return h.flags == Flags<HazardFlag>(HAZ_FLAG_INUSE);
    }));

    taken[17]->Discard();
    // The second Discard of the same hazard has to do nothing, or the pool would count 2 free
    // slots for one.
    taken[17]->Discard();
    EXPECT_EQ(HAZ_AvailablePool(), 1);
    EXPECT_EQ(HAZ_Acquire(), &g_hazards[17]);

    // A record comes back blank, whatever it held.
    NPCHazard& reused = *taken[3];
    // Dirties the record with a kind and a count before giving it back, so that the blank values
    // below can't be left over from an unused slot.
    reused.ConfigHelper(NPC_HAZ_FODBOMB);
    reused.kindCount = 1;
    reused.Discard();
    NPCHazard& fresh = *HAZ_Acquire();
    EXPECT_EQ(&fresh, &reused);
    EXPECT_EQ(fresh.kind, NPC_HAZ_NONE);
    EXPECT_EQ(fresh.kindCount, 0);
    EXPECT_EQ(fresh.lifeTotal, 1.0f);
    EXPECT_EQ(fresh.lifeLeft, -1.0f);
    EXPECT_EQ(fresh.arc.streak, HAZ_NOSTREAK);

    // The pointers name slots and not lives, so they also cover slots 17 and 3, which have been
    // handed out again since.
    for (NPCHazard* hazard : taken) {
        hazard->Discard();
    }
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

TEST(Hazards, ConfigurationFailsForNoKindAndIsMarked) {
    Game game{TestScene()};
    // Neither end marker is a kind that can be configured, and 40 stands in for a number that
    // names no kind.
    for (const auto kind : {NPC_HAZ_NONE, NPC_HAZ_NOMORE, en_npchaz{40}}) {
        NPCHazard& hazard = *HAZ_Acquire();
        EXPECT_FALSE(hazard.ConfigHelper(kind));
        EXPECT_TRUE(hazard.flags.has(HAZ_FLAG_RECYCLE));
    }
    // The step discards what launchers leave behind, started or not.
    game.runFrames(1);
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

TEST(Hazards, AStartKeepsTheKindsLifeOrTakesTheOneGiven) {
    Game game{TestScene()};
    NPCHazard& own = launch(NPC_HAZ_DECOY, ahead);
    NPCHazard& given = launch(NPC_HAZ_DECOY, ahead, 3.0f);
    EXPECT_EQ(own.lifeTotal, 5.0f);
    EXPECT_EQ(given.lifeTotal, 3.0f);

    float seconds = 0.0f;
    game.runUntil(
        [&] { return !isLive(given, NPC_HAZ_DECOY) || (seconds += globals.frameStep, false); },
        4.0f);
    EXPECT_NEAR(seconds, 3.0f, 0.02f);
    EXPECT_TRUE(isLive(own, NPC_HAZ_DECOY));
}

TEST(Hazards, OneStartedIsNeitherDrawnNorVisitedBeforeItsFirstStep) {
    Game game{TestScene()};
    NPCHazard& unstarted = *HAZ_Acquire();
    ASSERT_TRUE(unstarted.ConfigHelper(NPC_HAZ_BOOMSMOKE));
    NPCHazard& bubble = launch(NPC_HAZ_BOOMBUBBLE, ahead);

    // Start alone doesn't make a hazard visible to iteration or drawing; both wait for its first
    // step.
    EXPECT_EQ(visited(HAZ_FLAG_PHYSICAL), 0);
    zNPCCommon_Hazards_RenderAll(false);
    EXPECT_FALSE(wasDrawn(bubble));

    game.runFrames(1);
    EXPECT_EQ(visited(HAZ_FLAG_PHYSICAL), 1);
    // The bubble counts as physical but not as one that hurts, so the filter has to tell the two
    // flags apart.
    EXPECT_EQ(visited(HAZ_FLAG_HURTS), 0);
    EXPECT_TRUE(wasDrawn(bubble));

    // Never started, never stepped or drawn, and never given back by itself.
    game.runSeconds(1);
    // Configured without Start, a hazard keeps its slot for as long as nobody discards it. Whoever
    // acquires one has to start it or give it back.
    EXPECT_EQ(unstarted.progress, 0.0f);
    EXPECT_FALSE(wasDrawn(unstarted));
    EXPECT_TRUE(isLive(unstarted, NPC_HAZ_BOOMSMOKE));
}

TEST(Hazards, OneModelScrollsOnceAFrameForAllItsHazards) {
    Game game{TestScene()};
    NPCHazard& first = launch(NPC_HAZ_BOOMBUBBLE, ahead);
    // Both bubbles draw from the same geometry, so reading it through the first shows the
    // scrolling done for either.
    const RpGeometry& geometry = *first.model->data->geometry;
    const RwTexCoords loaded = geometry.texCoords[0];
    launch(NPC_HAZ_BOOMBUBBLE, ahead + g_X3);

    // (0, -5) for 0.25 s is -1.25, which the offset keeps as -0.25.
    float seconds = 0.0f;
    game.runWatching(0.25f, [&] { seconds += globals.frameStep; });
    EXPECT_NEAR(geometry.texCoords[0].u, loaded.u, 0.0001f);
    // Scrolling once for each hazard would give -2.5, kept as -0.5, and miss this value. The 1
    // added back holds for a run between 0.2 and 0.4 s, where the offset has wrapped once; the
    // last check keeps the time inside that.
    EXPECT_NEAR(geometry.texCoords[0].v, loaded.v - 5.0f * seconds + 1.0f, 0.0001f);
    EXPECT_NEAR(seconds, 0.25f, 0.01f);
}

TEST(Hazards, ListenersHearHowTheirHazardEnds) {
    Game game{TestScene()};
    NoteTaker killed;
    NoteTaker discarded;
    NoteTaker changed;
    NoteTaker touched;
    // Each row holds a listener, a way to end or touch the hazard, and the notes expected in
    // order. Kill is heard as a kill followed by a discard, while Discard alone gives just the one
    // note.
    const struct {
        NoteTaker& listener;
        void (*end)(NPCHazard&);
        std::vector<en_haznote> notes;
    } cases[] = {
        {killed, [](NPCHazard& h) { h.Kill(); }, {HAZ_NOTE_KILL, HAZ_NOTE_DISCARD}},
        {discarded, [](NPCHazard& h) { h.Discard(); }, {HAZ_NOTE_DISCARD}},
        {changed, [](NPCHazard& h) { h.Reconfigure(NPC_HAZ_BOOMSMOKE); }, {HAZ_NOTE_RECONFIG}},
        {touched,
         [](NPCHazard& h) {
             // Moved onto the player so that the sphere test hits. Both calls report the hit, but
             // the listener hears one note, because HITNOTED is set by the first.
             h.PosSet(&globals.player.ent.bound.sphere.center);
             EXPECT_TRUE(h.ColPlyrSphere(0.5f));
             EXPECT_TRUE(h.ColPlyrSphere(0.5f));
             EXPECT_TRUE(h.flags.has(HAZ_FLAG_HITNOTED));
         },
         {HAZ_NOTE_HIT}},
    };
    const NPCHazard* reconfigured = nullptr;
    for (const auto& each : cases) {
        NPCHazard& hazard = launch(NPC_HAZ_BOOMBUBBLE, ahead);
        hazard.NotifyCBSet(&each.listener);
        each.end(hazard);
        EXPECT_EQ(each.listener.notes, each.notes);
        reconfigured = &each.listener == &changed ? &hazard : reconfigured;
    }
    // The killed and the discarded hazard have gone back; the reconfigured and the touched one
    // still hold their slots.
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize - 2);
    EXPECT_EQ(reconfigured->kind, NPC_HAZ_BOOMSMOKE);
    // Reconfigure changes the kind in place, so the position and the listener carry over.
    EXPECT_EQ(reconfigured->pos, ahead);
    EXPECT_EQ(reconfigured->notify, &changed);
}

TEST(Hazards, ALostLifeEndsThemAll) {
    Game game{TestScene()};
    // Sized once and never grown, since the hazards keep pointers to these listeners.
    std::vector<NoteTaker> listeners(3);
    for (NoteTaker& listener : listeners) {
        // A life of 30 s is far beyond the wait of 8 s, so old age can't be what ends them.
        launch(NPC_HAZ_DECOY, ahead, 30.0f).NotifyCBSet(&listener);
    }
    game.send(authoring::Player::objectName, Event::Kill);
    ASSERT_TRUE(game.runUntil([] { return HAZ_AvailablePool() == hazardPoolSize; }, 8.0f));
    for (const NoteTaker& listener : listeners) {
        EXPECT_EQ(listener.notes, (std::vector{HAZ_NOTE_KILL, HAZ_NOTE_DISCARD}));
    }
}

TEST(Hazards, OneWhoseLifeIsRewrittenToNothingIsAtItsEnd) {
    Game game{TestScene()};
    NPCHazard& prod = launch(NPC_HAZ_CATTLEPROD, ahead);
    game.runFrames(1);
    // As a goal does from an animation of no length.
    prod.lifeTotal = 0.0f;
    prod.lifeLeft = 0.0f;
    game.runFrames(1);
    // With a total of 0 the used share would be 0 / 0. It has to come out as 1, so that the scale
    // worked out from it stays a number.
    EXPECT_EQ(prod.progress, 1.0f);
    EXPECT_FALSE(std::isnan(prod.scaleNow));
}

/// Models come from pools; a hazard that finds them empty goes on, unseen, on the world's axes.
TEST(Hazards, OneWithoutAModelInstanceStillRuns) {
    Game game{TestScene()};
    std::vector<xModelInstance*> held;
    RpAtomic* const atomic = hazardRawModel(en_hazmodel::Missile);
    // Takes instances of this model until none can be had. The cap of 100000 ends the loop should
    // the pool never run dry.
    while (xModelInstance* model = held.size() < 100000 ? xModelInstanceAlloc(atomic) : nullptr) {
        held.push_back(model);
    }
    NPCHazard& missile = *HAZ_Acquire();
    // Configuring succeeds without an instance; the hazard merely lacks its model and its visible
    // flag.
    ASSERT_TRUE(missile.ConfigHelper(NPC_HAZ_CHUCKBOMB));
    EXPECT_EQ(missile.model, nullptr);
    EXPECT_FALSE(missile.flags.has(HAZ_FLAG_VISIBLE));
    missile.arc.target = {0.0f, 0.0f, 8.0f};
    const xVec3 from = {0.0f, 2.0f, 5.0f};
    missile.Start(&from, 0.5f);
    launch(NPC_HAZ_OILBUBBLE, from, 0.5f).arc.target = {2.0f, 0.0f, 8.0f};
    launch(NPC_HAZ_VISSPLASH, {2.0f, 0.0f, 5.0f});

    // The bomb turns into its blast in the same slot, so the same reference shows the change of
    // kind.
    ASSERT_TRUE(game.runUntil([&] { return missile.kind == NPC_HAZ_CHUCKBLAST; }, 2.0f));
    int blobs = 0;
    // The blast throws its blobs as separate hazards, so they are looked for across the whole
    // pool.
    for (const NPCHazard& h : g_hazards) {
        if (isLive(h, NPC_HAZ_CHUCKBLOOSH)) {
            ++blobs;
            EXPECT_GE(h.arc.velocity.y, 5.0f) << "thrown up the world's up";
        }
    }
    EXPECT_EQ(blobs, 7);
    // Hazards that were never seen still have to run out and return their slots.
    EXPECT_TRUE(game.runUntil([] { return HAZ_AvailablePool() == hazardPoolSize; }, 20.0f));
    for (xModelInstance* model : held) {
        // The instances were taken by hand, outside any hazard, so they are given back by hand.
        xModelInstanceFree(model);
    }
}

TEST(Hazards, WithoutTheirAssetsTheySkipWhatNeedsThem) {
    Game game{TestScene()};
    hazardForgetAssets(false);
    NPCHazard& bomb = *HAZ_Acquire();
    // A kind that needs a model can't be configured once the assets are gone, and is marked for
    // recycling like a kind that doesn't exist.
    EXPECT_FALSE(bomb.ConfigHelper(NPC_HAZ_FODBOMB));
    EXPECT_TRUE(bomb.flags.has(HAZ_FLAG_RECYCLE));
    bomb.Discard();

    // Kinds without a model run on, without their smoke, shrapnel or shadow.
    NPCHazard& smoke = launch(NPC_HAZ_MUSHROOM, ahead);
    NPCHazard& decoy = launch(NPC_HAZ_DECOY, ahead);
    game.runSeconds(1.0f);
    // The smoke still rises by more than half a unit in a second, so its movement doesn't depend
    // on the assets.
    EXPECT_GT(smoke.pos.y, ahead.y + 0.5f);
    EXPECT_TRUE(isLive(decoy, NPC_HAZ_DECOY));
    EXPECT_FALSE(hazardShrapnel(HazShrapnel::WaterSplash));
    EXPECT_EQ(hazardShadowRaster(en_hazmodel::Cloud), nullptr);
}

TEST(Hazards, TheirAnimationTableIsBuilderFortyTwo) {
    Game game{TestScene()};
    const xAnimTableBuilder builder = zAnimFindTableBuilder(AnimTableBuilder::HazardStd);
    // The lookup by number must give this very function, because assets refer to their table
    // builder by number.
    ASSERT_EQ(builder, &ZNPC_AnimTable_HazardStd);
    EXPECT_EQ(static_cast<u32>(AnimTableBuilder::HazardStd), 42u);
    const xAnimTable* table = builder();
    EXPECT_STREQ(table->name, "HazardStandard");
    for (const char* state : {animState::idle01, animState::active01}) {
        // States are found by the hash of their name, so the names in the table must match these
        // exactly. Both loop and carry no other flag.
        const xAnimState* found = xAnimTableGetStateID(table, xStrHash(state));
        ASSERT_NE(found, nullptr) << state;
        EXPECT_EQ(found->flags, Flags<AnimStateFlag>(AnimStateFlag::Loop));
    }
}

}  // namespace

namespace missile {

using namespace cruise_bubble;

constexpr float flightHeight = 1.728f;

// Taps the launch button and waits for the missile to be flying, since get_missle_mat is read for
// its position straight afterwards. It returns void because ASSERT_TRUE needs that, and a failure
// leaves this function and not the test that called it.
void fire(Game& game) {
    game.runSeconds(0.5f);
    game.tap(Button::L, 4);
    ASSERT_TRUE(game.runUntil([] { return currentState(Thread::Missle) == State::MissleFly; }));
}

bool bursts(Game& game) {
    return game.runUntil([] { return currentState(Thread::Missle) == State::MissleExplode; });
}

TEST(HazardsAndTheMissile, ItBurstsOnATarShotAndRecyclesIt) {
    Game game{TestScene()};
    fire(game);
    game.runUntil([] { return get_missle_mat().pos.z > 6.0f; });
    // The shot starts 2.5 in front of the missile and is aimed 3 back along its path, half a unit
    // behind where the missile is now, so the two meet head on. The target is set between
    // ConfigHelper and Start, which is why launch isn't used.
    const xVec3 ahead = get_missle_mat().pos + xVec3{0.0f, 0.0f, 2.5f};
    NPCHazard& tar = *HAZ_Acquire();
    ASSERT_TRUE(tar.ConfigHelper(NPC_HAZ_TTFLIGHT));
    tar.arc.target = ahead - xVec3{0.0f, 0.0f, 3.0f};
    tar.Start(&ahead, 0.3f);
    ASSERT_TRUE(bursts(game));
    EXPECT_LT(xVec3Dist(shared.impact_point, tar.pos), 1.5f);
    // The burst marks the shot, and the slot comes free with the next step.
    game.runFrames(1);
    EXPECT_FALSE(tar.flags.has(HAZ_FLAG_INUSE));
    EXPECT_EQ(HAZ_AvailablePool(), hazardPoolSize);
}

TEST(HazardsAndTheMissile, ItLocksOnToADecoy) {
    Game game{TestScene()};
    launch(NPC_HAZ_DECOY, {0.0f, flightHeight, 22.0f}, 20.0f);
    fire(game);
    game.runUntil([] { return get_missle_mat().pos.z > 13.0f; });
    const host::Picture riding = game.picture("missile locked on a decoy");
    // The lock is drawn in gold about the middle of the view, where the decoy lies.
    int gold = 0;
    // A square of 90 by 90 pixels centred on column 300, row 240.
    for (int y = 195; y < 285; ++y) {
        for (int x = 255; x < 345; ++x) {
            const iColor_tag c = riding.at(x, y);
            // Counts a pixel when its three channels together lie less than 60 from the gold,
            // which allows for blending with the scene behind.
            gold += std::abs(c.r - 0xFF) + std::abs(c.g - 0xD3) + std::abs(c.b - 0x4E) < 60;
        }
    }
    EXPECT_GT(gold, 100);
}

TEST(HazardsAndTheMissile, ItsBurstRecyclesWhatItsRadiusAndTheirSizeReach) {
    TestScene scene;
    // A wall across the path, 1 thick about z 12, so its near face is at 11.5, where the burst is
    // expected.
    scene.solid(authoring::box({20.0f, 6.0f, 1.0f}).moved({0.0f, 0.0f, 12.0f}));
    Game game(scene);
    const xVec3 burst = {0.0f, flightHeight, 11.5f};
    // The sample's burst grows to 1 across. Decoys are not in the missile's way.
    NPCHazard& near = launch(NPC_HAZ_DECOY, burst + xVec3{0.6f, 0.0f, 0.0f}, 20.0f);
    NPCHazard& far = launch(NPC_HAZ_DECOY, burst + xVec3{-1.6f, 0.0f, 0.0f}, 20.0f);
    // Farther off than `far`, at 2.0 against 1.6, yet it is to be reached: its size of 1.5 makes
    // up the difference.
    NPCHazard& large = launch(NPC_HAZ_DECOY, burst + xVec3{2.0f, 0.0f, 0.0f}, 20.0f);
    large.scaleNow = 1.5f;
    fire(game);
    game.runUntil([] { return get_missle_mat().pos.z > 6.0f; });
    // A unit across at first, and out of the way: the missile flies into hazards that are solid.
    NPCHazard& puddle = launch(NPC_HAZ_TTSPILL, {1.2f, 0.6f, 11.2f});
    ASSERT_TRUE(bursts(game));
    EXPECT_LT(xVec3Dist(shared.impact_point, burst), 0.5f);
    game.runSeconds(0.5f);
    EXPECT_FALSE(near.flags.has(HAZ_FLAG_INUSE));
    EXPECT_TRUE(isLive(far, NPC_HAZ_DECOY));
    EXPECT_FALSE(large.flags.has(HAZ_FLAG_INUSE));
    EXPECT_FALSE(puddle.flags.has(HAZ_FLAG_INUSE));
}

}  // namespace missile
