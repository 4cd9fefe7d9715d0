/// The bathhouse jellyfish away from its bathhouse: its rings, rounds and rules, what it does
/// without parts of its data, and the faults that it must not have.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "authoring/anim/AnimTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "bosses/jellyfish/medusorSounds.h"
#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/medusorTweak.h"
#include "bosses/jellyfish/zNPCGoalMedusor.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "effects/lightning/zLightning.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCTypeNames.h"
#include "player/zEntPlayerDamage.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/folk/folk.h"
#include "sample/characters/jellyfish.h"
#include "sample/characters/medusor.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/Ear.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using medusor::tweak;
using testing::HasSubstr;
using Stage = zNPCMedusor::ShockStage;

// Where the boss stands. The curtain goes round this point and the brood's places are measured
// from it.
constexpr xVec3 home = {0, 0, 12};
constexpr float curtainRadius = 5.0f;

// What a test may change about the arena. The defaults give a complete boss, a full curtain and
// three jellyfish for each of the two rounds.
struct ArenaOptions {
    sample::MedusorLook look = {};
    int curtainPanels = sample::medusorCurtainPanels;  ///< 0 for none.
    int brood = 6;  ///< Jellyfish: the first half for round 1, the rest for round 2.
};

/// The boss in an open test scene, ahead of the hero, with its curtain and its brood.
struct Arena {
    TestScene scene;

    explicit Arena(const ArenaOptions& options = {}) {
        // The boss goes in first, because addJelly links each jellyfish to it by finding "BOSS" in
        // the scene.
        sample::bathhouseJellyfish(scene, "BOSS", home, options.look);
        if (options.curtainPanels > 0) {
            sample::showerCurtain(scene, home, curtainRadius, options.curtainPanels);
        }
        for (int index = 0; index < options.brood; ++index) {
            // Six jellyfish split into 0 to 2 for round 1 and 3 to 5 for round 2. An odd number
            // gives the extra one to round 2: five split into two and three.
            addJelly("JELLY " + std::to_string(index), index < options.brood / 2 ? 1.0f : 2.0f,
                     index);
        }
    }

    void addJelly(const std::string& name, float wave, int index) {
        // Places run from x -10 to 10 in steps of 2 and repeat after eleven, so jellyfish 11
        // shares the place of jellyfish 0. They lie 8 units behind the boss as the hero sees it.
        const xVec3 place = home + xVec3{-10.0f + 2.0f * static_cast<float>(index % 11), 1, 8};
        scene.movePoint(name + " POINT").at(place);
        scene
            .npc(name,
                 sample::jellyfishModel(scene, sample::JellyKind::Pink, sample::JellyTemper::Brood))
            .at(place)
            .follows(name + " POINT");
        owns(name, wave);
    }

    /// A scene's objects move as it grows, so the boss is looked up each time.
    void owns(const std::string& name, float wave) {
        // The link carries the round as its parameter. The name is not checked here, which lets
        // tests link the boss to things that do not exist or are no jellyfish.
        scene.find<Npc>("BOSS").on(Event::Unknown, name, Event::ConnectIOwnYou, wave);
    }
};

/// A game of the arena, Corvel standing well off.
class Fight {
public:
    // The scene's set-up runs in here, so a test that reads its reports starts capturing stderr
    // before it makes a Fight.
    explicit Fight(Arena& arena) : game(arena.scene) { game.runSeconds(0.2f); }

    zNPCMedusor& boss() const { return game.find<zNPCMedusor>("BOSS"); }
    xPsyche& brain() const { return *boss().psy_instinct; }
    GoalId goal() const { return brain().GIDOfActive(); }

    void start() { game.send("BOSS", Event::NPCFightOn); }

    bool reaches(GoalId wanted, float seconds = 30.0f) {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }
    // The slam's stage counts only while the slam goal is the active one, so a value that the boss
    // still holds outside it does not end the wait.
    bool reaches(Stage stage, float seconds = 30.0f) {
        return game.runUntil(
            [&] { return goal() == GoalId::QMShockGround && boss().shockStage == stage; }, seconds);
    }

    /// The player is out of every ring's reach, so that the fight runs on by itself.
    void keepPlayerAway() { gPlayerDamageImmune = true; }

    Game game;
};

// Rings.

TEST(JellyfishRings, AreCutIntoMultiplesOfEightSegmentsOfAtMostSixtyFour) {
    struct Case {
        float radius;
        float segmentLength;
        int points;
    };
    // The count is the circumference over the segment length, rounded up to a multiple of eight.
    // Radius 2 gives 12.6 and so 16, radius 3 gives 18.8 and so 24, radius 20 gives 125.7 and is
    // held at 64. A radius of 0 has no points, while the tiny 0.1 still gets eight.
    for (const Case& row : {Case{2, 1, 16}, Case{1, 1, 8}, Case{20, 1, 64}, Case{0, 1, 0},
                            Case{3, 1, 24}, Case{0.1f, 1, 8}}) {
        const xVec3 centre = {1, 2, 3};
        const int points = medusor::set_ring_segments(centre, row.radius, row.segmentLength);
        ASSERT_EQ(points, row.points) << "radius " << row.radius;
        for (int index = 0; index < points; ++index) {
            // The points are in one shared buffer that holds the latest ring cut, so they are
            // checked before the next call replaces them.
            const xVec3& point = medusor::ring_segments[index];
            EXPECT_EQ(point.y, centre.y);
            EXPECT_NEAR((point - centre).horizontal().length(), row.radius, 1e-4f);
        }
    }
    // From +Z through +X.
    medusor::set_ring_segments({}, 2, 1);
    EXPECT_NEAR(medusor::ring_segments[0].z, 2.0f, 1e-5f);
    // With sixteen points a quarter turn is four steps, so point 4 lies on +X and point 8 opposite
    // the first.
    EXPECT_NEAR(medusor::ring_segments[4].x, 2.0f, 1e-5f);
    EXPECT_NEAR(medusor::ring_segments[8].z, -2.0f, 1e-5f);
}

TEST(JellyfishRings, ARingOfSixteenPointsHasABoltOfSixteenAndOneClosingIt) {
    Arena arena;
    Fight fight(arena);
    zNPCMedusor::lightning_ring& ring = fight.boss().ambientRings[0];
    // The base rings burn already before the fight starts, so this test needs no start.
    ASSERT_TRUE(ring.active);
    ring.radius = 2;
    ring.segment_length = 1;
    // Setting the radius and the segment length changes nothing in the bolts by itself; the
    // refresh cuts the ring anew from them.
    ring.refresh();
    // By the rule tested above, radius 2 with segments of 1 gives sixteen points. One bolt runs
    // through them and leaves the gap between the last point and the first, which a second bolt of
    // two points closes.
    ASSERT_EQ(ring.arcsSize, 2u);
    EXPECT_EQ(ring.arcs[0]->chain.totalPoints, 16);
    EXPECT_EQ(ring.arcs[1]->chain.totalPoints, 2);
    EXPECT_EQ(ring.arcs[1]->chain.basePoints[1], ring.arcs[0]->chain.basePoints[0])
        << "the last bolt ends where the first begins";
}

TEST(JellyfishRings, CirclesOverlapApartOrInside) {
    using medusor::CircleOverlap;
    const xSphere ring = {{0, 0, 0}, 5};
    // Heights are far apart on purpose and must not matter. On the floor plane the centres are 7
    // apart, more than 5 + 1, so the circles are apart.
    EXPECT_EQ(medusor::sphere_hits_sphere_xz(ring, {{7, 9, 0}, 1}), CircleOverlap::Apart);
    // The centres are 5 apart, between 5 - 1 and 5 + 1, so the small circle lies across the ring's
    // edge.
    EXPECT_EQ(medusor::sphere_hits_sphere_xz(ring, {{5, -9, 0}, 1}), CircleOverlap::Cross);
    // The centres are 1.41 apart, and 1.41 + 1 is well short of 5, so the small circle is wholly
    // inside and does not touch the edge.
    EXPECT_EQ(medusor::sphere_hits_sphere_xz(ring, {{1, 0, 1}, 1}), CircleOverlap::Inside);
    // A segment through the sphere meets it; one wholly inside does not.
    const xSphere player = {{0, 1, 0}, 0.5f};
    EXPECT_TRUE(medusor::sphere_hits_line(player, {-2, 1, 0}, {2, 1, 0}, 0.3f));
    EXPECT_FALSE(medusor::sphere_hits_line(player, {-0.1f, 1, 0}, {0.1f, 1, 0}, 0.3f));
    // The line passes 1 unit above the sphere's centre, which is more than its radius of 0.5 and
    // the 0.3 put together.
    EXPECT_FALSE(medusor::sphere_hits_line(player, {-2, 2, 0}, {2, 2, 0}, 0.3f));
}

TEST(JellyfishRings, TheBaseRingsHurtInAWholeColumnAndTheWaveOnlyInItsBand) {
    Arena arena;
    Fight fight(arena);
    zNPCMedusor& boss = fight.boss();
    const xVec3 centre = boss.get_center();
    // One unit to the side is within the rings. Heights from 3 below the floor to 9 above it must
    // give the same answer, so the hero cannot jump over the base rings.
    for (const float height : {-3.0f, 0.0f, 9.0f}) {
        fight.game.placePlayer({centre.x + 1.0f, height, centre.z});
        EXPECT_TRUE(boss.apply_ambient_damage()) << height;
    }
    fight.game.placePlayer({centre.x + 2.5f, 0, centre.z});
    EXPECT_FALSE(boss.apply_ambient_damage());

    // The rings are made and sized by hand, without a slam, so that the wave stands still at
    // radius 8 while the player is moved about it.
    boss.create_wave_rings();
    zNPCMedusor::lightning_ring& wave = boss.waveRings[0];
    wave.radius = 8.0f;
    const xVec3 floor = boss.get_bottom();
    // The player's bound follows him at the end of his next frame.
    const auto standAt = [&](const xVec3& place) {
        fight.game.placePlayer(place);
        // The bound's centre is one radius above his feet. It is set by hand because no frame runs
        // between the placing and the check, and the old bound would be tested otherwise.
        globals.player.ent.bound.center() = place + g_Y3 * globals.player.ent.bound.sphere.r;
    };
    // The centre of his bound is only 0.2 beyond the wave's radius, so the bound reaches across
    // the edge.
    standAt(floor + xVec3{8.2f, 0, 0});
    EXPECT_TRUE(boss.apply_wave_damage()) << "on its edge";
    standAt(floor + xVec3{5.0f, 0, 0});
    EXPECT_FALSE(boss.apply_wave_damage()) << "inside, once it has passed";
    standAt(floor + xVec3{8.2f, 1.1f, 0});
    EXPECT_FALSE(boss.apply_wave_damage()) << "jumped over it";
    // The rings were made outside the slam goal, whose own steps would otherwise take them away.
    boss.destroy_wave_rings();
}

// Rounds and rules.

TEST(Jellyfish, ItsRoundFollowsItsLivesAndItsFidgetsTheRound) {
    Arena arena({.look = {.tuning = {{medusor::tuningKey::maxLife, 5}}}});
    Fight fight(arena);
    zNPCMedusor& boss = fight.boss();
    // Pairs of lives left and the round they belong to. Of five lives, the full five are round 0,
    // four and three are round 1, two and one are round 2, and none left gives 0 again.
    const std::pair<s32, s32> rounds[] = {{5, 0}, {4, 1}, {3, 1}, {2, 2}, {1, 2}, {0, 0}};
    for (const auto& [life, round] : rounds) {
        // The life is set directly, so the round has to be worked out by an explicit call. In a
        // fight the damage does both.
        boss.life = life;
        boss.update_round();
        EXPECT_EQ(boss.round, round) << "life " << life;
    }
    // Before which attacks it fidgets, by round: every second, third and fourth.
    const int every[] = {2, 3, 4};
    for (s32 round = 0; round < 3; ++round) {
        boss.round = round;
        for (s32 attacks = 0; attacks < 12; ++attacks) {
            boss.attackCount = attacks;
            // The attack about to come is number attackCount + 1. In round 1, which fidgets before
            // every third, that is true at counts 2, 5, 8 and 11.
            EXPECT_EQ(boss.bored(), (attacks + 1) % every[round] == 0) << round << " " << attacks;
        }
        // One slam in round 0, two in round 1 and three in round 2.
        EXPECT_EQ(boss.max_strikes(), round + 1);
    }
}

TEST(Jellyfish, OnlyAMissileHurtsItAboveAndOnlyWhenItIsNotReeling) {
    Arena arena;
    Fight fight(arena);
    // This does not move the player: it sets the global immunity flag. A test that wants him hurt
    // later clears the flag itself.
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    // The fight is not on yet, so even the one kind of damage that counts in the air is ignored.
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    EXPECT_EQ(boss.life, 3) << "before the fight";

    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::QMIdle));
    boss.Damage(NpcDamage::Melee, nullptr, nullptr);
    boss.Damage(NpcDamage::Boulder, nullptr, nullptr);
    EXPECT_EQ(boss.life, 3) << "blows while it hovers";
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    EXPECT_EQ(boss.life, 2);
    EXPECT_EQ(fight.goal(), GoalId::QMDamage);
    EXPECT_TRUE(boss.blinking);
    // No frame has run since the first missile, so the boss is still in its damage goal and this
    // one must be ignored.
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    EXPECT_EQ(boss.life, 2) << "a missile while it reels";
    // One event for the one life lost. The blows and missiles that were ignored must not announce
    // anything.
    EXPECT_EQ(fight.game.count("BOSS", Event::NPCHPDecremented), 1);
}

TEST(Jellyfish, BlowsTellOnlyOnceTheSlamIsReleased) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    // The warm-up is where the boss charges, already down on the ground but not yet open to blows.
    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    EXPECT_TRUE(boss.charging);
    boss.Damage(NpcDamage::Melee, nullptr, nullptr);
    EXPECT_EQ(boss.life, 3) << "while it charges";
    ASSERT_TRUE(fight.reaches(Stage::Release, 5));
    EXPECT_FALSE(boss.charging);
    EXPECT_TRUE(boss.waveRings[0].active);
    // The wait above stops as soon as the release is seen, so this is about the earliest blow that
    // can count.
    boss.Damage(NpcDamage::Melee, nullptr, nullptr);
    EXPECT_EQ(boss.life, 2) << "the frame after the release";
}

TEST(Jellyfish, InItsLastRoundSlamsThreeTimesBeforeItRises) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    // The last life is set by hand and the round worked out from it, which saves fighting through
    // the two rounds before.
    boss.life = 1;
    boss.update_round();
    ASSERT_EQ(boss.round, 2);
    ASSERT_TRUE(fight.reaches(GoalId::QMShockGround));
    int charges = 0;
    bool wasCharging = false;
    ASSERT_TRUE(fight.game.runUntil(
        [&] {
            // Counts the moments at which charging begins, not the frames it lasts, by comparing
            // with the frame before. Three slams in a row give 3 however long each charge takes.
            charges += boss.charging && !wasCharging ? 1 : 0;
            wasCharging = boss.charging;
            return boss.shockStage == Stage::Stop;
        },
        20.0f));
    EXPECT_EQ(charges, 3);
    // The goal's own tally must agree with the charges seen from outside.
    EXPECT_EQ(
        fight.boss().psy_instinct->getGoal<zNPCGoalQMShockGround>(GoalId::QMShockGround)->strikes,
        3);
}

TEST(Jellyfish, AChargeWidensTheBaseRingsAndYellowsTheTentacles) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    // Long enough for the charge to be complete, so the rings are compared with the full charged
    // radius and not with a blend on the way there.
    fight.game.runSeconds(0.9f);
    for (const auto& ring : boss.ambientRings) {
        EXPECT_NEAR(ring.radius, tweak.ambient_ring.charge.radius, 1e-4f);
    }
    for (const zLightning* bolt : boss.tentacleLightning) {
        // A tentacle without lightning has a null pointer here, and the checks after this one
        // would follow it.
        ASSERT_NE(bolt, nullptr) << "every tentacle lights";
        EXPECT_GT(bolt->chain.halfWidths[0], tweak.tentacle.thickness);
        // High green with low blue is what makes the bolt yellow.
        EXPECT_GT(bolt->color.g, 200);
        EXPECT_LT(bolt->color.b, 80);
    }
}

TEST(Jellyfish, HurtingThePlayerBreaksASlamIntoATaunt) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    fight.start();
    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    // The immunity that let the fight reach its slam is taken away again just before the blow,
    // which would otherwise be ignored.
    gPlayerDamageImmune = false;
    zEntPlayer_Damage(nullptr, 1);
    // The boss answers the player's hurt in its own update, not inside the damage call, so it is
    // given two frames.
    fight.game.runFrames(2);
    EXPECT_EQ(fight.goal(), GoalId::QMTaunt);
    EXPECT_FALSE(fight.boss().charging) << "the slam's exit ends its charge";
    EXPECT_FALSE(fight.boss().tentaclesOff);
}

TEST(Jellyfish, ALostLifeTearsTheFightDownAndAWinStaysWon) {
    Arena arena;
    Fight fight(arena);
    // The reference is kept through both lost lives below, because the scene is reset and not
    // built again.
    zNPCMedusor& boss = fight.boss();
    fight.keepPlayerAway();
    fight.start();
    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    // A missile counts during the warm-up too, when blows do not. It takes a life so that the
    // reset has something to give back.
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    ASSERT_EQ(boss.life, 2);

    gPlayerDamageImmune = false;
    for (int blow = 0; blow < 3; ++blow) {
        // The cooldown after a blow would swallow the next one only a tenth of a second later, so
        // it is cleared before each.
        globals.player.damageCooldown = 0;
        zEntPlayer_Damage(nullptr, 1);
        fight.game.runSeconds(0.1f);
    }
    ASSERT_TRUE(fight.game.runUntil([&] { return fight.game.count("BOSS", Event::SceneReset) > 0; },
                                    15.0f));
    fight.game.runSeconds(1);
    EXPECT_FALSE(boss.fightStarted);
    EXPECT_EQ(boss.life, 3);
    EXPECT_TRUE(xEntIsVisible(&boss));
    // The first part of the model is shown at rest and the third is not. Having them the other way
    // round would mean that the reset left the fighting look on.
    EXPECT_TRUE(boss.modelParts[0]->flags.has(ModelFlag::Visible)) << "in its resting look";
    EXPECT_FALSE(boss.modelParts[2]->flags.has(ModelFlag::Visible));
    EXPECT_EQ(fight.goal(), GoalId::QMIdle);

    fight.keepPlayerAway();
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::QMIdle));
    for (int hit = 0; hit < 3; ++hit) {
        // A missile that comes while the boss reels is ignored, so each one waits for the last
        // one's damage goal to end. Three that count use up the three lives.
        ASSERT_TRUE(fight.game.runUntil(
            [&] { return fight.goal() != GoalId::QMDamage && fight.goal() != GoalId::QMDeath; }));
        boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    }
    ASSERT_TRUE(fight.game.runUntil([&] { return boss.fightOver; }, 5));
    gPlayerDamageImmune = false;
    // The first lost life has already sent a reset, so the second is recognised by the count going
    // up and not by its being above 0.
    const int resets = fight.game.count("BOSS", Event::SceneReset);
    for (int blow = 0; blow < 3; ++blow) {
        globals.player.damageCooldown = 0;
        zEntPlayer_Damage(nullptr, 1);
        fight.game.runSeconds(0.1f);
    }
    ASSERT_TRUE(fight.game.runUntil(
        [&] { return fight.game.count("BOSS", Event::SceneReset) > resets; }, 15.0f));
    fight.game.runSeconds(1);
    // The reset brought the boss back after the first lost life. After a win the same reset must
    // leave it gone.
    EXPECT_FALSE(xEntIsVisible(&boss)) << "a lost life after the win";
}

// Children and their links.

TEST(Jellyfish, OwnsOnlyJellyfishAndTellsOfEveryLinkItCannotTake) {
    Arena arena({.brood = 0});
    TestScene& scene = arena.scene;
    // A proper child, linked directly for round 1 and found a second time through the group below.
    arena.addJelly("GOOD", 1, 0);
    arena.owns("NOWHERE", 1.0f);
    Group& loop = scene.group("LOOP");
    // The group holds itself, so a walk through its members that did not look out for this would
    // never end.
    loop.add("LOOP").add("GOOD");
    arena.owns("LOOP", 2.0f);
    sample::folkModel(scene, sample::Folk::Mole);
    // A character of another kind needs a body and a playable animation of its own before the
    // scene can hold it, so the mole gets a small table with one clip.
    AnimTable table(AnimTableBuilder::Test);
    table.play(animState::test01, sample::folkClip(sample::Folk::Mole, animState::idle01));
    scene
        .npc("MOLE", NpcModel(sample::folkBody(sample::Folk::Mole), npcTypeName::test)
                         .animatedBy(table.addTo(scene, "MOLE TABLE"))
                         .addTo(scene, "MOLE MODEL"))
        .at({6, 0, 4});
    arena.owns("MOLE", 1.0f);

    testing::internal::CaptureStderr();
    // The links are sorted out during set-up, so each refusal is reported while this line runs.
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reports, HasSubstr(testSceneCode::first));
    EXPECT_THAT(reports, HasSubstr("which the scene lacks"));
    EXPECT_THAT(reports, HasSubstr("which holds itself"));
    EXPECT_THAT(reports, HasSubstr("which is no jellyfish"));
    zNPCMedusor& boss = fight.boss();
    // Children are counted by link and not by creature: the same jellyfish has an entry for round
    // 1 and another for round 2.
    ASSERT_EQ(boss.childrenSize, 2u) << "the jellyfish, once by itself and once in the group";
    EXPECT_EQ(boss.children[0].wave, 1);
    EXPECT_EQ(boss.children[1].wave, 2);
}

TEST(Jellyfish, TakesThirtyTwoChildrenAndNamesTheRest) {
    Arena arena({.brood = 0});
    // One more than the boss has room for. The extra link must be reported and dropped, not
    // written past the end of the list.
    for (int index = 0; index < 33; ++index) {
        arena.addJelly("JELLY " + std::to_string(index), 1, index);
    }
    testing::internal::CaptureStderr();
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fight.boss().childrenSize, 32u);
    EXPECT_THAT(reports, HasSubstr("owns more than 32 jellyfish"));
}

/// Each child of the round comes out at the bell, a little way round it and above it, one a
/// cycle, and then sinks to the floor that its path runs over.
TEST(Jellyfish, ItsBroodDropsOutRoundItAndSinksToItsPaths) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::QMIdle));
    // The first life lost, from three to two, brings on round 1 and with it the children of wave
    // 1.
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);

    // What was noted about one child on the frame in which it first came alive.
    struct Seen {
        // Below 0 for as long as the child has not come out.
        int frame = -1;
        xVec3 at;      ///< Where it came out.
        xVec3 centre;  ///< The boss's centre then.
    };
    std::vector<Seen> seen(boss.childrenSize);
    int frame = 0;
    // Serves as the condition of the wait below, so it runs over and over. It counts its own calls
    // as frames and notes the children as they appear, and its answer turns true only once each
    // child of wave 1 has been noted.
    const auto allOut = [&] {
        ++frame;
        bool all = true;
        for (u32 index = 0; index < boss.childrenSize; ++index) {
            if (boss.children[index].wave != 1) {
                continue;
            }
            zNPCJelly& child = *boss.children[index].npc;
            if (seen[index].frame < 0 && child.IsAlive()) {
                // Both positions are taken in the same frame, because the child starts to sink and
                // the boss moves on, and the offset between them would soon mean nothing.
                seen[index] = {frame, xEntGetPos(&child), boss.get_center()};
            }
            all = all && seen[index].frame >= 0;
        }
        return all;
    };
    ASSERT_TRUE(fight.game.runUntil(allOut, 10));
    std::vector<int> frames;
    for (u32 index = 0; index < boss.childrenSize; ++index) {
        const zNPCJelly& child = *boss.children[index].npc;
        if (boss.children[index].wave != 1) {
            // Round 2's children must stay unborn while round 1's come out.
            EXPECT_FALSE(child.IsAlive()) << "child " << index << " waits for round 2";
            continue;
        }
        const Seen& out = seen[index];
        frames.push_back(out.frame);
        const xVec3 offset = out.at - out.centre;
        // Level distance and height are checked apart: the first must match the tuning closely,
        // and the second may differ by half a unit either way.
        EXPECT_NEAR(offset.horizontal().length(), tweak.spawn.hoffset, 0.05f) << "child " << index;
        EXPECT_GE(offset.y, tweak.spawn.voffset - 0.5f) << "child " << index;
        EXPECT_LE(offset.y, tweak.spawn.voffset + 0.5f) << "child " << index;
    }
    // Half of the default brood of six belongs to round 1.
    ASSERT_EQ(frames.size(), 3u);
    // The children need not come out in the order of the list, so the frames are sorted. Each
    // being strictly greater than the one before shows that no two came in the same frame.
    std::ranges::sort(frames);
    EXPECT_LT(frames[0], frames[1]) << "one a cycle";
    EXPECT_LT(frames[1], frames[2]) << "one a cycle";

    // The fall takes its tuned time; the half second on top lets the last child out finish as
    // well.
    fight.game.runSeconds(tweak.spawn.fall_zoru + 0.5f);
    for (u32 index = 0; index < boss.childrenSize; ++index) {
        if (boss.children[index].wave == 1) {
            const zNPCJelly& child = *boss.children[index].npc;
            EXPECT_LT(xEntGetPos(&child).y, seen[index].at.y - 3.0f) << "child " << index;
        }
    }
}

TEST(Jellyfish, WithNoSpawningCyclesBringsTheWholeRoundAtOnce) {
    // With no cycles there is nothing to spread the children over, so the value must not be
    // divided by or leave them waiting.
    Arena arena({.look = {.tuning = {{medusor::tuningKey::spawnCycles, 0}}}});
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::QMIdle));
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    ASSERT_TRUE(fight.reaches(GoalId::QMSpawnKids, 5));
    // The first child belongs to round 1. Its turning active marks the cycle in which the others
    // of the round must be out as well.
    ASSERT_TRUE(fight.game.runUntil(
        [&] { return boss.count_children(1) > 0 && boss.children[0].active; }, 3));
    int out = 0;
    for (u32 index = 0; index < boss.childrenSize; ++index) {
        out += boss.children[index].active ? 1 : 0;
    }
    // Only the children of round 1 may be active. Six would mean that the other round had been let
    // out too.
    EXPECT_EQ(out, 3) << "round 1's three, in its first cycle";
    // The spawning goal must still come to its end with a cycle count of 0.
    EXPECT_TRUE(fight.reaches(GoalId::QMIdle, 5));
}

TEST(Jellyfish, WithNoWarmUpChargesFullyAtOnce) {
    // How far the charge has come is measured against this time, so 0 is the value at which a
    // plain share of it would have no meaning.
    Arena arena({.look = {.tuning = {{medusor::tuningKey::intervalWarmUp, 0}}}});
    Fight fight(arena);
    fight.keepPlayerAway();
    zNPCMedusor& boss = fight.boss();
    fight.start();
    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    // Its one step of warm-up charges it fully, and it is released at once.
    fight.game.runFrames(1);
    EXPECT_EQ(boss.shockStage, Stage::Release);
    for (const auto& ring : boss.ambientRings) {
        // Compared exactly and not nearly: the rings must hold the full charged values, not a
        // blend that stops just short of them.
        EXPECT_EQ(ring.radius, tweak.ambient_ring.charge.radius);
        EXPECT_EQ(ring.thickness, tweak.ambient_ring.charge.thickness);
        EXPECT_EQ(ring.color.a, tweak.ambient_ring.charge.color.a);
    }
}

// Converting a float that does not fit an integer is undefined in C++, so the results for such
// values have to be settled by the function itself.
TEST(Jellyfish, TuningColoursKeepTheLowByteOfTheirWholePart) {
    // The whole part is 300, and 300 - 256 leaves 44. The fraction is dropped, not rounded.
    EXPECT_EQ(medusor::lowByte(300.7f), 44);
    // The low byte of -1 is full, as in two's complement.
    EXPECT_EQ(medusor::lowByte(-1.0f), 255);
    EXPECT_EQ(medusor::lowByte(std::nanf("")), 0);
    EXPECT_EQ(medusor::lowByte(1e20f), 255);
}

/// Each wave ring's values come from keys of their own, held within their ranges.
TEST(Jellyfish, ReadsEachWaveRingsTuningUnderItsOwnKeys) {
    // Each key goes to a different ring, so that a value landing on a neighbour shows up in the
    // checks below.
    Arena arena({.look = {.tuning = {{"wave_ring.unit[2].thickness", 7},
                                     {"wave_ring.unit[3].line", 1},
                                     {"wave_ring.unit[1].degrees", 90},
                                     {"wave_ring.unit[0].height_offset", 50}}}});
    Fight fight(arena);
    const auto& unit = tweak.wave_ring.unit;
    EXPECT_FLOAT_EQ(unit[2].thickness, 7.0f);
    // Ring 3 was given only its line flag, and that must not disturb its thickness, just as ring
    // 2's thickness must not make it a line.
    EXPECT_FLOAT_EQ(unit[3].thickness, 0.5f) << "the default";
    EXPECT_TRUE(unit[3].line);
    EXPECT_FALSE(unit[2].line);
    EXPECT_FLOAT_EQ(unit[1].degrees, 90.0f);
    // Ring 1 was set to 90 degrees, and ring 0 keeps its full default of 720.
    EXPECT_FLOAT_EQ(unit[0].degrees, 720.0f);
    // The 50 that was asked for is cut to 10.
    EXPECT_FLOAT_EQ(unit[0].height_offset, 10.0f) << "held at the top of its range";
    EXPECT_FLOAT_EQ(unit[3].radius_offset, -1.0f);
    EXPECT_EQ(unit[2].color.r, 155);
}

// Bad data.

struct MissingPart {
    // Used as the end of the test's name, so it must be made of letters, digits or underscores and
    // differ between the cases.
    const char* what;
    ArenaOptions options;
    const char* report;
};

class JellyfishWithout : public testing::TestWithParam<MissingPart> {};

/// Each fights on, and fades, shows and hides what it has.
TEST_P(JellyfishWithout, FightsOnAndSaysWhatItLacks) {
    Arena arena(GetParam().options);
    testing::internal::CaptureStderr();
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    // The report must also say which scene lacks the part, so that the data can be found.
    EXPECT_THAT(reports, HasSubstr(testSceneCode::first));
    EXPECT_THAT(reports, HasSubstr(GetParam().report));
    fight.keepPlayerAway();
    fight.start();
    // Reaching the release takes the boss through its rise, its idling and a whole warm-up, where
    // the missing part would be used.
    EXPECT_TRUE(fight.reaches(Stage::Release));
    // Three seconds more take in the waves and what follows the slam.
    fight.game.runSeconds(3);
    EXPECT_TRUE(fight.boss().fightStarted);
}

// Each case leaves out one thing: the curtain, one of its five panels, one of the boss's four
// models, or the skeleton's bones beyond the root.
INSTANTIATE_TEST_SUITE_P(
    , JellyfishWithout,
    testing::Values(
        MissingPart{"Curtain", {.curtainPanels = 0}, "finds no \"SHOWER CURTAIN SIMP\""},
        MissingPart{"FullCurtain", {.curtainPanels = 4}, "has 4 models in its chain, not 5"},
        MissingPart{"WholeChain", {.look = {.modelParts = 3}}, "has 3 models in its chain, not 4"},
        MissingPart{"Bell",
                    {.look = {.skeleton = sample::MedusorSkeleton::RootOnly}},
                    "model has no bone 2"}),
    [](const testing::TestParamInfo<MissingPart>& info) { return info.param.what; });

TEST(Jellyfish, WithoutABellBoneTakesItsCentreAtItsRoot) {
    Arena arena({.look = {.skeleton = sample::MedusorSkeleton::RootOnly}});
    testing::internal::CaptureStderr();
    Fight fight(arena);
    // Ends the capture and drops the text. The missing bone is expected here, and its report is
    // checked by the suite above.
    testing::internal::GetCapturedStderr();
    const zNPCMedusor& boss = fight.boss();
    // The configured offset must be added to the root's position once. If the fallback already
    // held the world position and was then moved by it again, the centre would lie at twice the
    // distance.
    EXPECT_EQ(boss.get_center(), boss.get_bottom() + boss.cfg_npc->BoundMainCenter)
        << "not twice its position";
    EXPECT_NEAR(boss.get_bottom().z, home.z, 0.5f);
}

TEST(Jellyfish, ADelayedSoundThatIsKilledNeverStarts) {
    Arena arena;
    Fight fight(arena);
    // One listener covers both halves of the test, so the sound must still be unheard when the
    // second half begins.
    Ear ear;
    const xVec3 there = home;
    medusor::play_sound(medusor::SOUND_BIRTH, &there);
    // The sound is killed while it is still waiting out its delay, before anything has played.
    medusor::kill_sounds();
    // Well past the 0.2 s delay, so a sound that had survived would have been heard by now.
    fight.game.runSeconds(0.5f);
    EXPECT_FALSE(ear.heard(medusorSound::qmGrunt));
    // The same call without the kill. It shows that the silence above came from killing the sound
    // and not from a sound that cannot play here.
    medusor::play_sound(medusor::SOUND_BIRTH, &there);
    fight.game.runSeconds(0.5f);
    EXPECT_TRUE(ear.heard(medusorSound::qmGrunt)) << "0.2 s later";
}

}  // namespace

namespace {

/// Pixels whose red outweighs both other channels by this much.
int redPixels(const host::Picture& picture) {
    // A pixel of 200, 80, 80 counts, while a pink one of 255, 200, 200 does not, nor does an
    // orange one of 255, 150, 0.
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](const iColor_tag& pixel) {
        return pixel.r > pixel.g + 110 && pixel.r > pixel.b + 110;
    }));
}

int whitePixels(const host::Picture& picture) {
    // All three channels must be above 240, so bright but coloured pixels stay out of the count.
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](const iColor_tag& pixel) {
        return pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
    }));
}

}  // namespace

/// Seen from the hero, who stays out of harm's way: its resting look, its fighting look, its
/// charge, its rings on the floor, its red blink and its brood.
TEST(Jellyfish, ShowsEachOfItsLooks) {
    Arena arena;
    Fight fight(arena);
    fight.keepPlayerAway();
    const host::Picture resting = fight.game.picture("jellyfish resting");
    fight.start();
    fight.game.runSeconds(1.2f);
    const host::Picture fighting = fight.game.picture("jellyfish fighting");
    // The two pictures need only differ: this shows that the change of look reaches the screen,
    // not what it looks like.
    EXPECT_NE(resting.pixels, fighting.pixels);

    ASSERT_TRUE(fight.reaches(Stage::WarmUp));
    fight.game.runSeconds(0.8f);
    const host::Picture charging = fight.game.picture("jellyfish charging");
    // Measured against the fighting look, which has some white of its own. The 500 on top keeps
    // the check meaningful when that is close to none.
    EXPECT_GT(whitePixels(charging), 2 * whitePixels(fighting) + 500) << "thick, bright rings";
    ASSERT_TRUE(fight.reaches(Stage::Release, 3));
    fight.game.runSeconds(0.25f);
    fight.game.picture("jellyfish waves");

    ASSERT_TRUE(fight.reaches(GoalId::QMIdle, 10));
    // Whatever red the scene already shows is counted first, so that only the red added by the
    // blink is judged.
    const int redBefore = redPixels(fight.game.picture());
    fight.boss().Damage(NpcDamage::Missile, nullptr, nullptr);
    // The blink is reddest at its start, so the picture is taken after a twentieth of a second.
    fight.game.runSeconds(0.05f);
    const host::Picture blink = fight.game.picture("jellyfish blink");
    EXPECT_GT(redPixels(blink), redBefore + 200) << "red at the start of its blink";
    // Long enough for the blink to be over, and the red must have gone down with it.
    fight.game.runSeconds(2.2f);
    EXPECT_FALSE(fight.boss().blinking);
    EXPECT_LT(redPixels(fight.game.picture()), redPixels(blink));

    ASSERT_TRUE(fight.reaches(GoalId::QMSpawnKids, 3));
    const zNPCMedusor& boss = fight.boss();
    ASSERT_TRUE(fight.game.runUntil(
        [&] {
            // Entries without a jellyfish have a null pointer, so that is tested before the child
            // is asked whether it lives.
            return std::ranges::any_of(boss.children, [](const zNPCMedusor::ChildData& child) {
                return child.npc && child.npc->IsAlive();
            });
        },
        5.0f));
    // Gives the first child time to sink into view and others time to follow before the picture is
    // taken.
    fight.game.runSeconds(1.4f);
    fight.game.picture("jellyfish brood");
}
