/*
 * Launches shrapnel assets in small built scenes and checks the fragments they become: how debris
 * flies and ends, what hangs from it, how many pieces a routine spawns and what is left in the
 * shared pools. Typically a test adds its shrapnel to the scene, builds the game from that scene,
 * launches by name and runs on to a set time. The launch callback collects new fragments in a list
 * at file scope, which tests index by order of spawning.
 */
#include "authoring/objects/Shrapnel.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "effects/shrapnel/zFrag.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/tanks/zParPTank.h"
#include "packages/xST.h"
#include "render/model/xModel.h"
#include "sample/audio/sounds.h"
#include "sample/pieces/ambience.h"
#include "sample/pieces/breakables.h"
#include "sample/resident/particles.h"
#include "sample/resident/scrapModels.h"
#include "tests/effects/particleTools.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

std::vector<zFrag*> spawned;

void noteFragment(zFrag* frag, zFragAsset*) {
    spawned.push_back(frag);
}

/// How many more instances of a plain model the pools could give.
std::size_t freeInstances(const Name& model) {
    // Counts by using the pool up: takes instances until the allocator returns null, then gives
    // them all back, the last one taken first, so that the count leaves the pools as full as
    // before.
    std::vector<xModelInstance*> taken;
    while (auto* one =
               xModelInstanceAlloc(xSTFindAsset(model.id).object<RpAtomic>(AssetType::Model))) {
        taken.push_back(one);
    }
    std::for_each(taken.rbegin(), taken.rend(), xModelInstanceFree);
    return taken.size();
}

class ShrapnelTest : public testing::Test {
protected:
    ShrapnelTest() { scene.prop("SOURCE", ball).at(sourcePos); }

    void start() { game.emplace(scene); }

    /// Returns how many fragments it added.
    int launch(const Name& shrapnel, const Name& on = "SOURCE", const xVec3* velocity = nullptr) {
        spawned.clear();
        const int before = sNumActiveFrags;
        EXPECT_TRUE(zShrapnelLaunch(xSTFindAsset(shrapnel.id), entityCast(&game->object(on))->model,
                                    velocity, noteFragment));
        return sNumActiveFrags - before;
    }

    static constexpr xVec3 sourcePos = {0, 3, 6};
    // The order of these members matters: ball is made by scene and so must follow it. The game
    // stays empty until start(), because a test first has to finish the scene it is built from.
    TestScene scene;
    const Name ball = scene.model("BALL", sphere(0.25f).painted(rgb(0xE04030)));
    std::optional<Game> game;
};

TEST_F(ShrapnelTest, DebrisBouncesWithItsRestitutionAndFadesOut) {
    Shrapnel drop;
    drop.debris(ball).thrown({1, 0, 0}).gravity(10).bouncing(0.5f).lasting(2).scaled(1, 3);
    drop.debris(ball).thrown({}).gravity(10).bouncing(0.5f, 0).lasting(9);
    // Four pieces are described but three appear, as the one with the unknown model is passed
    // over. That makes spawned[2] the fourth description.
    drop.debris("NO SUCH MODEL");
    drop.debris(ball).thrown({0, 0, 2}).gravity(0).with(ProjectileFlag::FacesPath).after(0.5f);
    drop.addTo(scene, "DROP");
    start();
    const xVec3 carried = {1, 0, 0};
    ASSERT_EQ(launch("DROP", "SOURCE", &carried), 3);
    const zFragProjectile& bouncer = spawned[0]->projectile;

    ASSERT_TRUE(game->runUntil([&] { return bouncer.bounceCount == 1; }, 1));
    // The ball of radius 0.25 falls 2.75 from height 3. Under gravity 10 that gives a speed of
    // sqrt(55), about 7.42, which the restitution halves to 3.71 upwards. Along x the thrown 1 and
    // the carried 1 add up to 2.
    EXPECT_TRUE(isNear(bouncer.path.velocity, {2, 0.5f * std::sqrt(2 * 10 * 2.75f), 0}, 0.05f));
    EXPECT_EQ(spawned[1]->type, FragType::Free);
    EXPECT_TRUE(isNear(spawned[2]->projectile.model->mat->at, xVec3{1, 0, 2}.normal(), 0.01f));

    game->runUntil([&] { return spawned[0]->lifetime < 0.5f; });
    // Half a second of the two is left: the scale has gone three quarters of the way from 1 to 3,
    // which is 2.5, and alpha has come down to 0.5.
    EXPECT_NEAR(bouncer.model->alpha, 0.5f, 0.03f);
    EXPECT_NEAR(bouncer.scale, 2.5f, 0.03f);
    EXPECT_GT(bouncer.model->mat->pos.y, 0.2f);
    game->runSeconds(1);
    EXPECT_EQ(sNumActiveFrags, 0);
}

TEST_F(ShrapnelTest, DebrisThatStartsHalfInTheFloorComesDownOnIt) {
    Shrapnel hop;
    // The source stands at height 3, so an offset of -3 puts the ball's centre at floor level with
    // its lower half beneath. That overlap must not count as a bounce; the one counted is the
    // landing after the throw.
    hop.debris(ball).from(onModel({0, -3, 0})).thrown({1, 5, 0}).bouncing(0.5f).lasting(2);
    hop.addTo(scene, "HOP");
    start();
    launch("HOP");
    game->runSeconds(0.8f);
    EXPECT_EQ(spawned[0]->projectile.bounceCount, 1);
    EXPECT_GT(spawned[0]->projectile.model->mat->pos.y, 0.2f);
}

TEST_F(ShrapnelTest, DebrisStaysAsLongAsFragmentsHangFromIt) {
    scene.emitter("TRAIL", scene.particleSystem("SYSTEM")).off().rate(61);
    Shrapnel impact;
    impact.particles("TRAIL").from(tracked(onSkin({0, 2, 0}))).lasting(1);
    Shrapnel rocket;
    // The rocket flies for 0.5 seconds at speed 6 and ends 3 units along x, where it launches
    // IMPACT. Its own trail and lightning are set to 0.75 seconds, longer than the rocket lasts.
    rocket.debris(ball)
        .named("ROCKET")
        .thrown({6, 0, 0})
        .gravity(0)
        .lasting(0.5f)
        .with(ProjectileFlag::FacesPath)
        .endingIn(impact.addTo(scene, "IMPACT"));
    rocket.particles("TRAIL").on("ROCKET").from(tracked(onModel())).lasting(0.75f);
    rocket.lightning(onModel(), tracked(onModel())).to("ROCKET").lasting(0.75f);
    rocket.sound(sample::sounds::brook).lasting(4);
    rocket.addTo(scene, "ROCKET");
    start();
    const std::size_t instances = freeInstances(ball);
    const xParGroup& trail = groupOf(*game, "SYSTEM");

    launch("ROCKET");
    game->runFrames(20);
    EXPECT_TRUE(isNear(trail.liveHead->pos, sourcePos + xVec3{2, 0, 0}, 0.15f));
    EXPECT_NE(spawned[3]->sound.handle, 0u);
    // One second after the launch the rocket has been over for half a second, but IMPACT goes on
    // emitting from its model until 1.5 seconds, 2 above the point where it stopped. One instance
    // therefore stays taken.
    game->runFrames(40);
    EXPECT_TRUE(isNear(trail.liveHead->pos, sourcePos + xVec3{3, 2, 0}, 0.15f));
    EXPECT_EQ(freeInstances(ball), instances - 1);
    game->runSeconds(1);
    EXPECT_EQ(freeInstances(ball), instances);

    launch("ROCKET");
    game->runFrames(5);
    zShrapnel_Reset();
    // The sound of the first launch lasts 4 seconds and is still active beside the new one.
    EXPECT_EQ(sNumActiveFrags, 2) << "only the two sounds go on";
    EXPECT_EQ(freeInstances(ball), instances);
}

TEST_F(ShrapnelTest, EachRoutineSpawnsItsOwnWayAndRefusesWhatDoesNotFit) {
    const auto add = [&](const char* name, const char* routine, int tiles, bool sound) {
        Shrapnel shrapnel(routine);
        for (int i = 0; i < tiles; ++i) {
            shrapnel.debris(ball)
                .from(onModel({i == 1 ? 1.0f : 0, 0, i == 2 ? 1.0f : 0}))
                .thrown({1, 1, 1});
        }
        if (sound) {
            shrapnel.sound(sample::sounds::crateBreak);
        }
        return shrapnel.addTo(scene, name);
    };
    const std::pair<Name, int> cases[] = {
        {shrapnelName::destructObj, 3},
        {add("EMPTY", shrapnelName::destructObj, 0, false), 0},
        {add("MIXED", shrapnelName::destructObj, 1, true), 0},
        {add("FLOOR", shrapnelName::floor, 3, true), 26},
        {add("SILENT FLOOR", shrapnelName::floor, 4, false), 0},
        {add("CHILD", shrapnelName::floorChild, 2, false), 2},
        {add("UNKNOWN TYPE", "", 3, false), 1},
        {add("CUT SHORT", "", 3, false), 2},
        {shrapnelName::fodder, 7},
    };
    // The asset has a head of 12 bytes and then 144 for each debris entry. Type 9 goes into the
    // second entry and spawning stops there: 1 piece, not the 2 that skipping it would give.
    // Cutting off 4 bytes leaves the third entry incomplete, hence 2 pieces. Both edits have to
    // come before start().
    scene.asset("UNKNOWN TYPE").data.at<zFragAsset>(12 + 144).type = FragType{9};
    scene.asset("CUT SHORT").data.resize(12 + 3 * 144 - 4);
    scene.prop("HUGE", ball).at({20, 5, 0}).scaled(16);
    start();

    // No frame runs between the launches, so earlier pieces cannot expire and disturb the counts.
    for (const auto& [name, count] : cases) {
        EXPECT_EQ(launch(name), count) << name.text;
    }
    EXPECT_EQ(launch(shrapnelName::destructObj, "HUGE"), 10);
    game->runSeconds(0.4f);
    game->picture("shrapnel routines");
}

TEST_F(ShrapnelTest, ACutscenesShrapnelHangsFromACarrier) {
    Shrapnel late;
    late.debris(ball)
        .from(onModel({0, 1, 0}))
        .thrown({})
        .gravity(0)
        .after(0.5f)
        .with(ProjectileFlag::LateLaunch);
    late.addTo(scene, "LATE");
    start();
    // The frame stands at {4, 5, 6} and the debris 1 above it. With neither speed nor gravity it
    // stays at {4, 6, 6}.
    const xMat4x3 frame = {{}, {4, 5, 6}};
    zShrapnel_CinematicInit(xSTFindAsset(Name("LATE").id),
                            xSTFindAsset(ball.id).object<RpAtomic>(AssetType::Model), &frame,
                            nullptr, noteFragment);
    ASSERT_EQ(spawned.size(), 1u);
    game->runSeconds(1);
    EXPECT_TRUE(isNear(spawned[0]->projectile.model->mat->pos, {4, 6, 6}));
    game->runSeconds(1);
    EXPECT_EQ(sNumActiveFrags, 1);
    game->runSeconds(1);
    EXPECT_EQ(sNumActiveFrags, 0);
}

TEST_F(ShrapnelTest, CratesAndTheHeroBurstIntoTheResidentPieces) {
    sample::crate(scene, "CRATE", {2.5f, 0, 1}, {}).burstsInto(DestructEffect::Dust);
    start();
    game->runSeconds(1);
    const host::Picture before = game->picture();
    game->send("CRATE", Event::Destroy);
    EXPECT_GE(sNumActiveFrags, 3);
    zShrapnelLaunch(xSTFindAsset(xStrHash(shrapnelName::corvel)), globals.player.ent.model);
    game->runSeconds(0.45f);
    EXPECT_GT(changedPixels(before, game->picture("shrapnel")), 3000);
}

TEST(Effects, FullPoolsOutlastALostLifeAndAreEmptiedByLeavingTheScene) {
    TestScene next(testSceneCode::second);
    next.marker("ARRIVAL", {});
    TestScene scene;
    scene.portal("EXIT").to(testSceneCode::second, "ARRIVAL");
    scene.environment().weather(ClimateFlag::Snow, 5.0f);
    sample::fireflies(scene, "FIREFLIES", {0, 2, 4}).rate(2000);
    sample::fountain(scene, "FOUNTAIN", {0, 0, 6}).rate(2000);
    Shrapnel lot;
    // Sixty rounds ask for 240 fragments at once to use up the pool. Each round names its own
    // piece, whose 0 to 4 seconds are shorter than the 9 of what hangs from it.
    for (int i = 0; i < 60; ++i) {
        const Name piece = "PIECE " + std::to_string(i);
        lot.debris(sample::scrapModel::cog)
            .named(piece)
            .bouncing(0.5f)
            .lasting(0.5f * (i % 9))
            .with(ProjectileFlag::BubbleTrail);
        lot.particles(sample::emitters::fire).on(piece).from(tracked(onSkin({}))).lasting(9);
        lot.lightning(onBone(1), tracked(onModel())).to(piece).lasting(9);
        lot.sound(sample::sounds::brook).on(piece).lasting(9);
    }
    lot.addTo(scene, "LOT");
    Game game({.scene = testSceneCode::first, .packages = {&scene, &next}});

    // The second call, after the lost life, shows that the pools can be filled to their limit
    // again. A null gParDead means that no particle is free.
    const auto fillEverything = [&] {
        const std::vector<xVec3> points(1000, {0, 1, 2});
        game.runSeconds(1);
        zShrapnelLaunch(xSTFindAsset(xStrHash("LOT")), globals.player.ent.model);
        EXPECT_EQ(sNumActiveFrags, fragPoolSize);
        game.runSeconds(1);
        zParPTankSpawnBubbles(points.data(), points.data(), 1000, 1.0f);
        zParPTankSpawnSparkles(points);
        game.picture("everything");
        EXPECT_EQ(gParDead, nullptr);
    };
    fillEverything();
    zGameStateSwitch(GameState::LoseChance);
    game.runFrames(5);
    EXPECT_EQ(sNumActiveFrags, 0);

    fillEverything();
    game.send("EXIT", Event::TeleportPlayer);
    ASSERT_TRUE(game.runUntil([&] { return game.sceneCode() == testSceneCode::second; }));
    game.runSeconds(3);
    int freeParticles = 0;
    // The whole pool must be on the free list again; a particle lost on the way would show as a
    // lower count.
    for (const xPar* particle = gParDead; particle; particle = particle->next) {
        ++freeParticles;
    }
    EXPECT_EQ(freeParticles, parPoolSize);
    EXPECT_EQ(sNumActiveFrags, 0);
}

}  // namespace
