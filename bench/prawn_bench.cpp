// The prawn's cellar, headless, with its beam kept firing: a ring leaving its mouth every tenth of
// a second, those in flight drawn and tested against the player, the exhaust streaming, the floor's
// patterns running and the close-up drawn for its four screens each frame.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/scenes/cellarPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

using namespace sample::cellar;

void cellarBeamSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::cellar});
    auto& prawn = game.find<zNPCPrawn>(prawnName);
    game.send(prawnName, Event::NPCFightOn);
    game.runUntil([&] { return prawn.psy_instinct->GIDOfActive() == GoalId::PrawnBeam; }, 30.0f);
    game.placePlayer(refuge);
    u32 most = 0;
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            if (!prawn.beam.on()) {
                prawn.beam.start();
            }
            most = std::max(most, prawn.beam.rings().size());
        });
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["rings"] = most;
    state.counters["screens"] = prawn.screenCount;
}
BENCHMARK(cellarBeamSecond)->MeasureProcessCPUTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
