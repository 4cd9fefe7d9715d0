/// The robot-spawning machine: its spawning, its countdown and blast, and the data it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCTypeNames.h"
#include "npc/spawner/zNPCSpawner.h"
#include "npc/support/zNPCSoundNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "sample/characters/machines.h"
#include "sample/characters/robots.h"
#include "sample/pieces/treasure.h"
#include "tests/enemies/bareRobots.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/sample/Ear.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

// The order matters: the hall pairs each name with the spawn place of the same index, and index 2
// is the one built as a Hammer.
constexpr const char* children[] = {"MACHINE ZURUVU 1", "MACHINE ZURUVU 2", "MACHINE HAMMER"};

// Works only in a scene whose machine is named DUPLOTRON. The last test names its machines
// otherwise and looks them up itself.
zNPCDuplotron& machineIn(const Game& game) {
    return game.find<zNPCDuplotron>("DUPLOTRON");
}

// The goal is dereferenced unchecked, so the machine must already have its instinct and this goal.
// The reference lets a test read the mode and the countdown as they change from frame to frame.
zNPCGoalDuploLive& liveGoalOf(const zNPCDuplotron& machine) {
    return *machine.psy_instinct->getGoal<zNPCGoalDuploLive>(GoalId::DuploLive);
}

// Robots that have not been sent out yet do not count, since they wait in a state other than
// npcAlive. A fresh hall therefore gives 0.
int livingChildren(const Game& game) {
    return static_cast<int>(std::ranges::count_if(children, [&](const char* name) {
        return game.find<zNPCRobot>(name).IsDying() == npcAlive;
    }));
}

// With the player at the origin, the first two spawn places are about 11.7 away (10 across, 6
// ahead) and the third is 26 away.
constexpr xVec3 machinePlace = {0, 0, 20};
constexpr xVec3 spawnPlaces[] = {{-10, 0, 6}, {10, 0, 6}, {-10, 0, 24}};

/// A hall like the works' last: the machine, three spawn points, its three robots, the lever and
/// the spatula that its end shows; the player at the way in.
TestScene& machineHall() {
    // Built on the first call and then shared by the tests that use the hall, each of which starts
    // its own Game from it. A test that added objects or links here would change the hall for
    // those that run after it, so a test needing other data makes its own TestScene.
    static TestScene scene;
    static bool built = false;
    if (!built) {
        built = true;
        Npc& machine = sample::duplotron(scene, "DUPLOTRON", machinePlace, 180.0f);
        for (int point = 0; point < 3; ++point) {
            const std::string name = "SPAWN POINT " + std::to_string(point + 1);
            scene.movePoint(name).at(spawnPlaces[point]).arena(5.0f);
            machine.on(Event::Unknown, name, Event::ConnectIOwnYou);
            const sample::RobotKind kind =
                point == 2 ? sample::RobotKind::Hammer : sample::RobotKind::Zuruvu;
            // The robot stands on its spawn point and takes that point as its home, so the point
            // has to be in the scene under this name.
            sample::robot(scene, children[point], kind, spawnPlaces[point], name);
            machine.on(Event::Unknown, children[point], Event::ConnectIOwnYou);
        }
        // Withheld at the start, so that seeing it later proves the machine's Death event went
        // through the link below.
        auto& prize =
            sample::spatula(scene, "WORKS SPATULA", machinePlace + xVec3{0, 0, 6}).withheld();
        machine.on(Event::Death, prize, Event::CollisionVisibleOn);
    }
    return scene;
}

Game hallGame() {
    Game game(machineHall());
    game.placePlayer({0, 0, 0});
    return game;
}

// The lamps are the model's pieces 1 to lampCount. A piece that the model lacks counts as unlit
// instead of failing.
int lampsLit(zNPCDuplotron& machine) {
    int lit = 0;
    for (int lamp = 1; lamp <= zNPCDuplotron::lampCount; ++lamp) {
        const xModelInstance* model = machine.ModelAtomicFind(lamp);
        lit += model && model->flags.has(ModelFlag::Visible) ? 1 : 0;
    }
    return lit;
}

// Matching the kind alone could also count pool slots that are not in use, hence the flag.
int hazardsOf(en_npchaz kind) {
    return static_cast<int>(std::ranges::count_if(g_hazards, [&](const NPCHazard& hazard) {
        return hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind;
    }));
}

TEST(Duplotron, InContinuousModeItSendsOutARobotAtAFreeSpawnPointAndPlaysSpawn) {
    Game game = hallGame();
    zNPCDuplotron& machine = machineIn(game);
    ASSERT_NE(machine.spawner, nullptr);
    EXPECT_EQ(machine.spawner->wavemode, en_SM_WAVE_MODE::Continuous);
    EXPECT_EQ(livingChildren(game), 0) << "they wait dead until they are sent";
    ASSERT_TRUE(game.runUntil([&] { return livingChildren(game) > 0; }, 12.0f));
    EXPECT_GE(game.count("DUPLOTRON", Event::DuplotronNPCBorn), 1);
    EXPECT_TRUE(game.runUntilAnimation(animState::spawn01, 1.0f) ||
                machine.AnimCurStateID() == xStrHash(animState::spawn01));
    // Children still waiting are skipped, because where they lie says nothing about the spawn
    // point chosen. The bound is far below the 11.7 of the nearest points, which leaves a robot
    // room to have walked since it came out.
    for (const char* name : children) {
        const zNPCRobot& child = game.find<zNPCRobot>(name);
        if (child.IsDying() == npcAlive) {
            const float fromPlayer = (child.Pos() - game.playerPosition()).horizontal().length();
            EXPECT_GT(fromPlayer, 3.5f) << name;
        }
    }
    game.runSeconds(0.2f);
    game.picture("machine spawning");
}

// The lever strikes down every living child; in continuous waves the spawner cleans up at once.
TEST(Duplotron, TheLeverStrikesDownEveryLivingChild) {
    Game game = hallGame();
    // Two at once, so that striking down only one of them would fail the test.
    ASSERT_TRUE(game.runUntil([&] { return livingChildren(game) >= 2; }, 20.0f));
    game.send("DUPLOTRON", Event::DuplotronKillKids);
    EXPECT_TRUE(game.runUntil([&] { return livingChildren(game) == 0; }, 3.0f));
    // As long as the first test allows for a robot to appear, so a spawner still at work would be
    // expected to show itself.
    game.runSeconds(12.0f);
    EXPECT_EQ(livingChildren(game), 0) << "and sends out no more";
}

TEST(Duplotron, OneHitStartsAHundredAndTwentyFramesOfAlarmsThenTheBlastShowsTheSpatula) {
    Game game = hallGame();
    const Ear ear;
    zNPCDuplotron& machine = machineIn(game);
    game.runSeconds(1.0f);
    EXPECT_FALSE(game.isVisible("WORKS SPATULA"));
    machine.Damage(NpcDamage::Melee, &globals.player.ent);
    zNPCGoalDuploLive& live = liveGoalOf(machine);
    ASSERT_EQ(live.mode_destruct, zNPCGoalDuploLive::SelfDestructing);
    EXPECT_TRUE(machine.spawner->flg_spawner.has(SpawnerFlag::Ceased));

    int frames = 0;
    bool restarted = false;
    int mostLampsLit = 0;
    std::vector<s32> alarmedAt;
    // The limit of 200 ends the loop if the blast never comes; the frame count checked below then
    // fails.
    while (machine.IsAlive() && frames < 200) {
        // Read before the frame runs, so an alarm is filed under the count its step began with:
        // the first step gives 120, not 119.
        const s32 count = live.cnt_countdown;
        const long heard = ear.times(npcSound::dupliFull);
        game.runFrames(1);
        ++frames;
        mostLampsLit = std::max(mostLampsLit, lampsLit(machine));
        if (ear.times(npcSound::dupliFull) > heard) {
            alarmedAt.push_back(count);
        }
        if (frames == 30) {
            // One hit with the cool-down as it stands, then one with it cleared, so that the
            // second cannot be ignored merely for coming too soon. Thirty steps have brought the
            // count from 120 to 90, so anything above 90 means it was set back.
            machine.Damage(NpcDamage::Melee, &globals.player.ent);
            machine.tmr_invuln = -1.0f;
            machine.Damage(NpcDamage::Melee, &globals.player.ent);
            restarted = live.cnt_countdown > 90;
        }
    }
    for (const char* vent : {emitterName::duploSteam, emitterName::duploOverheat}) {
        const xParEmitter* emitter = zParEmitterFind(vent);
        ASSERT_NE(emitter, nullptr) << vent;
        EXPECT_GT(emitter->totalEmitted, 0.0f) << vent << " while it overheats";
    }
    EXPECT_FALSE(restarted) << "a second hit changes nothing";
    EXPECT_GT(mostLampsLit, 1) << "the lamps flicker, not chase";
    // The steps begin at counts 120, 119 and so on down to 0, and counting both ends makes 121.
    EXPECT_EQ(frames, 121) << "the blast comes on the 121st step of the countdown";
    // The alarm's sounds share the repeat timer of their type, which may hold back the later ones.
    ASSERT_FALSE(alarmedAt.empty());
    EXPECT_EQ(alarmedAt.front(), 120) << "on the first step";
    for (const s32 at : alarmedAt) {
        EXPECT_TRUE(at == 120 || at == 60 || at == 30 || at == 15) << at;
    }
    // Counted in the frame in which the machine dies, before the frames run for the picture can
    // change the pool.
    EXPECT_EQ(hazardsOf(NPC_HAZ_DUPLOBOOM), 2);
    EXPECT_EQ(hazardsOf(NPC_HAZ_MUSHROOM), 1);
    game.runFrames(4);
    game.picture("machine exploding");
    EXPECT_EQ(game.count("DUPLOTRON", Event::Death), 1);
    EXPECT_TRUE(game.isVisible("WORKS SPATULA"));
}

// Its stack smokes in bursts as it works. It first looks for the player 20 s after it starts
// working, then about once a second.
TEST(Duplotron, ItSmokesAndShiversWhileThePlayerIsNear) {
    // A scene of its own, with no spawn points or children, so no robots come out during the long
    // wait.
    TestScene scene;
    sample::duplotron(scene, "DUPLOTRON", machinePlace, 180.0f);
    Game game(scene);
    const zNPCDuplotron& machine = machineIn(game);
    const xVec3 near = machinePlace + xVec3{0, 0, -5};
    game.placePlayer(near);
    const xParEmitter* smoke = zParEmitterFind(emitterName::duploSmoke);
    ASSERT_NE(smoke, nullptr);
    // Stops half a second short of the first look, so the machine must still be idle with the
    // player beside it. The next wait, of one second, spans the 20 s mark.
    game.runSeconds(19.5f);
    EXPECT_GT(smoke->totalEmitted, 0.0f);
    game.picture("machine smoking");
    EXPECT_EQ(machine.AnimCurStateID(), xStrHash(animState::idle01));
    EXPECT_TRUE(game.runUntil(
        [&] { return machine.AnimCurStateID() == xStrHash(animState::shiver01); }, 1.0f));
    game.placePlayer(machinePlace + xVec3{0, 0, -20});
    // Looks come about a second apart, so a wait of 1.5 s takes in at least one after the player
    // has gone.
    EXPECT_TRUE(game.runUntil(
        [&] { return machine.AnimCurStateID() == xStrHash(animState::idle01); }, 1.5f));
    game.placePlayer(near);
    machineIn(game).Damage(NpcDamage::Melee, &globals.player.ent);
    game.runSeconds(1.0f);
    game.picture("machine overheating");
}

// Bad data: a seventeenth spawn point and child are refused, a group that holds itself is walked
// once, and a seventeenth machine finds no spawner but still works and bursts.
TEST(Duplotron, RefusesWhatItHasNoRoomForAndWorksWithoutASpawner) {
    TestScene scene;
    constexpr int machines = zNPCSpawner::maxChildren + 1;
    for (int number = 0; number < machines; ++number) {
        sample::duplotron(scene, "MACHINE " + std::to_string(number),
                          {-40.0f + 5.0f * number, 0, 30}, 180.0f);
    }
    Npc& first = scene.find<Npc>("MACHINE 0");
    // The group names itself and a point that is added further down. POINT 0 thus reaches the
    // machine twice, through the group and by its own link, but the seventeen different points
    // overflow the list however that is counted.
    scene.group("LOOPED").of({"LOOPED", "POINT 0"});
    first.on(Event::Unknown, "LOOPED", Event::ConnectIOwnYou);
    // One loop overfills both lists, which holds only while maxChildren is no greater than
    // maxPoints. If the limits are ever set apart, the children need a count of their own.
    for (int number = 0; number < zNPCSpawner::maxPoints + 1; ++number) {
        const std::string point = "POINT " + std::to_string(number);
        scene.movePoint(point).at({-20.0f + 2.0f * number, 0, 10}).arena(3.0f);
        first.on(Event::Unknown, point, Event::ConnectIOwnYou);
        const std::string child = "CHILD " + std::to_string(number);
        sample::robot(scene, child, sample::RobotKind::Zuruvu, {-20.0f + 2.0f * number, 0, 10},
                      point);
        first.on(Event::Unknown, child, Event::ConnectIOwnYou);
    }
    // And one on a bare box, without the stack's bone.
    const Name bare = NpcModel(bareBody(scene), npcTypeName::duplotron)
                          .animatedBy(sample::duplotronTable)
                          .boxBound({1, 1, 1})
                          .addTo(scene, "BARE MACHINE MODEL");
    scene.npc("BARE MACHINE", bare).at({40, 0, 30});
    // Capturing has to begin before the Game is made: the complaints are read straight after its
    // construction, with no frame run.
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    for (const char* line : {"holds itself", "a seventeenth spawn point", "a seventeenth child",
                             "no spawner is free", "no bone 11 for its stack"}) {
        EXPECT_NE(complaints.find(line), std::string::npos) << line << "\n" << complaints;
    }
    // The last of the numbered machines, MACHINE 16, is the one left without a spawner. The hit
    // must still start its countdown and lead to the blast with that pointer null.
    auto& last = game.find<zNPCDuplotron>("MACHINE " + std::to_string(machines - 1));
    EXPECT_EQ(last.spawner, nullptr);
    last.Damage(NpcDamage::Melee, &globals.player.ent);
    EXPECT_TRUE(game.runUntil([&] { return !last.IsAlive(); }, 3.0f));
}

}  // namespace
