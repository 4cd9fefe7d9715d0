/// The graveyard ghost's fight, away from its graveyard: its rounds and goals, its tuning, what it
/// does without parts of its data, and the faults that it must not have.

#include <gmock/gmock.h>

#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Player.h"
#include "bosses/base/bossTuningKeys.h"
#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/grimwakeSounds.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "bosses/ghost/zNPCGoalGrimwake.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xPsyche.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerRender.h"
#include "render/camera/zCamera.h"
#include "sample/characters/ghost.h"
#include "sample/scenes/sceneCodes.h"
#include "sound/xSnd.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

namespace {

using grimwake::tweak;
using testing::HasSubstr;

// The arena gives the ghost this point as the centre of its orbit, and the tests measure their
// distances from it, so both move together when it changes.
constexpr xVec3 orbitCentre = {0, 1.8f, 24};
// The number that the SwitchPlayerCharacter event carries to make Tewla the player.
constexpr float tewla = 2.0f;

/// The ghost in an open test scene, with its orbit round a point ahead of the hero.
struct Arena {
    TestScene scene;

    // Takes its options by value because it fills in two of them itself. The orbit centre is
    // overwritten whatever the caller gave, and the first move point is overwritten only when
    // withRise is set.
    explicit Arena(sample::GhostArena arena = {}, bool withRise = true) {
        if (withRise) {
            // Six units nearer the hero than the orbit's centre (z 18 against 24), which is why a
            // test can expect the ghost to come out at a z below the centre's.
            scene.movePoint("GHOST RISE").at({0, 0.5f, 18});
            arena.firstMovePoint = "GHOST RISE";
        }
        arena.orbitCentre = orbitCentre;
        sample::graveyardGhost(scene, "GHOST", arena);
    }
};

/// A game of the arena, with Tewla in it.
class Fight {
public:
    // Scene set-up, the change of character and half a second of play are over before a test's
    // first line. A test that wants the set-up's reports must therefore start capturing stderr
    // before it makes a Fight.
    explicit Fight(Arena& arena) : game(arena.scene) {
        game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {tewla});
        game.runSeconds(0.5f);
    }

    zNPCGrimwake& ghost() const { return game.find<zNPCGrimwake>("GHOST"); }
    xPsyche& brain() const { return *ghost().psy_instinct; }
    GoalId goal() const { return brain().GIDOfActive(); }

    void start() { game.send("GHOST", Event::NPCFightOn); }

    // False means that the goal did not become active within the given seconds. Goals passed on
    // the way are not looked at, so a list of calls proves the order of the goals it names, not
    // that nothing came between them.
    bool reaches(GoalId wanted, float seconds = 30.0f) {
        return game.runUntil([&] { return goal() == wanted; }, seconds);
    }

    template <class Goal>
    Goal& goalObject(GoalId id) const {
        // The result of the lookup is dereferenced unchecked, so the id must be one that the brain
        // has, and Goal must be the type registered under it.
        return *brain().getGoal<Goal>(id);
    }

    zNPCGoalGrimwakeBeam& beamGoal() const {
        return goalObject<zNPCGoalGrimwakeBeam>(GoalId::GrimwakeBeam);
    }

    // The beam goal being active is not enough, since it has states other than Fire. This also
    // waits for the first beam to have points, so that callers can look at the beam and at its
    // sounds.
    bool firing() {
        return reaches(GoalId::GrimwakeBeam) && game.runUntil([&] {
            return beamGoal().state == zNPCGoalGrimwakeBeam::BeamState::Fire &&
                   ghost().beam[0].size > 0;
        });
    }

    /// Keeps Tewla out of harm's way, on the far side of the middle from the ghost, past the
    /// beams' reach.
    void standAside() {
        // The ghost circles 13 from the middle and its beams end 25 from it by default, so across
        // the ring they reach about 25 - 13 = 12 past the middle. Standing 14 past it leaves some
        // 2 units to spare. The place depends on where the ghost is now, so it goes stale as the
        // ghost moves.
        const xVec3 away = (orbitCentre - ghost().get_center()).horizontal().normal();
        game.placePlayer(orbitCentre.horizontal() + away * 14.0f);
    }

    Game game;
};

// Yaw 0 looks along +Z and 90 along +X: {1, 0, 0} gives atan2(1, 0), which is 90 degrees. Height
// has no effect.
float yawDegreesOf(const xVec3& direction) {
    return std::atan2(direction.x, direction.z) * 180.0f / pi;
}

TEST(Ghost, RisesToItsOrbitAndRunsItsRoundsSequence) {
    Arena arena;
    Fight fight(arena);
    zNPCGrimwake& ghost = fight.ghost();
    // The scene's set-up leaves the waiting goal pending, and the brain is not stepped till the
    // fight.
    EXPECT_TRUE(fight.goal() == GoalId::GrimwakeNil ||
                fight.brain().GIDOfPending() == GoalId::GrimwakeNil);
    EXPECT_FALSE(xEntIsVisible(&ghost));
    // The reticle's entity is set at set-up, while the ghost is still hidden and before the fight
    // is on.
    EXPECT_EQ(grimwake_reticle_ent, static_cast<xEnt*>(&ghost));

    fight.start();
    EXPECT_EQ(fight.goal(), GoalId::GrimwakeInitiate);
    // The fight takes the camera by adding the boss as an owner of the tracking lock. Other tests
    // check that no owner is left once the fight is over.
    EXPECT_TRUE(zCameraIsTrackingDisabled().has(CameraOwner::Boss));
    EXPECT_FALSE(xEntIsVisible(&ghost)) << "it rises hidden";
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeReappear));
    // It comes out on the orbit on the side of its move point.
    EXPECT_NEAR((ghost.get_center() - orbitCentre).length(), 13.0f, 0.1f);
    EXPECT_LT(ghost.get_center().z, orbitCentre.z);
    EXPECT_TRUE(xEntIsVisible(&ghost));

    // The last Idle is the one that opens the row a second time, which is why the sequence index
    // is 0 again after the loop.
    const GoalId roundZero[] = {
        GoalId::GrimwakeIdle,      GoalId::GrimwakeBeam,     GoalId::GrimwakeDisappear,
        GoalId::GrimwakeTeleport,  GoalId::GrimwakeReappear, GoalId::GrimwakeBeam,
        GoalId::GrimwakeIdle,      GoalId::GrimwakeFlame,    GoalId::GrimwakeIdle,
        GoalId::GrimwakePostFlame, GoalId::GrimwakeIdle};
    for (const GoalId next : roundZero) {
        // Repeated before each wait because the ghost changes its place on the orbit, and the far
        // side changes with it.
        fight.standAside();
        ASSERT_TRUE(fight.reaches(next)) << static_cast<u32>(next);
        if (next == GoalId::GrimwakePostFlame) {
            // Nothing caught it, so it wipes its nose while it fidgets.
            const xParEmitter& snot = *grimwake::emitters.snot;
            // The emitter's running total is read before the wait, so a larger total afterwards
            // can only come from this wipe.
            const float before = snot.totalEmitted;
            ASSERT_TRUE(fight.game.runUntil(
                [&] { return ghost.stepTime > tweak.wipe.delay + 0.1f; }, 3.0f));
            // Puts the player 5 units before the ghost's face and turns him back towards it for
            // the picture. The next pass of the loop moves him out of the way again.
            const xVec3 front = ghost.get_center() + ghost.get_facing() * 5.0f;
            fight.game.placePlayer(front.horizontal(), yawDegreesOf(-ghost.get_facing()));
            fight.game.picture("ghost-nose-wipe");
            EXPECT_GT(snot.totalEmitted, before);
        }
    }
    // Nothing caught it, so the row started again, and it wiped its nose on the way.
    EXPECT_EQ(ghost.round, 0);
    EXPECT_EQ(ghost.sequenceIndex, 0);
    EXPECT_EQ(fight.game.count("GHOST", Event::NPCHPDecremented), 0);
}

// The tuning is read into the shared tweak while the Fight is made, so the values can be checked
// without starting the fight.
TEST(Ghost, TuningKeysReplaceTheirDefaultsHeldWithinTheirRanges) {
    Arena arena({.tuning = {{grimwake::tuningKey::orbitRadius, 100},
                            {bossTuningKey::turnAccel, 2e9f},
                            {grimwake::tuningKey::lassoMaxAngleEnable, 45},
                            {grimwake::tuningKey::flameBlobPitch, -120},
                            {grimwake::tuningKey::beamShots1, 7},
                            {grimwake::tuningKey::beamShots2, 0}}});
    Fight fight(arena);
    EXPECT_EQ(tweak.orbit_radius, 50.0f);
    // The range is applied in degrees, before the change to radians: 2e9 is held at 1e9 and then
    // multiplied by pi / 180. Held after the change, 2e9 degrees would be about 3.5e7 radians and
    // would pass under the limit unnoticed.
    EXPECT_FLOAT_EQ(tweak.turn_accel, 1e9f * pi / 180.0f);
    EXPECT_FLOAT_EQ(tweak.lasso.max_angle_enable, 45.0f * pi / 180.0f);
    EXPECT_FLOAT_EQ(tweak.flame.blob_pitch, -90.0f * pi / 180.0f);
    EXPECT_EQ(tweak.beam.shots[1], 7);
    // A round cannot have 0 shots: the value is raised to 1.
    EXPECT_EQ(tweak.beam.shots[2], 1);
    // Those not given keep their defaults.
    EXPECT_EQ(tweak.beam.focus_zoru, 0.2f);
    EXPECT_EQ(tweak.beam.shots[0], 2);
    EXPECT_EQ(tweak.accel, (xVec3{1, 3, 2.5f}));
    EXPECT_FLOAT_EQ(tweak.teleport.turn_max_vel, 720.0f * pi / 180.0f);
    EXPECT_EQ(tweak.sound[grimwake::SOUND_FLAME].delay, 0.2f);
    EXPECT_EQ(tweak.sound[grimwake::SOUND_BIZARRE].fade_zoru, 0.0f);
}

// One set of tuning values that would leave the beam or the ground ring without any length, with
// what the set-up must say about it.
struct Divisor {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* label;
    std::vector<std::pair<std::string, float>> tuning;
    const char* report;
    int reports;  ///< One for each value that gives way.
};

// Counts the places where the part occurs, which equals the number of lines as long as a line
// holds it once. Each search starts one character past the last find, so the loop moves on and
// ends.
int linesWith(const std::string& text, const std::string& part) {
    int lines = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++lines;
    }
    return lines;
}

class GhostDivisors : public testing::TestWithParam<Divisor> {};

/// The beam's sweep would never end, or the beam and the flames would come out nowhere.
TEST_P(GhostDivisors, TakeTheirDefaultsAndTheFightGoesOn) {
    Arena arena({.tuning = GetParam().tuning});
    // Capturing has to start before the Fight is made, because the replacements are reported
    // during set-up.
    testing::internal::CaptureStderr();
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reports, HasSubstr(GetParam().report));
    EXPECT_EQ(linesWith(reports, "ghost tuning"), GetParam().reports) << reports;
    // The same three checks fit each case: whichever value gave way, the end is 25, the start is
    // below it and the ring has its 12 units.
    EXPECT_EQ(tweak.beam.end_dist, 25.0f);
    EXPECT_LT(tweak.beam.start_dist, tweak.beam.end_dist);
    EXPECT_EQ(tweak.ground_radius, 12.0f);

    fight.start();
    ASSERT_TRUE(fight.firing());
    fight.standAside();
    EXPECT_TRUE(fight.reaches(GoalId::GrimwakeDisappear, 10.0f)) << "the beams end";
    for (const zNPCGrimwake::beam_info& beam : fight.ghost().beam) {
        for (u32 at = 0; at < beam.size; ++at) {
            // A division by zero would leave an infinity or a NaN in the points. Only the first
            // beam.size entries are in use, so the rest are not read.
            EXPECT_TRUE(std::isfinite(beam.points[at].loc.x));
        }
    }
}

// Where start and end meet, the end normally gives way: 5 and 5 become 5 and 25. With both at 25
// the end already has its default and replacing it would change nothing, so the start falls back
// to 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Ghost, GhostDivisors,
    testing::Values(
        Divisor{"NoEndOrGround",
                {{grimwake::tuningKey::beamEndDist, 0}, {bossTuningKey::groundRadius, 0}},
                "\"beam.end_dist\" of 0 becomes 25",
                2},
        Divisor{"StartAtTheDefaultEnd",
                {{grimwake::tuningKey::beamStartDist, 25}, {grimwake::tuningKey::beamEndDist, 25}},
                "\"beam.start_dist\" at \"beam.end_dist\", 25, becomes 1",
                1},
        Divisor{"EndAtStart",
                {{grimwake::tuningKey::beamStartDist, 5}, {grimwake::tuningKey::beamEndDist, 5}},
                "\"beam.end_dist\" at \"beam.start_dist\", 5, becomes 25",
                1}),
    [](const testing::TestParamInfo<Divisor>& info) { return info.param.label; });

TEST(Ghost, SettingItInactiveInMidShotStopsTheBeamsAndTheirSoundsAtOnce) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    ASSERT_TRUE(fight.firing());
    // A copy, not a reference: the sound handles of this shot are still needed after the goal has
    // been left.
    const zNPCGoalGrimwakeBeam::beam_data shot = fight.beamGoal().beam[0];
    ASSERT_TRUE(xSndIsPlayingByHandle(shot.beamSound));
    ASSERT_TRUE(xSndIsPlayingByHandle(shot.hummSound));

    fight.game.send("GHOST", Event::NPCSetActiveOff);
    EXPECT_EQ(fight.goal(), GoalId::GrimwakeDeath);
    EXPECT_FALSE(fight.ghost().beamsOn);
    // Each fades out over its fade time.
    fight.game.runSeconds(tweak.sound[grimwake::SOUND_HIGH_HUMM].fade_zoru + 0.1f);
    EXPECT_FALSE(xSndIsPlayingByHandle(shot.beamSound));
    EXPECT_FALSE(xSndIsPlayingByHandle(shot.hummSound));
    const int health = static_cast<int>(globals.player.health);
    // The beam's first point is where a beam that still burned would hurt him, so unchanged health
    // after half a second shows that the damage has ended along with the picture and the sound.
    fight.game.placePlayer(fight.ghost().beam[0].points[0].loc);
    fight.game.runSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(globals.player.health), health) << "no beam burns";

    // The death goal starts at once, but the fight counts as active until that goal has run its
    // course, so the hiding and the camera's release are checked only after this wait.
    ASSERT_TRUE(fight.game.runUntil([&] { return !fight.ghost().fightActive; }, 3.0f));
    EXPECT_FALSE(xEntIsVisible(&fight.ghost()));
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
    EXPECT_EQ(fight.game.count("GHOST", Event::Death), 0) << "only the post-flame goal says so";
}

/// Aimed across the ring from its orbit, a beam starts and ends outside the ring's edge.
TEST(Ghost, ABeamBurnsOnlyInsideTheRingAndTrailsOffBeyondIt) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    fight.standAside();
    ASSERT_TRUE(fight.firing());
    zNPCGrimwake& ghost = fight.ghost();
    zNPCGoalGrimwakeBeam& shot = fight.beamGoal();
    // Seen from the side, so that the part past the edge shows.
    const xVec2 line = shot.beam[0].dir;
    // The beam's direction is two-dimensional, with its y along the world's Z. {y, 0, -x} is at
    // right angles to it, so the player stands 12 units to the side of the middle and looks back
    // at the ghost.
    const xVec3 aside = orbitCentre.horizontal() + xVec3{line.y, 0, -line.x} * 12.0f;
    fight.game.placePlayer(aside, yawDegreesOf(ghost.get_center() - aside));

    // Distance is taken on the floor plane only, since the beam slopes down while the ring is a
    // circle on the ground. The 0.01 keeps rounding at the edge from counting as outside.
    const auto outside = [&](const xVec3& at) {
        return (at - orbitCentre).horizontal().length() > tweak.ground_radius + 0.01f;
    };
    int misses = 0;
    int hits = 0;
    bool pictured = false;
    while (fight.goal() == GoalId::GrimwakeBeam &&
           shot.state == zNPCGoalGrimwakeBeam::BeamState::Fire) {
        for (const zNPCGrimwake::beam_info& beam : ghost.beam) {
            for (u32 at = 0; at < beam.size; ++at) {
                // The flag that decides between burning and trailing off must agree with each
                // point's place, frame by frame, while the beam sweeps.
                EXPECT_EQ(beam.points[at].miss, outside(beam.points[at].loc));
                (beam.points[at].miss ? misses : hits) += 1;
            }
        }
        // One picture only, once the beam has swept past 22 units. The flag is set first, so the
        // next pass goes back to stepping frames.
        if (!pictured && shot.beam[0].dist > 22.0f) {
            pictured = true;
            fight.game.picture("ghost-beam-tail");
        } else {
            fight.game.runFrames(1);
        }
    }
    // Without these two counts the loop above could pass having seen points on only one side of
    // the edge, or none.
    EXPECT_GT(misses, 0);
    EXPECT_GT(hits, 0);
    // The burn marks lie inside the ring, and each shot's first mark starts a strip of its own.
    for (const xFXRibbon& burn : grimwake::eye_scorch) {
        ASSERT_TRUE(burn.visible());
        int strips = 0;
        for (u32 at = 0; at < burn.joints().size(); ++at) {
            const xFXRibbon::joint_data& joint = burn.joints()[at];
            EXPECT_FALSE(outside(joint.position));
            // A set Break flag adds 1, so this counts the places where a new strip begins.
            strips += joint.flags.has(RibbonJointFlag::Break);
        }
        EXPECT_GE(strips, 1);
    }
}

TEST(Ghost, SettingItInactiveInMidFadeStopsTheVaporWithTheFight) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeDisappear));
    // The question here is whether a sound of this name plays at all, so it is asked by the hash
    // of the name and not by the handle of one playing.
    const u32 vapor = xStrHash(grimwakeSound::gkVaporLoop);
    ASSERT_TRUE(xSndIsPlaying(vapor));
    fight.game.send("GHOST", Event::NPCSetActiveOff);
    EXPECT_EQ(fight.goal(), GoalId::GrimwakeDeath);
    ASSERT_TRUE(fight.game.runUntil([&] { return !fight.ghost().fightActive; }, 3.0f));
    fight.game.runFrames(2);
    EXPECT_FALSE(xSndIsPlaying(vapor));
}

TEST(Ghost, IgnoresASecondFightOnAndLetsALostLifeStartItAfresh) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeIdle));
    // Had the second event been heeded, the goal would be back at GrimwakeInitiate.
    fight.start();
    EXPECT_EQ(fight.goal(), GoalId::GrimwakeIdle);

    fight.game.send(authoring::Player::objectName, Event::Kill);
    ASSERT_TRUE(fight.game.runUntil(
        [&] {
            // Both halves are needed: full health alone does not show that the fight has been torn
            // down, and an ended fight does not show that the player is back.
            return globals.player.health == globals.player.maxHealth && !fight.ghost().fightActive;
        },
        15.0f));
    fight.game.runSeconds(1);
    zNPCGrimwake& ghost = fight.ghost();
    EXPECT_FALSE(xEntIsVisible(&ghost));
    EXPECT_EQ(ghost.life, 3);
    EXPECT_TRUE(zCameraIsTrackingDisabled().none()) << "the camera is the player's again";
    fight.start();
    EXPECT_EQ(fight.goal(), GoalId::GrimwakeInitiate);
    // The new fight begins its row from the start.
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeReappear));
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeIdle));
    EXPECT_EQ(ghost.sequenceIndex, 0);
}

TEST(Ghost, KeepsItsHeadingWithThePlayerRightUnderIt) {
    Arena arena;
    Fight fight(arena);
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeIdle));
    zNPCGrimwake& ghost = fight.ghost();
    ASSERT_TRUE(ghost.facingPlayer);
    // A copy of the centre, used to put the player at the same x and z. The level offset between
    // the two is then zero, and a zero vector has no direction to normalise.
    const xVec3 under = ghost.get_center();
    fight.game.placePlayer({under.x, 0, under.z});
    fight.game.runFrames(3);
    // A length near 1 rules out both bad outcomes, since a zero vector has length 0 and a NaN
    // fails the comparison too.
    EXPECT_NEAR(ghost.wantedDir.length(), 1.0f, 1e-4f);
    EXPECT_NEAR(ghost.get_facing().length(), 1.0f, 1e-4f);
}

TEST(Ghost, GetsItsOwnFlagsBackWhenItComesOutOfHiding) {
    Arena arena;
    // The flag is set on the authored object, so it has to be done before the Fight builds its
    // game from the scene.
    arena.scene.find<authoring::Npc>("GHOST").with(MoreFlag::Hittable);
    Fight fight(arena);
    zNPCGrimwake& ghost = fight.ghost();
    EXPECT_FALSE(ghost.moreFlags.has(MoreFlag::Hittable)) << "hidden, it has none";
    // The fight hides it once more before it rises.
    fight.start();
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeIdle));
    // The ghost is hidden twice, at set-up and again at the start of the fight. If the second
    // hiding noted the already cleared flags as the ones to give back, Hittable would be lost
    // here.
    EXPECT_TRUE(ghost.moreFlags.has(MoreFlag::Hittable));
}

TEST(Ghost, LeavesNoReticleBehindWithItsScene) {
    Arena arena;
    Fight fight(arena);
    EXPECT_EQ(grimwake_reticle_ent, static_cast<xEnt*>(&fight.ghost()));
    ASSERT_TRUE(fight.game.switchScene(sample::sceneCode::town));
    // The pointer is a global and outlives the scene, so it must be cleared when the ghost goes,
    // or it would point at an object that no longer exists.
    EXPECT_EQ(grimwake_reticle_ent, nullptr);
}

TEST(Ghost, WithoutItsEffectsFightsWithoutThem) {
    Arena arena({.withEffects = false});
    testing::internal::CaptureStderr();
    Fight fight(arena);
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reports, HasSubstr("no PAREMIT_GRIMWAKE_PLASMA"));
    EXPECT_THAT(reports, HasSubstr(grimwakeBeamTexture));
    EXPECT_THAT(reports, HasSubstr(grimwakeSound::gkEyebeamLoop));

    fight.start();
    // Only some of the round's goals are named. The idle, teleport and other goals between them
    // are passed over by the waits.
    for (const GoalId next :
         {GoalId::GrimwakeBeam, GoalId::GrimwakeDisappear, GoalId::GrimwakeReappear,
          GoalId::GrimwakeFlame, GoalId::GrimwakePostFlame}) {
        fight.standAside();
        ASSERT_TRUE(fight.reaches(next)) << static_cast<u32>(next);
    }
}

TEST(Ghost, WithoutAFirstMovePointRisesFromWhereItStands) {
    Arena arena({}, false);
    testing::internal::CaptureStderr();
    Fight fight(arena);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no first move point"));
    fight.start();
    zNPCGrimwake& ghost = fight.ghost();
    EXPECT_LT((ghost.get_center() - orbitCentre).length(), 0.5f);
    // Standing at the orbit's centre, the ghost has no side of its own to come out on. It heads
    // for the point 13 units along +Z, at {0, 1.8, 37}.
    EXPECT_LT((ghost.move.dest - (orbitCentre + xVec3{0, 0, 13})).length(), 1e-3f);
    EXPECT_TRUE(fight.reaches(GoalId::GrimwakeReappear));
}

/// Tewla follows a flame pass from behind and ropes the ghost, like a player.
bool ropeInThePass(Fight& fight) {
    if (!fight.reaches(GoalId::GrimwakeFlame, 60.0f)) {
        return false;
    }
    // A live reference, so the pass's state and direction are read afresh on each frame below.
    const auto& pass = fight.goalObject<zNPCGoalGrimwakeFlame>(GoalId::GrimwakeFlame);
    int frames = 0;
    return fight.game.runUntil(
        [&] {
            zNPCGrimwake& ghost = fight.ghost();
            if (pass.state == zNPCGoalGrimwakeFlame::PassState::Move) {
                // The pass direction is flat, with its y along the world's Z.
                const xVec3 heading = {pass.passDir.x, 0, pass.passDir.y};
                // Four units behind the ghost and 1.7 to one side. For a ghost at the origin
                // heading along +Z, that is {1.7, 0, -4}.
                const xVec3 behind = ghost.get_center().horizontal() - heading * 4.0f +
                                     xVec3{heading.z, 0, -heading.x} * 1.7f;
                fight.game.placePlayer(behind, yawDegreesOf(ghost.get_center() - behind));
            }
            const bool marked = gReticleTarget == static_cast<xEnt*>(&ghost);
            // The button is down for one in eight of the frames in which the ghost is marked, and
            // up on the others, so the rope is thrown by separate presses. Frames without the mark
            // do not advance the count.
            if (marked && ++frames % 8 == 0) {
                fight.game.hold(Button::X);
            } else {
                fight.game.release(Button::X);
            }
            return fight.goal() == GoalId::GrimwakeCaught;
        },
        15.0f);
}

TEST(Ghost, WithoutItsLassoGuideCanStillBeCaught) {
    Arena arena({.withGuide = false});
    Fight fight(arena);
    EXPECT_EQ(fight.ghost().lassoData.grabGuide, nullptr);
    fight.start();
    ASSERT_TRUE(fight.game.runUntil(
        [&] {
            // He stays aside only until the flame pass begins. From there ropeInThePass decides
            // where he stands.
            if (fight.goal() != GoalId::GrimwakeFlame) {
                fight.standAside();
            }
            return fight.goal() == GoalId::GrimwakeFlame;
        },
        60.0f));
    ASSERT_TRUE(ropeInThePass(fight));
    // The helper can return with the button still held, so it is let go before the fight runs on.
    fight.game.releaseAll();
    EXPECT_TRUE(xSndIsPlaying(xStrHash(grimwakeSound::gkGas)));
    ASSERT_TRUE(fight.reaches(GoalId::GrimwakeDamage, 3.0f));
    EXPECT_EQ(fight.ghost().life, 2);
    EXPECT_EQ(fight.game.count("GHOST", Event::NPCHPDecremented), 1);
    EXPECT_TRUE(fight.ghost().hit);
}

}  // namespace
