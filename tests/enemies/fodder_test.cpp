/// The Zuruvu family in the works: how each kind fights, and how it is beaten.

#include <gtest/gtest.h>

#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "collision/shapes/xCollis.h"
#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGeometry.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/xScene.h"
#include "world/scene/zSharedCounters.h"

namespace {

using namespace sample::works;
using namespace authoring;

// Predicates below add this once per call to keep their own clock, so such a sum is in seconds
// only because the predicate is asked once a step.
constexpr float frame = nominalFrameStep;

/// The works, with the player standing in a yard, this far in front of its middle.
class InTheWorks : public testing::Test {
protected:
    void SetUp() override { game.emplace(GameOptions{.scene = sample::sceneCode::works}); }

    zNPCRobot& robot(const char* name) const { return game->find<zNPCRobot>(name); }
    // Names the goal in control. One that waits beneath it in the stack does not show here, so the
    // dance test asks `GIDInStack` as well.
    GoalId goalOf(const char* name) const { return robot(name).psy_instinct->GIDOfActive(); }
    // Gives up with false once the seconds have run out, so a caller that relies on the goal
    // afterwards has to assert the result.
    bool takesUp(const char* name, GoalId goal, float seconds = 5.0f) {
        return game->runUntil([&] { return goalOf(name) == goal; }, seconds);
    }
    int counter(int kind) const { return game->find<_xCounter>(robotCounterName(kind)).count; }
    /// Keeps the player out of the fight, and still.
    void standAside() { game->placePlayer(yardCentre(3) + xVec3{0, 0, 12}); }

    // Empty until `SetUp` fills it. GoogleTest makes a new fixture for each test, so the damage,
    // moves and edited settings of one test do not reach the next.
    std::optional<Game> game;
};

// The first hazard of the kind in the shared pool, or null. A slot counts only while its in-use
// flag is set, whatever kind it holds. The pointer is to the slot itself, so it describes the same
// hazard only as long as that hazard lives.
const NPCHazard* hazardOfKind(en_npchaz kind) {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind) {
            return &hazard;
        }
    }
    return nullptr;
}

int breathsInTheAir(DogBreathMode mode) {
    const NPARMgmt* party = NPAR_FindParty(en_nparptyp::DogBreath);
    int count = 0;
    // A party that cannot be found ends the loop at once and counts as no breaths.
    for (int index = 0; party && index < party->count; ++index) {
        count += party->particles[index].mode == static_cast<en_nparmode>(mode) ? 1 : 0;
    }
    return count;
}

TEST_F(InTheWorks, AZuruvuTurnsItsHeadNoticesFlanksAndProds) {
    // Ahead of it and well to its side, where its body does not face.
    zNPCRobot& zuruvu = robot(zuruvu1Name);
    // Two ahead and four aside puts him about 63 degrees off its facing. The cosine is 2 /
    // sqrt(20), or 0.45, well under the 0.9 that the body must stay below.
    const xVec3 aside = zuruvu.Pos() + NPCC_faceDir(&zuruvu) * 2.0f + NPCC_rightDir(&zuruvu) * 4.0f;
    game->placePlayer(aside);
    game->runFrames(2);
    const xMat4x3& root = zuruvu.BoneMat(0);
    // Bone 3's matrix is relative to the root, so its facing has to be turned by the root's before
    // it can be compared with a direction in the world.
    const xVec3 headAt = xMat3x3RMulVec(root, zuruvu.BoneMat(3).at);
    const xVec3 toPlayer = (aside - zuruvu.Pos()).normal();
    // The absolute value accepts a head bone whose axis points at him or straight away from him.
    // 0.95 leaves it about 18 degrees to either side.
    EXPECT_GT(std::fabs(headAt.dot(toPlayer)), 0.95f) << "its head looks at him, not its body";
    EXPECT_LT(NPCC_faceDir(&zuruvu).dot(toPlayer), 0.9f);

    ASSERT_TRUE(takesUp(zuruvu1Name, GoalId::Notice, 2.0f));
    EXPECT_EQ(zuruvu.AnimCurStateID(), xStrHash(animState::notice01));
    game->placePlayer(yardCentre(1) + xVec3{0, 0, -8});
    float fastest = 0.0f;
    xVec3 last = zuruvu.Pos();
    const bool attacks = game->runUntil(
        [&] {
            // Takes the peak speed over the ground, step by step: distance since the last step
            // over the length of a step. `last` is set before the run, so the first step is
            // measured too. Being a peak, it would also show a single jump in position.
            fastest = std::max(fastest, (zuruvu.Pos() - last).horizontal().length() / frame);
            last = zuruvu.Pos();
            return goalOf(zuruvu1Name) == GoalId::AttackFodder;
        },
        6.0f);
    ASSERT_TRUE(attacks);
    EXPECT_NEAR(fastest, 6.0f, 0.3f) << "it flanks at 6 a second";
    const NPCHazard* prod = hazardOfKind(NPC_HAZ_CATTLEPROD);
    ASSERT_NE(prod, nullptr);
    EXPECT_LT((prod->pos - zuruvu.Pos()).length(), 1.6f);

    const u32 health = globals.player.health;
    // Counts from when the attack is already under way and the prod is out. A prod that hurt at
    // once would end the wait after a step or so, far short of 0.25.
    float prodding = 0.0f;
    ASSERT_TRUE(game->runUntil(
        [&] {
            prodding += frame;
            return globals.player.health < health;
        },
        2.0f));
    EXPECT_GE(prodding, 0.25f) << "the prod hurts only once it has been out a quarter second";
    game->picture("zuruvu-prod");
}

// Without the vertex of its tip, the prod used to stay where the pool left it, at the world's
// origin, and hurt whoever stood there.
TEST_F(InTheWorks, AProdWithoutItsVertexIsHeldInFrontOfTheZuruvu) {
    zNPCRobot& zuruvu = robot(zuruvu1Name);
    // Done before it attacks, so that the prod is out without its vertex from its very first step.
    zuruvu.cfg_npc->vertices[static_cast<int>(NpcVertex::Attack)].valid = false;
    game->placePlayer(yardCentre(1) + xVec3{0, 0, -6});
    ASSERT_TRUE(takesUp(zuruvu1Name, GoalId::AttackFodder, 8.0f));
    game->runFrames(2);
    const NPCHazard* prod = hazardOfKind(NPC_HAZ_CATTLEPROD);
    ASSERT_NE(prod, nullptr);
    // Reads the robot and the prod afresh at each call, so the same check serves before and after
    // the shove. The prod should be half a unit ahead of the robot's centre and half a unit above
    // it.
    const auto heldAhead = [&] {
        const xVec3 ahead = zuruvu.Center() + NPCC_faceDir(&zuruvu) * 0.5f;
        EXPECT_NEAR(prod->pos.x, ahead.x, 0.01f);
        EXPECT_NEAR(prod->pos.z, ahead.z, 0.01f);
        EXPECT_NEAR(prod->pos.y, zuruvu.Center().y + 0.5f, 0.01f);
    };
    heldAhead();
    // Shoved aside mid-swing, it keeps the prod before it.
    const xVec3 shoved = zuruvu.Pos() + xVec3{1.0f, 0, 0};
    // The place is held in the frame, in the root bone and in the bound. All three move together,
    // so that none of them still tells of the old spot.
    for (xMat4x3* matrix : {&zuruvu.frame->mat, &zuruvu.BoneMat(0)}) {
        matrix->pos = shoved;
    }
    zuruvu.placeBound(shoved);
    game->runFrames(2);
    // Checked before `prod` is read again: were the attack over, its slot might hold another
    // hazard or none.
    ASSERT_EQ(goalOf(zuruvu1Name), GoalId::AttackFodder);
    heldAhead();
}

TEST_F(InTheWorks, AFodBombHomesBeepingFasterAndBlowsUpAfterSixSecondsForNothing) {
    // Alone in its yard, so that nothing else hurts the player.
    zNPCRobot& bomb = robot(fodbomb1Name);
    for (const char* other : {fodbomb2Name, chomperName}) {
        xPsyche& brain = *robot(other).psy_instinct;
        // The goal is told to be quiet before the brain enters it, so that the setting is there
        // when the goal begins.
        brain.getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieQuietly();
        brain.GoalSet(GoalId::Afterlife, true);
    }
    // Lets the two quiet deaths reach the yard's counter before `diedBefore` is read. The one
    // increment expected at the end is then the bomb's alone.
    game->runFrames(2);
    const int diedBefore = game->count("YARD 2 BEATEN", Event::Increment);
    game->placePlayer(yardCentre(2) + xVec3{-4, 0, -2});
    ASSERT_TRUE(takesUp(fodbomb1Name, GoalId::AlertFodBomb));
    auto& alert = *bomb.psy_instinct->getGoal<zNPCGoalAlertFodBomb>(GoalId::AlertFodBomb);
    ASSERT_TRUE(game->runUntil([&] { return alert.stage == zNPCGoalAlertFodBomb::Homing; }));
    const float before = (bomb.Pos() - game->playerPosition()).length();
    // The stage is seen only after a step has run, so the fuse may already have lost a step or
    // two.
    EXPECT_NEAR(alert.tmr_fuse, 6.0f, 2.5f * frame);

    // Out of its way, and unhurt: it follows, beeping every 2 s and then every second.
    std::vector<float> beeps;
    u32 shinies = 0;
    float fuse = 0.0f;
    float beep = alert.tmr_beep;
    game->runUntil(
        [&] {
            fuse += frame;
            // Put back at each step, he stays where he was when `before` was measured, and only
            // the bomb's own movement can shorten the distance.
            game->placePlayer(yardCentre(2) + xVec3{-4, 0, -2});
            // The beep timer runs down and is wound up again at each beep, so a rise marks one:
            // from 0.01 up to 2, say, is noted at the present fuse time, while 1.50 down to 1.48
            // is not.
            if (alert.tmr_beep > beep) {
                beeps.push_back(fuse);
            }
            beep = alert.tmr_beep;
            // Follows his shinies up to the last step before the death and then holds still, so
            // that a reward paid on the death itself would show as a difference.
            shinies = bomb.IsDead() ? shinies : globals.player.shinies;
            return bomb.IsDead();
        },
        8.0f);
    ASSERT_TRUE(bomb.IsDead());
    EXPECT_NEAR(fuse, 6.0f, 0.1f);
    EXPECT_LT((bomb.Pos() - game->playerPosition()).length(), before) << "it homed";
    // Three beeps give two intervals, the fewest with which the first and the last can differ.
    ASSERT_GE(beeps.size(), 3u);
    EXPECT_NEAR(beeps[1] - beeps[0], 2.0f, 0.05f);
    EXPECT_NEAR(beeps.back() - beeps[beeps.size() - 2], 1.0f, 0.05f);
    EXPECT_NE(hazardOfKind(NPC_HAZ_FODBOMB), nullptr) << "its blast";
    // Leaves a second for a reward that comes late to arrive before its absence is checked.
    game->runSeconds(1.0f);
    EXPECT_EQ(globals.player.shinies, shinies) << "and no reward";
    EXPECT_EQ(counter(10), 0);
    EXPECT_EQ(game->count("YARD 2 BEATEN", Event::Increment), diedBefore + 1) << "but it died";
}

/// Each BzzT keeps to its own patch of the yard: where only this one takes notice.
xVec3 inThePatchOf(const zNPCRobot& bzzt) {
    // Two units from home toward the middle of the yard, on the ground. The home must not lie at
    // the middle itself, for then there would be no direction to take.
    const xVec3 home = bzzt.arena.Pos().horizontal();
    return home + (yardCentre(3) - home).normal() * 2.0f;
}

/// Where two of them take notice, the first and the third, between their patches.
constexpr xVec3 betweenTwoPatches = yardCentre(3) + xVec3{-2.5f, 0, 3.25f};

TEST_F(InTheWorks, ABzztsRayWarmsUpHarmlesslyHurtsAfterThreeHitsAndStopsAtTheWall) {
    standAside();
    game->placePlayer(inThePatchOf(robot(bzztNames[1])));
    ASSERT_TRUE(takesUp(bzztNames[1], GoalId::AlertFodBzzt));
    EXPECT_NE(goalOf(bzztNames[0]), GoalId::AlertFodBzzt) << "outside its patch";
    EXPECT_NE(goalOf(bzztNames[2]), GoalId::AlertFodBzzt) << "outside its patch";
    auto& alert =
        *robot(bzztNames[1]).psy_instinct->getGoal<zNPCGoalAlertFodBzzt>(GoalId::AlertFodBzzt);
    // The goal has to reach its orbiting stage by itself before the test takes over its ray.
    ASSERT_TRUE(game->runUntil([&] { return alert.stage == zNPCGoalAlertFodBzzt::Orbiting; }));

    // The ray is stepped by hand, with the BzzT held still facing the player.
    zNPCRobot& bzzt = robot(bzztNames[1]);
    // Puts the BzzT at a place, level and facing the player, in the frame, the root bone and the
    // bound alike. Right is up cross forward, which keeps the axes square: facing +Z gives a right
    // of +X. It also sets the close ring, so that each use starts from the same orbit.
    const auto aimFrom = [&](const xVec3& place) {
        const xVec3 way = (game->playerPosition() - place).horizontal().normal();
        for (xMat4x3* matrix : {&bzzt.frame->mat, &bzzt.BoneMat(0)}) {
            matrix->pos = place;
            matrix->at = way;
            matrix->right = g_Y3.cross(way);
            matrix->up = g_Y3;
        }
        bzzt.placeBound(place);
        alert.flg_orbit = BzztOrbit::Close;
    };
    const xVec3 open = game->playerPosition() + xVec3{-4, 1.0f, 0};
    aimFrom(open);
    const u32 health = globals.player.health;
    alert.tmr_warmup = 1.25f;
    // Calls the ray's update directly, without running the game, so that neither the BzzT nor the
    // player moves between steps. At sixty steps a second, 75 of them are the 1.25 seconds of
    // warm-up.
    for (int step = 0; step < 75; ++step) {
        alert.DeathRayUpdate(frame);
    }
    EXPECT_EQ(globals.player.health, health) << "harmless while it warms up";
    EXPECT_EQ(alert.rgba_ray.g, 255);
    int tests = 0;
    for (int step = 0; step < 60 && globals.player.health == health; ++step) {
        const int hitsBefore = alert.cnt_rayHits;
        alert.DeathRayUpdate(frame);
        // Not every step adds a hit, so only steps that change the count are tallied. Asking for a
        // difference rather than a rise also takes in a step that sets the count back. Three
        // harmless hits and the one that hurts make the four expected below.
        tests += alert.cnt_rayHits != hitsBefore ? 1 : 0;
    }
    EXPECT_EQ(tests, 4) << "it hurts on its fourth hit";
    EXPECT_EQ(alert.rgba_ray.r, 255);
    EXPECT_EQ(alert.rgba_ray.b, 255);

    // From beyond the low wall, the ray ends on the wall.
    game->placePlayer(yardCentre(3) + xVec3{0, 0, -4.5f});
    game->runFrames(1);
    // Without this, the cool-down from the ray's earlier hit could be what spares him, and the
    // check would pass with no wall there at all.
    globals.player.damageCooldown = 0.0f;
    aimFrom(yardCentre(3) + xVec3{0, 1.0f, -0.5f});
    alert.cnt_rayHits = 0;
    const u32 sheltered = globals.player.health;
    // As many steps as the ray was allowed in the open, where it hurt him within them.
    for (int step = 0; step < 60; ++step) {
        alert.DeathRayUpdate(frame);
    }
    EXPECT_EQ(globals.player.health, sheltered);
    // They stand 4 apart, at -0.5 and -4.5 from the middle, so a ray shorter than 2.8 has ended
    // well before him.
    EXPECT_LT(alert.len_ray, 2.8f) << "it stops at the wall";
}

/// The low wall that shelters from the BzzTs' rays stands on the floor, as high as they hover and a
/// little more: nothing passes under it, and the camera behind one who stands before it sees over.
TEST_F(InTheWorks, TheLowWallInTheBzztsYardStandsOnTheFloor) {
    constexpr float wallDepth = 0.6f;
    constexpr float fromTheSide = 2.0f;  ///< Where a ray across it starts, before its face.
    const struct {
        float height;
        bool meetsTheWall;
    } rays[] = {{0.2f, true}, {1.0f, true}, {1.5f, false}};
    // Near the floor, at the height of the ray test's BzzT, and above the top: the first would
    // pass if the wall floated, the last would be stopped if it were too tall.
    for (const auto& [height, meetsTheWall] : rays) {
        // Starts 2 before the wall's middle and runs for 4, ending as far beyond it, so the whole
        // depth lies within its range.
        const xRay3 across = {cover + xVec3{0, height, -fromTheSide},
                              g_Z3,
                              0.0f,
                              2.0f * fromTheSide,
                              {RayFlag::HasMin, RayFlag::HasMax}};
        xCollis hit;
        const bool met = xRayHitsSceneFlags(globals.camera.scene, across, hit,
                                            CollisionClass::Player, {CollisionClass::Level});
        EXPECT_EQ(met, meetsTheWall) << "across at " << height;
        if (met) {
            // The near face is half the depth before the middle: 2 - 0.3 = 1.7 from the start. The
            // distance is read only after a hit, since a miss has none to give.
            EXPECT_NEAR(hit.dist, fromTheSide - wallDepth / 2, 0.1f) << "across at " << height;
        }
    }
}

// Each keeps to its ring, 3 to 4 from the player close in or 5 to 6 further out, and the two rings
// turn opposite ways.
TEST_F(InTheWorks, BzztsCircleThePlayerInTwoRingsTurningOppositeWays) {
    const xVec3 player = betweenTwoPatches;
    // Renews the grace and puts him back at each step. The ring distances are measured from this
    // fixed point, so he must not be knocked off it.
    const auto untouchable = [&] {
        globals.player.controlGrace = 1.0f;
        game->placePlayer(player);
    };
    game->runWatching(6.0f, untouchable);
    int circling = 0;
    for (const char* name : bzztNames) {
        SCOPED_TRACE(name);
        zNPCRobot& bzzt = robot(name);
        auto* alert = bzzt.psy_instinct->getGoal<zNPCGoalAlertFodBzzt>(GoalId::AlertFodBzzt);
        // One that has not noticed him, or is not yet in orbit, has no ring to check. The count
        // after the loop keeps the test from passing with all of them skipped.
        if (goalOf(name) != GoalId::AlertFodBzzt ||
            alert->stage != zNPCGoalAlertFodBzzt::Orbiting) {
            continue;
        }
        ++circling;
        const bool close = alert->flg_orbit.has(BzztOrbit::Close);
        float nearest = hugeFloat;
        float furthest = 0.0f;
        float turned = 0.0f;  // About the player: from +X toward -Z is positive.
        xVec3 last = (bzzt.Pos() - player).horizontal();
        game->runWatching(2.0f, [&] {
            untouchable();
            const xVec3 now = (bzzt.Pos() - player).horizontal();
            nearest = std::min(nearest, now.length());
            furthest = std::max(furthest, now.length());
            // The signed angle of one step: the cross product's height goes with its sine, the dot
            // product with its cosine. From +X to -Z they are 1 and 0, a quarter turn, positive.
            // Summing small steps lets the total pass half a turn without flipping its sign.
            turned += std::atan2(last.cross(now).y, last.dot(now));
            last = now;
        });
        // With the slack, the close ring runs from 2.7 to 4.3 and the outer one from 4.7 to 6.3,
        // so the two still do not overlap.
        EXPECT_GT(nearest, (close ? 3.0f : 5.0f) - 0.3f);
        EXPECT_LT(furthest, (close ? 4.0f : 6.0f) + 0.3f);
        EXPECT_GT(std::fabs(turned), 0.3f) << "it circles";
        EXPECT_EQ(turned > 0.0f, close) << "each ring its own way";
    }
    EXPECT_GE(circling, 2);
}

// Between two patches, two of them are alert to him, and both dance; the other, which has not
// noticed him, goes on with its rounds.
TEST_F(InTheWorks, AlertBzztsDanceWhenThePlayerKeepsOutOfTrouble) {
    game->placePlayer(betweenTwoPatches);
    // The count is shared by all BzzTs. The clock below starts only once two of them are in it.
    ASSERT_TRUE(game->runUntil([] { return zNPCFodBzzt::cnt_alerthokey > 1; }));
    // Untouchable, in grace, so that nothing spoils the party.
    const auto untouchable = [] { globals.player.controlGrace = 1.0f; };
    float calm = 0.0f;
    const bool dances = game->runUntil(
        [&] {
            calm += frame;
            untouchable();
            return goalOf(bzztNames[2]) == GoalId::HokeyPokey;
        },
        25.0f);
    ASSERT_TRUE(dances);
    EXPECT_GE(calm, 14.0f);
    EXPECT_LE(calm, 19.5f);
    EXPECT_TRUE(takesUp(bzztNames[0], GoalId::HokeyPokey, 0.2f));
    EXPECT_NE(goalOf(bzztNames[1]), GoalId::HokeyPokey) << "it has not noticed him";
    // An unchecked cast, sound only while `bzztNames` names robots of this class.
    auto& bzzt = static_cast<zNPCFodBzzt&>(robot(bzztNames[2]));
    const float yaw = bzzt.frame->rot.angle;
    game->runWatching(1.0f, untouchable);
    EXPECT_NE(bzzt.frame->rot.angle, yaw) << "it spins";
    EXPECT_GE(bzzt.tmr_disco, 0.0f) << "under the disco fan";
    EXPECT_NEAR(bzzt.pos_disco.y, bzzt.Pos().y + 1.75f, 0.01f);
    game->picture("bzzt-dance");
    const bool orbits = game->runUntil(
        [&] {
            untouchable();
            // The orbit goal may be under another goal for a moment, so it is enough that the
            // dance is over and the orbit is still in the stack.
            return goalOf(bzztNames[2]) != GoalId::HokeyPokey &&
                   bzzt.psy_instinct->GIDInStack(GoalId::AlertFodBzzt);
        },
        8.0f);
    EXPECT_TRUE(orbits) << "and then it orbits again";
}

// One that followed him out over a bench and was given up there goes back on its rounds, into its
// patch, where it can notice him again and he can reach it.
TEST_F(InTheWorks, ABzztGivenUpOverABenchGoesBackToItsPatch) {
    zNPCRobot& bzzt = robot(bzztNames[0]);
    game->placePlayer(inThePatchOf(bzzt));
    ASSERT_TRUE(takesUp(bzztNames[0], GoalId::AlertFodBzzt));
    const xVec3 overTheBench = yardCentre(3) + xVec3{-9, 1, -3};
    // Moves it bodily out of its patch, in the frame and the root bone, with the bound to follow.
    // The player then leaves, so that it has nobody to pursue.
    for (xMat4x3* matrix : {&bzzt.frame->mat, &bzzt.BoneMat(0)}) {
        matrix->pos = overTheBench;
    }
    bzzt.placeBound(overTheBench);
    standAside();
    ASSERT_TRUE(game->runUntil([&] { return goalOf(bzztNames[0]) != GoalId::AlertFodBzzt; }));
    constexpr float noticesWithin = 0.75f;  // Of its patch's edge.
    // Shows that it really is outside when it gives up; otherwise the wait below could succeed
    // without its having gone anywhere.
    EXPECT_FALSE(bzzt.arena.IncludesNPC(bzzt, noticesWithin));
    EXPECT_TRUE(game->runUntil([&] { return bzzt.arena.IncludesNPC(bzzt, noticesWithin); }, 6.0f));
}

TEST_F(InTheWorks, AChomperBreathesLateInItsBiteAndBacksOffAcrossItsYard) {
    zNPCRobot& chomper = robot(chomperName);
    game->runFrames(30);
    EXPECT_GT(breathsInTheAir(DogBreathMode::Wisps), 0) << "wisps trail from its sides";
    game->placePlayer(yardCentre(2) + xVec3{0, 0, -4});
    ASSERT_TRUE(takesUp(chomperName, GoalId::AttackChomper, 8.0f));
    float firstBreath = -1.0f;
    float lastBreath = -1.0f;
    int before = breathsInTheAir(DogBreathMode::Attack);
    // Runs a frame at a time until the bite ends. The animation's time is read before the frame
    // and the breaths are counted after it, so a new breath is dated by the start of the step in
    // which it appeared.
    while (goalOf(chomperName) == GoalId::AttackChomper) {
        const float time = chomper.AnimZoruCurrent();
        if (time > 0.7f && time < 0.72f) {
            game->picture("chomper-breath");
        }
        game->runFrames(1);
        const int now = breathsInTheAir(DogBreathMode::Attack);
        // A rise in the number of live breaths is taken as a new one. The first time is kept and
        // the last overwritten; -1 stands for none yet, and fails the first check below if no
        // breath came.
        if (now > before) {
            firstBreath = firstBreath < 0.0f ? time : firstBreath;
            lastBreath = time;
        }
        before = now;
    }
    EXPECT_GT(firstBreath, 0.45f);
    EXPECT_LT(lastBreath, 0.85f);
    auto& alert = *chomper.psy_instinct->getGoal<zNPCGoalAlertChomper>(GoalId::AlertChomper);
    // Gives the alert goal time to take over from the bite and choose its place to back off to.
    game->runFrames(2);
    ASSERT_EQ(alert.stage, zNPCGoalAlertChomper::Evading);
    const xVec3 player = game->playerPosition();
    EXPECT_GT((alert.pos_evade - player).length(), (chomper.Pos() - player).length())
        << "away from the player";
    EXPECT_NEAR((alert.pos_evade - yardCentre(2)).horizontal().length(), 7.0f, 0.01f)
        << "on the far side of the yard";
}

TEST_F(InTheWorks, ACritterWandersHurtsOnTouchAndNothingHarmsIt) {
    zNPCRobot& critter = robot(critterName);
    const xVec3 burrow = critter.Pos();
    standAside();
    ASSERT_TRUE(game->runUntil([&] { return (critter.Pos() - burrow).length() > 0.5f; }, 20.0f))
        << "it wanders";
    // Each kind of blow is dealt in turn, with no frames between them; the stun follows, and then
    // three frames let any effect come out.
    for (const NpcDamage blow : {NpcDamage::FromAbove, NpcDamage::FromBelow, NpcDamage::Melee,
                                 NpcDamage::Instakill, NpcDamage::Blast, NpcDamage::Rope}) {
        critter.Damage(blow, &globals.player.ent);
    }
    critter.Stun(5.0f);
    game->runFrames(3);
    EXPECT_EQ(critter.IsDying(), npcAlive);
    EXPECT_NE(goalOf(critterName), GoalId::EvilGrum);
    EXPECT_FALSE(critter.CanRope());
    EXPECT_FALSE(critter.SetCarryState(CarryState::MayPickUp));

    const u32 health = globals.player.health;
    EXPECT_TRUE(game->runUntil(
        [&] {
            // Set down on it again at each step, so that its wandering cannot carry it out of
            // touch.
            game->placePlayer(critter.Pos());
            return globals.player.health < health;
        },
        3.0f))
        << "it hurts on touch";
}

TEST_F(InTheWorks, AYardOpensOnceItsRobotsAreBeatenAndStaysOpenAfterALostLife) {
    game->placePlayer(yardCentre(1) + xVec3{0, 0, -9});
    game->runFrames(2);
    for (const char* name : {zuruvu1Name, zuruvu2Name}) {
        robot(name).Damage(NpcDamage::Instakill, &globals.player.ent);
        EXPECT_TRUE(game->runUntil([&] { return robot(name).IsDead(); }, 2.0f)) << name;
    }
    // The critter shares the yard but not its count: the gate sinks below while it still lives.
    EXPECT_EQ(robot(critterName).IsDying(), npcAlive) << "and uncounted";
    const auto sunk = [&] { return game->position("YARD 1 GATE").y < -3.0f; };
    ASSERT_TRUE(game->runUntil(sunk, 5.0f));
    EXPECT_EQ(counter(1), 1);

    zGameStateSwitch(GameState::LoseChance);
    // The robots and the gate are looked at only once play has resumed, after the lost life has
    // been dealt with.
    ASSERT_TRUE(game->runUntil([] { return zGameStateGet() == GameState::Play; }, 3.0f));
    EXPECT_EQ(robot(zuruvu1Name).IsDying(), npcAlive) << "the robots are back";
    EXPECT_TRUE(game->runUntil(sunk, 5.0f)) << "but so is the way on";
    // Still the two Zuruvus beaten before the life was lost: their return has neither cleared the
    // count nor added to it.
    EXPECT_EQ(game->find<_xCounter>("YARD 1 BEATEN").count, 2);
}

// A yard's fence stands on the floor: a hero who runs at it, or leaps at it from the top of the
// bench at its foot, stays in the yard.
TEST_F(InTheWorks, AYardsFenceKeepsAHeroInWhoRunsOrLeapsAtIt) {
    const float fence = -yardHalfWidth;
    const xVec3 runFrom = yardCentre(2) + xVec3{-4, 0, 7};
    // Starts 0.7 inside the fence and 1.5 up, at the same distance along it as the run.
    const xVec3 leapFrom = {fence + 0.7f, 1.5f, runFrom.z};
    for (const xVec3& from : {runFrom, leapFrom}) {
        SCOPED_TRACE(from.x);
        game->placePlayer(from, 270);
        ASSERT_TRUE(settle(*game));
        game->steer(-g_X3);
        game->hold(host::Button::A);
        game->runSeconds(0.7f);
        game->release(host::Button::A);
        // A few frames with the button up make the next hold a new press rather than more of the
        // first. The stick stays over throughout, so he goes on pushing at the fence.
        game->runFrames(3);
        game->hold(host::Button::A);
        game->runSeconds(0.5f);
        game->release(host::Button::A);
        game->runSeconds(2.0f);
        game->releaseAll();
        EXPECT_GT(game->playerPosition().x, fence);
    }
}

// A model without what a kind's effects need says so once, and the robot fights on without it.
TEST(FodderModels, AModelWithoutItsBonesOrItsProdsVertexSaysSoAndFightsOn) {
    TestScene scene;
    // Two bones, numbered 0 and 1, so that bones 3 and 4, which the robots ask for, are both
    // absent.
    const Rig rig = {{{"root", -1, {}}, {"body", 0, {0, 0.5f, 0}}}};
    const Name body = scene.model("STUMPY BODY",
                                  {boxBetween({-0.4f, 0, -0.4f}, {0.4f, 1, 0.4f}).boundTo(1), rig});
    for (const char* type : {npcTypeName::chomper, npcTypeName::fodder}) {
        const std::string name = std::string(type) + " STUMPY";
        const Name model = NpcModel(body, type).sphereBound(0.5f).addTo(scene, name + " MODEL");
        scene.movePoint(name + " HOME").at({0, 0, 6}).arena(8.0f);
        scene.npc(name, model).at({0, 0, 6}).follows(name + " HOME");
    }
    // Capture starts before the game is built, so that complaints made while the robots are set up
    // are caught along with those of the first second of play.
    testing::internal::CaptureStderr();
    Game game(scene);
    game.runSeconds(1.0f);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("no bone 3, so bone 0 stands in"), std::string::npos) << complaints;
    EXPECT_NE(complaints.find("no bone 4, so bone 0 stands in"), std::string::npos);
    EXPECT_NE(complaints.find("no VtxAttack"), std::string::npos);
    // Counts every line, not only the three texts looked for. A complaint repeated at each step
    // would run far past four in that second.
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 4) << complaints;
    EXPECT_GT(breathsInTheAir(DogBreathMode::Wisps), 0) << "the wisps come from its root";
}

TEST(Works, CorvelSpinsThroughTheYards) {
    Game game({.scene = sample::sceneCode::works});
    // A fatal failure inside the route returns only from the route's own function. This wrapper
    // stops the test as well, so that the checks below do not judge a run cut short.
    ASSERT_NO_FATAL_FAILURE(playWorks(game));
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::town);
    EXPECT_EQ(globals.player.spatulas, 1u);
    EXPECT_GT(globals.player.health, 0u);
    // Each of these kinds has to be counted exactly once over the whole route, so a robot left
    // standing or counted twice fails under its counter's name.
    for (const int kind : {1, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        const std::string counter = robotCounterName(kind);
        EXPECT_EQ(game.find<_xCounter>(counter).count, 1) << counter;
    }
}

}  // namespace
