/// The goals that any NPC can have, in the running game.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "authoring/anim/AnimTable.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Prop.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/common/zNPCTypeTest.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "npc/townsfolk/zNPCGoalBalloon.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/folk/folk.h"
#include "tests/harness/FactoryRows.h"
#include "tests/npc/folkHelpers.h"

namespace {

using namespace authoring;
using sample::Folk;

// secondsInGoal stops on the check where the goal has changed, so the goal read after it is the
// direct successor: Idle for about 9 seconds, then Fidget for about 2.6, then Idle again.
TEST(NpcGoals, OneLeftAloneIdlesAndFidgets) {
    TestScene scene;
    sample::townsperson(scene, "MOLE", Folk::Mole, {0, 0, 7}).facing(180);
    Game game(scene);
    const Person mole(game, "MOLE");

    ASSERT_TRUE(mole.takesUp(GoalId::Idle));
    EXPECT_EQ(mole.animation(), animState::idle01);
    EXPECT_NEAR(mole.secondsInGoal(), 9.0f, 1.3f);
    ASSERT_EQ(mole.goal(), GoalId::Fidget);
    EXPECT_EQ(mole.animation(), animState::yawn01);
    EXPECT_NEAR(mole.secondsInGoal(), 2.6f, 0.1f);
    EXPECT_EQ(mole.goal(), GoalId::Idle);
    // Compared exactly: neither idling nor the yawn may shift it from where it was placed.
    EXPECT_EQ(mole.npc.Pos(), (xVec3{0, 0, 7}));
}

TEST(NpcGoals, APatrolVisitsItsPointsRestsAndEnds) {
    const std::vector<xVec3> stops = {{-6, 0, 8}, {0, 0, 8}, {0, 0, 14}, {5, 0, 14}};
    TestScene scene;
    sample::walker(scene, "HOG", Folk::Hedgehog, stops, PathEnds::Open);
    // PATH 2 is stops[2], since the points are numbered from zero; the two-second rest is timed
    // there below.
    scene.find<MovePoint>("HOG PATH 2").waits(2.0f);
    Game game(scene);
    const Person hog(game, "HOG");

    ASSERT_TRUE(hog.reaches(stops[1]));
    EXPECT_EQ(hog.animation(), animState::move01);
    const xVec3 before = hog.npc.Pos();
    game.runFrames(120);
    EXPECT_NEAR(hog.distanceTo(before), 2.6f, 0.3f);
    // The leg from stops[1] to stops[2] runs along x = 0, so an x above 0.1 can only come from
    // carrying on past the corner before turning.
    EXPECT_GT(hog.npc.Pos().x, 0.1f) << "it swings wide of the corner";
    game.picture("patrol");

    ASSERT_TRUE(hog.reaches(stops[2]));
    // Brackets the two-second wait: the yawn has 0.2 seconds to begin, 1.8 seconds later the
    // walker must still be on the point, and it then has 0.4 seconds to walk on, 2.4 at the
    // latest.
    EXPECT_TRUE(hog.plays(animState::yawn01, 0.2f));
    game.runSeconds(1.8f);
    EXPECT_LT(hog.distanceTo(stops[2]), 0.01f);
    EXPECT_TRUE(hog.plays(animState::move01, 0.4f));

    // An open path ends in Idle at its last stop. A patrol that turned back would also give some
    // point a second arrival, which the counts below rule out.
    ASSERT_TRUE(hog.takesUp(GoalId::Idle, 8.0f));
    EXPECT_LT(hog.distanceTo(stops[3]), 0.01f);
    EXPECT_NEAR(hog.npc.Pos().y, 0.0f, 0.02f);
    for (const char* point : {"HOG PATH 0", "HOG PATH 1", "HOG PATH 2", "HOG PATH 3"}) {
        EXPECT_EQ(game.count(point, Event::Arrive), 1) << point;
    }
}

TEST(NpcGoals, ASplineIsFollowedFromRestAndTakenUpAgainAfterAGreeting) {
    const xVec3 middle = {0, 0, 12};
    TestScene scene;
    sample::stroller(scene, "MOUSE", Folk::Dormouse,
                     {{-4, 0, 8}, {4, 0, 8}, {4, 0, 16}, {-4, 0, 16}});
    Game game(scene);
    const Person mouse(game, "MOUSE");

    game.runSeconds(0.5f);
    ASSERT_TRUE(mouse.npc.spl_mvptspline);
    xVec3 last = mouse.npc.Pos();
    game.runWatching(21.0f, [&] {
        // The corners lie about 5.66 from the middle and the midpoints of the sides 4. The band
        // from 3.75 to 5.05 leaves the corners out, so a mouse that walked the straight sides of
        // the square would fail here. A failed ASSERT leaves the lambda, not the test.
        ASSERT_THAT(mouse.distanceTo(middle), testing::FloatNear(4.4f, 0.65f));
        // std::exchange hands back the previous position while storing the present one, so step is
        // the movement since the last check.
        const xVec3 step = mouse.npc.Pos() - std::exchange(last, mouse.npc.Pos());
        // A dot product above 0.9 keeps the facing within about 26 degrees of the direction of
        // travel, with height left out.
        ASSERT_GT(step.horizontal().normal().dot(NPCC_faceDir(&mouse.npc)), 0.9f);
    });
    EXPECT_EQ(game.count("MOUSE PATH 0", Event::Arrive), 2);

    // It turns from where the spline has left it facing.
    const xVec3 facing = NPCC_faceDir(&mouse.npc);
    // Three units away is near enough to set off the greeting.
    game.placePlayer(mouse.npc.Pos() + xVec3{0, 0, -3});
    ASSERT_TRUE(mouse.takesUp(GoalId::PlayerNear));
    game.runFrames(1);
    // One frame into the greeting it may have turned by no more than about 18 degrees, so a snap
    // round to the player would fail.
    EXPECT_GT(facing.dot(NPCC_faceDir(&mouse.npc)), 0.95f);
    // Sends the player off so that the greeting can end. A second arrival at PATH 2 then shows
    // that the spline was taken up again and not left at the spot of the greeting.
    game.placePlayer({});
    EXPECT_TRUE(game.runUntil([&] { return game.count("MOUSE PATH 2", Event::Arrive) == 2; }, 20));
}

TEST(NpcGoals, AWalkerKeepsToASlope) {
    TestScene scene;
    // The sheet climbs from y 0 to 2 while z goes from 0 to 8, a rise of one in four. The path
    // starts on the flat at z -2 and ends at z 7, where the height is 7 / 4 = 1.75.
    scene.solid(sheet(1, 1, [](float u, float v) { return xVec3{8 + 4 * u, 2 * v, 8 * v}; }));
    sample::walker(scene, "MOLE", Folk::Mole, {{10, 0, -2}, {10, 1.75f, 7}}, PathEnds::Shuttle);
    Game game(scene);
    const Person mole(game, "MOLE");

    float highest = 0.0f;
    game.runWatching(22.0f, [&] {
        const xVec3 at = mole.npc.Pos();
        highest = std::max(highest, at.y);
        // The expected height follows from z alone: 0 at z -1, 1 at z 4. A walker that cut
        // straight between its two points would be too high at the foot of the slope.
        ASSERT_NEAR(at.y, std::max(at.z, 0.0f) / 4.0f, 0.15f) << "at z " << at.z;
    });
    // Without this, a walker that never left the flat would pass the height check.
    EXPECT_GT(highest, 1.6f);
}

TEST(NpcGoals, AWandererKeepsToItsZoneAndAPatrolMovesOnFromOne) {
    const xVec3 home = {0, 0, 12};
    TestScene scene;
    sample::wanderer(scene, "MOLE", Folk::Mole, home, 3.0f);
    sample::walker(scene, "HOG", Folk::Hedgehog, {{12, 0, 0}, {12, 0, 8}}, PathEnds::Open);
    // A point with both a zone and a wait makes the patrol wander there for the length of the
    // wait, here 4 seconds, before it goes on to the next point.
    scene.find<MovePoint>("HOG PATH 0").zone(2.0f).waits(4.0f);
    Game game(scene);
    const Person mole(game, "MOLE");
    const Person hog(game, "HOG");

    ASSERT_TRUE(hog.takesUp(GoalId::Wander));
    EXPECT_NEAR(hog.secondsInGoal(), 4.0f, 0.1f);
    EXPECT_TRUE(hog.reaches({12, 0, 8}));

    std::set<GoalId> goals;
    // Notes which side of home it has been on in x and in z. Standing at {1, 0, 11} adds {true,
    // false}; four pairs are possible, and three must turn up, so pacing along one line through
    // home is not enough.
    std::set<std::pair<bool, bool>> quarters;
    game.runWatching(60.0f, [&] {
        // The zone has a radius of 3; the other 0.9 is leeway for overshooting its edge.
        ASSERT_LT(mole.distanceTo(home), 3.9f);
        goals.insert(mole.goal());
        quarters.emplace(mole.npc.Pos().x > home.x, mole.npc.Pos().z > home.z);
    });
    EXPECT_THAT(goals, testing::UnorderedElementsAre(GoalId::Wander, GoalId::Fidget));
    EXPECT_GE(quarters.size(), 3u);
}

TEST(NpcGoals, LimboHidesOneUntilItIsSwitchedOnAndWaitingNeverEnds) {
    TestScene scene;
    sample::townsperson(scene, "MOLE", Folk::Mole, {0, 0, 7});
    Game game(scene);
    const Person mole(game, "MOLE");

    game.send("MOLE", Event::NPCSetActiveOff);
    // Kill and Respawn reach it while it is switched off. They must neither bring it out of Limbo
    // nor announce a death, which the zero count after it is switched on confirms.
    game.send("MOLE", Event::Kill);
    game.send("MOLE", Event::Respawn);
    EXPECT_EQ(mole.goal(), GoalId::Limbo);
    EXPECT_FALSE(game.isVisible("MOLE"));
    // Leaving the game means more than being unseen: the gathering classes are emptied too, and
    // switching it on has to restore them in full along with visibility.
    EXPECT_TRUE(mole.npc.gatheredBy.none());
    game.send("MOLE", Event::NPCSetActiveOn);
    EXPECT_EQ(mole.goal(), GoalId::Idle);
    EXPECT_TRUE(game.isVisible("MOLE"));
    EXPECT_EQ(mole.npc.gatheredBy, characterClasses);
    EXPECT_EQ(game.count("MOLE", Event::Death), 0);

    // Shortened so that the fidget comes within the three seconds allowed below.
    mole.npc.cfg_npc->DelayFidget = 2.0f;
    mole.brain().GoalSet(GoalId::Waiting);
    EXPECT_TRUE(mole.takesUp(GoalId::Fidget, 3.0f));
    game.runSeconds(35);
    EXPECT_EQ(mole.goal(), GoalId::Waiting);
    // Exactly 10 is the cap passed in: runUntil gave up without the goal having changed.
    EXPECT_EQ(mole.secondsInGoal(10.0f), 10.0f);
}

TEST(NpcGoals, TheTestKindShowsItsStatesInTurn) {
    TestScene scene;
    sample::folkModel(scene, Folk::Mole);
    AnimTable table(AnimTableBuilder::Test);
    table.play(animState::test01, sample::folkClip(Folk::Mole, animState::idle01));
    // A count of 3 makes the kind go through test01 to test03 and then begin again.
    scene
        .npc("DUMMY", NpcModel(sample::folkBody(Folk::Mole), npcTypeName::test)
                          .animatedBy(table.addTo(scene, "DUMMY TABLE"))
                          .set(npcTuningKey::testCount, 3.0f)
                          .addTo(scene, "DUMMY MODEL"))
        .at({0, 0, 5});
    Game game(scene);

    // Half of a five-second turn, so that each look falls in the middle of a state and not on a
    // change: at 2.5, 7.5, 12.5 and 17.5 seconds, the last one after the wrap back to test01.
    game.runSeconds(2.5f);
    for (const char* state :
         {animState::test01, animState::test02, animState::test03, animState::test01}) {
        EXPECT_STREQ(game.find<zNPCTest>("DUMMY").AnimCurState()->name, state);
        game.runSeconds(5);
    }
}

TEST(NpcGoals, TheTestKindHoldsItsCountToItsTable) {
    struct Case {
        const char* name;
        float count;
        const char* second;  ///< The state five seconds on.
        bool reported;
    };
    // Zero is allowed and stays on the first state. -3 is reported and then acts like zero, while
    // 12 is reported and still moves on to test02.
    const Case cases[] = {
        {"NONE", 0.0f, animState::test01, false},
        {"BELOW", -3.0f, animState::test01, true},
        {"ABOVE", 12.0f, animState::test02, true},
    };
    TestScene scene;
    sample::folkModel(scene, Folk::Mole);
    AnimTable table(AnimTableBuilder::Test);
    table.play(animState::test01, sample::folkClip(Folk::Mole, animState::idle01));
    const Name tableName = table.addTo(scene, "DUMMY TABLE");
    float x = -3.0f;
    for (const Case& test : cases) {
        scene
            .npc(test.name, NpcModel(sample::folkBody(Folk::Mole), npcTypeName::test)
                                .animatedBy(tableName)
                                .set(npcTuningKey::testCount, test.count)
                                .addTo(scene, std::string("MODEL ") + test.name))
            .at({x += 2.0f, 0, 5});
    }
    // Capturing has to begin before the Game is built, since the complaints are written during its
    // construction.
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string told = testing::internal::GetCapturedStderr();
    for (const Case& test : cases) {
        // The three share one captured text, so the number tells whose complaint it is: the case
        // BELOW looks for "-3 is outside 0 to 10".
        const std::string line =
            std::to_string(static_cast<int>(test.count)) + " is outside 0 to 10";
        EXPECT_EQ(told.find(line) != std::string::npos, test.reported) << test.name << ": " << told;
    }

    // All three begin on test01, so the difference five seconds later comes from the count alone.
    game.runSeconds(2.5f);
    for (const Case& test : cases) {
        EXPECT_STREQ(game.find<zNPCTest>(test.name).AnimCurState()->name, animState::test01);
    }
    game.runSeconds(5);
    for (const Case& test : cases) {
        EXPECT_STREQ(game.find<zNPCTest>(test.name).AnimCurState()->name, test.second) << test.name;
    }
}

/// Has the goals that no ordinary townsperson takes up, and heeds scripts as robots do.
struct Understudy : zNPCBalloonBoy {
    // Animations that take precedence over the kind's own choice, looked up by goal and spot.
    // Tests may add entries once the game is running, because AnimPick reads the map at the time
    // of asking.
    std::map<std::pair<GoalId, GoalSpot>, FolkAnim> picks = {
        {{GoalId::BoyFall, GoalSpot::SecondCue}, FolkAnim::Hurt01}};

    using zNPCBalloonBoy::zNPCBalloonBoy;

    void addOwnGoals(xPsyche* psyche) override {
        using enum GoalId;
        // The inherited goals come first, so the four below add to them and replace none.
        zNPCBalloonBoy::addOwnGoals(psyche);
        for (const GoalId goal : {Dead, DEVAnimCycle, DEVAnimSpin, DEVHero}) {
            psyche->AddGoal(goal);
        }
    }
    // ScriptBegin is answered here and does not reach the base class; other messages are passed on
    // with their result unchanged.
    bool FolkHandleMail(NPCMsg* msg) override {
        return msg->msgid == NpcMsgId::ScriptBegin ? psy_instinct->GoalSet(GoalId::Script)
                                                   : zNPCBalloonBoy::FolkHandleMail(msg);
    }
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override {
        const auto pick = picks.find({goal, spot});
        // A goal and spot without an entry fall back to the inherited choice, so a test need list
        // only what it changes.
        return pick == picks.end() ? zNPCBalloonBoy::AnimPick(goal, spot, asker)
                                   : stateIDOf(pick->second);
    }
};

// Stands in for a robot. Its life is a plain flag, so a test can end it without dealing damage,
// and the type handed in by the factory is dropped in favour of a fixed one.
struct MockRobot : zNPCCommon {
    bool alive = true;

    explicit MockRobot(NpcType) : zNPCCommon(NpcType{fourCC("NTRz")}) {}
    bool IsAlive() const override { return alive; }
};

// Runs a scene with the test's own NPC classes in it. A test first adds to scene and placed, then
// calls start(), which builds the game from them; what is authored after that comes too late.
class Understudies : public testing::Test {
protected:
    // The type name decides which class is created: basic gives an Understudy and badguy a
    // MockRobot, through the rows registered in start().
    Npc& place(const char* name, const char* type) {
        sample::folkModel(scene, Folk::Mole);
        const NpcModel model = NpcModel(sample::folkBody(Folk::Mole), type)
                                   .animatedBy(sample::folkTable(scene, Folk::Mole));
        return scene.npc(name, model.addTo(scene, std::string(name) + " MODEL"));
    }

    /// From power-on, so that the kinds can be registered before the scene is built.
    Person start() {
        game.emplace(
            GameOptions{.settings = "BOOT = MD99\nShowMenuOnBoot = 0\n", .packages = {&scene}});
        // The factory does not exist at power-on, and the rows can be registered only once it
        // does. Waiting for the scene instead would be too late, as its NPCs would already have
        // been created.
        game->runUntil([] { return npcFactory() != nullptr; }, 30.0f);
        const XGOFTypeInfo kinds[] = {factoryRow<Understudy>(NpcType::Basic),
                                      factoryRow<MockRobot>(NpcType::BadGuy)};
        npcFactory()->RegItemType(kinds);
        // ACTOR entering the scene is the sign that the NPCs exist, which Person needs, as it
        // looks its NPC up by name at once.
        game->runUntil([&] { return game->count("ACTOR", Event::SceneEnter) > 0; }, 60.0f);
        game->runFrames(10);
        return {*game, "ACTOR"};
    }

    TestScene scene;
    // Initialised through place(), which uses scene, so it must stay declared after scene.
    Npc& placed = place("ACTOR", npcTypeName::basic).at({0, 0, 8});
    std::optional<Game> game;
};

TEST_F(Understudies, AScriptTakesOverAndGivesBack) {
    const xVec3 mark = {-8, 0, 3};
    // Closes the circle: the actor reports that it is ready, which runs SCENE, whose cues then
    // move the actor and finally release it.
    placed.follows(addPath(scene, "ROUND", {{0, 0, 8}, {0, 0, 30}}))
        .on(Event::NPCScriptScriptReady, "SCENE", Event::Run);
    scene.prop("MARK", scene.block({0.5f, 0.01f, 0.5f})).at(mark);
    scene.script("SCENE")
        .at(0.1f, placed, Event::NPCScriptSetPos, {}, "MARK")
        .at(0.5f, placed, Event::NPCScriptScriptBegin)
        .at(3.0f, placed, Event::NPCScriptScriptEnd);
    const Person actor = start();
    ASSERT_EQ(actor.goal(), GoalId::Patrol);

    game->send("ACTOR", Event::NPCScriptScriptBegin);
    EXPECT_EQ(actor.goal(), GoalId::Script);
    game->runSeconds(2);
    EXPECT_LT(actor.distanceTo(mark), 0.01f);
    // SCENE sends ScriptBegin a second time at 0.5 seconds, yet readiness is announced once. A
    // second announcement would run the scene again.
    EXPECT_EQ(game->count("ACTOR", Event::NPCScriptScriptReady), 1);

    // Pushed on top of Script, so that halting has something to drop: the actor must fall back to
    // Script and not out of the scripted state altogether.
    ASSERT_TRUE(actor.brain().GoalPush(GoalId::ScriptMove));
    zNPCMsg_SendMsg(NpcMsgId::ScriptHalt, &actor.npc);
    EXPECT_EQ(actor.goal(), GoalId::Script);
    // Two seconds of the scene have passed, so its end cue at 3.0 comes within the two seconds
    // that takesUp allows by default.
    EXPECT_TRUE(actor.takesUp(GoalId::Patrol));
    game->runSeconds(3);
    EXPECT_GT(actor.distanceTo(mark), 1.0f);
}

TEST_F(Understudies, ALoopPlaysItsStartItsTurnsAndItsFinish) {
    const Person actor = start();
    // The cast holds because start() registers Understudy for the type that ACTOR is placed with.
    auto& picks = static_cast<Understudy&>(actor.npc).picks;
    picks[{GoalId::Cheer, GoalSpot::Start}] = FolkAnim::Pray01;  // Leads on to the next.
    picks[{GoalId::Cheer, GoalSpot::Resume}] = FolkAnim::Fear01;
    picks[{GoalId::Cheer, GoalSpot::Finish}] = FolkAnim::Hurt01;
    const auto lengthOf = [&](FolkAnim anim) {
        return actor.npc.AnimDuration(actor.npc.AnimFindState(stateIDOf(anim)));
    };

    // The count covers the middle clip alone. With clips of 1, 2 and 0.5 seconds the goal would
    // last 1 + 2 * 2 + 0.5 = 5.5 seconds.
    actor.brain().getGoal<zNPCGoalLoopAnim>(GoalId::Cheer)->LoopCountSet(2);
    actor.brain().GoalPush(GoalId::Cheer);
    EXPECT_NEAR(
        actor.secondsInGoal(),
        lengthOf(FolkAnim::Pray01) + 2 * lengthOf(FolkAnim::Fear01) + lengthOf(FolkAnim::Hurt01),
        0.1f);
}

TEST_F(Understudies, OnlyAQuietDeathGoesUnannounced) {
    const Person actor = start();
    auto* dead = actor.brain().getGoal<zNPCGoalDead>(GoalId::Dead);
    dead->DieQuietly();
    actor.brain().GoalSet(GoalId::Dead);
    EXPECT_EQ(game->count("ACTOR", Event::Death), 0);
    // The request for quiet is used up by the first death. Setting the goal that is already active
    // enters it anew, and this time the death is announced.
    actor.brain().GoalSet(GoalId::Dead);
    EXPECT_EQ(game->count("ACTOR", Event::Death), 1);
}

TEST_F(Understudies, DevelopersCanCycleAndSpinAModel) {
    const Person actor = start();
    zNPCMsg_SendMsg(NpcMsgId::DevAnimCycle, &actor.npc);
    std::set<std::string> shown;
    game->runWatching(20.0f, [&] { shown.insert(actor.animation()); });
    // The set drops repeats, so this counts different animations however often the cycle comes
    // round.
    EXPECT_EQ(shown.size(), 10u);

    zNPCMsg_SendMsg(NpcMsgId::DevAnimSpin, &actor.npc);
    // A spin asked for during the cycle changes nothing; further down the same message follows
    // DevHero.
    EXPECT_EQ(actor.goal(), GoalId::DEVAnimCycle);
    // Waits for a known animation, so that it can be recognised as the one held 2.5 seconds later.
    ASSERT_TRUE(actor.plays(animState::hurt01, 20.0f));
    zNPCMsg_SendMsg(NpcMsgId::DevHero, &actor.npc);
    zNPCMsg_SendMsg(NpcMsgId::DevAnimSpin, &actor.npc);
    game->runSeconds(2.5f);
    EXPECT_EQ(actor.animation(), animState::hurt01);
    EXPECT_LT(NPCC_faceDir(&actor.npc).z, -0.95f);

    zNPCMsg_SendMsg(NpcMsgId::DevDone, &actor.npc);
    EXPECT_EQ(actor.goal(), GoalId::Idle);
    // The end mode is kept on the animation state and not on the goal, so a change left behind
    // would outlast the developer goals.
    EXPECT_EQ(actor.npc.AnimFindState(stateIDOf(FolkAnim::Hurt01))->endMode(), AnimStateFlag::Once);
}

TEST_F(Understudies, TheBalloonKidFallsWeepsAndSpinsWhenHitEveryTime) {
    place("BALLOON", npcTypeName::badguy).at({3, 6, 9});
    const Person kid = start();

    // The second ride starts from BoyWeep, which shows that a finished fall leaves nothing behind
    // to prevent another.
    for (int ride = 0; ride < 2; ++ride) {
        // Set before the goal, which needs a platform to ride; the kid then settles at the
        // balloon's height of 6.
        static_cast<Understudy&>(kid.npc).ent_platform = &game->find<zNPCCommon>("BALLOON");
        kid.brain().GoalSet(GoalId::Balloon);
        game->runSeconds(0.5f);
        ASSERT_EQ(kid.goal(), GoalId::BoyRide);
        EXPECT_NEAR(kid.npc.Pos().y, 6.0f, 0.05f);

        game->send("ACTOR", Event::NPCSpecialPlatformFall);
        ASSERT_TRUE(kid.takesUp(GoalId::BoyFall));
        EXPECT_NEAR(kid.secondsInGoal(), 2.3f, 0.4f);
        ASSERT_EQ(kid.goal(), GoalId::BoyWeep);
        EXPECT_NEAR(kid.npc.Pos().y, 0.0f, 0.05f);
    }

    const xVec3 facing = NPCC_faceDir(&kid.npc);
    kid.npc.Damage(NpcDamage::Melee, nullptr);
    game->runFrames(10);
    // A negative dot product means that it has turned by more than 90 degrees within ten frames of
    // the blow.
    EXPECT_LT(facing.dot(NPCC_faceDir(&kid.npc)), 0.0f);
}

TEST_F(Understudies, TownsfolkCowerWhileARobotIsNearAndCheerWhenItDies) {
    place("ROBOT", npcTypeName::badguy).at({6, 0, 12});
    sample::walker(scene, "HOG", Folk::Hedgehog, {{-3, 0, 9}, {-30, 0, 9}});
    placed.at({14, 0, 12});  // Being of no family, it would frighten the hedgehog too.
    const Person actor = start();
    const Person hog(*game, "HOG");
    auto& robot = game->find<MockRobot>("ROBOT");

    // Makes the check for nearby robots due at once. The same robot then gets two answers: the
    // actor cowers on the spot, while the hedgehog runs.
    actor.npc.tmr_cowerCheck = hog.npc.tmr_cowerCheck = 0.0f;
    EXPECT_TRUE(actor.plays(animState::fear01));
    EXPECT_TRUE(hog.plays(animState::flee01));

    robot.alive = false;
    // This news names the actor, a townsperson, as the one that died. The hedgehog goes back to
    // its patrol without cheering, whereas the robot's own notice below makes it cheer.
    NPCMsg news(NpcMsgId::NpcDied);
    zNPCMsg_SendMsg(&news.with(NPCAreaInfo{&actor.npc}), &hog.npc);
    EXPECT_EQ(hog.goal(), GoalId::Patrol);
    zNPCMsg_AreaNotify(&robot, NpcMsgId::NpcDied, 20.0f, AreaFlag::Townsfolk);
    EXPECT_EQ(hog.goal(), GoalId::Cheer);
    // Walking again within three seconds shows that the cheer ends by itself.
    EXPECT_TRUE(hog.plays(animState::move01, 3.0f));
}

}  // namespace
