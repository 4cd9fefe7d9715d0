/// The cellar's prawn, away from its cellar: its fight won by bowling, its beam and floor, its
/// screens and spawners, and what it does without parts of its data.

#include <gmock/gmock.h>

#include "authoring/anim/AnimTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Trigger.h"
#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/prawnSounds.h"
#include "bosses/prawn/prawnTweak.h"
#include "bosses/prawn/zNPCGoalPrawn.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "collision/motion/zMovePoint.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/spawner/zNPCSpawner.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "sample/characters/folk/folk.h"
#include "sample/characters/prawn.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/objects/zDiscoFloor.h"

namespace {

using prawn::tweak;
using testing::HasSubstr;
using FloorState = zNPCPrawn::floor_state_enum;

// World position of the prawn. The floor, screens, start line, spawn points and the player's
// places in the fights are given as offsets from it, so moving it moves the whole arena together.
constexpr xVec3 middle = {0, 0, 26};

/// The prawn on its floor in an open test scene, with the hero south of it, beyond the reach of
/// its rings, and a line across his way that starts the fight.
struct Arena {
    TestScene scene{testSceneCode::first, 90.0f};

    // Only describes the scene; the game that plays it is made later by Fight. The extras run
    // after the prawn exists but before its floor and screens, so a test can hang links on the
    // prawn or add its own screens. With screens set to 0 the loop below adds none. No more than 4
    // may be asked for, since there are four yaws.
    explicit Arena(const sample::PrawnArena& arena = {}, bool withFloor = true, int screens = 4,
                   const std::function<void(TestScene&, authoring::Npc&)>& extras = {}) {
        authoring::Npc& prawn = sample::cellarPrawn(scene, "PRAWN", middle, arena);
        if (extras) {
            extras(scene, prawn);
        }
        if (withFloor) {
            sample::prawnFloor(scene, middle);
        }
        constexpr float screenYaws[] = {180, 270, 0, 90};
        for (int i = 0; i < screens; ++i) {
            // A screen stands 28 from the middle, opposite to the way its lane runs, hence the
            // minus sign.
            const xVec3 out = -sample::prawnLaneWay(i) * 28.0f;
            sample::prawnScreen(scene, i, middle + out + xVec3{0, 5, 0}, screenYaws[i]);
        }
        // The line lies 16 to 17 south of the middle, that is from z 9 to z 10 in the world, and
        // is 60 wide. A player put down 15.5 south is already half a unit past it.
        scene.trigger("FIGHT LINE")
            .box(middle + xVec3{-30, 0, -17}, middle + xVec3{30, 4, -16})
            .on(Event::EnterPlayer, prawn, Event::NPCFightOn);
        // Starts at the same 3 as the prawn's lives and falls by one with each lost life, so it
        // shows that the event reaches objects linked to the prawn and not only the event log.
        const authoring::Name lives = scene.counter("PRAWN LIVES").startingAt(3);
        prawn.on(Event::NPCHPDecremented, lives, Event::Decrement);
    }
};

class Fight {
public:
    // Half a second of play passes before a test looks at anything, so the prawn has already found
    // its floor, screens and spawners and made its reports.
    explicit Fight(Arena& arena) : game(arena.scene) { game.runSeconds(0.5f); }

    zNPCPrawn& prawn() const { return game.find<zNPCPrawn>("PRAWN"); }
    GoalId goal() const { return prawn().psy_instinct->GIDOfActive(); }
    // Needs a prawn that has its floor, because the pointer is followed unchecked. The tests for
    // bad data, one of which has no floor, do not call it.
    z_disco_floor& floor() const { return *prawn().floor; }

    // Sends the event that the line across the hero's way would send, so a test need not walk him
    // there.
    void start() { game.send("PRAWN", Event::NPCFightOn); }
    // Goes straight to a goal, past the fight's own order. It takes effect within the call: the
    // tests read the new goal without running a frame.
    void setGoal(GoalId goal) { prawn().psy_instinct->GoalSet(goal); }

    // Plays on until the goal is active, for at most the given number of game seconds. A false
    // result means that the time ran out.
    bool reaches(GoalId wanted, float seconds = 30.0f) {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }

    Game game;
};

TEST(Prawn, FallsToThreeBowls) {
    Arena arena;
    Fight fight(arena);
    Game& game = fight.game;
    zNPCPrawn& prawn = fight.prawn();
    EXPECT_EQ(prawn.life, 3);
    EXPECT_EQ(fight.floor().maxState, 0u) << "the floor is safe before the fight";

    // Taken before the fight and compared after it, so a single touch by a ring or a lit tile
    // anywhere in the three rounds fails the test.
    const u32 health = globals.player.health;
    ASSERT_TRUE(beatPrawn(game, "PRAWN", middle, middle + xVec3{0, 0, -15.5f}));
    EXPECT_EQ(game.count("PRAWN", Event::NPCHPDecremented), 3);
    EXPECT_EQ(game.count("PRAWN", Event::Death), 1);
    EXPECT_EQ(game.find<_xCounter>("PRAWN LIVES").count, 0);
    EXPECT_EQ(globals.player.health, health) << "no ring or tile touched him";
    EXPECT_FALSE(prawn.fightActive);
    EXPECT_FALSE(xEntIsVisible(&prawn));
    EXPECT_EQ(fight.floor().maxState, 0u) << "the floor is safe again";
    // The boss's claim on the camera has to be given up at the end; while it is held, the camera's
    // tracking stays off for the player as well.
    EXPECT_FALSE(zCameraIsTrackingDisabled().has(CameraOwner::Boss));
}

/// Which blows cost it a life, and in which goal.
TEST(Prawn, OnlyARolledBubbleOrBoulderInTheBowlingPhaseCostsALife) {
    Arena arena;
    Fight fight(arena);
    zNPCPrawn& prawn = fight.prawn();
    fight.start();
    struct Case {
        GoalId goal;
        NpcDamage kind;
        bool hurts;
    };
    // The kinds are tried within the bowling goal, and the bubble that hurts there is then tried
    // in other goals. The last row shows that a prawn still reeling from one hit does not lose a
    // second life.
    const Case cases[] = {
        {GoalId::PrawnBowl, NpcDamage::BubbleBowl, true},
        {GoalId::PrawnBowl, NpcDamage::Boulder, true},
        {GoalId::PrawnBowl, NpcDamage::Missile, false},
        {GoalId::PrawnBowl, NpcDamage::Melee, false},
        {GoalId::PrawnIdle, NpcDamage::BubbleBowl, false},
        {GoalId::PrawnBeam, NpcDamage::BubbleBowl, false},
        {GoalId::PrawnDamage, NpcDamage::BubbleBowl, false},
    };
    for (const Case& each : cases) {
        fight.setGoal(each.goal);
        // Life goes back to 3 for each case, so a hit leaves 2 and none of them can end in death.
        // The event log is emptied too, so that the count is 0 or 1 for this blow alone.
        prawn.life = 3;
        fight.game.forgetEvents();
        prawn.Damage(each.kind, nullptr, nullptr);
        EXPECT_EQ(prawn.life, each.hurts ? 2 : 3) << static_cast<u32>(each.goal);
        EXPECT_EQ(fight.game.count("PRAWN", Event::NPCHPDecremented), each.hurts ? 1 : 0);
        // No frame is run after the blow, so the change to the damage goal must happen inside
        // Damage itself. A blow that does not count must leave the goal as it was.
        EXPECT_EQ(fight.goal(), each.hurts ? GoalId::PrawnDamage : each.goal);
    }

    // The last life: "NPC HP Decremented", then "Death", in the one call.
    fight.setGoal(GoalId::PrawnBowl);
    prawn.life = 1;
    fight.game.forgetEvents();
    prawn.Damage(NpcDamage::BubbleBowl, nullptr, nullptr);
    // Keeps just the two events of interest, in the order in which the prawn received them.
    // Comparing the whole list checks the order as well as the number: a death told first, or told
    // twice, fails.
    std::vector<Event> told;
    for (const SeenEvent& seen : fight.game.events()) {
        if (seen.to == authoring::Name("PRAWN").id &&
            (seen.event == Event::NPCHPDecremented || seen.event == Event::Death)) {
            told.push_back(seen.event);
        }
    }
    EXPECT_EQ(told, (std::vector<Event>{Event::NPCHPDecremented, Event::Death}));
}

TEST(Prawn, ItsRoundFollowsItsLives) {
    Arena arena;
    Fight fight(arena);
    zNPCPrawn& prawn = fight.prawn();
    // The round is 3 less the lives left: 3 lives give round 0, and 1 life gives round 2. The
    // first pair names the type that the braced pairs after it take.
    for (const auto& [lives, round] : {std::pair(3, 0), {2, 1}, {1, 2}, {0, 3}}) {
        prawn.life = lives;
        prawn.update_round();
        EXPECT_EQ(prawn.round, round) << lives;
    }
}

/// Test NPCs of the framework as its children, and move points as their spawn points, each pair
/// linked to one of its spawners.
struct SpawnerArena : Arena {
    // Taken from the prawn, so the children and points follow its own number of spawners. The test
    // below names the indices 0, 1 and 2.
    static constexpr int spawnerCount = zNPCPrawn::spawnerCount;

    static std::string childName(int spawner) { return "CHILD " + std::to_string(spawner); }
    static std::string pointName(int spawner) { return "SPAWN POINT " + std::to_string(spawner); }

    // The children and links go in through the extras, because that is where the prawn's
    // description is at hand. The arena has no screens, as nothing here looks at them.
    SpawnerArena()
        : Arena({}, true, 0, [](TestScene& scene, authoring::Npc& prawn) {
              const authoring::Name body = sample::folkModel(scene, sample::Folk::Mole);
              // The children need one state only, so the table plays the mole's idle clip for it.
              authoring::AnimTable table(AnimTableBuilder::Test);
              table.play(animState::test01,
                         sample::folkClip(sample::Folk::Mole, animState::idle01));
              const authoring::Name model =
                  authoring::NpcModel(sample::folkBody(sample::Folk::Mole), npcTypeName::test)
                      .animatedBy(table.addTo(scene, "CHILD TABLE"))
                      .addTo(scene, "CHILD MODEL");
              (void)body;
              for (int i = 0; i < spawnerCount; ++i) {
                  // The children wait in a row at z -10, while the spawn points lie at z 38. A
                  // child found on its point can therefore only have been put there by its
                  // spawner.
                  scene.npc(childName(i), model).at({-20.0f + 4.0f * i, 0, -10});
                  scene.movePoint(pointName(i)).at(middle + xVec3{-12.0f + 12.0f * i, 0, 12});
                  // One spawner takes its child and point through a group.
                  if (i == 1) {
                      // The link's number, 1, goes to the group, and the prawn must open the group
                      // and give that index to both members. The other spawners get two links, one
                      // for the child and one for the point, each carrying the same index.
                      scene.group("SPAWNER 1 PARTS").of({childName(i), pointName(i)});
                      prawn.on(Event::Unknown, "SPAWNER 1 PARTS", Event::ConnectIOwnYou, {1.0f});
                  } else {
                      const float index = static_cast<float>(i);
                      prawn.on(Event::Unknown, childName(i), Event::ConnectIOwnYou, {index});
                      prawn.on(Event::Unknown, pointName(i), Event::ConnectIOwnYou, {index});
                  }
              }
          }) {}
};

TEST(Prawn, ReleasesItsSpawnersOneByOneAsItsLivesGoAndClearsThemAwayAtItsDeath) {
    SpawnerArena arena;
    Fight fight(arena);
    Game& game = fight.game;
    zNPCPrawn& prawn = fight.prawn();
    std::vector<zNPCCommon*> children;
    for (int i = 0; i < SpawnerArena::spawnerCount; ++i) {
        // Stops the test here if a link did not make its spawner, since the rest follows these
        // pointers.
        ASSERT_NE(prawn.spawners[i], nullptr) << i;
        children.push_back(&game.find<zNPCCommon>(SpawnerArena::childName(i)));
        // The owner a child reports to must be the prawn and not the spawner; the notice sent next
        // by hand takes that same way.
        EXPECT_EQ(children.back()->npc_duplodude, &prawn);
        // Each child is beaten, and tells its owner that it may be brought back.
        prawn.DuploNotice(SpawnerNotice::ChildAvailable, children.back());
    }
    // True when the child stands on the point of the same index. The point is looked up by the id
    // made from its name.
    const auto spawned = [&](int i) {
        const zMovePoint* point =
            zMovePoint_From_xAssetID(authoring::Name(SpawnerArena::pointName(i)).id);
        return xVec3Dist2(xEntGetPos(children[i]), point->pos) < 0.01f;
    };
    // Takes one life and waits until the prawn has recovered and is idle again. The last life
    // leads to death instead of idle, so the goal is checked once more when the ten seconds have
    // run out.
    const auto afterAHit = [&] {
        fight.setGoal(GoalId::PrawnBowl);
        prawn.Damage(NpcDamage::BubbleBowl, nullptr, nullptr);
        return fight.reaches(GoalId::PrawnIdle, 10.0f) || fight.goal() == GoalId::PrawnDeath;
    };

    // Spawner 0 works before the fight.
    game.runSeconds(3.0f);
    EXPECT_TRUE(spawned(0));
    // All three children were announced as available, so these two stay behind because their
    // spawners have not been released, not for want of a child.
    EXPECT_FALSE(spawned(1));
    EXPECT_FALSE(spawned(2));

    fight.start();
    ASSERT_TRUE(afterAHit());
    game.runSeconds(3.0f);
    EXPECT_TRUE(spawned(1)) << "after the first hit";
    EXPECT_FALSE(spawned(2));
    ASSERT_TRUE(afterAHit());
    game.runSeconds(3.0f);
    EXPECT_TRUE(spawned(2)) << "after the second";

    // The third hit takes the last life: 3, 2, 1, 0.
    ASSERT_TRUE(afterAHit());
    ASSERT_TRUE(fight.reaches(GoalId::PrawnDeath, 5.0f));
    // Gives the death goal time to run its steps over the spawners before they are looked at.
    game.runSeconds(2.0f);
    // Each spawner stops for good, and every step sends what it made to its death; test NPCs do
    // not die of it, and so stay on its list.
    for (int i = 0; i < SpawnerArena::spawnerCount; ++i) {
        const zNPCSpawner& spawner = *prawn.spawners[i];
        EXPECT_TRUE(spawner.flg_spawner.has(SpawnerFlag::Ceased)) << i;
        EXPECT_EQ(spawner.state, SpawnerState::MaxReached) << i;
        EXPECT_GT(spawner.cnt_cleanup, 0) << i;
        EXPECT_EQ(spawner.pendlist.cnt, 0) << i;
    }
    // A child announced after the death would have been spawned again while the spawner worked.
    // The count must stay as it was, through three more seconds.
    const s32 spawnedBefore = prawn.spawners[0]->cnt_spawned;
    prawn.DuploNotice(SpawnerNotice::ChildAvailable, children[0]);
    game.runSeconds(3.0f);
    EXPECT_EQ(prawn.spawners[0]->cnt_spawned, spawnedBefore) << "no more spawns";
}

/// Its data may lack parts, or have ones that make no sense: each is told in one line that names
/// the scene and the prawn or the key, and the fight goes on.
struct BadData {
    // Used as the test's name by the generator below; a space or a dash in it would not be
    // accepted by the test library.
    const char* label;
    sample::PrawnArena arena;
    bool withFloor;
    std::function<void(TestScene&, authoring::Npc&)> extras;
    // A part of the expected line, not the whole of it. The opening that names the scene and the
    // prawn is the same for every case and is checked separately.
    const char* report;
};

// The same kind of link that SpawnerArena makes; the index is the spawner that is to take the
// target.
void linkTo(authoring::Npc& prawn, const authoring::Name& target, float index) {
    prawn.on(Event::Unknown, target, Event::ConnectIOwnYou, {index});
}

const BadData badData[] = {
    {"NoFloor", {}, false, {}, "finds no DISCO_PRAWN"},
    {"EmitBonePastTheBones",
     {.tuning = {{prawn::tuningKey::beamFireEmitBone, 99}}},
     true,
     {},
     "\"beam.fire.emit_bone\" 99 is not one of its 43 bones; it takes 43"},
    {"NoHitPoints",
     {.tuning = {{npcTuningKey::hitPoints, 0}}},
     true,
     {},
     "has \"HitPoints\" 0; it takes 1"},
    {"NoRingModel", {.withRing = false}, true, {}, "has no model glow_ring_add.dff"},
    {"LinkToNothing",
     {},
     true,
     [](TestScene&, authoring::Npc& prawn) { linkTo(prawn, "NOBODY", 1); },
     "which the scene lacks; it is skipped"},
    {"GroupThatHoldsItself",
     {},
     true,
     [](TestScene& scene, authoring::Npc& prawn) {
         scene.movePoint("LOOP POINT").at(middle + xVec3{0, 0, 12});
         // The group lists itself first and a real point second. Opening members without
         // remembering which groups are open would go round for ever.
         scene.group("LOOP").of({"LOOP", "LOOP POINT"});
         linkTo(prawn, "LOOP", 2);
     },
     "which holds itself; it is not opened again"},
    {"SpawnerThree",
     {},
     true,
     [](TestScene& scene, authoring::Npc& prawn) {
         scene.movePoint("FOURTH POINT").at(middle + xVec3{0, 0, 12});
         // The indices run from 0 to 2, so 3 is the first one past the end. The point itself
         // exists, which leaves the index as the only thing wrong.
         linkTo(prawn, "FOURTH POINT", 3);
     },
     "names spawner 3, which it does not have; the link is ignored"},
};

class PrawnBadData : public testing::TestWithParam<BadData> {};

TEST_P(PrawnBadData, IsToldInOneLineAndTheFightGoesOn) {
    const BadData& bad = GetParam();
    Arena arena(bad.arena, bad.withFloor, 4, bad.extras);
    // Catches what is written while Fight loads the scene and plays its first half second. The
    // capture must start before Fight is made and end after it, or the report is missed.
    testing::internal::CaptureStderr();
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reports, HasSubstr(bad.report));
    EXPECT_THAT(reports, HasSubstr("MD/MD99.KAV: the prawn")) << "names the scene and the prawn";

    fight.start();
    // The bowling goal comes after the beam, so reaching it shows that the prawn went through its
    // idle wait and its beam in spite of the bad data.
    EXPECT_TRUE(fight.reaches(GoalId::PrawnBowl, 40.0f)) << "the beam comes and goes";
    const zNPCPrawn& prawn = fight.prawn();
    EXPECT_GE(prawn.life, 1);
    // Guards the tables that are read by round. A prawn left with 0 lives would be in round 3,
    // whereas the 1 that it takes for bad hit points gives round 2.
    EXPECT_LT(prawn.round, prawn::roundCount);
    // The beam starts at a bone of the prawn, so a bone index past the end would show here as a
    // position that is no number.
    EXPECT_TRUE(std::isfinite(prawn.beam.origin().x));
}

INSTANTIATE_TEST_SUITE_P(Prawn, PrawnBadData, testing::ValuesIn(badData),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Prawn, EmptyLaneAndDangerListsChooseTheFirstAndNothingIsNotANumber) {
    // Two ways to an empty list: the lanes are given a size of 0, and the danger list ends at its
    // first range, because a minimum of -1 there leaves a count of 0.
    Arena arena({.tuning = {{prawn::tuningKey::aimLanePatternSize, 0},
                            {"tweak.danger.pattern[0].min", -1}}});
    Fight fight(arena);
    EXPECT_EQ(tweak.aim_lane.pattern.size, 0);
    EXPECT_EQ(tweak.danger.patternCount, 0);
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::PrawnBowl, 40.0f));
    EXPECT_EQ(fight.prawn().patternIndex, 0);
    // With no lanes to choose from, the range waiting to be shown begins where the lane pattern
    // begins, as index 0 would.
    EXPECT_EQ(fight.prawn().pendingRange.min, tweak.aim_lane.pattern.first);
    ASSERT_TRUE(fight.reaches(GoalId::PrawnIdle, 20.0f));
    // One second more than a danger cycle, so that the timer has room to run out and ask the empty
    // list for another range.
    fight.game.runSeconds(tweak.danger.cycle_delay + 1.0f);
    EXPECT_EQ(fight.prawn().patternIndex, 0);
}

TEST(Prawn, TuningKeysReplaceTheirDefaults) {
    Arena arena({.tuning = {{prawn::tuningKey::beamSweepArc, 30},
                            {prawn::tuningKey::laneDuration2, 4},
                            {prawn::tuningKey::beamFireSoundInterval, 50},
                            {"sound[SOUND_RING].volume", 3},
                            {"tweak.danger.pattern[8].min", 2},
                            {"tweak.danger.pattern[8].max", 5}}});
    Fight fight(arena);
    // The data gives the arc in degrees and the tuning holds it in radians: 30 becomes about
    // 0.524.
    EXPECT_FLOAT_EQ(tweak.beam.sweepArc, 30.0f * pi / 180.0f);
    EXPECT_EQ(tweak.lane.duration[2], 4.0f);
    // Only the key for round 2 was given, so its neighbour must still have its default.
    EXPECT_EQ(tweak.lane.duration[1], 7.0f);
    EXPECT_EQ(tweak.beam.fire.sound_interval, 10) << "held within 1 to 10";
    EXPECT_EQ(tweak.sound[prawn::SOUND_RING].volume, 1.0f) << "held within 0 to 1";
    EXPECT_EQ(tweak.sound[prawn::SOUND_BEAM_LOOP].fade_zoru, 1.25f);
    EXPECT_EQ(tweak.beam.fire.duration, -1.0f);
    // A ninth range makes all twenty count, those not given being (0, 0).
    EXPECT_EQ(tweak.danger.patternCount, prawn::maxDangerRanges);
    EXPECT_EQ(tweak.danger.patterns[8].max, 5);
    EXPECT_EQ(tweak.danger.patterns[12].max, 0);
    // No key here touches the lanes, so these are default values, read at index 3 of each pattern.
    EXPECT_EQ(tweak.aim_lane.pattern.lane(3).min, 48);
    EXPECT_EQ(tweak.lane.pattern.lane(3).max, 91);
}

/// A beam of the prawn's defaults and ring model, alone.
struct LoneBeam {
    aqua_beam beam;

    // Uses the shared tuning, which is filled when a scene is loaded, so a Fight must exist before
    // a LoneBeam is made. The beam starts one unit above the origin and points along +z. Nothing
    // in the game steps it; the tests call update themselves.
    explicit LoneBeam(RpAtomic* ring) {
        beam.load(tweak.beam.fire, ring);
        beam.move({0, 1, 0}, {0, 0, 1});
    }

    int withSounds() const {
        int count = 0;
        for (const aqua_beam::ring_segment& ring : beam.rings()) {
            count += ring.sound != 0;
        }
        return count;
    }
};

TEST(PrawnBeam, RingsLeaveEveryTenthOfASecondLiveAboutOnePointThreeAndEverySecondSounds) {
    Arena arena;
    Fight fight(arena);
    LoneBeam lone(fight.prawn().beam.ringAtomic());
    aqua_beam& beam = lone.beam;
    beam.start();
    // A quarter of a second holds more than two tenths, yet one ring leaves. The time left over is
    // dropped, as the next short step shows by adding none.
    beam.update(0.25f);
    EXPECT_EQ(beam.rings().size(), 1u) << "one ring a frame, however long the frame";
    beam.update(0.01f);
    EXPECT_EQ(beam.rings().size(), 1u) << "the beam does not catch up";

    // Clears the ring of the first part, so the count below starts from an empty beam.
    beam.reset();
    beam.start();
    u32 most = 0;
    float lastLife = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        beam.update(nominalFrameStep);
        most = std::max(most, beam.rings().size());
    }
    // With a ring each tenth of a second and a life of about 1.29 s, there are 12.9 rings on
    // average in flight, so the most seen at once is 13 or 14.
    EXPECT_GE(most, 13u);
    EXPECT_LE(most, 14u);
    // Every second ring carries a sound. The margin of 1 allows for an odd number of rings and for
    // which of the two kinds is oldest.
    EXPECT_NEAR(lone.withSounds(), beam.rings().size() / 2, 1);
    beam.stop();
    // After the stop no new ring leaves, and the beam stays active while old ones fly. The limit
    // of 5 seconds ends the loop should the beam fail to finish.
    while (beam.active() && lastLife < 5.0f) {
        beam.update(nominalFrameStep);
        lastLife += nominalFrameStep;
    }
    // 9 t + 5 t^2 = 20 gives 1.29 s from the last ring's leaving, which is up to a tenth before.
    EXPECT_NEAR(lastLife, 1.25f, 0.07f) << "the last ring flies on to the kill distance";
}

/// A ring hurts within R of its centre and of its plane, R growing with its distance.
TEST(PrawnBeam, ARingHitsOnlyWhatIsNearItsCentreAndItsPlane) {
    Arena arena;
    Fight fight(arena);
    LoneBeam lone(fight.prawn().beam.ringAtomic());
    aqua_beam& beam = lone.beam;
    beam.start();
    // Before its first drawing a ring is tested where it leaves the mouth, not at the origin.
    beam.update(nominalFrameStep);
    EXPECT_TRUE(beam.hits_sphere({{0, 1, 0}, 0.1f}));
    // The origin is one unit below the mouth, so a ring tested at an unset position would be hit
    // here.
    EXPECT_FALSE(beam.hits_sphere({{0, 0, 0}, 0.1f}));
    for (int frame = 0; frame < 30; ++frame) {
        beam.update(nominalFrameStep);
    }
    // Stopped first, so that no new ring joins. Drawing then brings the models' matrices up to
    // date, and the update of zero length moves nothing, so the position read below still holds
    // for the tests.
    beam.stop();
    beam.render();
    beam.update(0.0f);
    ASSERT_FALSE(beam.rings().empty());
    // New rings go in at the front of the list, so the last one is the oldest and the furthest
    // out.
    const aqua_beam::ring_segment* oldest = &beam.rings().back();
    const xVec3 at = oldest->model->mat[0].pos;
    // The reach grows in a straight line with the distance flown: at distance 0 it is the plain
    // hit radius, and it is twice that where grow times the distance is 1.
    const float reach = tweak.beam.fire.hit_radius * (tweak.beam.fire.grow * oldest->dist + 1);
    const float r = 0.1f;
    // Only this ring lies so far out.
    EXPECT_TRUE(beam.hits_sphere({at + xVec3{0, 0, 0.5f * reach}, r}));
    // The beam runs along z, so a step in z leaves the ring's plane and a step in x stays in it.
    // The sphere's own radius adds to the reach; 2r puts it clear of that by one more radius.
    EXPECT_FALSE(beam.hits_sphere({at + xVec3{0, 0, reach + 2 * r}, r})) << "beyond its plane";
    EXPECT_FALSE(beam.hits_sphere({at + xVec3{reach + 2 * r, 0, 0}, r})) << "beside it";
}

TEST(PrawnBeam, WithoutItsRingModelFiresNoRingAndStartsNoRingSound) {
    Arena arena({.withRing = false});
    Fight fight(arena);
    fight.start();
    // The beam itself still comes on; only its rings are missing. One more second would otherwise
    // have brought about ten.
    ASSERT_TRUE(fight.game.runUntil([&] { return fight.prawn().beam.on(); }, 20.0f));
    fight.game.runSeconds(1.0f);
    EXPECT_TRUE(fight.prawn().beam.rings().empty());
    EXPECT_FALSE(xSndIsPlaying(xStrHash(prawnSound::prAttackLoop)));
}

TEST(Prawn, TurnsTheShortWayAndEasesBackUnderALoweredLimit) {
    Arena arena;
    Fight fight(arena);
    zNPCPrawn& prawn = fight.prawn();
    // Measured from +z towards +x, which matches the sine and cosine used for wantedDir below.
    const auto yaw = [&] { return std::atan2(prawn.get_facing().x, prawn.get_facing().z); };
    // Still and without acceleration it is not turning, whatever it wants.
    prawn.yawVel = 0.0f;
    prawn.yawAccel = 0.0f;
    prawn.wantedDir = {1, 0};
    EXPECT_FALSE(prawn.turning());

    // Each way, the short way round.
    prawn.yawAccel = tweak.turn_accel;
    prawn.yawMaxVel = 2.0f;
    const float from = yaw();
    // 2.9 is a little under pi, so the way of its sign is still the shorter one, if barely. The
    // speed is set to 0 before each step, so its sign afterwards comes from this step alone.
    for (const float by : {0.3f, -0.3f, 2.9f, -2.9f}) {
        prawn.yawVel = 0.0f;
        prawn.wantedDir = {std::sin(from + by), std::cos(from + by)};
        ASSERT_TRUE(prawn.turning()) << by;
        prawn.update_turn(0.1f);
        EXPECT_EQ(prawn.yawVel > 0.0f, by > 0.0f) << by;
    }

    // Over a lowered limit it may only slow.
    prawn.yawVel = 3.0f;
    prawn.yawMaxVel = 1.0f;
    prawn.update_turn(0.01f);
    // The limit falls from 3 to 1, and after a hundredth of a second the speed must lie above it
    // still: it is brought down by the acceleration, not set to the limit.
    EXPECT_GT(prawn.yawVel, 1.0f) << "not cut at once";
}

TEST(PrawnFloor, ChangesLandWhenTheFloorHasShownItsRunUnlessAskedAtOnce) {
    Arena arena;
    Fight fight(arena);
    zNPCPrawn& prawn = fight.prawn();
    z_disco_floor& floor = fight.floor();
    // With the second argument true the change lands within the call: the state and its range are
    // read straight after it.
    prawn.set_floor_state(FloorState::Beam, true, false);
    EXPECT_EQ(prawn.floorState, FloorState::Beam);
    EXPECT_EQ(floor.minState, 3u);
    EXPECT_EQ(floor.maxState, 19u);

    // The same state again, unforced, does nothing.
    const u32 count = floor.stateCounter;
    prawn.set_floor_state(FloorState::Beam, false, false);
    EXPECT_FALSE(prawn.floorChangePending);

    // A polite change waits for the rest of the run.
    fight.game.runUntil([&] { return floor.state >= 3 && floor.state == floor.nextState; });
    prawn.set_floor_state(FloorState::Danger, false, false);
    ASSERT_TRUE(prawn.floorChangePending);
    // The floor first shows the rest of its run. At state 10, for example, 19 - 10 + 1 gives 10
    // more changes before the new range applies; at state 3 it gives 17.
    EXPECT_EQ(prawn.pendingApplyCount, floor.stateCounter + (19 - floor.state + 1));
    EXPECT_GE(prawn.pendingRange.min, tweak.danger.pattern_offset);
    (void)count;
    ASSERT_TRUE(fight.game.runUntil(
        [&] {
            // The floor's update is called by hand with no time, so a change that is due can land
            // without moving the danger timer on.
            prawn.update_floor(0.0f);
            return !prawn.floorChangePending;
        },
        10.0f));
    EXPECT_EQ(prawn.floorState, FloorState::Danger);
    EXPECT_GE(floor.stateCounter, prawn.pendingApplyCount);
}

TEST(PrawnFloor, DangerPatternsChangeEverySixSecondsAndTheTimerKeepsItsValue) {
    Arena arena;
    Fight fight(arena);
    zNPCPrawn& prawn = fight.prawn();
    prawn.set_floor_state(FloorState::Danger, true, true);
    // Starts the timer from a known value, so that the sums below are exact.
    prawn.dangerTimer = 0.0f;
    prawn.update_floor(tweak.danger.cycle_delay - 0.5f);
    EXPECT_FALSE(prawn.floorChangePending);
    // Another state in between does not reset the timer.
    prawn.set_floor_state(FloorState::Begin, true, false);
    prawn.update_floor(1.0f);
    prawn.set_floor_state(FloorState::Danger, true, false);
    // With a cycle of 6 seconds, 5.5 were counted before the other state came, and 0.6 more make
    // 6.1, so a new range is due. A timer reset by the change of state would stand at 0.6 and ask
    // for nothing.
    prawn.update_floor(0.6f);
    EXPECT_TRUE(prawn.floorChangePending) << "a new random range, politely";
    // The timer starts again from 0; the tenth by which it ran over is not kept.
    EXPECT_EQ(prawn.dangerTimer, 0.0f);
}

TEST(PrawnScreens, CountTheScreensThatCanShowAPictureEvenWithGaps) {
    Arena arena({}, true, 0, [](TestScene& scene, authoring::Npc&) {
        // Screens 0 and 2 exist and 1 does not, so a count that stopped at the first gap would
        // give 1.
        sample::prawnScreen(scene, 0, middle + xVec3{-6, 6, 20}, 180);
        sample::prawnScreen(scene, 2, middle + xVec3{6, 6, 20}, 180);
    });
    Fight fight(arena);
    EXPECT_EQ(fight.prawn().screenCount, 2u);
    // With a screen to show it on, the close-up gets an opaque black background. Without one, as
    // the next test shows, the colour stays all zero.
    EXPECT_EQ(prawn::closeup.background(), (RwRGBA{0, 0, 0, 255}));
}

TEST(PrawnScreens, WithoutScreensTheCloseUpKeepsItsClearBackground) {
    Arena arena({}, true, 0);
    Fight fight(arena);
    EXPECT_EQ(fight.prawn().screenCount, 0u);
    EXPECT_EQ(prawn::closeup.background(), RwRGBA{});
}

TEST(Prawn, SetInactiveItDiesAtOnceAndGivesTheFloorAndTheCameraBack) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    // Switched off in the middle of the beam, when the beam, the floor and the camera are in use
    // and each has to be given back.
    ASSERT_TRUE(fight.game.runUntil([&] { return fight.prawn().beam.on(); }, 20.0f));
    fight.game.send("PRAWN", Event::NPCSetActiveOff);
    // The goal changes while the event is handled; the two frames that follow let the death goal
    // do its work.
    EXPECT_EQ(fight.goal(), GoalId::PrawnDeath);
    fight.game.runFrames(2);
    EXPECT_FALSE(fight.prawn().fightActive);
    EXPECT_FALSE(fight.prawn().beam.on());
    EXPECT_EQ(fight.prawn().floorState, FloorState::Safe);
    EXPECT_FALSE(zCameraIsTrackingDisabled().has(CameraOwner::Boss));
    EXPECT_EQ(fight.game.count("PRAWN", Event::Death), 0) << "only a lost last life tells of it";
}

TEST(PrawnBeam, ARingThatTouchesThePlayerHurtsHimAndKnocksHimUpAndAway) {
    Arena arena;
    Fight fight(arena);
    Game& game = fight.game;
    zNPCPrawn& prawn = fight.prawn();
    fight.start();
    ASSERT_TRUE(game.runUntil([&] { return prawn.beam.rings().size() >= 6; }, 20.0f));
    ASSERT_NE(prawn::exhaust, nullptr);
    EXPECT_GT(prawn::exhaust->totalEmitted, 0.0f) << "bubbles stream from its mouth";
    const u32 health = globals.player.health;
    xVec3 ringAt;
    for (const aqua_beam::ring_segment& ring : prawn.beam.rings()) {
        // Looks for a ring some way out from the mouth, where the player can be put in its path
        // clear of the prawn. The list runs from new to old, so the furthest ring within the band
        // is the one kept.
        if (ring.dist > 6.0f && ring.dist < 9.0f) {
            ringAt = ring.model->mat[0].pos;
        }
    }
    ASSERT_GT(ringAt.length2(), 0.0f);
    // Taken without height, from the prawn through the ring, since the knock is judged along the
    // floor.
    const xVec3 away = (ringAt - middle).horizontal().normal();
    game.placePlayer({ringAt.x, 0, ringAt.z});
    ASSERT_TRUE(game.runUntil([&] { return globals.player.health < health; }, 0.5f));
    // Exactly one point: the rings that follow close behind must not hurt him again at once.
    EXPECT_EQ(globals.player.health, health - 1);
    game.runFrames(2);
    // He was put down at the ring's place, so a positive share of his move along this direction
    // means that he went outwards.
    EXPECT_GT((game.playerPosition() - xVec3{ringAt.x, 0, ringAt.z}).dot(away), 0.0f)
        << "knocked away from the prawn";
}

/// By round: the idle wait before the beam, its sweeps across the player, and the lane's time.
TEST(Prawn, EachRoundWaitsLongerSweepsMoreAndLightsTheLaneShorter) {
    Arena arena;
    Fight fight(arena);
    Game& game = fight.game;
    zNPCPrawn& prawn = fight.prawn();
    game.placePlayer(middle + xVec3{0, 0, -16});
    fight.start();
    // The goal object is fetched once and read in each round; its sweep count is watched while the
    // goal runs.
    auto& beamGoal = *prawn.psy_instinct->getGoal<zNPCGoalPrawnBeam>(GoalId::PrawnBeam);
    constexpr float step = nominalFrameStep;
    for (int round = 0; round < prawn::roundCount; ++round) {
        // Sets the lives that belong to the round, 3 for round 0 and 1 for round 2, and has the
        // prawn work out the round itself.
        prawn.life = 3 - round;
        prawn.update_round();
        fight.setGoal(GoalId::PrawnIdle);
        float idle = 0.0f;
        game.runUntil(
            [&] {
                // The condition is asked once a frame, so adding a step each time measures the
                // wait in game time. The tolerance below covers a few frames at the ends.
                idle += step;
                return fight.goal() == GoalId::PrawnBeam;
            },
            20.0f);
        EXPECT_NEAR(idle, tweak.beam.delay[round], 0.05f) << round;
        int sweeps = 0;
        game.runUntil(
            [&] {
                // Keeps the highest count seen, so a count that is cleared as the goal ends is not
                // lost.
                sweeps = std::max(sweeps, beamGoal.sweeps);
                return fight.goal() == GoalId::PrawnBowl;
            },
            30.0f);
        EXPECT_EQ(sweeps, tweak.beam.sweepAmount[round]) << round;
        // The bowling goal begins by aiming, and the lane's time is counted from the end of that.
        // Counting from the goal's start would make it too long.
        ASSERT_TRUE(game.runUntil(
            [&] {
                return !prawn.psy_instinct->getGoal<zNPCGoalPrawnBowl>(GoalId::PrawnBowl)->aiming;
            },
            5.0f));
        float lit = 0.0f;
        game.runUntil(
            [&] {
                lit += step;
                return fight.goal() != GoalId::PrawnBowl;
            },
            20.0f);
        EXPECT_NEAR(lit, tweak.lane.duration[round], 0.05f) << round;
    }
}

}  // namespace
