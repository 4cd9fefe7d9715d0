// Corvel's Dream with its double's arms down, headless: the boss, its helpers' triangles, the
// player and the hall.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "platform/host/host.h"
#include "player/zPlayerRecord.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

namespace {

/// A frame for each iteration, timed only while the double's arms lie on the floor. Grumbo waits
/// at the start, beyond its stomp.
void dreamMidSmash(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game({.scene = sample::sceneCode::dream});
    gCurrentPlayer = Character::Grumbo;
    const auto armsDown = [] { return sQZ1_Ptr && xEntGetPos(sQZ1_Ptr->armTargetLeft).y < 5.0f; };
    for (auto _ : state) {
        if (!armsDown()) {
            state.PauseTiming();
            const bool smashed = game.runUntil(armsDown, 20.0f);
            state.ResumeTiming();
            if (!smashed) {
                state.SkipWithError("the double never smashed");
                return;
            }
        }
        game.runFrames(1);
    }
    state.counters[timesRealTime] = {double(state.iterations()) / framesPerSecond,
                                     benchmark::Counter::kIsRate};
}
BENCHMARK(dreamMidSmash)
    ->MeasureProcessCPUTime()
    ->Iterations(30 * framesPerSecond)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
