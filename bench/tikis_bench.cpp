// The works' second hall at its busiest, headless: twenty-four tikis in six stacks of four round
// the player, turning to him, with the bottom tiki of one stack burst every second so that the
// stack falls and settles again; six Doraro-Zoru dozing under their lamps, their cones drawn; and
// the robot-spawning machine sending out its sixteen children through four spawn points.

#include <benchmark/benchmark.h>

#include "authoring/objects/MovePoint.h"
#include "bench/gameBench.h"
#include "enemies/tiki/zNPCTiki.h"
#include "foundation/math/xMath.h"
#include "platform/host/host.h"
#include "sample/characters/machines.h"
#include "sample/characters/robots.h"
#include "sample/characters/tikis.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int stackCount = 6;
constexpr int stackHeight = 4;
constexpr float stackRing = 6.0f;  ///< Within reach of the tikis' turn toward the player.
constexpr int doraroCount = 6;
constexpr float doraroRing = 14.0f;
constexpr int machineChildren = 16;
constexpr int spawnPoints = 4;
constexpr xVec3 machinePlace = {0, 0, 30};

// The scene's build and the benchmark's lookup meet only through this name: tikiHall gives it to
// each tiki and tikiStacksSecond finds the tiki by it again, with level 0 at the bottom.
std::string tikiName(int stack, int level) {
    return "STACK " + std::to_string(stack) + " TIKI " + std::to_string(level);
}

// Spaces the places evenly round the origin, from +z toward +x. Stack 1 of 6 at radius 6 has an
// angle of 60 degrees and stands near x 5.2, z 3. The count must not be zero.
xVec3 onRing(int index, int count, float radius) {
    const float angle = twoPi * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

// The scene is static because the game is handed its address, but the filling below is not
// guarded: a second call would add every object again under the same names. It runs once, from the
// initializer of the static game.
TestScene& tikiHall() {
    static TestScene scene(testSceneCode::first, 120.0f);
    for (int stack = 0; stack < stackCount; ++stack) {
        const xVec3 foot = onRing(stack, stackCount, stackRing);
        for (int level = 0; level < stackHeight; ++level) {
            // Each level is raised by one tiki's height, so a tiki starts on top of the one below
            // it.
            sample::tiki(scene, tikiName(stack, level), sample::TikiKind::Wooden,
                         foot + xVec3{0, sample::tikiHeight * level, 0});
        }
    }
    for (int doraro = 0; doraro < doraroCount; ++doraro) {
        const std::string name = "DORARO " + std::to_string(doraro);
        const xVec3 home = onRing(doraro, doraroCount, doraroRing);
        scene.movePoint(name + " HOME").at(home).arena(9.0f);
        sample::robot(scene, name, sample::RobotKind::Doraro, home, name + " HOME");
    }
    authoring::Npc& machine = sample::duplotron(scene, "MACHINE", machinePlace, 180.0f);
    for (int point = 0; point < spawnPoints; ++point) {
        const std::string name = "SPAWN POINT " + std::to_string(point);
        // The four points lie in a row at x -9, -3, 3 and 9, six units from the machine on the
        // player's side, at z 24.
        scene.movePoint(name).at(machinePlace + xVec3{-9.0f + 6.0f * point, 0, -6}).arena(5.0f);
        machine.on(Event::Unknown, name, Event::ConnectIOwnYou);
    }
    for (int child = 0; child < machineChildren; ++child) {
        const std::string name = "CHILD " + std::to_string(child);
        // The children are dealt out in turn, four to a point: 0, 4, 8 and 12 share the first.
        const std::string point = "SPAWN POINT " + std::to_string(child % spawnPoints);
        sample::robot(scene, name, sample::RobotKind::Zuruvu, machinePlace, point);
        machine.on(Event::Unknown, name, Event::ConnectIOwnYou);
    }
    return scene;
}

void tikiStacksSecond(benchmark::State& state) {
    // Checked before the static game is reached, so a skipped run builds neither the game nor the
    // hall.
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = testSceneCode::first, .packages = {&tikiHall()}});
    std::array<std::array<zNPCTiki*, stackHeight>, stackCount> stacks{};
    for (int stack = 0; stack < stackCount; ++stack) {
        for (int level = 0; level < stackHeight; ++level) {
            stacks[stack][level] =
                &static_cast<zNPCTiki&>(game.find<zNPCCommon>(tikiName(stack, level)));
        }
    }
    // Lets the stacks settle, so that the first count below is of tikis at rest.
    game.runSeconds(1.0f);
    // A bottom tiki has no other beneath it, so six whole stacks of four give at most 6 * 3 = 18.
    const auto resting = [&] {
        int count = 0;
        for (const auto& each : stacks) {
            for (const zNPCTiki* tiki : each) {
                count += tiki->cnt_parents > 0;
            }
        }
        return count;
    };
    const int stackedAtFirst = resting();
    int burst = 0;
    int stacked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& stack = stacks[burst % stackCount];
        // The hits go from the bottom up, so the top tiki is the last to go, and its flag stands
        // for the whole stack. If each hit bursts one tiki, a stack is used up in four visits and
        // respawns on its fifth.
        if (stack.back()->flg_tiki.has(TikiFlag::Gone)) {
            for (zNPCTiki* tiki : stack) {
                zEntEvent(tiki, Event::Respawn);
            }
            // Untimed, like the respawn: the new stack needs to settle before its bottom tiki is
            // burst.
            game.runSeconds(1.0f);
        }
        for (zNPCTiki* tiki : stack) {
            // Only the lowest healthy tiki is hit, so those above it have something to fall from.
            // When none is healthy, nothing is hit and the second is played all the same.
            if (tiki->IsHealthy()) {
                tiki->Damage(NpcDamage::Melee, nullptr);
                break;
            }
        }
        ++burst;
        state.ResumeTiming();
        game.runSeconds(1.0f);
        stacked = resting();
    }
    // An iteration plays one second of the game, so iterations over measured time is the speed
    // against real time: 30 iterations in half a second give 60.
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["tikis"] = stackCount * stackHeight;
    state.counters["resting on others at first"] = stackedAtFirst;
    state.counters["resting on others at the end"] = stacked;
}
// Thirty iterations are five rounds of the six stacks, enough to bring each stack to its fifth
// visit.
BENCHMARK(tikiStacksSecond)->MeasureProcessCPUTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
