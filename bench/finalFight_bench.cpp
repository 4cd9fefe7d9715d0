// The final fight, headless, with both bosses at it: the robot's three karate slugs pulled out,
// held and fired at the player's platform and its neighbours again and again, spinning them, while
// the villain, with the robot waiting for help, fires beam after beam of bolts with their ring
// decals and muzzle glow; the nine nodes ride the robot under their pulsing glow.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/gameBench.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/scenes/finalFightPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::finalFight;
using State = qz2::SlugRecord::State;

/// Pulls the slugs out again once all three are gone, and fires them once they are held.
void keepTheSlugsFlying(zNPCB_QZ2& robot) {
    if (robot.slugs_inactive()) {
        for (int slug = 0; slug < qz2::slugCount; ++slug) {
            robot.emit_slug(slug);
        }
    } else if (robot.slugs_ready()) {
        for (int slug = 0; slug < qz2::slugCount; ++slug) {
            const int platform = ringNeighbour(ledgePlatform, slug - 1);
            robot.fire_slug(slug, robot.platforms[platform]);
        }
    }
}

void finalFightBothBossesSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::finalFight});
    auto& robot = game.find<zNPCB_QZ2>(robotName);
    auto& villain = game.find<zNPCBDorrig>(villainName);
    game.runUntil([] { return false; }, 8.0f);
    game.placePlayer(sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0.5f, -1.2f});
    int bolts = 0;
    int decals = 0;
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            // The villain fights while the robot waits for it, and the player takes no harm.
            robot.rounds.needs_help = true;
            globals.player.health = 3;
            keepTheSlugsFlying(robot);
            bolts = std::max(bolts, static_cast<int>(villain.bolts.bolts().size()));
            decals = std::max(decals, static_cast<int>(villain.ring_decals.units().size()));
        });
    }
    int flying = 0;
    for (const qz2::SlugRecord& slug : robot.slugs) {
        flying += slug.state != State::Inactive;
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["most bolts"] = bolts;
    state.counters["most ring decals"] = decals;
    state.counters["slugs out"] = flying;
    state.counters["nodes"] = robot.rounds.nodes_left;
}
BENCHMARK(finalFightBothBossesSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
