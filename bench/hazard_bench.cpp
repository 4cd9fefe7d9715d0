// A full pool of arcing hazards over the town: their steps, staggered sweeps and both draw passes.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "foundation/math/xMath.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/host/host.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float step = nominalFrameStep;

/// Lobbed from above the player at a point of the town around him.
void lobTar(NPCHazard& tar) {
    tar.ConfigHelper(NPC_HAZ_TTFLIGHT);
    const xVec3 centre = xEntGetPos(&globals.player.ent);
    const xVec3 from = centre + xVec3{20.0f * (xurand() - 0.5f), 6.0f, 20.0f * (xurand() - 0.5f)};
    tar.arc.target = centre + xVec3{30.0f * (xurand() - 0.5f), 0.0f, 30.0f * (xurand() - 0.5f)};
    tar.Start(&from, 1.5f + xurand());
}

/// Whatever has landed, or turned into something else, is thrown again.
int keepAllInFlight() {
    int thrown = 0;
    for (NPCHazard& hazard : g_hazards) {
        const bool flying = hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == NPC_HAZ_TTFLIGHT;
        if (!flying) {
            hazard.Discard();
            lobTar(*HAZ_Acquire());
            ++thrown;
        }
    }
    return thrown;
}

void arcingHazards(benchmark::State& state) {
    static const bool consoleIsFree = host::options().disc.empty();
    if (!consoleIsFree) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game({.scene = sample::sceneCode::town});
    game.runSeconds(1);
    keepAllInFlight();

    int thrown = 0;
    for (auto _ : state) {
        zNPCHazard_Timestep(step);
        zNPCCommon_Hazards_RenderAll(true);
        zNPCCommon_Hazards_RenderAll(false);
        state.PauseTiming();
        thrown += keepAllInFlight();
        state.ResumeTiming();
    }
    state.counters["rethrown a frame"] =
        benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(arcingHazards)->Unit(benchmark::kMicrosecond);

}  // namespace
