/// Grumbo's robot double in the conveyor hall, in the running game.

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Platform.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/conveyor/grumboSceneNames.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/conveyor/zNPCGoalBossGrum.h"
#include "collision/movers/zPlatform.h"
#include "effects/particles/xPar.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/xModel.h"
#include "sample/characters/conveyorBoss.h"
#include "sample/pieces/contraptions.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/Ear.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;
using sample::conveyorHall::bossName;

constexpr float frameStep = nominalFrameStep;

// The reference stays good only while the game's current scene does.
zNPCBGrumbo& bossIn(Game& game) {
    return game.find<zNPCBGrumbo>(bossName);
}

GoalId goalOf(const zNPCBGrumbo& boss) {
    return boss.psy_instinct->GIDOfActive();
}

// The cast is unchecked: the caller must already know that the active goal is of class Goal, for
// instance by waiting for its ID with takesUp() first. With another goal active, the fields read
// would be those of a different class.
template <class Goal>
Goal& activeGoal(zNPCBGrumbo& boss) {
    return static_cast<Goal&>(*boss.psy_instinct->FindGoal(goalOf(boss)));
}

// Runs the game until the boss chooses the goal by itself, and gives false when the time is up
// first.
bool takesUp(Game& game, const zNPCBGrumbo& boss, GoalId goal, float seconds = 40.0f) {
    return game.runUntil([&] { return goalOf(boss) == goal; }, seconds);
}

// Counts the slots in use. A slot whose glob has splatted loses its Active flag and drops out of
// the count.
int activeGlobs(const zNPCBGrumbo& boss) {
    int count = 0;
    for (const bossGrumGlob& glob : boss.globs) {
        count += glob.flags.has(GlobFlag::Active) ? 1 : 0;
    }
    return count;
}

/// The hall, past its opening cutscene, with the fight under way.
struct Hall {
    // Has to stand before `boss`, whose initialiser looks the boss up in this game.
    Game game{GameOptions{.scene = sample::sceneCode::conveyorHall}};
    zNPCBGrumbo& boss = bossIn(game);

    Hall() {
        // An EXPECT, because the ASSERT macros return from the function with a value and can't be
        // used in a constructor.
        EXPECT_TRUE(game.runUntil([&] { return !globals.cutsceneMgr; }, 15.0f));
    }

    /// The round's cutscene has played and the round's arena is in place.
    bool intoRound(s32 round) {
        // The round number alone isn't enough: it changes first, while the arena and the hero are
        // still those of the old round, and RoundChangePending is cleared once the new ones are in
        // place. The second wait then lets the cutscene finish and gives the player control.
        return game.runUntil(
                   [&] { return boss.round == round && !boss.has(GrumFlag::RoundChangePending); },
                   40.0f) &&
               game.runUntil([&] { return !globals.cutsceneMgr && globals.player.inControl(); },
                             30.0f);
    }
};

TEST(ConveyorBoss, OpensRoundOneAsTheHeroAndSmacksSpitsAndSpinsGlobsOntoTheBelts) {
    // Capturing starts before the hall is built, because the boss reports missing objects while it
    // sets up.
    testing::internal::CaptureStderr();
    Hall hall;
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(complaints, "") << "the hall has every object of the fight";
    zNPCBGrumbo& boss = hall.boss;
    EXPECT_FALSE(boss.inert);
    EXPECT_EQ(boss.round, 1);
    EXPECT_EQ(boss.health, 9);
    EXPECT_FALSE(boss.has(GrumFlag::RoundChangePending)) << "the opening applied round 1";
    EXPECT_EQ(gCurrentPlayer, Character::Corvel);
    EXPECT_FALSE(boss.canSpawnChucks()) << "the hall has no chucks to call";

    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumSmack));
    EXPECT_TRUE(hall.game.runUntil([&] { return activeGlobs(boss) > 5; }, 3.0f))
        << "the smack sprays a fan";
    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumSpit));
    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumSpin));
    bool rodeABelt = false;
    // Looks at every frame and keeps the result, because a glob may land and be gone again between
    // two looks.
    hall.game.runWatching(4.0f, [&] {
        for (const bossGrumGlob& glob : boss.globs) {
            rodeABelt |= glob.flags.has({GlobFlag::Active, GlobFlag::Landed, GlobFlag::OnBelt});
        }
    });
    EXPECT_TRUE(boss.has(GrumFlag::Attacking));
    EXPECT_TRUE(rodeABelt) << "a splat lies on a belt";
}

TEST(ConveyorBoss, IsBeatenFromTheEntranceByControllerAloneAndItsPrizeOpensTheWayHome) {
    Game game({.scene = sample::sceneCode::conveyorHall});
    // Taken before the fight, so that the check doesn't depend on how many the player starts with.
    const u32 spatulas = globals.player.spatulas;
    playConveyorHall(game);
    EXPECT_EQ(globals.player.spatulas, spatulas + 1);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::town);
    // The boss starts with 9 health, so a full fight takes at least nine decrements but only a
    // single Death.
    EXPECT_GE(game.count(bossName, Event::NPCHPDecremented), 9);
    EXPECT_EQ(game.count(bossName, Event::Death), 1);
}

/// The two tuning actions: the presenter says the selected line, and the boss camera recentres
/// in the next frame.
TEST(ConveyorBoss, ItsTuningActionsSayTheSelectedLineAndRecentreTheCamera) {
    Hall hall;
    EXPECT_EQ(sCurrNFSound, 0) << "the first line is selected at start";
    // Made before the line is asked for, so that it is already listening when the line starts.
    Ear ear;
    // The action reads this index, so setting it stands for the choice in the tuning menu.
    sCurrNFSound = 14;
    on_change_newsfish(hall.boss);
    EXPECT_TRUE(hall.game.runUntil([&] { return ear.heard(newsLine::fab1052); }, 10.0f))
        << "said, or queued behind the line being said";
    EXPECT_FALSE(ear.heard(newsLine::fab1036));

    // The action only raises a flag. The camera step reads and clears it, which is why two frames
    // are enough below.
    onChangeRecenter(hall.boss);
    EXPECT_TRUE(hall.boss.has(GrumFlag::RecenterCamera));
    hall.game.runFrames(2);
    EXPECT_FALSE(hall.boss.has(GrumFlag::RecenterCamera)) << "the camera step took it up";
}

TEST(ConveyorBoss, ALostLifeInRoundTwoReplaysItsCutsceneWithHealthSixAndNoGoo) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // Setting the health to 6 is what ends round 1, with no need to land three hits.
    boss.health = 6;
    ASSERT_TRUE(hall.intoRound(2));
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
    // The names count from 0, so index 1 belongs to round 2. The number of Preload events tells
    // how often that round's cutscene was started: 1 now, and 2 after the lost life.
    EXPECT_EQ(hall.game.count(bossRoundManagerNames[1], Event::Preload), 1);
    // Health and goo are moved away from the values that the round starts with, so that the checks
    // at the end can tell a real reset from values that were simply left alone.
    boss.health = 4;
    boss.gooLevel = 2;
    hall.game.runSeconds(3.0f);
    EXPECT_GT(boss.gooHeight, 0.0f);

    // With one health left, a single blow that can't be blocked costs the life.
    globals.player.health = 1;
    zEntPlayer_Damage(nullptr, unblockableDamage);
    ASSERT_TRUE(hall.game.runUntil(
        [&] { return hall.game.count(bossRoundManagerNames[1], Event::Preload) == 2; }, 20.0f));
    EXPECT_EQ(boss.round, 2);
    EXPECT_EQ(boss.health, 6);
    EXPECT_EQ(boss.gooLevel, 0);
    // Below zero, so the goo is back under the floor and not merely on its way down.
    EXPECT_FLOAT_EQ(boss.gooHeight, -0.5f);
}

TEST(ConveyorBoss, PausingDuringARoundChangeAppliesTheNewRoundsArena) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    boss.health = 6;
    // Waits for the round number only and not with intoRound(), since the test needs the moment
    // between the new number and the new arena. The two asserts after it make sure that this
    // moment was caught.
    ASSERT_TRUE(hall.game.runUntil([&] { return boss.round == 2; }, 10.0f));
    ASSERT_TRUE(boss.has(GrumFlag::RoundChangePending));
    ASSERT_EQ(gCurrentPlayer, Character::Corvel);
    hall.game.tap(host::Button::Start);
    hall.game.runSeconds(0.5f);
    EXPECT_FALSE(boss.has(GrumFlag::RoundChangePending));
    // The hero of round 2 has taken over, which shows that the change was carried out and not just
    // dropped along with its flag.
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
}

TEST(ConveyorBoss, TheRoundNeverChangesDuringASpinOrAHit) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumSpin));
    // From here on the boss is due for round 2, but it is in the middle of a spin and has to
    // finish that first.
    boss.health = 6;
    hall.game.runWatching(8.0f, [&] {
        // The spin may end within the eight seconds, and after that the round is free to change,
        // so only the frames of the spin are checked.
        if (goalOf(boss) == GoalId::BossGrumSpin) {
            EXPECT_EQ(boss.round, 1);
        }
    });
    ASSERT_TRUE(hall.game.runUntil([&] { return goalOf(boss) != GoalId::BossGrumSpin; }, 40.0f));
    // Once the spin is over, the change that was held back must still come, and soon.
    EXPECT_TRUE(hall.game.runUntil([&] { return boss.round == 2; }, 5.0f));

    boss.psy_instinct->GoalSet(GoalId::BossGrumHit);
    // Raised during the hit, which must hold the round at 2 for as long as it lasts.
    boss.gooLevel = 3;
    hall.game.runWatching(1.0f, [&] {
        if (goalOf(boss) == GoalId::BossGrumHit) {
            EXPECT_EQ(boss.round, 2);
        }
    });
}

TEST(ConveyorBoss, AReleasedBoxBreaksWhenTheBossRunsIntoItOnlyBelowItsBreakHeight) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    struct Case {
        float height;
        bool breaks;
    };
    // The two heights lie on either side of the break height, so the limit is pinned to within
    // 0.2.
    for (const Case& each : {Case{8.4f, true}, Case{8.6f, false}}) {
        bossGrumBox& box = boss.hookBoxes[0][0];
        // The box is put into its state by hand in each pass, so what the first case did to it
        // doesn't reach the second.
        box.flags = BoxFlag::Released;
        box.height = each.height;
        // One unit to the side of the boss in both cases, so that only the height differs.
        box.ent->model->mat->pos = boss.Pos() + xVec3{1.0f, each.height, 0};
        bossGrumBoxCheckCollide(boss, box);
        // A broken box shows two things at once: it has lost all its flags, and it waits 20 units
        // above its rest height. An unbroken one must show neither.
        EXPECT_EQ(box.flags.none(), each.breaks) << each.height;
        EXPECT_EQ(box.height == box.restHeight + 20.0f, each.breaks) << each.height;
    }
}

/// Two marks of the breath, across the player, which freeze him on the next frame.
void breatheAcrossThePlayer(zNPCBGrumbo& boss) {
    // Static, because the boss keeps pointers to the marks and reads them in later frames, after
    // this function has returned.
    static xPar marks[2];
    const xVec3 centre = globals.player.ent.bound.center();
    // The marks lie 2 units to either side of the player's centre, so the line between them runs
    // right through him.
    marks[0].pos = centre - xVec3{2, 0, 0};
    marks[1].pos = centre + xVec3{2, 0, 0};
    marks[0].size = marks[1].size = 2.0f;
    boss.breathPars = {&marks[0], &marks[1]};
    boss.breathParCount = 2;
    boss.breathTime = 0.0f;
}

TEST(ConveyorBoss, APlayerInTheProtectionTimeAfterAHitCannotBeFrozen) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // The protected case comes first. In the other order the player would already be frozen when
    // it ran, and the check would say nothing about the protection.
    for (const bool protectedNow : {true, false}) {
        breatheAcrossThePlayer(boss);
        globals.player.damageCooldown = protectedNow ? 1.0f : 0.0f;
        hall.game.runFrames(1);
        EXPECT_EQ(boss.has(GrumFlag::PlayerFrozen), !protectedNow) << protectedNow;
        // Takes the marks away, so that each pass meets only the breath it has laid itself.
        boss.breathParCount = 0;
    }
}

TEST(ConveyorBoss, AFrozenPlayerThawsWhenHurtAndTheShardsShatter) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    breatheAcrossThePlayer(boss);
    hall.game.runFrames(1);
    ASSERT_TRUE(boss.has(GrumFlag::PlayerFrozen));
    EXPECT_FALSE(globals.player.inControl());
    EXPECT_FALSE(xEntIsVisible(&globals.player.ent));
    // Without this the marks would still lie across the player and could freeze him again right
    // after the thaw.
    boss.breathParCount = 0;
    hall.game.runSeconds(0.5f);
    EXPECT_TRUE(boss.has(GrumFlag::PlayerFrozen)) << "four seconds from the touch";
    // The half second before this is far from the four that the ice lasts, so the thaw can only
    // come from the blow.
    zEntPlayer_Damage(nullptr, 1);
    hall.game.runFrames(1);
    EXPECT_FALSE(boss.has(GrumFlag::PlayerFrozen));
    EXPECT_TRUE(xEntIsVisible(&globals.player.ent));
}

TEST(ConveyorBoss, TheFreezeBreathMarksAtMostFourParticlesAndNeedsABoss) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    StartFreezeBreath();
    const xVec3 mouth = boss.Pos() + xVec3{0, 3, 0};
    // A cutscene's window may run on past the breath's own half second.
    for (int frame = 0; frame < 40; ++frame) {
        // The last two values are the time since the breath began and its length. The loop goes on
        // past that length, and the count must still stop at four.
        EmitFreezeBreath(mouth, {0, 0, 1}, frameStep, frame * frameStep, 0.5f);
    }
    ASSERT_EQ(boss.breathParCount, 4);
    // Remembered so that the stop can be shown to leave the last particle alone, and not only the
    // count.
    xPar* const last = boss.lastBreathPar;
    StopFreezeBreath();
    EXPECT_EQ(boss.breathParCount, 4) << "a cutscene's stop after four marks records no fifth";
    EXPECT_EQ(boss.lastBreathPar, last);

    // Kept and put back afterwards, because the running game finds its boss through the same
    // pointer.
    zNPCBGrumbo* const scenes = sGrum_Ptr;
    sGrum_Ptr = nullptr;
    StartFreezeBreath();
    EmitFreezeBreath(mouth, {0, 0, 1}, frameStep, 0.1f, 0.5f);
    StopFreezeBreath();
    sGrum_Ptr = scenes;
    EXPECT_EQ(boss.breathParCount, 4) << "without a boss the calls do nothing";
}

TEST(ConveyorBoss, TheFightsFreezeBreathMarksFourLiveParticlesSpreadAlongIt) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // Given to the boss directly instead of waiting for it to choose the goal, so the breath comes
    // within the two seconds allowed.
    boss.psy_instinct->GoalSet(GoalId::BossGrumFreeze);
    ASSERT_TRUE(hall.game.runUntil([&] { return boss.breathParCount == 4; }, 2.0f));
    EXPECT_EQ(goalOf(boss), GoalId::BossGrumFreeze) << "marked within the goal's own breath";
    // Each mark left the mouth later than the one before, at 25 units a second.
    const xVec3 mouth = boss.bonePoint(GrumBone::MouthLeft);
    // Larger than any distance, so the first mark passes and each later one is measured against
    // the mark before it.
    float before = HUGE_VALF;
    for (int mark = 0; mark < 4; ++mark) {
        const xPar& par = *boss.breathPars[mark];
        EXPECT_GT(par.life, 0.0f) << mark;
        const float distance = (par.pos - mouth).length();
        // The marks are in the order they were made, so the oldest has flown farthest. At 25 units
        // a second, a gap of one unit means at least 0.04 seconds between two marks.
        EXPECT_LT(distance, before - 1.0f) << mark;
        before = distance;
    }
}

TEST(ConveyorBoss, MissingEmittersAreDoneWithout) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // Clears the emitters after the hall has found them, which gives the state of a scene that
    // lacks them.
    boss.fudgeEmitter = nullptr;
    boss.steamEmitter = nullptr;
    boss.breathEmitter = nullptr;
    StartFreezeBreath();
    EmitFreezeBreath(boss.Pos(), {0, 0, 1}, frameStep, 0.2f, 0.5f);
    hall.game.runSeconds(2.0f);
    // Marks are emitted particles, so without an emitter there is nothing to mark, and the player
    // can't be frozen.
    EXPECT_EQ(boss.breathParCount, 0);
}

TEST(ConveyorBoss, FarFromTheMiddleASpinLaunchesAtMostFourGlobsAFrame) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // Out beyond the square of the four points that the sprays aim at, which the spin chose from
    // the middle: there all of them can lie on one side of the hand.
    const xVec3 farAway = {40, 0, 0};
    boss.psy_instinct->GoalSet(GoalId::BossGrumSpin);
    // The spin has stages before this one, and globs are counted only from the stage that launches
    // them.
    ASSERT_TRUE(hall.game.runUntil(
        [&] {
            return activeGoal<zNPCGoalBossGrumSpin>(boss).stage ==
                   zNPCGoalBossGrumSpin::Stage::Spinning;
        },
        3.0f));
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = boss.nextGlob;
        // Put back before each frame, in case the goal moves the boss. The entity's frame and the
        // model each hold a position, so both are set.
        boss.frame->mat.pos = boss.model->mat->pos = farAway;
        hall.game.runFrames(1);
        // `nextGlob` is an index that wraps round the pool, so the plain difference can be
        // negative. With a pool of 100, going from 98 to 1 gives (1 - 98 + 100) % 100 = 3 globs
        // launched.
        most = std::max(most, (boss.nextGlob - before + grumGlobCount) % grumGlobCount);
    }
    EXPECT_LE(most, 4);
    // Without this, a spin that launched nothing at all would pass the limit of four.
    EXPECT_GT(most, 0);
}

TEST(ConveyorBoss, LeavingASpinStopsBothOfItsLoops) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumSpin));
    ASSERT_TRUE(hall.game.runUntil(
        [&] {
            return activeGoal<zNPCGoalBossGrumSpin>(boss).stage ==
                   zNPCGoalBossGrumSpin::Stage::Spinning;
        },
        3.0f));
    const auto& spin = activeGoal<zNPCGoalBossGrumSpin>(boss);
    // The handles are copied while the spin runs, so that the checks after it don't depend on what
    // the goal keeps in its fields once it is left.
    const u32 loops[] = {spin.spinSound, spin.spurtSound};
    ASSERT_TRUE(xSndIsPlayingByHandle(loops[0]) && xSndIsPlayingByHandle(loops[1]));
    // Taking the player's control away makes the boss drop its goal and go idle, which ends the
    // spin in the middle instead of at its natural end.
    zEntPlayerControlOff(zControlOwner::Event);
    ASSERT_TRUE(takesUp(hall.game, boss, GoalId::BossGrumIdle, 1.0f));
    hall.game.runFrames(2);
    EXPECT_FALSE(xSndIsPlayingByHandle(loops[0]));
    EXPECT_FALSE(xSndIsPlayingByHandle(loops[1]));
    // Given back under the same owner that took it.
    zEntPlayerControlOn(zControlOwner::Event);
}

TEST(ConveyorBoss, FacingAPointStraightAboveKeepsItsWay) {
    Hall hall;
    zNPCBGrumbo& boss = hall.boss;
    // Facing +z, where the wanted way of a point straight above would be taken as reached.
    for (xMat4x3* frame : {&boss.frame->mat, boss.model->mat}) {
        frame->right = {-1, 0, 0};
        frame->at = {0, 0, 1};
    }
    const xVec3 before = boss.frame->mat.at;
    // The target is 5 units up but only a millionth of a unit to the side, so almost no horizontal
    // direction is left to turn toward. The call must report no turn left.
    EXPECT_EQ(Grum_FaceTarget(boss, boss.Pos() + xVec3{0.000001f, 5, 0}, 1.0f, frameStep), 0);
    EXPECT_EQ(boss.frame->mat.at, before);
    // A direction scaled by a length near zero could collapse or become NaN, and this comparison
    // fails for both.
    EXPECT_GT(boss.frame->mat.at.length(), 0.9f);
}

/// The boss alone in a small scene: one line for each part it lacks, and then it stands still.
TEST(ConveyorBoss, WithoutItsArenaItSaysWhatIsMissingAndStandsStill) {
    TestScene scene;
    sample::conveyorBoss(scene, bossName, {0, 0, 10}, 180);
    // Covers the first three seconds as well as the start, so complaints made while the game runs
    // are caught too.
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runSeconds(3.0f);
    const std::string complaints = testing::internal::GetCapturedStderr();
    zNPCBGrumbo& boss = bossIn(game);
    EXPECT_TRUE(boss.inert);
    // One name for each kind of part, plus the first and the last belt and a round manager, which
    // shows that lists are searched to their end and not given up at the first gap.
    for (const char* name :
         {grumboObject::goo, grumboObject::arenaExtent, grumboObject::fudgePos,
          grumboObject::fudgeHandle, grumboObject::safeGround, grumboObject::belts[0],
          grumboObject::belts[6], bossRoundManagerNames[2]}) {
        EXPECT_NE(complaints.find(std::string("has no ") + name), std::string::npos) << name;
    }
    EXPECT_EQ(complaints.find("has no fx_boss_gr_spit"), std::string::npos) << "the package has it";
    EXPECT_NE(complaints.find("fights on without"), std::string::npos) << complaints;
    EXPECT_EQ(activeGlobs(boss), 0);
    // An exact comparison: the inert boss must not have moved at all.
    EXPECT_EQ(boss.Pos(), xVec3(0, 0, 10));
    EXPECT_EQ(globals.player.health, globals.player.maxHealth);
}

/// A glob dropped onto the belt at `beltX` lands on it: it rides the belt when that lies in the
/// area where belts carry globs, and splats at once when it does not.
void dropGlobOntoBelt(float beltX, bool rides) {
    TestScene scene;
    sample::conveyorBoss(scene, bossName, {0, 0, -10}, 0);
    sample::conveyor(scene, grumboObject::belts[0], {beltX, 1.0f, 0}, 0, 6, 2.0f);
    Game game(scene);
    zNPCBGrumbo& boss = bossIn(game);
    // Let go at rest 3 units above the belt's height, so it falls straight down and `beltX` alone
    // decides where it lands.
    boss.launchGlob({beltX, 4, 0}, {0, 0, 0});
    bossGrumGlob& glob = boss.globs[0];
    // The landing is worked out at launch, before the glob has moved, so the belt can be checked
    // at once.
    ASSERT_TRUE(glob.flags.has(GlobFlag::LandingFound));
    EXPECT_EQ(glob.flags.has(GlobFlag::OnBelt), rides);
    // Only this glob is stepped, by hand. The game doesn't run meanwhile, so the boss can't launch
    // others or reuse the slot.
    for (float time = 0; time < 1.0f; time += frameStep) {
        boss.updateGlob(glob, frameStep);
    }
    // After a second the fall is over. A riding glob is still active and landed; one that splatted
    // has given up both flags.
    EXPECT_EQ(glob.flags.has(GlobFlag::Active), rides);
    EXPECT_EQ(glob.flags.has(GlobFlag::Landed), rides);
}

TEST(ConveyorBoss, AGlobThatLandsOnABeltInsideTheBeltAreaRidesIt) {
    // The edge of the belt area lies between this x and the 22 of the next test.
    dropGlobOntoBelt(10.0f, true);
}

TEST(ConveyorBoss, AGlobThatLandsOnABeltOutsideTheBeltAreaSplatsAtOnce) {
    dropGlobOntoBelt(22.0f, false);
}

}  // namespace
