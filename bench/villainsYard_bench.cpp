// The villain's yard, headless, with the villain at his fiercest: once the first deck's robots are
// beaten he shows himself over it, flanks, fires one beam after another at a player who never
// runs out of health, dodges along his ring, and the presenter talks over it all.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/villainsYardPlan.h"
#include "tests/harness/Game.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::villainsYard;

/// Where a player waits for him on the first deck: south of the middle, clear of the fuse's cage.
constexpr xVec3 waiting = deckCentre(0) + xVec3{-2, 0, -3};

/// Beams hurt; a lost life would start the yard again, robots and all.
void keepThePlayerAlive() {
    globals.player.health = 100;
}

void villainsYardBeamsSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::villainsYard});
    auto& villain = game.find<zNPCBDorrig>(villainName);
    game.runSeconds(3.0f);
    const dorrig::TerritoryRecord& first = villain.territories[0];
    for (int index = 0; index < first.crony_count; ++index) {
        zEntEvent(first.cronies[index], Event::Kill);
    }
    game.placePlayer(waiting);
    game.runWatching(3.0f, keepThePlayerAlive);
    int beams = 0;
    int framesWithBolts = 0;
    int frames = 0;
    GoalId last = villain.psy_instinct->GIDOfActive();
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            keepThePlayerAlive();
            const GoalId now = villain.psy_instinct->GIDOfActive();
            beams += now == GoalId::BDorrigBeam && last != now ? 1 : 0;
            last = now;
            framesWithBolts += villain.bolts.visible() ? 1 : 0;
            ++frames;
        });
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["beams"] = beams;
    state.counters["frames with bolts"] = frames > 0 ? double(framesWithBolts) / frames : 0.0;
}
BENCHMARK(villainsYardBeamsSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
