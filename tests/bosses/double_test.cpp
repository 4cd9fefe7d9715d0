/// The hero's giant double, in the running game.

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "collision/response/xEntCollis.h"
#include "effects/bursts/xFXRing.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "sample/characters/heroDouble.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/dreamPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/routes.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::dream;

using namespace authoring;

/// In the small scenes it faces the hero, who starts at the origin.
constexpr xVec3 lair = {0, 0, 20};
// A yaw of 0 faces +Z, so half a turn makes it look back from z = 20 toward the origin.
constexpr float lairYaw = 180.0f;
constexpr const char* doubleName = "DOUBLE";

zNPCB_QZ1& boss(Game& game, const char* name = doubleName) {
    return game.find<zNPCB_QZ1>(name);
}

GoalId goalOf(const zNPCB_QZ1& npc) {
    return npc.psy_instinct->GIDOfActive();
}

// Gives an empty string when no state is playing, so a comparison with a state's name fails
// cleanly instead of reading through null.
std::string stateOf(const zNPCB_QZ1& npc) {
    const xAnimState* state = npc.AnimCurState();
    return state ? state->name : "";
}

// Measured from +Z toward +X: facing +Z gives 0 and facing +X gives pi / 2. The result jumps from
// pi to -pi when facing -Z, so differences between two yaws have to go through xDangleClamp.
float yawOf(const zNPCB_QZ1& npc) {
    const xMat4x3& frame = npc.frame->mat;
    return std::atan2(frame.at.x, frame.at.z);
}

bool takesUp(Game& game, const zNPCB_QZ1& npc, GoalId goal, float seconds = 15.0f) {
    return game.runUntil([&] { return goalOf(npc) == goal; }, seconds);
}

/// The arm's targets wait high overhead until the arms are down.
bool armsAreDown(const zNPCB_QZ1& npc) {
    // Parked targets are at a height of 100 and lowered ones lie near the floor, so 5 tells them
    // apart clearly. Both are asked for, since one may come down before the other.
    return xEntGetPos(npc.armTargetLeft).y < 5.0f && xEntGetPos(npc.armTargetRight).y < 5.0f;
}

// Points into the live mesh, which the deflation rewrites in place. To compare with an earlier
// shape, copy the vertices first, as the tests do with `rest`.
const xVec3* verticesOf(const xModelInstance* part) {
    return part->data->geometry->morphTargets.front().verts;
}

u32 vertexCountOf(const xModelInstance* part) {
    return part->data->geometry->numVertices;
}

/// The boss alone, without the helpers that `heroDouble` places.
void placeBossAlone(TestScene& scene, const Name& model) {
    scene.npc(doubleName, model).at(lair).facing(lairYaw);
}

void placeArmTargets(TestScene& scene) {
    const Name helper = scene.block({0.5f, 0.5f, 0.5f});
    for (const char* target : qz1ArmTargetNames) {
        // The targets start at the height where the boss parks them, and only a throwable breaks
        // them.
        scene.destructible(target, helper).at(lair + g_Y3 * 100).brokenBy(DestructHit::Throwable);
    }
}

/// Steers the hero that way for two seconds, and tells whether he met the helper on the way.
bool walksInto(Game& game, const xEnt& helper, const xVec3& way) {
    bool touched = false;
    game.runWatching(2.0f, [&] {
        // Steered anew on each frame of the watch, so the hero keeps pushing against whatever
        // stops him.
        game.steer(way);
        // Contacts belong to a single frame, so they are searched every time and a hit is
        // remembered.
        for (const xCollis& contact : globals.player.ent.collis->gathered()) {
            touched |= contact.object == &helper;
        }
    });
    return touched;
}

/// Until a smash has the arms down, and then hits the left arm's target as a throw would.
bool hitLeftArm(Game& game, zNPCB_QZ1& npc) {
    // The hit has to land during a smash: one sent earlier is forgotten when the smash begins, and
    // no deflation would follow. False means that the arms didn't come down in time or that the
    // hit had no effect.
    if (!game.runUntil([&] { return armsAreDown(npc); }, 20.0f)) {
        return false;
    }
    game.send(qz1ArmTargetNames[0], Event::HitByThrowable);
    return takesUp(game, npc, GoalId::BossQZ1Deflate);
}

TEST(HeroDouble, TurnsToFaceTheHeroTauntsAndSmashesItsArmsDown) {
    TestScene scene;
    // Starts facing +X instead of the hero, so that there is a quarter turn to watch.
    sample::heroDouble(scene, doubleName, lair, 90);
    Game game(scene);
    zNPCB_QZ1& npc = boss(game);
    EXPECT_FALSE(npc.inert);
    EXPECT_EQ(goalOf(npc), GoalId::BossQZ1Idle);
    EXPECT_EQ(sQZ1_Ptr, &npc);

    // From facing +X to facing the hero, a quarter turn away, at a quarter turn a second.
    const float startYaw = yawOf(npc);
    game.runSeconds(0.5f);
    // Half a second at a quarter turn a second is an eighth of a turn, pi / 4. The sign matters
    // too: going from pi / 2 up to pi is the short way round.
    EXPECT_NEAR(xDangleClamp(yawOf(npc) - startYaw), pi / 4, 0.05f);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Taunt));
    EXPECT_EQ(stateOf(npc), animState::taunt01);
    EXPECT_EQ(npc.tauntCooldown, 5.0f);
    game.runSeconds(0.7f);
    // The wanted yaw is pi, right where the angle jumps, so the plain yaw could just as well read
    // -pi. Clamping the difference makes both count as 0.
    EXPECT_NEAR(xDangleClamp(yawOf(npc) - pi), 0.0f, 0.001f);
    const xMat4x3& frame = npc.frame->mat;
    // The turn rebuilds the frame's axes, and they must still be at right angles, or the model
    // would be skewed.
    EXPECT_NEAR(frame.right.dot(frame.at), 0.0f, 1e-5f);

    // A hit outside a smash is kept, and forgotten when the next smash begins.
    game.send(qz1ArmTargetNames[0], Event::HitByThrowable);
    // The hit is noted at once even though no smash is there to use it.
    EXPECT_EQ(sQZ1_armTgtHit, npc.armTargetLeft);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Smash));
    EXPECT_EQ(sQZ1_armTgtHit, nullptr);
    EXPECT_EQ(stateOf(npc), animState::smashStart);
    EXPECT_GT(xEntGetPos(npc.armTargetLeft).y, 99.0f) << "until the arms come down";
    ASSERT_TRUE(game.runUntil([&] { return stateOf(npc) == animState::smashLoop; }, 3.0f));
    game.picture("double smash");
    // While the arms are down, each target must sit on its arm's tag, which moves with the
    // animation.
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        const xEnt& target = *npc.armTarget(side);
        EXPECT_LT(xVec3Dist(xEntGetPos(&target), npc.armTagCentre(side)), 0.2f);
        // The collision bound must have moved along with the target. Left behind at the parking
        // height, it would let throws pass through the arm.
        EXPECT_EQ(target.bound.center(), xEntGetPos(&target));
        EXPECT_EQ(target.bound.sphere.r, 0.6f);
        EXPECT_LT(xEntGetPos(&target).y, 2.0f) << "on the floor";
    }
    // Compared without its sign, since only the reach of the arm to the side counts: about 8.9
    // units from the middle.
    EXPECT_NEAR(std::fabs(xEntGetPos(npc.armTargetLeft).x - lair.x), 8.9f, 0.5f);

    // The smash ends, the arms come up and the targets are parked out of reach.
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 20.0f));
    // The goal is already idle while the arms are still being raised, so the idle animation
    // follows a little later.
    EXPECT_EQ(stateOf(npc), animState::smashEnd);
    EXPECT_EQ(xEntGetPos(npc.armTargetLeft).y, 100.0f);
    EXPECT_EQ(npc.armTargetRight->bound.center().y, 100.0f);
    EXPECT_TRUE(game.runUntil([&] { return stateOf(npc) == animState::idle01; }, 2.0f));

    // Seen from in front: the hit arm reels and flattens, and stays flat.
    ASSERT_TRUE(hitLeftArm(game, npc));
    game.runSeconds(0.6f);
    game.picture("double reels");
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    // Long enough for the reel to finish, so the picture shows the arm at rest in its flat shape.
    game.runSeconds(1.0f);
    game.picture("double with a flat arm");
}

TEST(HeroDouble, StompsRingsNearItsFeetAndKeepsStompingForOneEightAndAHalfAway) {
    TestScene scene;
    sample::heroDouble(scene, doubleName, lair, lairYaw);
    Game game(scene);
    zNPCB_QZ1& npc = boss(game);

    // Close enough to the feet to make it start stomping, within the three seconds given.
    game.placePlayer(lair - g_Z3 * 7.5f);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Stomp, 3.0f));
    EXPECT_EQ(stateOf(npc), animState::attackStomp);
    // The boss has a fixed set of ring slots, and a slot that isn't null holds a live ring.
    ASSERT_TRUE(game.runUntil(
        [&] { return std::ranges::any_of(npc.stompRings, [](xFXRing* r) { return r; }); }, 2.0f));
    const std::array<xVec3, 2> feet = npc.feetRingCentres();
    int rings = 0;
    for (const xFXRing* ring : npc.stompRings) {
        if (ring) {
            ++rings;
            EXPECT_EQ(ring->pos.y, 0.25f);
            // Measured on the ground plane, since the rings lie at a height of 0.25 and the feet's
            // own height has no part in this. A ring may belong to either foot, so the nearer one
            // counts.
            const float nearest = std::min((ring->pos - feet[0]).horizontal().length(),
                                           (ring->pos - feet[1]).horizontal().length());
            EXPECT_LT(nearest, 0.5f);
            // `owner` points back at the slot that holds the ring. Through it the slot becomes
            // null when the ring ends, and the boss keeps no pointer to a ring that is gone.
            EXPECT_EQ(*ring->owner, ring) << "the ring empties its own slot";
        }
    }
    EXPECT_EQ(rings % 2, 0) << "one from each foot";
    game.picture("double stomp");

    // One unit farther out than where the stomp began. It must go on here, so a hero who steps
    // back a little doesn't break it off, and only at 10 units does it stop.
    game.placePlayer(lair - g_Z3 * 8.5f);
    game.runWatching(8.0f, [&] { ASSERT_EQ(goalOf(npc), GoalId::BossQZ1Stomp); });
    game.placePlayer(lair - g_Z3 * 10.0f);
    EXPECT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    // Waits for the rings that were still spreading when the goal changed.
    EXPECT_TRUE(game.runUntil(
        [&] { return std::ranges::none_of(npc.stompRings, [](xFXRing* r) { return r; }); }, 5.0f))
        << "each ring leaves its slot when it ends";
}

TEST(HeroDouble, ItsBrainRunsFiveSecondsAndRestsFiveUnlessAnotherBossHoldsIt) {
    TestScene scene;
    sample::heroDouble(scene, doubleName, lair, lairYaw);
    Game game(scene);
    zNPCB_QZ1& npc = boss(game);

    std::vector<float> changes;
    float seconds = 0.0f;
    bool running = npc.brainRunning;
    EXPECT_TRUE(running);
    game.runWatching(21.0f, [&] {
        // Adds up the game's own steps, the time that the brain's periods are counted in, and not
        // the time on a wall clock.
        seconds += globals.frameStep;
        if (npc.brainRunning != running) {
            running = npc.brainRunning;
            changes.push_back(seconds);
        }
        const float expected = running ? 5.0f - npc.periodTimer : 0.0f;
        // Checked on every frame: while the brain runs, the time left is the rest of its five
        // seconds, and while it rests it is 0. With the timer at 2, for example, 3 seconds are
        // left.
        ASSERT_EQ(npc.AttackZoruLeft(), expected);
    });
    // In 21 seconds the brain stops at 5, starts at 10, stops at 15 and starts at 20. That makes
    // four changes, with a second to spare for the last.
    ASSERT_EQ(changes.size(), 4u);
    for (std::size_t index = 0; index < changes.size(); ++index) {
        // The tolerance covers the change falling on the first frame past the mark, a lag that
        // adds up over the periods.
        EXPECT_NEAR(changes[index], 5.0f * (index + 1), 0.1f) << index;
    }

    // The resting brain leaves the goal alone.
    game.runUntil([&] { return !npc.brainRunning; });
    const GoalId resting = goalOf(npc);
    const float restingFor = npc.psy_instinct->TimerGet();
    game.runSeconds(2.0f);
    EXPECT_EQ(goalOf(npc), resting);
    // The goal's timer stands still as well, so the brain isn't stepped at all, as opposed to
    // being stepped and merely keeping its goal.
    EXPECT_EQ(npc.psy_instinct->TimerGet(), restingFor);

    // A hold lasts one frame: the next step starts a new run.
    npc.HoldUpDude();
    EXPECT_FALSE(npc.brainRunning);
    game.runFrames(1);
    EXPECT_TRUE(npc.brainRunning);
    // The timer starts from nothing, so the hold has thrown away what was left of the old period.
    // After one frame it shows no more than that frame.
    EXPECT_LT(npc.periodTimer, 0.02f);

    // Letting it go starts a rest, since its run is already over.
    npc.ThanksImDone();
    // Called one frame into a fresh run, with almost five seconds left, and the time left drops to
    // 0 at once.
    EXPECT_EQ(npc.AttackZoruLeft(), 0.0f);
    game.runFrames(1);
    EXPECT_FALSE(npc.brainRunning);
    // 4.9 seconds and then 0.2 more close in on the end of the five-second rest from both sides.
    game.runSeconds(4.9f);
    EXPECT_FALSE(npc.brainRunning);
    game.runSeconds(0.2f);
    EXPECT_TRUE(npc.brainRunning);
}

/// The fight in its own hall, by controller input, the two arms in turn.
TEST(HeroDouble, IsBeatenByAGourdOnEachArm) {
    Game game({.scene = sample::sceneCode::dream});
    gCurrentPlayer = Character::Grumbo;
    ASSERT_TRUE(settle(game));
    zNPCB_QZ1& npc = boss(game, heroDoubleName);
    EXPECT_FALSE(game.isVisible(sample::gatewayLight(sample::homeGateway)))
        << "the way home opens with the prize";

    // The left arm: it reels, and the arm's mesh blends into the flat one, which then takes over.
    xModelInstance* const arm = npc.part(QZ1Model::LeftArm);
    xModelInstance* const flat = npc.part(QZ1Model::LeftArmDeflated);
    // A copy of the arm's shape before the hit, used both to measure the morph and to prove at the
    // end that it was undone.
    const std::vector<xVec3> rest(verticesOf(arm), verticesOf(arm) + vertexCountOf(arm));
    ASSERT_TRUE(throwAtArm(game, qz1ArmTargetNames[0], sample::dream::gourdName(0).c_str()));
    EXPECT_EQ(sQZ1_armTgtHit, npc.armTargetLeft);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Deflate, 8.0f));
    EXPECT_EQ(stateOf(npc), animState::smashHitLeft);
    game.runSeconds(0.5f);
    // The first vertex stands for the whole mesh. Halfway through it must have left its old place
    // and still be short of its flat one, which tells a gradual morph from a sudden switch.
    const float halfway = xVec3Dist(verticesOf(arm)[0], rest[0]);
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, xVec3Dist(verticesOf(flat)[0], rest[0]) - 0.05f);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    EXPECT_TRUE(sQZ1_deflated[0]);
    EXPECT_FALSE(sQZ1_deflated[1]);
    // Two meshes take turns: the round arm is hidden and the flat one is shown, while the morph
    // itself was done on the vertices of the round one.
    EXPECT_FALSE(arm->flags.has(ModelFlag::Visible));
    EXPECT_TRUE(flat->flags.has(ModelFlag::Visible));
    // The collision object has to change mesh too, or the hero would go on bumping into the shape
    // of the round arm.
    EXPECT_EQ(npc.armCollLeft->model->data, flat->data);
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), verticesOf(arm))) << "the arm is put back";
    // One hit takes one from the target's own counter and one from the counter that both arms
    // share. The shared one brings out the prize when it has been taken down twice.
    EXPECT_EQ(game.count("DUMMY_ARMTGT_LEFT HITS", Event::Decrement), 1);
    EXPECT_EQ(game.count(armsName, Event::Decrement), 1);

    // The right arm, while the flat left one stays down with its target parked.
    ASSERT_TRUE(throwAtArm(game, qz1ArmTargetNames[1], sample::dream::gourdName(1).c_str()));
    // The right arm has come down for this throw, but the left target must not follow, so a flat
    // arm can't be hit a second time.
    EXPECT_EQ(xEntGetPos(npc.armTargetLeft).y, 100.0f);
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    EXPECT_TRUE(sQZ1_deflated[1]);
    EXPECT_TRUE(game.isVisible(dreamSpatulaName));

    // Later hits are each target's again, and count for nothing.
    game.send(qz1ArmTargetNames[0], Event::HitByThrowable);
    game.send(qz1ArmTargetNames[1], Event::HitByThrowable);
    EXPECT_EQ(game.count(armsName, Event::Decrement), 2);
    EXPECT_EQ(game.count(dreamSpatulaName, Event::CollisionVisibleOn), 1);

    ASSERT_TRUE(collectSpatula(game, dreamSpatulaName));
    EXPECT_TRUE(game.isVisible(sample::gatewayLight(sample::homeGateway)));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(HeroDouble, TheHeroMeetsTheTrianglesOfAnArmOnTheFloor) {
    TestScene scene;
    sample::heroDouble(scene, doubleName, lair, lairYaw);
    Game game(scene);
    gCurrentPlayer = Character::Grumbo;
    zNPCB_QZ1& npc = boss(game);
    ASSERT_TRUE(game.runUntil([&] { return armsAreDown(npc); }, 20.0f));

    // Across the left arm, near its fist, which lies toward the hero's right.
    const xVec3 fist = xEntGetPos(npc.armTargetLeft);
    // Starts 4 units in front of the arm and 1.5 to the side of the fist, so the walk along +Z
    // crosses the arm itself and not the tip of it.
    game.placePlayer(fist - g_Z3 * 4.0f + g_X3 * 1.5f);
    EXPECT_TRUE(walksInto(game, *npc.armCollLeft, g_Z3));
    EXPECT_LT(game.playerPosition().z, fist.z) << "it did not walk through";
    // The arm is animated, so its collision needs room for every one of its posed vertices.
    EXPECT_GE(npc.armCollLeft->model->animCollRoom, vertexCountOf(npc.part(QZ1Model::LeftArm)));
}

/// A figure whose deflated left arm has more or fewer vertices than its arm: the vertices that
/// both have come first.
Model withDeflatedLeftArm(int extraVertices) {
    Model figure = sample::heroDoubleFigure();
    Mesh& flat = figure.parts[static_cast<int>(QZ1Model::LeftArmDeflated)];
    if (extraVertices > 0) {
        flat += sphere(0.5f, 4).moved({8, 2, 1}).boundTo(0);
    } else {
        // The count is negative here. Added to the unsigned size it wraps round to the right
        // smaller number, so with -40 a mesh of 300 vertices would keep 260.
        flat.vertices.resize(flat.vertices.size() + extraVertices);
        // Triangles with a corner on a vertex that was cut would point past the end of the list,
        // so they go as well.
        std::erase_if(flat.triangles, [&](const Triangle& triangle) {
            return std::ranges::any_of(triangle.corners,
                                       [&](u32 corner) { return corner >= flat.vertices.size(); });
        });
    }
    return figure;
}

TEST(HeroDouble, AFlatArmOfFewerVerticesMorphsOnlyWhatBothHave) {
    TestScene scene;
    const Name model = sample::heroDoubleModel(scene, "SHORT FLAT ARM", withDeflatedLeftArm(-40));
    sample::heroDouble(scene, doubleName, lair, lairYaw, model);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    // The mismatch is reported but isn't a reason to stand still, as the check of `inert` shows.
    EXPECT_NE(complaints.find("deflated left arm has"), std::string::npos) << complaints;
    zNPCB_QZ1& npc = boss(game);
    EXPECT_FALSE(npc.inert);

    xModelInstance* const arm = npc.part(QZ1Model::LeftArm);
    // The flat arm is the shorter mesh here, so its size is the number of vertices that can be
    // paired.
    const u32 shared = vertexCountOf(npc.part(QZ1Model::LeftArmDeflated));
    const std::vector<xVec3> rest(verticesOf(arm), verticesOf(arm) + vertexCountOf(arm));
    ASSERT_TRUE(hitLeftArm(game, npc));
    game.runSeconds(0.6f);
    EXPECT_NE(verticesOf(arm)[0], rest[0]);
    // Checked in the middle of the morph, when a loop over the full arm would have moved these
    // vertices to whatever lies past the end of the flat mesh.
    EXPECT_TRUE(std::equal(rest.begin() + shared, rest.end(), verticesOf(arm) + shared))
        << "those that the flat arm lacks stay where they were";
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), verticesOf(arm)));
}

TEST(HeroDouble, AFlatArmOfMoreVerticesIsStillMetByItsTriangles) {
    TestScene scene;
    const Name model = sample::heroDoubleModel(scene, "LONG FLAT ARM", withDeflatedLeftArm(20));
    sample::heroDouble(scene, doubleName, lair, lairYaw, model);
    Game game(scene);
    gCurrentPlayer = Character::Grumbo;
    zNPCB_QZ1& npc = boss(game);
    ASSERT_TRUE(hitLeftArm(game, npc));
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    xModelInstance* const flat = npc.part(QZ1Model::LeftArmDeflated);
    // From here on the collision uses the larger mesh, although its room was first needed for the
    // smaller one.
    ASSERT_EQ(npc.armCollLeft->model->data, flat->data);

    // The next smash lays the flat arm down, and the hero walks into it.
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Smash, 20.0f));
    ASSERT_TRUE(game.runUntil([&] { return stateOf(npc) == animState::smashLoop; }, 10.0f));
    // The arm's tag is used because the target of a flat arm stays parked overhead and no longer
    // marks the fist.
    const xVec3 fist = npc.armTagCentre(QZ1Side::Left);
    game.placePlayer(fist - g_Z3 * 4.0f + g_X3 * 1.5f);
    EXPECT_TRUE(walksInto(game, *npc.armCollLeft, g_Z3));
    // The room must fit the mesh that is in use now, and not just the arm that the object began
    // with.
    EXPECT_GE(npc.armCollLeft->model->animCollRoom, vertexCountOf(flat));
}

TEST(HeroDouble, AnArmOfMoreVerticesThanTheMorphHoldsDeflatesOnlyItsFirstAndSaysSo) {
    Model figure = sample::heroDoubleFigure();
    // The flat arm's ball lies lower, so that a morph of its vertices would show.
    figure.parts[static_cast<int>(QZ1Model::LeftArm)] +=
        sphere(0.5f, 40).moved({8, 2, 1}).boundTo(0);
    // Both arms get a ball of the same fineness, so their vertices still pair up one to one and
    // the limit is the only thing that cuts the morph short.
    figure.parts[static_cast<int>(QZ1Model::LeftArmDeflated)] +=
        sphere(0.5f, 40).moved({8, 0, 1}).boundTo(0);
    TestScene scene;
    const Name model = sample::heroDoubleModel(scene, "BIG ARM", figure);
    sample::heroDouble(scene, doubleName, lair, lairYaw, model);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("and only the first 600 deflate"), std::string::npos) << complaints;
    zNPCB_QZ1& npc = boss(game);
    xModelInstance* const arm = npc.part(QZ1Model::LeftArm);
    // Makes sure that the figure really is over the limit; otherwise the checks below would hold
    // without testing anything.
    ASSERT_GT(vertexCountOf(arm), zNPCGoalBossQZ1Deflate::vertexRoom);
    // The count is cut down to the room when the boss sets up, so the morph itself can trust it.
    EXPECT_EQ(npc.armMorphVertices[static_cast<int>(QZ1Side::Left)],
              zNPCGoalBossQZ1Deflate::vertexRoom);
    const std::vector<xVec3> rest(verticesOf(arm), verticesOf(arm) + vertexCountOf(arm));
    ASSERT_TRUE(hitLeftArm(game, npc));
    game.runSeconds(0.6f);
    EXPECT_NE(verticesOf(arm)[0], rest[0]);
    // The two balls lie at different heights, so any vertex here that had been morphed would have
    // moved.
    EXPECT_TRUE(std::equal(rest.begin() + zNPCGoalBossQZ1Deflate::vertexRoom, rest.end(),
                           verticesOf(arm) + zNPCGoalBossQZ1Deflate::vertexRoom))
        << "those past the copy stay where they were";
}

/// A hit animation no longer than the part of it that the morph leaves out flattens the arm at
/// once.
TEST(HeroDouble, AHitAnimationTooShortToMorphOverFlattensAtOnce) {
    TestScene scene;
    sample::heroDouble(scene, doubleName, lair, lairYaw);
    Game game(scene);
    zNPCB_QZ1& npc = boss(game);
    // The state is found by the hash of its name, and its animation file is then changed in place,
    // before any hit has played it.
    xAnimState* reel = npc.AnimFindState(bossAnimHash(BossAnim::SmashHitLeft));
    ASSERT_NE(reel, nullptr);
    // The animation now lasts 0.03 seconds, which leaves no time to spread the morph over.
    // Dividing by what is left would give zero or a negative number, so the arm has to go flat in
    // one step.
    xAnimFileSetZoru(reel->file, 0.03f, 0.0f);

    xModelInstance* const arm = npc.part(QZ1Model::LeftArm);
    const xVec3* flat = verticesOf(npc.part(QZ1Model::LeftArmDeflated));
    const u32 count = vertexCountOf(arm);
    std::vector<xVec3> seen;
    ASSERT_TRUE(game.runUntil([&] { return armsAreDown(npc); }, 20.0f));
    game.send(qz1ArmTargetNames[0], Event::HitByThrowable);
    ASSERT_TRUE(game.runUntil([&] {
        if (goalOf(npc) == GoalId::BossQZ1Deflate) {
            // Copied in the very frame that the goal is first seen, because the round arm gets its
            // own shape back when the goal ends.
            seen.assign(verticesOf(arm), verticesOf(arm) + count);
            return true;
        }
        return false;
    }));
    // Every 17th vertex is enough to show it. The same index is used in both meshes, so the flat
    // arm must have at least as many vertices as the round one.
    for (u32 index = 0; index < count; index += 17) {
        EXPECT_LT(xVec3Dist(seen[index], flat[index]), 1e-4f) << index;
    }
}

struct BrokenDouble {
    // Also becomes the name of the test, with its spaces taken out, so two rows must not share it.
    const char* name;
    // Part of the one line that the boss is expected to print.
    const char* complaint;
    bool inert;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // scene as their argument.
    void (*build)(TestScene& scene);
};

constexpr BrokenDouble brokenDoubles[] = {
    {"a chain of five models", "has 5 models in its chain, not 6", true,
     [](TestScene& scene) {
         Model figure = sample::heroDoubleFigure();
         figure.parts.pop_back();
         placeBossAlone(scene, sample::heroDoubleModel(scene, "FIVE PARTS", figure));
         // The targets are there so that the number of models is the only thing to complain about,
         // as the test allows a single line.
         placeArmTargets(scene);
     }},
    {"no arm targets", "has no DUMMY_ARMTGT_LEFT", true,
     [](TestScene& scene) { placeBossAlone(scene, sample::heroDoubleModel(scene)); }},
    {"a chain of seven models", "has 7 models in its chain, not 6", true,
     [](TestScene& scene) {
         Model figure = sample::heroDoubleFigure();
         // Any extra part will do, since only the length of the chain is wrong; a copy of the
         // first one is valid as a mesh.
         figure.parts.push_back(figure.parts.front());
         placeBossAlone(scene, sample::heroDoubleModel(scene, "SEVEN PARTS", figure));
         placeArmTargets(scene);
     }},
    {"no collision objects", "has no DUMMY_ARMCOLL_LEFT, DUMMY_ARMCOLL_RIGHT, DUMMY_BODYCOLL",
     false,
     [](TestScene& scene) {
         placeBossAlone(scene, sample::heroDoubleModel(scene));
         // The boss needs its arm targets in order to fight, but the collision objects it can do
         // without, so this is the one row that isn't inert.
         placeArmTargets(scene);
     }},
};

class BrokenHeroDouble : public testing::TestWithParam<BrokenDouble> {};

TEST_P(BrokenHeroDouble, TellsOfItOnceAndTheGameGoesOn) {
    const BrokenDouble& broken = GetParam();
    TestScene scene;
    broken.build(scene);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    zNPCB_QZ1& npc = boss(game);
    EXPECT_EQ(npc.inert, broken.inert);
    EXPECT_NE(complaints.find(broken.complaint), std::string::npos) << complaints;
    // Exactly one line, even where three objects are missing: they are named together and not one
    // by one.
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;

    if (broken.inert) {
        // Ample time for a working boss to turn to the hero and begin to act, so a goal of None
        // means that the brain isn't run.
        game.runSeconds(6.0f);
        EXPECT_EQ(goalOf(npc), GoalId::None) << "its brain is never stepped";
        EXPECT_EQ(stateOf(npc), animState::idle01);
        return;
    }
    // Deflating an arm also changes the mesh of its collision object. Here there is none, and the
    // fight must still get through that step and go on.
    ASSERT_TRUE(hitLeftArm(game, npc));
    ASSERT_TRUE(takesUp(game, npc, GoalId::BossQZ1Idle, 8.0f));
    EXPECT_TRUE(sQZ1_deflated[0]);
    game.runSeconds(2.0f);
}

INSTANTIATE_TEST_SUITE_P(HeroDouble, BrokenHeroDouble, testing::ValuesIn(brokenDoubles),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "no arm targets" becomes "noarmtargets".
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

/// Standing right over it there is no way to turn, and it keeps the way it faces.
TEST(HeroDouble, KeepsItsFacingWithTheHeroRightAboveIt) {
    TestScene scene;
    sample::heroDouble(scene, doubleName, lair, 0);
    Game game(scene);
    zNPCB_QZ1& npc = boss(game);
    ASSERT_EQ(goalOf(npc), GoalId::BossQZ1Idle);
    // Directly over the boss, so the horizontal way to the hero has no length. The position is set
    // in the frame and in the model, so that the turn sees it whichever of the two it reads.
    globals.player.ent.frame->mat.pos = lair + g_Y3 * 12.0f;
    xEntGetPos(&globals.player.ent) = lair + g_Y3 * 12.0f;
    const xMat4x3 before = npc.frame->mat;
    // Called directly for a single step, so that neither the brain nor the hero's fall can change
    // the setup first.
    QZ1_FaceTarget(npc, nominalFrameStep);
    EXPECT_EQ(npc.frame->mat.at, before.at);
    EXPECT_EQ(npc.frame->mat.right, before.right);
    // Turning a direction of no length into a unit one would spoil the axis, so its length is
    // checked as well.
    EXPECT_NEAR(npc.frame->mat.at.length(), 1.0f, 1e-5f);
}

}  // namespace
