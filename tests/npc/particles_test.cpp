/// The NPC particle families: set-up, lifetimes, pauses and cutscenes, and each family's rules.

#include <set>

#include <gmock/gmock.h>

#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCSupplement.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneMgr.h"
#include "tests/harness/Game.h"
#include "world/entity/xEnt.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// Sets up the NPC particle parties in a running game, emits into them and checks what each
// particle does as it is updated. Emit functions put a particle into their party's array if there
// is room; updates then move, colour, drop or draw it, and the tests read slot 0 or the live count
// in between. Some tests call UpdateAndRender or NPAR_Timestep themselves to choose the time step,
// others let the game run. The last test compares pictures to see that each family shows up.
constexpr float step = nominalFrameStep;

// Sets the party up if the scene hasn't, and otherwise returns the one in place, so tests may call
// it freely.
NPARMgmt& party(en_nparptyp type) {
    NPARMgmt* mgmt = NPAR_PartySetup(type);
    EXPECT_TRUE(mgmt && mgmt->IsReady());
    return *mgmt;
}

xVec3 playerCenter() {
    return xEntGetCenter(&globals.player.ent);
}

TEST(NpcParticles, PartiesAreSetUpOnceAScene) {
    Game game(TestScene{});
    // Every scene has these two; the robots' own come with the robots.
    EXPECT_TRUE(NPAR_FindParty(en_nparptyp::VisSplash));
    EXPECT_TRUE(NPAR_FindParty(en_nparptyp::Firework));
    EXPECT_FALSE(NPAR_FindParty(en_nparptyp::OilBubble));
    EXPECT_FALSE(NPAR_FindParty(en_nparptyp::None));
    // 12 is cast in as a number past the last party; the lookup has to answer with nothing.
    EXPECT_FALSE(NPAR_FindParty(static_cast<en_nparptyp>(12)));
    // Emitting into a party that hasn't been set up must do nothing.
    NPAR_EmitOilShieldPop({});

    for (int type = 1; type < nparPartyCount; ++type) {
        NPARMgmt& mgmt = party(static_cast<en_nparptyp>(type));
        EXPECT_TRUE(mgmt.texture) << type;
        EXPECT_EQ(mgmt.capacity, g_npar_info[type].capacity);
    }
    NPARMgmt& oil = party(en_nparptyp::OilBubble);
    EXPECT_EQ(oil.count, 0);
    // The array's address shows that a second set-up hands back the same storage, so live
    // particles aren't lost.
    NPARData* const particles = oil.particles;
    EXPECT_EQ(NPAR_PartySetup(en_nparptyp::OilBubble)->particles, particles);

    NPAR_EmitOilShieldPop({1, 2, 3});
    EXPECT_EQ(oil.count, 1);
    EXPECT_EQ(oil.particles[0].pos, (xVec3{1, 2, 3}));
    EXPECT_EQ(oil.particles[0].width, 0.1f) << "born at its end size";
    // Modes 4 and -1 lie outside the family's table of rows on either side, and both have to be
    // turned away before a row is read.
    NPAR_EmitOilBubble(static_cast<en_nparmode>(4), {}, nullptr);
    NPAR_EmitOilBubble(static_cast<en_nparmode>(-1), {}, nullptr);
    EXPECT_EQ(oil.count, 1) << "no such rows";

    // A scene reset empties the party but keeps it set up, so emitting works again at once.
    zSceneReset();
    EXPECT_EQ(oil.count, 0);
    EXPECT_TRUE(NPAR_FindParty(en_nparptyp::OilBubble));
    NPAR_EmitOilTrailz({});
    EXPECT_EQ(oil.count, 1);
}

TEST(NpcParticles, AFullPartyDropsWhatIsEmittedUntilOneDies) {
    Game game(TestScene{});
    NPARMgmt& letters = party(en_nparptyp::DoraroZeez);
    // One more than the capacity of 32, so the last one finds no room and is dropped without
    // replacing another.
    for (int i = 0; i < 33; ++i) {
        NPAR_EmitDoraroZeez({0, 1, 4}, {0, 0.5f, 0});
    }
    EXPECT_EQ(letters.count, 32);
    ASSERT_TRUE(game.runUntil([&] { return letters.count < 32; }, 3.0f));
    // Several may die in the same frame, so the count is read again and not taken to be 31.
    const int left = letters.count;
    NPAR_EmitDoraroZeez({0, 1, 4}, {0, 0.5f, 0});
    EXPECT_EQ(letters.count, left + 1);
}

TEST(NpcParticles, PausesStopThemAllAndCutscenesOnlyTheFireworks) {
    Game game(TestScene{});
    NPARMgmt& splash = party(en_nparptyp::VisSplash);
    NPARMgmt& fireworks = party(en_nparptyp::Firework);
    // One particle in each party, both thrown upwards, so a change of height in slot 0 shows
    // whether the party was stepped.
    NPAR_EmitVSSpray({0, 1, 4}, {0, 2, 0});
    NPAR_EmitFWExhaust({0, 1, 4}, {0, 2, 0});
    const auto heights = [&] {
        return std::pair{splash.particles[0].pos.y, fireworks.particles[0].pos.y};
    };

    zGameModeSwitch(eGameMode::Pause);
    auto before = heights();
    NPAR_Timestep(step);
    EXPECT_EQ(heights(), before);
    zGameModeSwitch(eGameMode::Game);

    // A cutscene counts as playing when the global manager points at one. Both objects are local,
    // so the old pointer is put back before the checks and before they go out of scope.
    xCutscene cutscene;
    zCutsceneMgr manager;
    manager.cutscene = &cutscene;
    zCutsceneMgr* const playing = globals.cutsceneMgr;
    globals.cutsceneMgr = &manager;
    before = heights();
    NPAR_Timestep(step);
    globals.cutsceneMgr = playing;
    EXPECT_GT(heights().first, before.first);
    EXPECT_EQ(heights().second, before.second);

    // With the old manager back, the same call moves the fireworks again, so they had been held
    // and not ended.
    NPAR_Timestep(step);
    EXPECT_GT(heights().second, before.second);
}

TEST(NpcParticles, TubeFlamesLiveBySixtiethsWhateverTheFrameTime) {
    Game game(TestScene{});
    NPARMgmt& flames = party(en_nparptyp::TubeSpiral);
    // The two time steps differ a hundredfold, yet 60 updates must give the same flight: from y 20
    // at speed 6 that is a sixtieth of 6, or 0.1, each time, ending at 26. The flame is still
    // alive then and dies on the 61st.
    for (const float dt : {0.1f, 0.001f}) {
        NPAR_EmitTubeSpiral({0, 20, 4}, {0, 6, 0}, 1.0f);
        for (int update = 0; update < 60; ++update) {
            flames.UpdateAndRender(dt);
        }
        ASSERT_EQ(flames.count, 1) << dt;
        EXPECT_NEAR(flames.particles[0].pos.y, 26.0f, 0.001f);
        EXPECT_EQ(flames.particles[0].height, 1.0f);
        EXPECT_EQ(flames.particles[0].width, 2.5f);
        flames.UpdateAndRender(dt);
        EXPECT_EQ(flames.count, 0) << dt;
    }
}

TEST(NpcParticles, DripsAndSpraysFollowTheirDamping) {
    Game game(TestScene{});
    NPARMgmt& drips = party(en_nparptyp::ChuckSplash);
    const float dt = 0.02f;

    // Damping 0: what it was thrown with is gone after one update, and it flutters from there.
    NPAR_EmitDroplets(nparMode(ChuckSplashMode::Plain), {0, 5, 4}, {5, 0, 0});
    drips.UpdateAndRender(dt);
    const NPARData& blob = drips.particles[0];
    // Each particle scales the time step by its own random factor, so the expected speeds have to
    // be worked out from the particle itself.
    const float dtr = dt * blob.randFactor;
    // The sideways flutter may go either way, so its size is checked and not its sign. None of the
    // speed of 5 it was thrown with is left.
    EXPECT_NEAR(std::abs(blob.vel.x), 6.0f * dtr, 1e-5f);
    EXPECT_NEAR(blob.vel.y, -3.0f * dtr, 1e-5f);
    EXPECT_NEAR(std::abs(blob.vel.z), 6.0f * dtr, 1e-5f);
    EXPECT_EQ(blob.uv.topLeft, (RwTexCoords{0.0f, 0.5f}));
    // Emptied so that the next particle lands in slot 0.
    drips.KillAll();

    NPAR_EmitH2OSpray({0, 5, 4}, {10, 0, 0});
    drips.UpdateAndRender(dt);
    const NPARData& spray = drips.particles[0];
    // The spray's sideways speed grows by 2% in an update of 0.02 s, from 10 to 10.2, while a
    // speed of 0 along z stays 0.
    EXPECT_NEAR(spray.vel.x, 10.2f, 1e-4f);
    EXPECT_NEAR(spray.vel.y, -50.0f * dt * spray.randFactor, 1e-4f);
    EXPECT_EQ(spray.vel.z, 0.0f);

    // Glove dust drifts as thrown: its row's fall is never applied.
    NPARMgmt& dust = party(en_nparptyp::GloveDust);
    NPAR_EmitGloveDust({0, 5, 4}, {1, 0, 0});
    for (int update = 0; update < 8; ++update) {
        dust.UpdateAndRender(dt);
    }
    ASSERT_EQ(dust.count, 1);
    EXPECT_EQ(dust.particles[0].vel, (xVec3{1, 0, 0}));
    // Eight updates of 0.02 s at speed 1 come to 0.16, with no loss on the way.
    EXPECT_NEAR(dust.particles[0].pos.x, 0.16f, 1e-5f);
    EXPECT_EQ(dust.particles[0].pos.y, 5.0f);
}

TEST(NpcParticles, BreathAndFlamesHurtThePlayerButWispsDoNot) {
    using Emit = void (*)(const xVec3& pos);
    // The three emitters take different arguments; these wrappers without captures bring them to
    // one function type for the table.
    const Emit wisps = [](const xVec3& pos) { NPAR_EmitDoggyWisps(pos, {}); };
    const Emit attack = [](const xVec3& pos) { NPAR_EmitDoggyAttack(pos, {}); };
    const Emit flame = [](const xVec3& pos) { NPAR_EmitTubeSpiral(pos, {}, 1.0f); };
    // Breath reaches 0.5 from the hero's centre, flames the root of 0.5.
    const struct {
        const char* what;
        Emit emit;
        float away;
        // The root of 0.5 is about 0.707, so a flame 0.6 away burns and one 0.8 away doesn't,
        // while breath at 0.6 already falls short.
        bool hurts;
    } cases[] = {
        {"wisps", wisps, 0.0f, false},   {"attack", attack, 0.0f, true},
        {"attack", attack, 0.6f, false}, {"flame", flame, 0.0f, true},
        {"flame", flame, 0.6f, true},    {"flame", flame, 0.8f, false},
    };
    Game game(TestScene{});
    party(en_nparptyp::DogBreath);
    party(en_nparptyp::TubeSpiral);
    const u32 health = globals.player.health;
    for (const auto& [what, emit, away, hurts] : cases) {
        // The player can't be hurt again until the cooldown from the case before has run out, and
        // a case that should hurt would then fail. Particles and health are reset for the same
        // reason.
        ASSERT_TRUE(game.runUntil([] { return globals.player.damageCooldown <= 0.0f; }));
        NPAR_SceneReset();
        globals.player.health = health;
        // Emits afresh each frame at the player's present centre, so the distance holds even if a
        // hit moves him.
        game.runWatching(1.0f, [&] { emit(playerCenter() + xVec3{away, 0, 0}); });
        EXPECT_EQ(globals.player.health < health, hurts) << what << " " << away << " away";
    }
}

TEST(NpcParticles, SpecialDaysColourTheFlames) {
    // The fireworks rows fall in the first, middle and last part of the life. With New Year set as
    // well, age 0.05 gives {255, 32, 0} and not the fireworks red, so New Year goes first. The
    // alpha of 9 is never touched, and without a special day the flame keeps its colour.
    const struct {
        Flags<DateFlag> day;
        float age;
        RwRGBA color;
    } cases[] = {
        {DateFlag::Fireworks, 0.1f, {221, 0, 0, 9}},
        {DateFlag::Fireworks, 0.5f, {204, 204, 204, 9}},
        {DateFlag::Fireworks, 0.9f, {0, 0, 221, 9}},
        {{DateFlag::Fireworks, DateFlag::NewYear}, 0.05f, {255, 32, 0, 9}},
        {DateFlag::Birthday, 0.95f, {0, 255, 255, 9}},
        {DateFlag::Anthem, 0.3f, {204, 204, 204, 9}},
        {DateFlag::EarlyJune, 0.55f, {0, 0, 255, 9}},
        {DateFlag::AprilFool, 0.5f, {204, 96, 204, 9}},
        {{}, 0.5f, {1, 2, 3, 9}},
    };
    for (const auto& [day, age, color] : cases) {
        RwRGBA flame = {1, 2, 3, 9};
        NPAR_TubeSpiralMagic(&flame, day, age);
        EXPECT_EQ(flame, color) << day.raw() << " at " << age;
    }

    // A flame on a fireworks day, as its party's update colours it over its life.
    using Rgb = std::tuple<u8, u8, u8>;
    Game game(TestScene{});
    NPARMgmt& flames = party(en_nparptyp::TubeSpiral);
    // A global that the flames' update reads, so it is cleared again below before other tests run.
    g_isSpecialDay = DateFlag::Fireworks;
    NPAR_EmitTubeSpiral({0, 20, 4}, {}, 1.0f);
    std::vector<Rgb> bands;
    while (flames.count > 0) {
        // A reference into slot 0, so after the update it shows the new colour. When that update
        // kills the last flame the slot is no longer read into the bands.
        const RwRGBA& color = flames.particles[0].color;
        flames.UpdateAndRender(step);
        const Rgb now = {color.r, color.g, color.b};
        // Adds a colour only when it differs from the one before, which boils the whole life down
        // to its bands in order.
        if (flames.count > 0 && (bands.empty() || bands.back() != now)) {
            bands.push_back(now);
        }
    }
    g_isSpecialDay = {};
    EXPECT_THAT(bands, testing::ElementsAre(Rgb{221, 0, 0}, Rgb{204, 204, 204}, Rgb{0, 0, 221}));
}

TEST(NpcParticles, ConfettiIsLightAndKeepsItsCell) {
    Game game(TestScene{});
    NPARMgmt& confetti = party(en_nparptyp::TubeConfetti);
    // Enough pieces for the random choice of cells to reach the lower rows that are looked for
    // below.
    for (int i = 0; i < 64; ++i) {
        NPAR_EmitTubeConfetti({0, 3, 4}, {0, 2, 0});
    }
    for (int i = 0; i < confetti.count; ++i) {
        const NPARData& bit = confetti.particles[i];
        for (const u8 channel : {bit.color.r, bit.color.g, bit.color.b}) {
            EXPECT_THAT(channel, testing::AllOf(testing::Ge(160), testing::Le(255)));
        }
        EXPECT_TRUE(bit.flags.has(NparDataFlag::CellFixed));
    }
    // Its cell takes rows for columns, so it may lie below the sheet's bottom edge.
    std::set<std::pair<float, float>> fixedCells;
    for (int i = 0; i < confetti.count; ++i) {
        fixedCells.insert({confetti.particles[i].uv.topLeft.u, confetti.particles[i].uv.topLeft.v});
    }
    for (const auto& [u, v] : fixedCells) {
        // Cells are a quarter of the sheet wide and half of it high, four by two. With rows and
        // columns exchanged, u takes two values and v takes four, up to 1.5.
        EXPECT_THAT(u, testing::AnyOf(0.0f, 0.25f));
        EXPECT_THAT(v, testing::AnyOf(0.0f, 0.5f, 1.0f, 1.5f));
    }
    EXPECT_TRUE(
        std::ranges::any_of(fixedCells, [](const auto& cell) { return cell.second >= 1.0f; }));
    // Copied, because the update works on the particle in place and could change its cell.
    const RpPTankTexCorners cell = confetti.particles[0].uv;
    confetti.UpdateAndRender(step);
    EXPECT_EQ(confetti.particles[0].uv.topLeft, cell.topLeft);

    // The sparklies flip through the eight cells over their life.
    confetti.KillAll();
    NPAR_EmitTubeSparklies({0, 3, 4}, {0, 2, 0});
    std::set<std::pair<float, float>> cells;
    // Each cell is noted before the update, so the first is included and a dead particle isn't
    // read.
    while (confetti.count > 0) {
        cells.insert({confetti.particles[0].uv.topLeft.u, confetti.particles[0].uv.topLeft.v});
        confetti.UpdateAndRender(step);
    }
    EXPECT_EQ(cells.size(), 8u);
}

TEST(NpcParticles, AnOilBurstIsABallOnItsCentre) {
    Game game(TestScene{});
    NPARMgmt& oil = party(en_nparptyp::OilBubble);
    const xVec3 center = {2, 1, 6};
    NPCC_BurstBubble(en_npcburst::OilShieldPop, center);
    // The burst asks for more bubbles than the party holds, so it ends exactly full.
    ASSERT_EQ(oil.count, oil.capacity) << "the rest of the 320 are dropped";
    for (int i = 0; i < oil.count; ++i) {
        const xVec3 offset = oil.particles[i].pos - center;
        EXPECT_LE(offset.horizontal().length(), 3.2f);
        EXPECT_THAT(offset.y, testing::AllOf(testing::Ge(-0.1f), testing::Le(5.725f)));
    }
}

}  // namespace

namespace {

/// A cloud of each family in front of the hero, and how many pixels it changed.
TEST(NpcParticles, EveryFamilyIsDrawnWithItsPicture) {
    using Emit = void (*)(const xVec3& pos, const xVec3& vel);
    const struct {
        en_nparptyp type;
        Emit emit;
    } cases[] = {
        {en_nparptyp::OilBubble, [](const xVec3& p, const xVec3& v) { NPAR_EmitOilSplash(p, v); }},
        {en_nparptyp::TubeSpiral,
         [](const xVec3& p, const xVec3& v) { NPAR_EmitTubeSpiral(p, v, 1); }},
        {en_nparptyp::TubeConfetti, NPAR_EmitTubeConfetti},
        {en_nparptyp::GloveDust, NPAR_EmitGloveDust},
        {en_nparptyp::MonsoonRain,
         [](const xVec3& p, const xVec3& v) {
             // This family is filled by hand: take a free slot, then configure it from the first
             // row of its table. NextAvail gives null when the party is full.
             if (NPARData* par = NPAR_FindParty(en_nparptyp::MonsoonRain)->NextAvail()) {
                 g_parm_monsoonrain[0].ConfigPar(par, {}, &p, &v);
             }
         }},
        {en_nparptyp::DoraroZeez, NPAR_EmitDoraroZeez},
        {en_nparptyp::ChuckSplash, NPAR_EmitH2ODrops},
        {en_nparptyp::ZivZivGunk, NPAR_EmitZivZivSmoke},
        {en_nparptyp::DogBreath, NPAR_EmitDoggyWisps},
        {en_nparptyp::VisSplash, NPAR_EmitVSSpray},
        {en_nparptyp::Firework, NPAR_EmitFWExhaust},
    };
    Game game(TestScene{});
    game.placePlayer({0, 0, -6});
    // Gives the player time to settle after being moved, so that he holds still between pictures.
    game.runSeconds(1.0f);
    // Over the hero's head and under the meters, where nothing else moves.
    const auto changedAboveHero = [](const host::Picture& a, const host::Picture& b) {
        int changed = 0;
        for (int y = 120; y < 240; ++y) {
            for (int x = 240; x < 400; ++x) {
                // Any difference at all counts, which works only because nothing else moves in
                // this part of the picture.
                changed += a.at(x, y) != b.at(x, y);
            }
        }
        return changed;
    };
    const host::Picture plain = game.picture();
    // Two pictures with no particles have to agree exactly; otherwise the counts below would
    // include changes that aren't the particles' doing.
    ASSERT_EQ(changedAboveHero(plain, game.picture()), 0);
    for (const auto& [type, emit] : cases) {
        NPARMgmt& mgmt = party(type);
        for (int i = 0; i < 24; ++i) {
            // Lays the 24 out as four rows of six, 0.15 apart across and 0.2 apart upwards: number
            // 7 goes to -0.25 across and 0.2 up.
            const float across = 0.15f * static_cast<float>(i % 6) - 0.4f;
            const float up = 0.2f * static_cast<float>(i / 6);
            emit({across, 1.2f + up, 0}, {0, 0.1f, 0});
        }
        const host::Picture picture =
            game.picture("npc party " + std::to_string(static_cast<int>(type)));
        EXPECT_GT(changedAboveHero(picture, plain), 100) << static_cast<int>(type);
        // Cleared so that the next family is compared with the same plain scene.
        mgmt.KillAll();
    }

    // Without its picture a party lives on, unseen.
    NPARMgmt& breath = party(en_nparptyp::DogBreath);
    // Nothing may be drawn without a texture, but the particle must still age: its time left has
    // to fall below its full life.
    breath.texture = nullptr;
    NPAR_EmitDoggyBreath(nparMode(DogBreathMode::Plain), {0, 1.5f, 0}, {});
    EXPECT_EQ(changedAboveHero(game.picture(), plain), 0);
    EXPECT_EQ(breath.count, 1);
    EXPECT_LT(breath.particles[0].timeLeft, breath.particles[0].life);
}

}  // namespace
