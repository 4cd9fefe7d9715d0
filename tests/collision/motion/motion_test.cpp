/*
 * Tests the motions that entities run by themselves and the carrying of riders by a moving entity.
 * A test calls start(), builds movers from a Plan, steps the game with run() and compares
 * positions with values worked out by hand. Motions holds what the path, shuttle, orbit, pendulum
 * and mechanism tests share, and Riding adds a rider. The move callbacks are plain functions, so
 * they reach their state through the globals `movers` and `drive`.
 */
#include <map>

#include "authoring/art/shapes.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Moving.h"
#include "collision/motion/xEntDrive.h"
#include "collision/motion/xEntMotion.h"
#include "collision/motion/zMovePoint.h"
#include "collision/shapes/xCollide.h"
#include "tests/world/entity/EntityStage.h"

namespace {

using namespace authoring;

struct Plan : Moving<Plan> {};

struct Mover {
    xEntMotionAsset asset;
    xEntMotion motion;

    const xMat4x3& mat() const { return xEntGetFrame(motion.owner); }
    const xVec3& pos() const { return mat().pos; }
};

// Callbacks look their mover up here by entity. A map leaves its elements in place as it grows,
// which keeps the returned references and the motion's pointer to its asset valid.
std::map<const xEnt*, Mover> movers;

struct Motions : EntityStage {
    Mover& moving(const Plan& plan, const xVec3& pos = {}, float scale = 1.0f) {
        xEntAsset& asset = describe(cube, pos);
        asset.scale = xVec3::create(scale);
        zEnt& ent = build(asset, AssetType::Platform);
        ent.move = [](xEnt* owner, xScene* in, float step, xEntFrame* frame) {
            xEntMotionMove(&movers[owner].motion, in, step, frame);
        };
        Mover& mover = movers[&ent];
        // The asset has to be filled in before xEntMotionInit() reads it, and the reset comes last
        // because it puts the initialised motion at its start in the world. This needs a running
        // game, so call start() first.
        mover.asset = plan.motionFrom(pos);
        xEntMotionInit(&mover.motion, &ent, &mover.asset);
        xEntMotionReset(&mover.motion, world());
        return mover;
    }

    zMovePoint& point(const Name& name) const { return game->find<zMovePoint>(name); }
};

TEST_F(Motions, ShuttlesOrbitsAndPendulumsKeepToTheirCurvesOverManyCycles) {
    start();
    // One round of the loop lasts 4 seconds, the period of shuttle and orbit and twice that of the
    // pendulum. The shuttle moves for 1.5 seconds and rests for 0.5 each way, so after 1 second it
    // has covered 4 / 1.5 units. The pendulum begins at its far end: 4 sin 30 = 2 to the side and
    // `sag` above its lowest point.
    Mover& shuttle = moving(Plan().shuttles({4.0f, 0.0f, 0.0f}, 1.5f, 0.5f), {1.0f, 0.0f, 0.0f});
    Mover& orbit = moving(Plan().orbits(3.0f, 2.0f, 4.0f), {1.0f, 5.0f, 0.0f});
    Mover& swing = moving(Plan().swings(4.0f, 30.0f, 2.0f, 90.0f), {}, 2.0f);
    const float sag = 4.0f - 4.0f * std::cos(pi / 6.0f);

    for (int cycle = 0; cycle < 25; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_THAT(swing.pos(), isAt(2.0f, sag, 0.0f, 0.02f));
        run(0.5f);
        ASSERT_THAT(swing.pos(), isAt(0.0f, 0.0f, 0.0f, 0.02f));
        run(0.5f);
        ASSERT_THAT(swing.pos(), isAt(-2.0f, sag, 0.0f, 0.02f));
        ASSERT_THAT(orbit.pos(), isAt(4.0f, 5.0f, -2.0f, 0.1f));
        ASSERT_THAT(shuttle.pos(), isAt(1.0f + 4.0f / 1.5f, 0.0f, 0.0f, 0.06f));
        run(0.75f);
        ASSERT_THAT(shuttle.pos(), isAt(5.0f, 0.0f, 0.0f));
        ASSERT_TRUE(xEntERIsExtended(&shuttle.motion));
        run(2.25f);
        ASSERT_THAT(shuttle.pos(), isAt(1.0f, 0.0f, 0.0f));
    }
    EXPECT_NEAR(swing.mat().at.length(), 2.0f, 0.001f);

    // The stop must freeze the shuttle's own time. After 0.75 + 1 seconds of running it rests at
    // the far end, x = 5; had the stopped second counted, it would be on its way back at x = 3.
    // The lift is added to the whole path.
    run(0.75f);
    xEntMotionStop(&shuttle.motion);
    run(1.0f);
    const xVec3 lift = g_Y3;
    xEntMotionTranslate(&shuttle.motion, &lift, nullptr);
    xEntMotionRun(&shuttle.motion);
    run(1.0f);
    EXPECT_THAT(shuttle.pos(), isAt(5.0f, 1.0f, 0.0f));
}

TEST_F(Motions, AMechanismRunsItsStrokesInOrderAndBack) {
    using enum MechanismState;
    start();
    const auto statesOf = [&](Plan& plan) {
        Mover& mover = moving(plan.running());
        std::vector<MechanismState> states;
        // Notes a state when it differs from the last one, before each step. The 320 frames last
        // about 5.3 seconds, enough for four strokes of one second and the waits between them.
        for (int frame = 0; frame < 320; ++frame) {
            if (states.empty() || states.back() != mover.motion.mechanism.state) {
                states.push_back(mover.motion.mechanism.state);
            }
            run(nominalFrameStep);
        }
        return states;
    };
    using States = std::vector<MechanismState>;

    EXPECT_EQ(statesOf(Plan().slides(Axis::X, 1, 1)), (States{SlidingForth, Done}));
    EXPECT_EQ(statesOf(Plan().spins(Axis::Y, 1)), (States{RotatingForth}));
    EXPECT_EQ(
        statesOf(Plan().slides(Axis::X, 1, 1).turns(Axis::Y, 90, 1).returns()),
        (States{SlidingForth, RotatingForth, WaitingToReturn, RotatingBack, SlidingBack, Undone}));
    EXPECT_EQ(statesOf(Plan().turns(Axis::Y, 90, 1).slides(Axis::X, 1, 1).returns().repeats(1)),
              (States{RotatingForth, SlidingForth, WaitingToReturn, SlidingBack, RotatingBack,
                      WaitingToRepeat, RotatingForth}));
}

TEST_F(Motions, AMechanismRampsItsSpeedAndRetracesItsWayWhenReversed) {
    start();
    // The slide speeds up for 1 of its 2 seconds, so its top speed is 3 / 1.5 = 2 and after 1
    // second it has covered 1 unit. Run together, the turn is expected at 45 degrees by then, half
    // of the slide's time, and not at the 10 that its own 9 seconds would give. Half a second in
    // reverse leads back to the height it had at 0.5 seconds, 0.25.
    Mover& gate = moving(Plan().slides(Axis::Y, 3, 2, {1, 0}).turns(Axis::Y, 90, 9).together());
    run(1.0f);
    EXPECT_EQ(gate.pos(), g_O3) << "it waits to be run";

    xEntMechForward(&gate.motion);
    run(1.0f);
    EXPECT_THAT(gate.pos(), isAt(0.0f, 1.0f, 0.0f));
    EXPECT_THAT(gate.mat().at, isAt(0.7071f, 0.0f, 0.7071f));
    xEntMechReverse(&gate.motion);
    run(0.5f);
    EXPECT_THAT(gate.pos(), isAt(0.0f, 0.25f, 0.0f));
    run(1.0f);
    EXPECT_THAT(gate.pos(), isAt(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(gate.motion.mechanism.state, MechanismState::Undone);

    xEntMechForward(&gate.motion);
    run(3.0f);
    EXPECT_THAT(gate.pos(), isAt(0.0f, 3.0f, 0.0f));
    EXPECT_THAT(gate.mat().at, isAt(1.0f, 0.0f, 0.0f));
}

TEST_F(Motions, ATravellerWaitsAtPointsFacesAheadAndTurnsBackAtTheEnd) {
    const Name first = addPath(scene, "WAY", {{0, 1, 0}, {4, 1, 0}, {4, 1, 4}}, PathEnds::Shuttle);
    scene.find<MovePoint>("WAY 1").waits(1.0f);
    start();
    Mover& ferry = moving(Plan().follows(first, 4.0f).facingAhead(), {9.0f, 9.0f, 9.0f});
    Mover& bus = moving(Plan().follows(first, 4.0f).stopsAtEachPoint());

    // At 4 units a second the ferry reaches the second point after 1 second and waits there until
    // 2. It turns at the end at 3, so at 3.75 seconds it has come back 3 units, to z = 1. The path
    // decides where it is; its own position of {9, 9, 9} plays no part.
    run(0.5f);
    EXPECT_THAT(ferry.pos(), isAt(2.0f, 1.0f, 0.0f));
    EXPECT_THAT(ferry.mat().at, isAt(1.0f, 0.0f, 0.0f));
    run(1.4f);
    EXPECT_THAT(ferry.pos(), isAt(4.0f, 1.0f, 0.0f));
    run(1.85f);
    EXPECT_THAT(ferry.pos(), isAt(4.0f, 1.0f, 1.0f, 0.25f));
    EXPECT_THAT(ferry.mat().at, isAt(0.0f, 0.0f, -1.0f));
    EXPECT_THAT(bus.pos(), isAt(4.0f, 1.0f, 0.0f));
}

TEST_F(Motions, CurvesAreTravelledAtEvenSpeedAndLeanedInto) {
    const Name first =
        addRoundedLoop(scene, "RING", {{-8, 0, -8}, {8, 0, -8}, {8, 0, 8}, {-8, 0, 8}});
    start();
    Mover& cart = moving(Plan().follows(first, 6.0f).banking());
    run(1.0f);

    int arrivals = 0;
    for (int frame = 0; frame < 480; ++frame) {
        const xVec3 before = cart.pos();
        run(nominalFrameStep);
        // The frame that reaches a point is cut short there, so its step is not compared with the
        // even 6 / 60 = 0.1. The points lie halfway along the sides of the square, 8 units from
        // the center. A negative product of `up` and the outward direction means that the cart
        // leans inwards.
        if (cart.motion.path.travelled == 0.0f) {
            ++arrivals;
            ASSERT_NEAR(cart.pos().length(), 8.0f, 0.001f);
            continue;
        }
        const xVec3 step = cart.pos() - before;
        ASSERT_NEAR(step.length(), 0.1f, 0.004f);
        ASSERT_GT(cart.mat().at.dot(step.normal()), 0.999f);
        ASSERT_LT(cart.mat().up.dot(cart.pos().normal()), -0.01f);
    }
    EXPECT_EQ(arrivals, 4);
}

/// With two control points the curve is their cubic; the traveller passes neither, and at half the
/// length of this symmetric one it is at the middle of the cubic, (P0 + 3 C1 + 3 C2 + P3) / 8.
TEST_F(Motions, TwoControlPointsMakeACubicThatIsTravelledToItsEnd) {
    scene.movePoint("FROM").leadsTo("FIRST");
    scene.movePoint("FIRST").at({0, 0, 4}).control().leadsTo("SECOND");
    scene.movePoint("SECOND").at({8, 0, 4}).control(BezierRole::SecondControl).leadsTo("TO");
    scene.movePoint("TO").at({8, 0, 0});
    start();
    EXPECT_TRUE(point("FIRST").HasSpline());
    EXPECT_FALSE(point("SECOND").HasSpline());
    Mover& cart = moving(Plan().follows("FROM", 2.0f));
    const float length = cart.motion.path.dist;
    EXPECT_EQ(cart.motion.path.destination, &point("TO"));
    EXPECT_GT(length, 10.0f);
    EXPECT_LT(length, 12.0f) << "between the chord and the control polygon";

    // At speed 2 this is half the length. The middle of the cubic has x = (3 * 8 + 8) / 8 = 4 and
    // z = (3 * 4 + 3 * 4) / 8 = 3.
    run(0.5f * length / 2.0f);
    EXPECT_THAT(cart.pos(), isAt(4.0f, 0.0f, 3.0f, 0.05f));
    run(0.5f * length / 2.0f + 0.1f);
    EXPECT_THAT(cart.pos(), isAt(8.0f, 0.0f, 0.0f));
    EXPECT_TRUE(xEntMotionIsStopped(&cart.motion)) << "a dead end";
}

TEST_F(Motions, ForksAreTakenByWeightAndOnlyWhileTheyAreOn) {
    scene.movePoint("FORK").leadsTo("RARE").leadsTo("USUAL");
    scene.movePoint("RARE").at({0.0f, 0.0f, 5.0f}).weight(2);
    scene.movePoint("USUAL").weight(5);
    scene.movePoint("WEIGHTLESS").weight(0).leadsTo("WEIGHTLESS");
    start();
    const auto next = [&](const char* from, const zMovePoint* previous = nullptr) {
        zMovePoint* drawn = nullptr;
        zMovePointGetNext(&point(from), previous, &drawn, nullptr);
        return drawn;
    };
    const auto shareOfRare = [&](const zMovePoint* previous = nullptr) {
        int count = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            count += next("FORK", previous) == &point("RARE");
        }
        return count / 2000.0;
    };

    // Weights 2 and 5 give 2 / 7, and 0.04 is about four standard deviations for 2000 draws. The
    // point that a traveller came from is left out while another way is on, and taken when it is
    // the only one. A single way with weight 0 is still taken.
    EXPECT_NEAR(shareOfRare(), 2.0 / 7.0, 0.04);
    EXPECT_EQ(shareOfRare(&point("RARE")), 0.0);
    game->send("USUAL", Event::Off);
    EXPECT_EQ(shareOfRare(&point("RARE")), 1.0) << "the only way is back";
    game->send("RARE", Event::Off);
    EXPECT_EQ(next("FORK"), nullptr);
    game->send("USUAL", Event::Reset);
    EXPECT_EQ(next("FORK"), &point("USUAL"));
    EXPECT_EQ(next("WEIGHTLESS"), &point("WEIGHTLESS"));
}

TEST_F(Motions, BrokenPathsAndAxesStopTheMotion) {
    scene.movePoint("START").leadsTo("BEND");
    scene.movePoint("BEND").at({2.0f, 0.0f, 0.0f}).control().leadsTo("START");
    scene.movePoint("SHORT");
    scene.finish();
    // These edits need the bytes that finish() has written and must come before start() loads
    // them. The first names a next point that does not exist; the second claims nine links, more
    // than the data holds, and the whole point is refused.
    scene.asset("BEND").data.at<be<u32>>(sizeof(xMovePointAsset)) = xStrHash("LOST");
    scene.asset("SHORT").data.at<xMovePointAsset>(0).pointCount = 9;
    start();
    EXPECT_EQ(point("BEND").NumNodes(), 0);
    EXPECT_FALSE(point("BEND").HasSpline());
    EXPECT_EQ(zMovePoint_From_xAssetID(xStrHash("SHORT")), nullptr);

    Mover& deadEnd = moving(Plan().follows("START", 4.0f));
    Mover* stuck[] = {&moving(Plan().follows("LOST", 4.0f)),
                      &moving(Plan().turns(Axis{3}, 90.0f, 1.0f).running())};
    for (Mover* mover : stuck) {
        EXPECT_TRUE(xEntMotionIsStopped(&mover->motion));
        // Running a motion without a usable path or axis must leave it in place.
        xEntMotionRun(&mover->motion);
    }
    run(1.0f);
    EXPECT_THAT(deadEnd.pos(), isAt(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(xEntMotionIsStopped(&deadEnd.motion));
    for (Mover* mover : stuck) {
        EXPECT_EQ(mover->pos(), g_O3);
        EXPECT_EQ(mover->mat().at, g_Z3);
    }
}

xEntDrive drive;

struct Riding : Motions {
    zEnt& rider(const xVec3& pos) {
        zEnt& ent = build(AssetType::Platform, cube, pos);
        ent.move = [](xEnt*, xScene* in, float step, xEntFrame*) {
            xEntDriveUpdate(&drive, in, step, nullptr);
        };
        xEntDriveInit(&drive, &ent);
        return ent;
    }
};

TEST_F(Riding, ARiderStaysOnItsSpotOfAScaledTurntableAndTurnsWithIt) {
    start();
    xEnt* table = moving(Plan().spins(Axis::Y, 4.0f), {}, 3.0f).motion.owner;
    zEnt& ent = rider({0.0f, 1.0f, 2.0f});
    drive.flags = DriveFlag::FollowYaw;
    xEntDriveMount(&drive, table, -1.0f, nullptr);
    // Nine seconds at 4 a turn make two and a quarter turns, so the table faces along x. Its scale
    // of 3 must not stretch the rider's distance of 2.
    run(9.0f);
    const xVec3 heading = xEntGetFrame(table).at.normal();
    EXPECT_GT(heading.x, 0.99f);
    EXPECT_THAT(xEntGetPos(&ent), IsWithin(0.002f, heading * 2.0f + g_Y3));
    EXPECT_THAT(xEntGetFrame(&ent).at, IsWithin(0.002f, heading));
}

TEST_F(Riding, TheCarryBlendsInFadesOutAndResumesWithoutAJump) {
    start();
    xEnt* belt = moving(Plan().slides(Axis::X, 600.0f, 10.0f).running()).motion.owner;
    zEnt& ent = rider({});
    const auto shareAfter = [&](float seconds) {
        run(seconds);
        return drive.offset.x;  // The belt makes one unit a frame.
    };

    xEntDriveMount(&drive, belt, 1.0f, nullptr);
    // The offset is the part of the belt's step that reaches the rider. Half of a 2-second
    // dismount leaves 0.5, and mounting again goes on from there: 0.5 + 0.25 = 0.75, where a start
    // from zero would give 0.25.
    EXPECT_NEAR(shareAfter(0.25f), 0.25f, 0.001f);
    EXPECT_NEAR(shareAfter(1.0f), 1.0f, 0.001f);
    EXPECT_EQ(belt->drivenByCount, 1);
    xEntDriveDismount(&drive, 2.0f);
    EXPECT_NEAR(shareAfter(1.0f), 0.5f, 0.001f);
    xEntDriveMount(&drive, belt, 1.0f, nullptr);
    EXPECT_NEAR(shareAfter(0.25f), 0.75f, 0.001f);

    xEntDriveDismount(&drive, 0.00001f);
    const xVec3 left = xEntGetPos(&ent);
    run(1.0f);
    EXPECT_EQ(xEntGetPos(&ent), left);
    EXPECT_EQ(belt->drivenByCount, 0);

    xEntDriveMount(&drive, &build(AssetType::SimpleObject, cube), -1.0f, nullptr);
    EXPECT_EQ(drive.driver, nullptr) << "a static has no motion frame";
}

TEST_F(Riding, OnATriangleTheRiderFollowsTheAnimation) {
    Rig rig;
    rig.add("deck", rig.add("root", -1, {}), {});
    const Name model = scene.model("RAFT", {box({4.0f, 1.0f, 4.0f}).boundTo(1), rig});
    start();
    xEntAsset& asset = describe(model);
    asset.moreFlags = MoreFlag::AnimatedCollision;
    zEnt& raft = build(asset, AssetType::Platform);
    zEnt& ent = rider({1.0f, 1.0f, 0.5f});

    xCollis contact = {.flags = XCOLLIS_TRIDATA, .object = &raft};
    ASSERT_TRUE(xSphereHitsModel({{1.0f, 1.4f, 0.5f}, 0.5f}, raft.model, contact));
    xEntDriveMount(&drive, &raft, -1.0f, &contact);
    for (int frame = 1; frame <= 10; ++frame) {
        // The box is bound to bone 1, whose matrix is number 2 here. It rises by 0.1 a frame, so
        // after ten frames the rider stands at 1 + 1 = 2. The contact is overwritten after each
        // step, which shows that the drive keeps its own copy of the triangle.
        raft.model->mat[2].pos = {0.0f, 0.1f * frame, 0.0f};
        run(nominalFrameStep);
        contact = {.tri = {.index = 100000}};  // Now with the level, whose triangles are others.
    }
    EXPECT_THAT(xEntGetPos(&ent), isAt(1.0f, 2.0f, 0.5f));

    // A box has 12 triangles, so 12 is the first index past them. The drive must let go of the
    // triangle and leave the rider where it stands.
    drive.tri.coll_tri.index = 12;  // As after a change to a model with fewer.
    run(nominalFrameStep);
    EXPECT_FALSE(drive.flags.has(DriveFlag::OnTriangle));
    EXPECT_THAT(xEntGetPos(&ent), isAt(1.0f, 2.0f, 0.5f));
}

}  // namespace
