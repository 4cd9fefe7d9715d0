// The ring wrestler, in the sample's west arena B101 and in bare scenes.

#include <gtest/gtest.h>

#include <string>

#include "authoring/Disc.h"
#include "authoring/objects/Boulder.h"
#include "authoring/objects/Player.h"
#include "bosses/base/bossSceneNames.h"
#include "bosses/wrestler/tewlaSceneNames.h"
#include "bosses/wrestler/tewlaSounds.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "collision/movers/xEntBoulder.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerDamage.h"
#include "render/camera/zCamera.h"
#include "render/model/xModel.h"
#include "sample/characters/wrestler.h"
#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/scenes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/Ear.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::arena;

// Runs the loaded game frame by frame against the boss and checks its goals, rounds, cameras,
// collision and its behaviour when scenery is missing. Most tests load the west arena, let
// awaitFight see the opening out, move the hero with standAside and wait for a goal before
// measuring. They read and often write the boss's state directly through sTewlaPtr, so boss() is
// called only after a Game has loaded a scene that holds the boss. bounceOnItsHead and
// knockTheHeadOff put it into a later round without playing up to it. The last tests use a bare
// scene, an altered arena and plain matrices instead.
zNPCBTewla& boss() {
    EXPECT_NE(sTewlaPtr, nullptr);
    return *sTewlaPtr;
}

// The goal the boss's brain is running at this moment. An inert boss gives GoalId::None, which the
// tests without a ring or without gravity rely on.
GoalId goalOf(const zNPCBTewla& npc) {
    return npc.psy_instinct->GIDOfActive();
}

/// Its own visible flag: a cutscene hides every entity while it plays.
bool shown(Game& game, const char* name) {
    return static_cast<xEnt&>(game.object(name)).flags.has(EntFlag::Visible);
}

// A cutscene counts as playing for as long as the globals hold a manager for it.
bool inCutscene() {
    return globals.cutsceneMgr != nullptr;
}

/// The opening, or a round's cutscene, has played, and the player has control.
bool awaitFight(Game& game, float seconds = 15.0f) {
    // Both conditions also hold before a cutscene has begun, so a test that needs the cutscene
    // itself waits for inCutscene first.
    return game.runUntil([] { return !inCutscene() && globals.player.inControl(); }, seconds);
}

// Stops as soon as the goal is active, so the caller can then cast GetCurGoal to that goal's type
// and read its stage and timers. A timeout gives false.
bool awaitGoal(Game& game, GoalId goal, float seconds) {
    return game.runUntil([&] { return goalOf(boss()) == goal; }, seconds);
}

/// Out of the boss's reach, in a corner of the ring, where the elbow drop's wave is spent.
void standAside(Game& game) {
    game.placePlayer({-9, 0, 7}, 135);
}

TEST(Wrestler, EntersAsTheHeroAndTheOpeningAppliesRoundOne) {
    // Starts as the other hero, so that finding Corvel two frames later proves the opening made
    // the switch.
    gCurrentPlayer = Character::Grumbo;
    Game game({.scene = sample::sceneCode::westArena});
    EXPECT_TRUE(inCutscene()) << "the opening plays on entering";
    game.runFrames(2);
    EXPECT_EQ(gCurrentPlayer, Character::Corvel);
    EXPECT_TRUE(shown(game, tewlaObject::scoreboard));
    EXPECT_FALSE(shown(game, tewlaObject::hazardScoreboard));
    EXPECT_FALSE(shown(game, tewlaObject::damagedLowRope));
    ASSERT_TRUE(awaitFight(game));
    EXPECT_FALSE(boss().inert);
    EXPECT_EQ(boss().round, 1);
    // Three points belong to each round: 9 here, while the tests below enter round 2 with 6 and
    // round 3 with 3.
    EXPECT_EQ(boss().health, 9);
    EXPECT_TRUE(awaitGoal(game, GoalId::BossTewlaChase, 3.0f)) << "the fight starts";
    EXPECT_TRUE(zCameraIsTrackingDisabled().has(CameraOwner::Boss)) << "the boss camera runs";
}

TEST(Wrestler, ItsFeetStampAndRaiseDustAsItWalks) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    Ear ear;
    standAside(game);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaChase, 5.0f));
    game.runSeconds(2.0f);
    // The two step sounds are added up, so it does not matter which foot came down first. More
    // than one in two seconds shows that the walk repeats them.
    EXPECT_GT(ear.times(tewlaSound::b101WlStep1) + ear.times(tewlaSound::b101WlStep2), 1);
}

/// The ropes of a side that stands between the camera and the ring fade, and those of side 4 take
/// the hazard board with them.
TEST(Wrestler, TheRopesBetweenTheCameraAndTheFightFade) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    // Looks the entity up again at each call and reads its model's alpha, where 1 is solid and 0.1
    // is as far as a rope fades.
    const auto alpha = [&](const char* name) {
        return static_cast<xEnt&>(game.object(name)).model->alpha;
    };
    // Outside the ring beyond side 4, so that the camera follows the hero out and has that side
    // between itself and the ring.
    game.placePlayer({0, 0, -15}, 0);
    game.runSeconds(1.5f);
    // Asserted rather than expected, because the alphas below say nothing unless the camera really
    // stands out there.
    ASSERT_LT(globals.camera.matrix.pos.z, -12.0f) << "the camera looks in across side 4";
    EXPECT_NEAR(alpha("ROPE_4_1"), 0.1f, 1e-4f);
    EXPECT_NEAR(alpha("ROPE_4_LO"), 0.1f, 1e-4f);
    EXPECT_NEAR(alpha(tewlaObject::hazardScoreboard), 0.1f, 1e-4f);
    EXPECT_NEAR(alpha("ROPE_0_LO"), 1.0f, 1e-4f) << "the far side stays";
    // Back inside, facing the other way, which takes side 4 out of the camera's view of the ring.
    // The two seconds leave time to fade in again.
    game.placePlayer({0, 0, 4}, 180);
    game.runSeconds(2.0f);
    EXPECT_NEAR(alpha("ROPE_4_LO"), 1.0f, 1e-4f) << "and comes back";
}

TEST(Wrestler, TheRoundChangesOnlyWhileItIdlesOrChases) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaElbowDrop, 10.0f));
    // Health 6 is what makes round 2 due. It is set in mid-attack, so the change has to wait for
    // the attack to end.
    boss().health = 6;
    game.runWatching(1.5f, [&] {
        // The attack may end within the 1.5 seconds, and the round may then change, so the round
        // is checked only in frames where the elbow drop is still active.
        if (goalOf(boss()) == GoalId::BossTewlaElbowDrop) {
            EXPECT_EQ(boss().round, 1) << "not during the attack";
        }
    });
    ASSERT_TRUE(game.runUntil([&] { return boss().round == 2; }, 10.0f));
    const GoalId when = goalOf(boss());
    // The goal is read after the frame in which the round changed. By then the boss may already
    // have gone on to its taunt, so that counts as well.
    EXPECT_TRUE(when == GoalId::BossTewlaIdle || when == GoalId::BossTewlaChase ||
                when == GoalId::BossTewlaTaunt)
        << static_cast<u32>(when);
    // The names are counted from 0, so index 1 is the manager of round 2.
    EXPECT_EQ(game.count(bossRoundManagerNames[1], Event::Preload), 1);
    ASSERT_TRUE(game.runUntil(inCutscene, 5.0f));
    // The cutscene has only just begun here. The new arena must be in place within two frames of
    // its start, not at its end.
    game.runFrames(2);
    EXPECT_EQ(gCurrentPlayer, Character::Grumbo) << "round 2's cutscene applies its arena";
    EXPECT_TRUE(shown(game, tewlaObject::hazardScoreboard));
    EXPECT_FALSE(shown(game, tewlaObject::scoreboard));
    EXPECT_TRUE(shown(game, tewlaObject::damagedLowRope));
    // Showing the damaged rope is not enough. The boss keeps its own pointers to the low ropes,
    // and the one for the hazard side must now lead to the damaged rope too.
    EXPECT_EQ(static_cast<xBase*>(boss().lowRopes[tewlaHazardSide]),
              &game.object(tewlaObject::damagedLowRope));
}

TEST(Wrestler, APauseDuringARoundChangeAppliesTheNewRoundsArena) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaChase, 5.0f));
    // As a round change leaves it, before its cutscene has started.
    boss().round = 2;
    boss().health = 6;
    // This flag marks an arena that is still to be applied. Pausing has to apply it and clear the
    // flag although no cutscene has played.
    boss().state.set(TewlaState::VisibilityDue);
    game.tap(Button::Start);
    ASSERT_TRUE(game.runUntil([] { return zGameIsPaused(); }, 2.0f));
    EXPECT_FALSE(boss().state.has(TewlaState::VisibilityDue));
    EXPECT_EQ(gCurrentPlayer, Character::Grumbo);
    EXPECT_TRUE(shown(game, tewlaObject::hazardScoreboard));
    EXPECT_TRUE(shown(game, tewlaObject::damagedLowRope));
}

TEST(Wrestler, ALostLifeInRoundTwoReplaysItsCutsceneWithHealthSix) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    boss().health = 6;
    ASSERT_TRUE(game.runUntil([&] { return boss().round == 2; }, 10.0f));
    ASSERT_TRUE(awaitFight(game, 20.0f));
    // Below the 6 that round 2 starts with, so that finding 6 after the reset shows that the
    // health was set again and not just kept.
    boss().health = 4;
    // The count adds up over the whole game. It stands at 1 after the round change, and the wait
    // below looks for 2.
    EXPECT_EQ(game.count(bossRoundManagerNames[1], Event::Preload), 1);
    // With one point left, one point of damage costs the life and brings on the reset.
    globals.player.health = 1;
    zEntPlayer_Damage(nullptr, 1);
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(bossRoundManagerNames[1], Event::Preload) == 2; }, 15.0f))
        << "the reset starts round 2 again";
    EXPECT_EQ(boss().round, 2) << "a round never goes back";
    EXPECT_EQ(boss().health, 6);
    // Zero over the whole run, so the reset did not fall back on round 1's manager.
    EXPECT_EQ(game.count(bossRoundManagerNames[0], Event::Preload), 0);
    ASSERT_TRUE(awaitFight(game, 20.0f));
    EXPECT_EQ(gCurrentPlayer, Character::Grumbo);
}

/// The shockwave and the dust write through their emitters, and the light show reads the music's
/// levels; without them the boss fights on.
TEST(Wrestler, WithoutItsEmittersOrMusicLevelsTheShockwaveStillSpreadsAndHurts) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    // The pointers are cleared only once the fight has started, so setup has run as usual and each
    // later use has to cope with null by itself.
    boss().shockwaveEmitter = nullptr;
    boss().dustEmitter = nullptr;
    boss().musicJaw = nullptr;
    standAside(game);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaElbowDrop, 10.0f));
    // The static cast relies on the line before, which has just seen the elbow drop become the
    // active goal.
    const auto& drop =
        static_cast<const zNPCGoalBossTewlaElbowDrop&>(*boss().psy_instinct->GetCurGoal());
    const u32 healthBefore = globals.player.health;
    bool spread = false;
    game.runWatching(4.0f, [&] {
        // Gathered with |= because the flag can be gone again before the four seconds are over.
        spread |= boss().state.has(TewlaState::Shockwave);
        // Kept in the wave's outer tenth as it passes.
        if (drop.shockwaveStarted && boss().state.has(TewlaState::Shockwave)) {
            const xVec3 centre = boss().Pos();
            // At a radius of 6 this puts the hero 5.7 out, between 5.4 and 6, where the wave
            // hurts. He is moved along with it in each frame, so the hit does not depend on his
            // timing.
            const float ring = boss().shockwaveRadius * 0.95f;
            game.placePlayer({centre.x, 0, centre.z + ring}, 180);
        }
    });
    EXPECT_TRUE(spread);
    EXPECT_LT(globals.player.health, healthBefore);
    EXPECT_LT(boss().fastLevel, 0.01f) << "no music, no level";
}

/// The two tuning actions: the presenter says the selected line, and a shockwave starts at the
/// boss, its emitter moved there and opened to the start radius.
TEST(Wrestler, ItsTuningActionsSayTheSelectedLineAndSetAShockwaveOff) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    EXPECT_EQ(tewla::sCurrNFSound, 0) << "the first line is selected at start";
    Ear ear;
    // Any line but the first would do. Hearing 14 and not 0 shows that the action reads the
    // selection.
    tewla::sCurrNFSound = 14;
    on_change_newsfish(boss());
    EXPECT_TRUE(ear.heard(tewla::sNFSoundLabel[14]));
    EXPECT_FALSE(ear.heard(tewla::sNFSoundLabel[0]));

    // Away from the boss, so that the wave set off below does not start on top of the hero.
    game.placePlayer({-9, 0, 7}, 135);
    // No wave may be running yet, or the flag checked below could come from an attack instead of
    // the action.
    ASSERT_FALSE(boss().state.has(TewlaState::Shockwave));
    on_change_shockwave(boss());
    EXPECT_TRUE(boss().state.has(TewlaState::Shockwave));
    // Read before another frame runs, so this is the start radius itself. The ten frames at the
    // end then show it growing.
    EXPECT_FLOAT_EQ(boss().shockwaveRadius, 1.0f);
    // The action writes to the emitter's asset, so both the shape's radius and the position are
    // read from there.
    xParEmitterAsset& emitter = *boss().shockwaveEmitter->asset;
    EXPECT_FLOAT_EQ(xParEmitterShapeRadius(emitter)->get(), 1.0f);
    const xVec3 at = emitter.pos.get();
    EXPECT_FLOAT_EQ(at.x, boss().Pos().x);
    // The wave starts at height 0 whatever the boss's own height is. Only x and z are taken from
    // the boss.
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, boss().Pos().z);
    game.runFrames(10);
    EXPECT_GT(boss().shockwaveRadius, 1.0f) << "the wave spreads from there";
}

/// The boss camera takes over at once when a cutscene ends, rather than gliding from where the
/// camera stood before the cutscene.
TEST(Wrestler, ItsCameraSnapsWhenACutsceneEnds) {
    Game game({.scene = sample::sceneCode::westArena});
    // Waits for the cutscene's end alone. awaitFight would also wait for control, and a glide
    // could be over by then and go unnoticed.
    ASSERT_TRUE(game.runUntil([] { return !inCutscene(); }, 15.0f));
    game.runFrames(2);
    const xVec3 settled = globals.camera.matrix.pos;
    game.runFrames(10);
    // A gliding camera would cover more than 0.05 in these ten frames, while one that has snapped
    // into place barely moves.
    EXPECT_LT((globals.camera.matrix.pos - settled).length(), 0.05f)
        << "already where the boss camera holds it";
}

/// A leap's landing frames the player and the boss with the mat-smash camera until the boss sits
/// or gets up; the chase has the boss camera again.
TEST(Wrestler, TheMatSmashCameraFramesALanding) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    bool landed = false;
    int framed = 0;
    game.runWatching(60.0f, [&] {
        // The current goal can be of any kind in a given frame, so the cast is dynamic and gives
        // null for everything but a leap.
        const auto* leap =
            dynamic_cast<const zNPCGoalBossTewlaLeap*>(boss().psy_instinct->GetCurGoal());
        // Looks only from 0.05 to 0.2 seconds into the landing. The first moments are left out so
        // that the camera has time to take over.
        if (leap && leap->stage == LeapStage::Land && leap->time > 0.05f && leap->time < 0.2f) {
            landed = true;
            framed += boss().state.has(TewlaState::MatSmashCamWas) ? 1 : 0;
        }
        if (goalOf(boss()) == GoalId::BossTewlaChase) {
            EXPECT_FALSE(boss().state.has(TewlaState::MatSmashCamWas)) << "the boss camera again";
        }
    });
    // Comes first, since a minute without a landing would also leave the count at 0 and point to
    // the wrong cause.
    ASSERT_TRUE(landed);
    EXPECT_GT(framed, 0);
}

/// A leap's landing bounces a player who stands elsewhere, unhurt, into the air.
TEST(Wrestler, TheLeapsLandingBouncesAnUnhurtPlayer) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaLeap, 25.0f));
    const auto& leap =
        static_cast<const zNPCGoalBossTewlaLeap&>(*boss().psy_instinct->GetCurGoal());
    // Moved once the leap is under way, 13 units along the ring from where standAside put him, so
    // the boss does not come down on him.
    game.placePlayer({-9, 0, -6}, 45);
    const u32 health = globals.player.health;
    ASSERT_TRUE(game.runUntil([&] { return leap.stage == LeapStage::Land; }, 5.0f));
    // Three frames let the landing take effect and the bounce reach the player, while he is still
    // in the air.
    game.runFrames(3);
    EXPECT_TRUE(boss().state.has(TewlaState::Bounced));
    EXPECT_EQ(globals.player.jumpState, JumpState::Airborne);
    EXPECT_EQ(globals.player.health, health);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaSit, 3.0f)) << "a missed leap leaves it sitting";
}

/// Sitting in that round with that health, as a bubble bounce on its head has just ended.
void bounceOnItsHead(Game& game, s32 round, s32 health) {
    boss().round = round;
    boss().health = health;
    boss().hiddenByCutscene();
    boss().psy_instinct->GoalSet(GoalId::BossTewlaSit);
    // Gives the sit goal time to become active, since the bounce is meant to find the boss already
    // sitting.
    game.runFrames(2);
    // Set last, so that the next frame is the first to see it.
    tewla::sHeadPopOffFactor = 1.1f;
}

/// In round 2, with the head knocked off toward the middle.
const zNPCGoalBossTewlaNoHead& knockTheHeadOff(Game& game) {
    bounceOnItsHead(game, 2, 6);
    game.runFrames(1);
    // This is the flag on the model, not the entity's own flag that shown() reads.
    EXPECT_TRUE(boss().model->flags.has(ModelFlag::Visible) == false) << "the head is off";
    EXPECT_TRUE(awaitGoal(game, GoalId::BossTewlaNoHead, 3.0f));
    const auto& noHead =
        static_cast<const zNPCGoalBossTewlaNoHead&>(*boss().psy_instinct->GetCurGoal());
    EXPECT_TRUE(game.runUntil([&] { return noHead.stage == NoHeadStage::Headless; }, 3.0f));
    return noHead;
}

TEST(Wrestler, AThrowAtTheBossOrFifteenSecondsSendTheHeadHome) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    const zNPCGoalBossTewlaNoHead& noHead = knockTheHeadOff(game);
    // Stands in for a real throw. The goal takes the target up in the next frame and clears it, so
    // one throw is answered once.
    globals.player.lastThrowTarget = &boss();
    game.runFrames(1);
    EXPECT_EQ(noHead.stage, NoHeadStage::Returning);
    EXPECT_EQ(globals.player.lastThrowTarget, nullptr);
    EXPECT_EQ(boss().health, 6) << "no point for a throw at the boss";
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaIdle, 10.0f)) << "the head back on";
    EXPECT_TRUE(boss().model->flags.has(ModelFlag::Visible));

    // The second round of this test needs the hero free again, as he was for the first.
    ASSERT_TRUE(game.runUntil([] { return globals.player.inControl(); }, 5.0f));
    const zNPCGoalBossTewlaNoHead& again = knockTheHeadOff(game);
    // Still headless after 14 seconds and on its way back within 3 more, which brackets the limit
    // of 15 without depending on the exact frame.
    game.runSeconds(14.0f);
    EXPECT_EQ(again.stage, NoHeadStage::Headless);
    ASSERT_TRUE(game.runUntil([&] { return again.stage != NoHeadStage::Headless; }, 3.0f));
    EXPECT_EQ(again.stage, NoHeadStage::Returning);
    EXPECT_EQ(boss().health, 6);
}

/// In round 3 the head shoots up on its neck out ahead of the sitting boss. The mat under it lies
/// open between the boots: a hero who walks up from in front stands on the marker, and his bubble
/// bash from there costs the boss a point.
TEST(Wrestler, InRoundThreeTheHeroStandsOnTheMarkerAndBashesTheHead) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    bounceOnItsHead(game, 3, 3);
    ASSERT_TRUE(awaitGoal(game, GoalId::BossTewlaNoHead, 1.0f)) << "the bounce shoots the head up";
    ASSERT_TRUE(game.runUntil([] { return boss().state.has(TewlaState::DrawMarker); }, 3.0f));

    // Height is dropped from both points, so that the direction and the distances are measured
    // along the mat.
    const xVec3 marker = boss().markerPos.horizontal();
    // Points from the boss to the marker. With the boss at the origin and the marker at (0, 0, 3)
    // the hero starts at (0, 0, 7) and walks 4 units in towards the boss.
    const xVec3 ahead = (marker - xEntGetPos(&boss()).horizontal()).normal();
    game.placePlayer(marker + ahead * 4.0f);
    game.runFrames(2);
    // Walks with the real controls, so a boot or limb in the way stops him and the test fails with
    // the distance left.
    ASSERT_TRUE(game.walkTo(marker, 0.3f, 4.0f))
        << "the hero stopped " << (marker - game.playerPosition()).horizontal().length()
        << " short of the marker";
    game.tap(Button::Y);
    // Round 3 was entered with 3 points, so 2 means that this one bash counted once.
    EXPECT_TRUE(game.runUntil([] { return boss().health == 2; }, 1.5f));
}

/// Beaten where the prize appears, in the ring's middle, it stands over the spatula: its limbs
/// must not keep the hero from it. A reset makes them solid again.
TEST(Wrestler, BeatenOverTheRingsMiddleItLetsTheHeroTakeThePrize) {
    Game game({.scene = sample::sceneCode::westArena});
    ASSERT_TRUE(awaitFight(game));
    standAside(game);
    boss().round = 3;
    boss().health = 0;
    // Health, round, goal and place are all set before the Death event, so that the ending starts
    // from a beaten boss standing in the middle.
    boss().psy_instinct->GoalSet(GoalId::BossTewlaIdle);
    xEntGetPos(&boss()) = {0.15f, 0, -0.04f};
    boss().sendSelf(Event::Death);
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible(prizeName); }, 20.0f))
        << "the ending shows the prize";
    ASSERT_TRUE(awaitFight(game));
    // Had the boss moved away, the hero would reach the prize whether or not the limbs let him
    // through.
    ASSERT_LT(xEntGetPos(&boss()).horizontal().length(), 0.5f) << "it stands over the prize";
    EXPECT_TRUE(collectSpatula(game, prizeName))
        << "the hero stopped at " << game.playerPosition().x << ", " << game.playerPosition().z;
    EXPECT_EQ(globals.player.spatulas, 1u);

    // Each limb is a collision entity of its own, so the boss's own flags say nothing about them.
    for (int index = 0; index < tewlaBoundCount; ++index) {
        EXPECT_FALSE(boss().bound(index).gatheredBy.has(CollisionClass::Player)) << index;
    }
    // Both directions must come back, for the limbs to find the player and to push him.
    boss().Reset();
    EXPECT_TRUE(boss().gatheredBy.has(CollisionClass::Player));
    for (int index = 0; index < tewlaBoundCount; ++index) {
        EXPECT_TRUE(boss().bound(index).gatheredBy.has(CollisionClass::Player)) << index;
        EXPECT_TRUE(boss().bound(index).pushedBy.has(CollisionClass::Player)) << index;
    }
}

/// A scene with the boss and its head, and none of the ring.
TEST(Wrestler, WithoutItsRingItStandsInertAndSaysEachMissingNameOnce) {
    TestScene scene;
    scene.hero().at({0, 0, 8}).facing(180);
    sample::wrestler(scene, bossName, {0, 0, 0}, 0);
    sample::wrestlerHead(scene, headParking);
    // Capturing starts before the Game is made, because loading the scene already looks the names
    // up.
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runSeconds(5.0f);
    // Costs a life, so the boss goes through a reset as well. A name reported again at the reset
    // would show up twice below.
    globals.player.health = 1;
    zEntPlayer_Damage(nullptr, 1);
    game.runSeconds(6.0f);
    const std::string said = testing::internal::GetCapturedStderr();
    for (const std::string& name : std::initializer_list<std::string>{
             "CORNER_03", "ROPE_2_1", "ROPE_5_LO", tewlaObject::damagedLowRope, "TURNBUCKLE_OBJ_07",
             tewlaObject::scoreboard, tewlaObject::hazardScoreboard, bossRoundManagerNames[2],
             emitterName::shockwave, newsPresenterName, bossHealthPickupName(2),
             tewlaObject::lightRig0100}) {
        // The comma ends the name, so that one name cannot match the beginning of a longer one.
        const std::string line = "finds no " + name + ",";
        const auto first = said.find(line);
        ASSERT_NE(first, std::string::npos) << name << "\n" << said;
        // Searches on from one character past the first match, so only a second report can be
        // found.
        EXPECT_EQ(said.find(line, first + 1), std::string::npos) << name << " is said once";
    }
    EXPECT_NE(said.find("finds no SO_SCOREBOARD, and stands inert"), std::string::npos);
    EXPECT_NE(said.find("finds no NPC_NEWSCASTER, and no one comments"), std::string::npos);
    zNPCBTewla& npc = boss();
    EXPECT_TRUE(npc.inert);
    EXPECT_EQ(goalOf(npc), GoalId::None) << "its brain does not run";
    // An inert boss must leave the camera to the player, as no fight would ever hand it back.
    EXPECT_FALSE(zCameraIsTrackingDisabled().has(CameraOwner::Boss));
}

TEST(Wrestler, AHeadWithoutGravityLeavesItInertRatherThanSittingForEver) {
    authoring::Disc disc;
    sample::addWestArena(disc);
    authoring::Scene& arena = disc.scene(sample::sceneCode::westArena);
    // Only the head's gravity differs from the sample's arena, so nothing else can be the reason
    // for standing inert.
    arena.find<authoring::Boulder>(tewlaObject::headBoulder).gravity(0.0f);
    testing::internal::CaptureStderr();
    // Passes the altered scene in as a package, so the game loads it under the arena's usual code.
    Game game({.scene = sample::sceneCode::westArena, .packages = {&arena}});
    game.runSeconds(8.0f);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("TEWLA_HEAD_BOULDER with a gravity above 0"), std::string::npos) << said;
    EXPECT_TRUE(boss().inert);
    EXPECT_EQ(goalOf(boss()), GoalId::None);
}

TEST(Wrestler, CoincidentBonesGiveAnUprightBox) {
    xMat4x3 bones[50] = {};
    // With unturned bones an offset from the table is the same vector in space, so the lines below
    // can cancel it by subtraction.
    for (xMat4x3& bone : bones) {
        bone.right = g_X3;
        bone.up = g_Y3;
        bone.at = g_Z3;
    }
    // Only the box's length and direction are checked below, and this shift must not show in
    // either.
    bones[0].pos = {1, 2, 3};
    xEnt limb;
    xMat4x3 box;
    MakeOBBFor(BoundLeftLeg, BoundLeftFoot, limb, box, bones);
    // Bone 41 at the frame, and bone 43 with its offset: apart.
    EXPECT_GT(limb.bound.box.upper.x, 0.0f);
    // Cancels the foot's offset, so both ends of the limb fall on one point. The length is 0 and
    // gives no direction, and the box has to take the vertical instead.
    bones[43].pos = -tewlaBoundTable[BoundLeftFoot].offset;
    MakeOBBFor(BoundLeftLeg, BoundLeftFoot, limb, box, bones);
    EXPECT_NEAR(limb.bound.box.upper.x, 0.0f, 1e-5f);
    // Multiplying the x axis by the box's matrix gives the direction in which the box runs.
    EXPECT_NEAR(xMat3x3RMulVec(box, g_X3).y, 1.0f, 1e-5f) << "its axis is the vertical";
    // And apart along -z, the box runs along -z.
    bones[43].pos = -tewlaBoundTable[BoundLeftFoot].offset + xVec3{0, 0, -2};
    MakeOBBFor(BoundLeftLeg, BoundLeftFoot, limb, box, bones);
    EXPECT_NEAR(xMat3x3RMulVec(box, g_X3).z, -1.0f, 1e-5f);
    // The same along -x, so the direction follows the bones and is not tied to one axis.
    bones[43].pos = -tewlaBoundTable[BoundLeftFoot].offset + xVec3{-2, 0, 0};
    MakeOBBFor(BoundLeftLeg, BoundLeftFoot, limb, box, bones);
    EXPECT_NEAR(xMat3x3RMulVec(box, g_X3).x, -1.0f, 1e-5f);
}

}  // namespace
