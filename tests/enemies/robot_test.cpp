/// Robots in the running game: noticing, being hit, stunned, carried, roped and respawned.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Shrapnel.h"
#include "collision/motion/zMovePoint.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/tanks/zParPTank.h"
#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGlyph.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"
#include "tests/harness/FactoryRows.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/zSharedCounters.h"

namespace {

using namespace authoring;
using ::Button;

/// A melee kind as the real ones are built: the base brain, and a rule that notices.
struct Sentry : zNPCRobot {
    // Keeps the type it is given. Lobber, Roper and Zuruvu ignore the type that the factory hands
    // them and pass a fixed one on, whatever row they are registered under.
    explicit Sentry(NpcType type) : zNPCRobot(type) {}

    void SelfSetup() override {
        zNPCRobot::SelfSetup();
        // Comes after the base setup, because the rule is added to the brain which that setup has
        // made.
        extendBrain({.detect = ROBO_grul_goAlertMelee});
    }
};

struct Lobber : zNPCRobot {
    explicit Lobber(NpcType) : zNPCRobot(NpcType{fourCC("NTRz")}) {}

    void SelfSetup() override {
        zNPCRobot::SelfSetup();
        extendBrain({.detect = ROBO_grul_goAlertLobber});
    }
};

/// Carries its lasso guides at the first two places of its chain after the body.
struct Roper : Sentry {
    explicit Roper(NpcType) : Sentry(NpcType{fourCC("NTRy")}) {}

    // Place 0 is the body. A model that can be roped must therefore add its two guides directly
    // after it, as the rope test does with two calls of with().
    LassoModels LassoModelIndex() const override { return {1, 2}; }
};

/// Counted on the Zuruvus' counter.
struct Zuruvu : Sentry {
    explicit Zuruvu(NpcType) : Sentry(NpcType::Fodder) {}
};

// The names under which the tests ask for a kind. start() registers Zuruvu, Lobber and Roper for
// the first three, so a robot placed as a sentry is really a Zuruvu; plain is not registered here
// and keeps the game's own class.
constexpr const char* sentry = npcTypeName::badguy;
constexpr const char* lobber = npcTypeName::badguymedium;
constexpr const char* roper = npcTypeName::basic;
constexpr const char* plain = npcTypeName::robot;
const std::string firstCounter = robotCounterName(1);

// Each test first fills the scene with models, move points and robots, then calls start(), and
// then drives the game. The helpers that look at a robot dereference `game`, which is empty until
// start() has run.
class Robots : public testing::Test {
protected:
    /// From power-on, so that the kinds can be registered before the scene is built.
    void start(Character who = Character::Corvel) {
        game.emplace(
            GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = {&scene}});
        // The kinds have to be registered in the gap between the factory's appearance and the
        // building of the scene, so the boot is run just far enough for the factory to exist.
        ASSERT_TRUE(game->runUntil([] { return npcFactory() != nullptr; }, 30.0f));
        const XGOFTypeInfo kinds[] = {factoryRow<Zuruvu>(NpcType::BadGuy),
                                      factoryRow<Lobber>(NpcType::BadGuyMedium),
                                      factoryRow<Roper>(NpcType::Basic)};
        npcFactory()->RegItemType(kinds);
        // The witness is a plain move point that serves as a signal: once it has received
        // SceneEnter, the scene is up and its robots can be looked up by name.
        ASSERT_TRUE(
            game->runUntil([&] { return game->count(witness, Event::SceneEnter) > 0; }, 60.0f));
        gCurrentPlayer = who;
        game->runSeconds(0.5f);
    }

    // The clip takes its name from the state, so the states of one table do not collide. It lifts
    // bone 1, the body, a little as t grows.
    Name clip(const char* name, float seconds) {
        return addClip(scene, std::string(name) + " CLIP", rig, seconds,
                       [](Pose& pose, float t) { pose.move(1, g_Y3 * 0.1f * t); });
    }

    /// The robots' table, with clips of their own for the states that goals wait on.
    Name table() {
        // robotModel() asks for the table for each model it makes. The first call adds it to the
        // scene and later ones share it by name.
        if (scene.has("ROBOT TABLE")) {
            return "ROBOT TABLE";
        }
        AnimTable animations(AnimTableBuilder::Hammer);
        // The tests lean on these lengths. A taunt loop of 0.1 s, for example, lets a taunt of
        // more than 0.25 s prove that the goal outlasts two loops, and a grab of 0.4 s passes into
        // the hold soon after.
        const std::pair<const char*, float> clips[] = {
            {animState::idle01, 1.0f},      {animState::notice01, 0.3f},
            {animState::taunt01, 0.1f},     {animState::death01, 1.0f},
            {animState::death02, 1.0f},     {animState::hurtBash01, 0.6f},
            {animState::stunBegin01, 0.2f}, {animState::stunLoop01, 0.5f},
            {animState::lassoGrab01, 0.4f}, {animState::lassoHold01, 0.6f},
            {animState::lassoYank01, 1.5f}, {animState::respawn01, 0.5f},
        };
        for (const auto& [state, seconds] : clips) {
            animations.play(state, clip(state, seconds));
        }
        return animations.addTo(scene, "ROBOT TABLE");
    }

    // Gives the tuning that the tests share. It returns the builder before it is added to the
    // scene, so a caller can still set hit points, rewards or an attack radius of its own.
    NpcModel robotModel(const char* type) {
        return NpcModel(body, type)
            .animatedBy(table())
            .sphereBound(0.6f)
            .set(npcTuningKey::moveSpeed, 3.0f)
            .set(npcTuningKey::detectRadius, 10.0f)
            .set(npcTuningKey::stunTime, 3.0f);
    }

    /// A robot at home in a yard of radius 8.
    Npc& place(const char* name, const Name& model, const xVec3& pos, float arena = 8.0f) {
        // Each robot gets a move point of its own, at the place where it stands, so the centre of
        // its arena is its start and its radius can differ from that of its neighbours.
        const Name home = std::string(name) + " HOME";
        scene.movePoint(home).at(pos).arena(arena);
        return scene.npc(name, model).at(pos).follows(home);
    }

    // Takes a type name where the overload above takes a finished model. The model is made on
    // first use and shared after that: a second sentry finds the one the first left under the
    // type's name with " MODEL" after it.
    Npc& place(const char* name, const char* type, const xVec3& pos, float arena = 8.0f) {
        const Name model = std::string(type) + " MODEL";
        if (!scene.has(model)) {
            robotModel(type).addTo(scene, model);
        }
        return place(name, model, pos, arena);
    }

    // Looks the robot up afresh at each call, and needs start() to have run.
    zNPCRobot& robot(const char* name) const { return game->find<zNPCRobot>(name); }
    GoalId goal(const char* name) const { return robot(name).psy_instinct->GIDOfActive(); }
    bool takesUp(const char* name, GoalId wanted, float seconds = 3.0f) {
        return game->runUntil([&] { return goal(name) == wanted; }, seconds);
    }
    bool dies(const char* name, float seconds = 3.0f) {
        return game->runUntil([&] { return robot(name).IsDead(); }, seconds);
    }

    // The order of the members matters. The body is built from the scene and the rig, so both come
    // before it; the game holds a pointer to the scene and comes last, so it is destroyed first.
    TestScene scene;
    // Tests use the bones by index: 1 is the body, which the clips move and the box is bound to,
    // and 3 is the head.
    Rig rig = {
        {{"root", -1, {}}, {"body", 0, {}}, {"neck", 1, {0, 1.0f, 0}}, {"head", 2, {0, 1.4f, 0}}}};
    Name body = scene.model("ROBOT BODY",
                            {boxBetween({-0.4f, 0, -0.4f}, {0.4f, 1.4f, 0.4f}).boundTo(1), rig});
    Name witness = scene.movePoint("WITNESS").at({30, 0, 30});
    std::optional<Game> game;
};

TEST_F(Robots, ARobotNoticesAPlayerInItsYardAndALobberFromFurther) {
    place("MELEE", sentry, {0, 0, 12}, 4.0f);
    place("LOBBER",
          robotModel(lobber).set(npcTuningKey::attackRadius, 12.0f).addTo(scene, "LOBBER MODEL"),
          {-12, 0, 12}, 4.0f);
    // Borrows the model that placing MELEE has just added, so it must come after that call. It
    // follows no move point, which is what leaves it without an arena.
    scene.npc("HOMELESS", sentry + std::string(" MODEL")).at({12, 0, 12});
    testing::internal::CaptureStderr();
    start();
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("no arena"), std::string::npos);
    // One line in all: the two robots with arenas must load without a complaint.
    EXPECT_EQ(std::count(complaints.begin(), complaints.end(), '\n'), 1) << complaints;

    EXPECT_EQ(goal("MELEE"), GoalId::Idle);
    // Both robots are the square root of 36 + 25, about 7.8, from this point. That is beyond their
    // arenas of 4, but under the lobber's attack radius of 12. It is also under the shared detect
    // radius of 10, so it is the arena that keeps MELEE idle.
    game->placePlayer({-6, 0, 7});  // Outside both yards, within the lobber's reach.
    EXPECT_TRUE(takesUp("LOBBER", GoalId::Alert, 1.0f));
    EXPECT_EQ(goal("MELEE"), GoalId::Idle);
    game->placePlayer({12, 0, 11});
    game->runSeconds(1.0f);
    EXPECT_EQ(goal("HOMELESS"), GoalId::Idle) << "without an arena it never fights";

    // 3 from the robot, and so inside its arena of 4.
    game->placePlayer({0, 0, 9});
    ASSERT_TRUE(takesUp("MELEE", GoalId::Alert, 1.0f));
    game->runFrames(1);
    EXPECT_GT(globals.player.villainNearTimer, 0.0f) << "the hero looks scared";
    game->runSeconds(3.0f);
    EXPECT_LT(xEntGetFrame(&robot("MELEE")).at.z, -0.9f) << "it turns to the player";
    game->picture("robot-alert");

    // With nothing of its own to do, the plain alert gives up after 10 s, and notices again at
    // once.
    float alertFor = 0.0f;
    // The timer holds the age of the current goal, so a reading below the last one means that the
    // goal has begun anew. The lambda then keeps the old value: after 9.98 a reading of 0.02 ends
    // the run with alertFor still at 9.98.
    EXPECT_TRUE(game->runUntil(
        [&] {
            const float now = robot("MELEE").psy_instinct->TimerGet();
            const bool again = now < alertFor;
            alertFor = again ? alertFor : now;
            return again;
        },
        12.0f));
    EXPECT_NEAR(alertFor, 10.0f, 0.05f);
    EXPECT_EQ(goal("MELEE"), GoalId::Alert);

    // A player who has just been hurt is laughed at, for one loop once he can be hurt again.
    globals.player.damageCooldown = 1.0f;
    ASSERT_TRUE(takesUp("MELEE", GoalId::Taunt, 0.2f));
    game->runSeconds(0.3f);
    EXPECT_EQ(goal("MELEE"), GoalId::Taunt);
    // More than two loops of 0.1 s under a single timer: the goal has gone on, and was not left
    // and taken up again for each loop.
    EXPECT_GT(robot("MELEE").psy_instinct->TimerGet(), 0.25f) << "one taunt while he recovers";
    globals.player.damageCooldown = 0.0f;
    EXPECT_TRUE(takesUp("MELEE", GoalId::Alert, 0.3f)) << "one loop of 0.1 s";
}

// The head is turned after the model has been posed, against the turn of the whole body.
TEST_F(Robots, ARobotsHeadFollowsAPlayerInFrontOfIt) {
    place("WATCHER", sentry, {0, 0, 10});
    start();
    zNPCRobot& watcher = robot("WATCHER");
    // Bone 3 is the head in the fixture's rig.
    watcher.idx_headBone = 3;
    // Multiplies the bone's matrix by the model's first one to bring it into the world, then
    // compares directions on the ground alone. 1 means straight at the player; the 0.99 asked for
    // below allows about 8 degrees.
    const auto headTowardPlayer = [&] {
        xMat3x3 head;
        xMat3x3Mul(head, watcher.BoneMat(3), watcher.model->mat[0]);
        const xVec3 toPlayer = watcher.XZVecToPlayer().normal();
        return head.at.horizontal().normal().dot(toPlayer);
    };
    // Two frames are too few for the body to come round, so it must be the head that has turned to
    // him.
    game->placePlayer({4, 0, 14});
    game->runFrames(2);
    EXPECT_GT(headTowardPlayer(), 0.99f);
    game->runSeconds(3.0f);  // The body has turned to him too.
    EXPECT_GT(xEntGetFrame(&watcher).at.x, 0.5f);
    // Seen from the robot, the player goes from 45 degrees on one side to 45 on the other. With
    // the body turned to the old place, the head has about a quarter turn to make.
    game->placePlayer({-3, 0, 13});
    game->runFrames(2);
    EXPECT_GT(headTowardPlayer(), 0.99f);
}

TEST_F(Robots, CorvelsSpinKnocksARobotAwayToBurstWithItsBounty) {
    place("ZURUVU", robotModel(sentry).rewards({1}).addTo(scene, "ZURUVU MODEL"), {0, 0, 4});
    scene.counter(firstCounter);
    scene.counter(robotCounterName(12));
    start();

    zNPCRobot& zuruvu = robot("ZURUVU");
    const xVec3 before = zuruvu.Pos();
    game->walkTo(before, 1.2f);
    game->tap(Button::B);
    ASSERT_TRUE(takesUp("ZURUVU", GoalId::Knock, 1.0f));
    game->runFrames(6);
    game->picture("robot-knocked");
    EXPECT_EQ(zuruvu.IsDying(), npcDying);
    EXPECT_EQ(zuruvu.hitpoints, 0);
    // The greatest distance is kept frame by frame, so the result does not depend on where the
    // robot is put once it is dead.
    float flown = 0.0f;
    ASSERT_TRUE(game->runUntil([&] {
        flown = std::max(flown, xVec3Dist(zuruvu.Pos(), before));
        return zuruvu.IsDead();
    }));
    EXPECT_GT(flown, 1.5f);
    EXPECT_EQ(game->count("ZURUVU", Event::Death), 1);
    // The count lands on the first counter because a sentry here is a Zuruvu, which passes
    // NpcType::Fodder to its base. The twelfth counter is in the scene to show that it stays
    // untouched.
    EXPECT_EQ(game->find<_xCounter>(firstCounter).count, 1);
    EXPECT_EQ(game->find<_xCounter>(robotCounterName(12)).count, 0) << "the Chompers'";
    EXPECT_FALSE(game->isVisible("ZURUVU"));
    EXPECT_GT(globals.player.killsVillainTimer, 3.0f);

    // The reward lies where it burst, and the player picks it up.
    const u32 shinies = globals.player.shinies;
    game->walkTo(before, 0.5f);
    EXPECT_TRUE(game->runUntil([&] { return globals.player.shinies > shinies; }, 5.0f));
    EXPECT_GT(globals.player.health, 0u);
}

TEST_F(Robots, EveryHitThatReachesARobotKillsItInItsOwnWay) {
    const struct {
        NpcDamage type;
        GoalId first;
    } hits[] = {
        {NpcDamage::FromBelow, GoalId::Bashed},    {NpcDamage::Melee, GoalId::Knock},
        {NpcDamage::Blast, GoalId::Knock},         {NpcDamage::Boulder, GoalId::Knock},
        {NpcDamage::BubbleBowl, GoalId::Knock},    {NpcDamage::Instakill, GoalId::Afterlife},
        {NpcDamage::FromAbove, GoalId::Afterlife},
    };
    // Three hit points, so that a hit which took off just one would show. Each hit must bring them
    // to 0 at once.
    const Name tough = robotModel(plain).set(npcTuningKey::hitPoints, 3.0f).addTo(scene, "TOUGH");
    const char* names[] = {"R0", "R1", "R2", "R3", "R4", "R5", "R6"};
    // The names, the hits and this bound run in step, so a new row needs a new name and a higher
    // bound. R0 stands at x = -12 and R6 at 12, 4 apart.
    for (int index = 0; index < 7; ++index) {
        place(names[index], tough, {-12.0f + 4.0f * index, 0, 20});
    }
    start();
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(names[index]);
        zNPCRobot& target = robot(names[index]);
        EXPECT_EQ(target.hitpoints, 3);
        target.Damage(hits[index].type, nullptr);
        game->runFrames(2);
        EXPECT_EQ(goal(names[index]), hits[index].first);
        if (hits[index].first == GoalId::Bashed) {
            // A robot bashed from below flies up and away from the camera. A positive dot product
            // with the camera's level direction is enough, as the exact angle is not fixed here.
            const xVec3 intoTheScreen = globals.camera.matrix.at.horizontal();
            EXPECT_GT(target.frame->vel.horizontal().dot(intoTheScreen), 0.0f);
            EXPECT_GT(target.frame->vel.y, 5.0f);
        }
        EXPECT_EQ(target.hitpoints, 0);
        EXPECT_TRUE(dies(names[index]));
        EXPECT_EQ(game->count(names[index], Event::Death), 1);
    }

    // A dead robot takes every hit and stun without a second death.
    zNPCRobot& dead = robot("R0");
    dead.Stun(2.0f);
    dead.Damage(NpcDamage::Instakill, nullptr);
    // Leaves time for a late reaction to the two calls to show before the goal and the count of
    // deaths are read.
    game->runSeconds(0.5f);
    EXPECT_EQ(goal("R0"), GoalId::Afterlife);
    EXPECT_EQ(game->count("R0", Event::Death), 1);
}

TEST_F(Robots, AStunnedRobotWearsAGlyphThatBlinksAsTheStunEnds) {
    place("DIZZY", sentry, {0, 0, 10});
    start();
    zNPCRobot& dizzy = robot("DIZZY");
    dizzy.Stun(3.0f);
    // No frame has run since the call, so the stun has to take hold at once and not on the next
    // update.
    ASSERT_EQ(goal("DIZZY"), GoalId::Stunned);
    EXPECT_EQ(dizzy.psy_instinct->GetPrevRecovery()->GetID(), GoalId::EvilGrum);
    ASSERT_NE(dizzy.glyf_stun, nullptr);
    EXPECT_STREQ(dizzy.AnimCurState()->name, animState::stunBegin01);

    const struct {
        float left;
        bool shown;
    } blinks[] = {{2.5f, true}, {1.0f, false}, {1.3f, true}, {0.5f, false}, {0.6f, true}};
    // Calls the glyph's update directly with a given time left, so the blinking can be checked
    // without waiting. The times do not simply fall: after 1.0 hides it, 1.3 must show it again,
    // so the state follows from the time left and not from the calls before.
    for (const auto& [left, shown] : blinks) {
        dizzy.SyncStunGlyph(0.0f, left, -1.0f);
        EXPECT_EQ(dizzy.glyf_stun->flags.has(NPCGLYPH_FLAG_ENABLED), shown) << left;
    }
    // That is 1.8 above the robot's position; a carried robot wears it lower, as the Grumbo test
    // shows.
    EXPECT_NEAR(dizzy.glyf_stun->pos.y, dizzy.Pos().y + 0.6f + 2 * 0.6f, 0.01f) << "over its head";

    // A second stun starts the time again; a stun never harms.
    game->runSeconds(1.0f);
    // About 2 s of the first stun are left by now, so a timer above 2.5 can come only from the new
    // one.
    dizzy.Stun(3.0f);
    EXPECT_GT(dizzy.tmr_stunned, 2.5f);
    // The stun of 3 s is over within the 4 s allowed. If the player is not noticed, the wait runs
    // out and the second half accepts a robot that has gone back to idling.
    EXPECT_TRUE(takesUp("DIZZY", GoalId::Alert, 4.0f) || goal("DIZZY") == GoalId::Idle);
    EXPECT_EQ(dizzy.glyf_stun, nullptr);
    EXPECT_FALSE(dizzy.IsDead());
}

// Only robots of one hit point have the goals of being carried.
TEST_F(Robots, GrumboCarriesAndThrowsOnlyARobotOfOneHitPoint) {
    // The two robots differ in hit points and place alone, so the hit points must decide which one
    // can be lifted.
    place("LIGHT",
          robotModel(sentry).set(npcTuningKey::hitPoints, 1.0f).addTo(scene, "LIGHT MODEL"),
          {0, 0, 3});
    place("HEAVY",
          robotModel(sentry).set(npcTuningKey::hitPoints, 2.0f).addTo(scene, "HEAVY MODEL"),
          {10, 0, 3});
    start(Character::Grumbo);

    zNPCRobot& heavy = robot("HEAVY");
    heavy.Stun(5.0f);
    game->runFrames(2);
    ASSERT_EQ(goal("HEAVY"), GoalId::Stunned);
    EXPECT_FALSE(heavy.SetCarryState(CarryState::MayPickUp));
    EXPECT_FALSE(heavy.SetCarryState(CarryState::PickedUp));
    // A frame for a wrongly accepted pick-up to change the goal before it is read.
    game->runFrames(1);
    EXPECT_EQ(goal("HEAVY"), GoalId::Stunned);

    // Grumbo slams beside the light one, lifts it and throws it.
    game->placePlayer({0, 0, 1});
    game->runSeconds(0.3f);
    game->tap(Button::A, 10);
    game->tap(Button::X);
    ASSERT_TRUE(takesUp("LIGHT", GoalId::Stunned, 2.0f));
    EXPECT_TRUE(robot("LIGHT").SetCarryState(CarryState::MayPickUp));
    game->runSeconds(0.5f);
    // His place is worked out from where the robot is now, since it need not be where it was put
    // at the start. He is set 1.3 from it along z, near enough to lift it.
    game->placePlayer(robot("LIGHT").Pos() - g_Z3 * 1.3f);
    game->runSeconds(0.3f);
    game->tap(Button::X);
    ASSERT_TRUE(takesUp("LIGHT", GoalId::GrumCarry, 2.0f));
    ASSERT_NE(robot("LIGHT").glyf_stun, nullptr);
    // While it is carried the glyph sits 0.5 above its position, not the 1.8 of a robot that
    // stands stunned.
    EXPECT_NEAR(robot("LIGHT").glyf_stun->pos.y, robot("LIGHT").Pos().y + 0.5f, 0.01f);
    game->runSeconds(0.5f);
    game->tap(Button::X);
    ASSERT_TRUE(takesUp("LIGHT", GoalId::GrumThrow, 2.0f));
    EXPECT_TRUE(dies("LIGHT", 5.0f));
    EXPECT_EQ(game->count("LIGHT", Event::Death), 1);
}

// A guide needs the grab state alone. Its clip lasts 0.5 s and has an empty pose function, so it
// moves nothing.
Name guideTable(TestScene& scene, const Rig& rig) {
    AnimTable guides(AnimTableBuilder::LassoGuide);
    guides.play(lassoGrabStateName, addClip(scene, "GUIDE CLIP", rig, 0.5f, [](Pose&, float) {}));
    return guides.addTo(scene, "GUIDE TABLE");
}

TEST_F(Robots, TewlaRopesARobotThatHangsAndIsYankedToItsDeath) {
    const Name guide = NpcModel(body).animatedBy(guideTable(scene, rig)).addTo(scene, "GUIDE");
    // The two guides go in directly after the body and so take places 1 and 2, the ones that Roper
    // reports as its lasso models.
    const Name model = robotModel(roper)
                           .with({guide, ModelFlag::Visible})
                           .with({guide, ModelFlag::Visible})
                           .addTo(scene, "ROPER MODEL");
    place("ROPED", model, {0, 0, 6});
    start(Character::Tewla);

    zNPCRobot& roped = robot("ROPED");
    ASSERT_TRUE(roped.CanRope());
    game->placePlayer({0, 0, 0});
    game->runSeconds(0.3f);
    game->tap(Button::X);
    ASSERT_TRUE(takesUp("ROPED", GoalId::LassoGrab, 3.0f));
    EXPECT_STREQ(roped.AnimCurState()->name, animState::lassoGrab01);
    EXPECT_TRUE(game->runUntil(
        [&] { return std::string(roped.AnimCurState()->name) == animState::lassoHold01; }));
    ASSERT_TRUE(takesUp("ROPED", GoalId::LassoThrow, 3.0f));
    EXPECT_FALSE(roped.CanRope()) << "not again in flight";
    // Up at 30 degrees, and 60 to one side of the line to the camera.
    const xVec3 flight = roped.frame->vel.normal();
    // The velocity is read as soon as the throw begins, before the flight has had time to bend.
    // Both checks expect 0.5: the height of a unit vector at 30 degrees is its sine, and the dot
    // product of two level unit vectors 60 degrees apart is the cosine. The latter is the same for
    // either side.
    const xVec3 toCamera = roped.XZVecToPos(globals.camera.matrix.pos).normal();
    EXPECT_NEAR(flight.y, 0.5f, 0.05f);
    EXPECT_NEAR(flight.horizontal().normal().dot(toCamera), 0.5f, 0.05f);
    float highest = roped.Pos().y;
    EXPECT_TRUE(game->runUntil(
        [&] {
            highest = std::max(highest, roped.Pos().y);
            return roped.IsDead();
        },
        5.0f));
    EXPECT_GT(highest, 1.0f);
    game->runSeconds(1.0f);
    EXPECT_GT(globals.player.health, 0u);
}

// A robot whose guides are missing may not keep the bit that would let it be roped.
TEST_F(Robots, ARobotWithoutItsGuidesCannotBeRoped) {
    // The kind still reports guides at places 1 and 2, but this model has nothing beyond its body.
    place("UNROPED", robotModel(roper).addTo(scene, "BARE ROPER MODEL"), {0, 0, 6});
    testing::internal::CaptureStderr();
    start(Character::Tewla);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("cannot be roped"), std::string::npos);

    zNPCRobot& unroped = robot("UNROPED");
    EXPECT_FALSE(unroped.CanRope());
    EXPECT_FALSE(unroped.psy_instinct->HasGoal(GoalId::LassoBase));
    // A scene reset sets robots up again and must not bring the bit back; the frames after it let
    // the reset take effect.
    zNPCMgr_sceneReset();
    game->runFrames(2);
    EXPECT_FALSE(unroped.CanRope());
}

TEST_F(Robots, ARespawnGrowsADeadRobotBackAtItsSpawnPoint) {
    place("PHOENIX", sentry, {0, 0, 10});
    scene.movePoint("NEST").at({6, 0, 6}).arena(5.0f);
    start();
    zNPCRobot& phoenix = robot("PHOENIX");
    phoenix.Damage(NpcDamage::Instakill, nullptr);
    ASSERT_TRUE(dies("PHOENIX"));
    EXPECT_EQ(phoenix.Pos(), (xVec3{0, 0, 10})) << "dead at its start";

    // The player stands where it will grow, and is pushed out and knocked back.
    game->placePlayer({6, 0, 6.3f});
    // The health is read after the player has settled in his new place, so a later loss is due to
    // the respawn.
    game->runFrames(2);
    const u32 health = globals.player.health;
    auto* nest = static_cast<zMovePoint*>(&game->object("NEST"));
    const xVec3 spawn = nest->pos;
    // Both answers come with no frame between them. The first call has already changed the goal to
    // Respawn, and so the second is refused.
    ASSERT_TRUE(phoenix.Respawn(&spawn, nest, nullptr)) << "the afterlife says it agreed";
    EXPECT_EQ(goal("PHOENIX"), GoalId::Respawn);
    EXPECT_FALSE(phoenix.Respawn(&spawn, nest, nullptr)) << "once is enough";
    game->runFrames(3);
    EXPECT_LT(phoenix.model->scale.x, 0.5f);
    float growing = 0.0f;
    // The timer starts again with the next goal, so its last reading under Respawn is kept. When
    // the goal changes, `growing` holds how long the respawn took.
    EXPECT_TRUE(game->runUntil(
        [&] {
            const bool grows = goal("PHOENIX") == GoalId::Respawn;
            growing = grows ? phoenix.psy_instinct->TimerGet() : growing;
            return !grows;
        },
        1.0f));
    EXPECT_NEAR(growing, 0.35f, 0.04f);
    EXPECT_EQ(phoenix.psy_instinct->getGoal<zNPCGoalRespawn>(GoalId::Respawn)->cnt_waves, 8);
    EXPECT_LT(globals.player.health, health);
    EXPECT_GT(xVec3Dist(game->playerPosition(), spawn), 0.5f);

    EXPECT_TRUE(phoenix.IsAlive());
    // A scale of 0 stands for no scaling at all and not for a vanished model, so this is the full
    // size again after the small values of the first frames.
    EXPECT_EQ(phoenix.model->scale.x, 0.0f) << "unscaled";
    EXPECT_LT(xVec3Dist(phoenix.Pos(), spawn), 0.1f);
    // The arena, its radius and the current move point all come from NEST now. The old home had
    // the default radius of 8, so 5 shows that it was replaced.
    EXPECT_EQ(phoenix.arena.Pos(), spawn);
    EXPECT_EQ(phoenix.arena.rad, 5.0f);
    EXPECT_EQ(phoenix.nav_curr, nest);
}

// Its beat leads it over the edge of the floor.
TEST_F(Robots, ARobotThatFallsFarBelowItsHomeDies) {
    const Name model = robotModel(sentry).addTo(scene, "FALLER MODEL");
    addPath(scene, "BEAT", {{36, 0, 10}, {60, 0, 10}}).arena(8.0f);
    scene.npc("FALLER", model).at({36, 0, 10}).follows("BEAT 0");
    place("STANDER", model, {30, 0, 10});
    start();
    // Keeps the player out of both arenas of radius 8: he is 10 from STANDER and about 11.7 from
    // FALLER, so the latter goes on along its beat instead of being alerted.
    game->placePlayer({30, 0, 0});
    float lowest = 0.0f;
    EXPECT_TRUE(game->runUntil(
        [&] {
            lowest = std::min(lowest, robot("FALLER").Pos().y);
            return robot("FALLER").IsDead();
        },
        8.0f));
    // The home lies at y = 0, so the limit is y = -10. The upper bound shows that it was not
    // killed early, and the lower one leaves room for what it falls in the last frame.
    EXPECT_LT(lowest, -9.5f);
    EXPECT_GT(lowest, -12.0f) << "it dies as soon as it is 10 below";
    EXPECT_EQ(game->count("FALLER", Event::Death), 1);
    EXPECT_TRUE(robot("STANDER").IsAlive());
}

// Bubbles from the propeller on 6 frames of every 16, and none from a robot that stands. The
// count is taken while no bubble is old enough to pop or to be gone.
TEST_F(Robots, AMovingRobotLeavesWakeBubblesOnSixFramesInSixteen) {
    const Name model = robotModel(sentry)
                           .vertex(npcTuningKey::vtxPropel, {0, 0.3f, -0.4f})
                           .addTo(scene, "BOAT MODEL");
    addPath(scene, "LANE", {{-10, 0, 20}, {10, 0, 20}}).arena(8.0f);
    scene.npc("BOAT", model).at({-10, 0, 20}).follows("LANE 0");
    start();
    // The lane runs at z = 20, so he is at least 30 from the boat and does not draw it out of its
    // goal.
    game->placePlayer({0, 0, -10});
    zNPCRobot& boat = robot("BOAT");
    // Counts the frames on which the number of free bubbles falls, not the bubbles themselves.
    // Sixteen frames are one whole cycle, so the result is 6 at whatever point of the cycle the
    // count begins.
    const auto wakeFrames = [&] {
        int bubbling = 0;
        for (int frame = 0; frame < 16; ++frame) {
            const u32 before = zParPTankBubblesAvailable();
            game->runFrames(1);
            bubbling += zParPTankBubblesAvailable() < before ? 1 : 0;
        }
        return bubbling;
    };
    boat.psy_instinct->GoalSet(GoalId::Fidget, true);
    game->runSeconds(2.0f);
    EXPECT_EQ(wakeFrames(), 0) << "standing";

    boat.psy_instinct->GoalSet(GoalId::Patrol, true);
    // The count waits until the robot is really under way; frames taken while it still stood would
    // lower it.
    ASSERT_TRUE(game->runUntil([&] { return boat.spd_throttle > 0.5f; }, 1.0f));
    EXPECT_EQ(wakeFrames(), 6);
}

TEST_F(Robots, AProjectileIsAimedAtThePlayerButNeverShortOfItsRangeOrBehind) {
    place("GUNNER", plain, {0, 0, 10});
    start();
    zNPCRobot& gunner = robot("GUNNER");
    // The least range of 3 decides three of the cases. At (0, 0, 11) the player is 1 away, so the
    // target moves out to 10 + 3 = 13. At (4, 0, 6) the direction is (0.707, -0.707), and 3 times
    // that from z = 10 gives (2.12, 7.88). The height offset of 0.5 shows in the far case alone.
    const RobotShot shot = {
        .speed = 10.0f, .minRange = 3.0f, .maxLead = 1.0f, .heightOffset = 0.5f};
    const struct {
        xVec3 player;
        xVec3 target;
    } cases[] = {
        {{0, 0, 20}, {0, 0.5f, 20}},     // Ahead and far: where he stands, a little higher.
        {{0, 3, 10}, {0, 0, 13}},        // Straight above: the least range, ahead.
        {{0, 0, 11}, {0, 0, 13}},        // Too near: as far as the least range, toward him.
        {{4, 0, 6}, {2.12f, 0, 7.88f}},  // Behind: the least range toward him.
    };
    for (const auto& [player, target] : cases) {
        SCOPED_TRACE(player.z);
        // The position is written both to the frame and through the entity, so the two agree. No
        // frame runs within the loop, so the robot does not turn or move between the cases.
        globals.player.ent.frame->mat.pos = player;
        xEntGetPos(&globals.player.ent) = player;
        ASSERT_TRUE(gunner.LaunchProjectile(NPC_HAZ_TTFLIGHT, shot));
        const auto launched = std::ranges::find_if(g_hazards, [&](const NPCHazard& hazard) {
            return hazard.flags.has(HAZ_FLAG_INUSE) && hazard.owner == &gunner;
        });
        ASSERT_NE(launched, std::end(g_hazards));
        EXPECT_LT(xVec3Dist(launched->arc.target, target), 0.02f);
        // Frees the hazard, so that in the next case the search by owner cannot find this one in
        // place of the new one.
        launched->Discard();
    }
}

// The count runs over the whole run: the 61st good death of a robot that breaks into pieces throws
// the first fun fragments.
TEST_F(Robots, EverySixtyOrSoGoodDeathsThrowThreeFunFragments) {
    Shrapnel pieces;
    pieces.debris(body).lasting(0.5f);
    // The pieces go in under the Fodder name because the sentry placed here is a Zuruvu, whose
    // type is Fodder. They are what makes it a robot that breaks into pieces.
    pieces.addTo(scene, shrapnelName::fodder);
    place("BREAKER", sentry, {0, 0, 10});
    start();
    zNPCRobot& breaker = robot("BREAKER");
    const auto fragments = [] {
        return std::ranges::count_if(g_hazards, [](const NPCHazard& hazard) {
            return hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == NPC_HAZ_FUNFRAG;
        });
    };
    // One robot dies again and again. Instakill leads straight to the afterlife without a flight,
    // so two frames are enough for each death, and Reset() brings it back for the next.
    for (int death = 1; death <= 61; ++death) {
        breaker.Damage(NpcDamage::Instakill, nullptr);
        game->runFrames(2);
        ASSERT_TRUE(breaker.IsDead()) << death;
        // Deaths 1 to 60 must throw nothing, and the 61st exactly three.
        EXPECT_EQ(fragments(), death == 61 ? 3 : 0) << death;
        breaker.Reset();
        game->runFrames(2);
    }
}

// The scene event sends a respawn without move points.
TEST_F(Robots, ARespawnEventWithoutAPointLeavesTheRobotWithoutAnArena) {
    place("PLAIN", plain, {0, 0, 10});
    start();
    zNPCRobot& robot = this->robot("PLAIN");
    robot.Damage(NpcDamage::Instakill, nullptr);
    ASSERT_TRUE(dies("PLAIN"));
    game->send("PLAIN", Event::Respawn);
    EXPECT_EQ(goal("PLAIN"), GoalId::Respawn);
    ASSERT_TRUE(
        game->runUntil([&] { return robot.IsAlive() && goal("PLAIN") != GoalId::Respawn; }));
    // PHOENIX was given a move point and took its arena from that; here there is none, and the old
    // home is not kept either.
    EXPECT_FALSE(robot.arena.IsReady());
    // It has to go on living without an arena, so it gets a second in which to fail.
    game->runSeconds(1.0f);
    EXPECT_TRUE(robot.IsAlive());
}

// The script goal answers the scene events it is offered without saying that it dealt with them,
// so that the end of a script still reaches the robot as a message.
TEST_F(Robots, AScriptedRobotIsFreeAgainWhenItsScriptEnds) {
    place("ACTOR", plain, {0, 0, 10}).on(Event::NPCScriptScriptReady, "WITNESS", Event::Run);
    start();
    game->send("ACTOR", Event::NPCScriptScriptBegin);
    // Read with no frame since the event was sent, so the script goal must have been taken up
    // while the event was handled.
    ASSERT_EQ(goal("ACTOR"), GoalId::Script);
    game->runSeconds(0.5f);
    game->send("ACTOR", Event::NPCScriptScriptEnd);
    EXPECT_TRUE(takesUp("ACTOR", GoalId::Idle, 1.0f));
}

}  // namespace
