// The conveyor hall, headless, with the boss's whole pool of globs in flight and its freeze breath
// under way: every glob's landing search on launch, its flight, drawing and test against the
// player each frame, and the breath's snow and freeze test along its marked segments.

#include <benchmark/benchmark.h>

#include <cmath>
#include "bosses/conveyor/zNPCBGrumbo.h"

#include "bench/gameBench.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "render/model/xModel.h"
#include "sample/scenes/conveyorPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

namespace {

using namespace sample::conveyorHall;

/// Keeps all fifty globs flying: those that have landed or gone are thrown again from the boss's
/// mouth, in a fan over the floor, high enough to stay up most of their two seconds.
void keepAllGlobsFlying(zNPCBGrumbo& boss) {
    const xVec3 mouth = boss.bonePoint(GrumBone::MouthLeft);
    for (int index = 0; index < grumGlobCount; ++index) {
        const bossGrumGlob& glob = boss.globs[index];
        if (!glob.flags.has(GlobFlag::Active) || glob.flags.has(GlobFlag::Landed)) {
            const float turn = static_cast<float>(index) / grumGlobCount;
            boss.launchGlob(
                mouth, {8.0f * std::sin(6.2832f * turn), 9.0f, 8.0f * std::cos(6.2832f * turn)});
        }
    }
}

/// Runs the breath again whenever its 3.15 seconds are over.
void keepBreathing(zNPCBGrumbo& boss) {
    if (boss.breathTime > 3.0f || boss.breathParCount < 4) {
        StartFreezeBreath();
        const xVec3 mouth = boss.bonePoint(GrumBone::MouthLeft);
        for (int step = 0; step < 40; ++step) {
            EmitFreezeBreath(mouth, boss.model->mat->at, nominalFrameStep, step * nominalFrameStep,
                             0.5f);
        }
        StopFreezeBreath();
    }
}

void conveyorHallGlobsAndBreathSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::conveyorHall});
    auto& boss = game.find<zNPCBGrumbo>(bossName);
    game.runUntil([] { return false; }, 7.0f);
    // Out of the breath's way, on the walk, so that the player is never frozen.
    game.placePlayer(entry + xVec3{0, 0, -6});
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            keepAllGlobsFlying(boss);
            keepBreathing(boss);
        });
    }
    int flying = 0;
    for (const bossGrumGlob& glob : boss.globs) {
        flying += glob.flags.has(GlobFlag::Active) && !glob.flags.has(GlobFlag::Landed) ? 1 : 0;
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["globs flying"] = flying;
    state.counters["breath marks"] = boss.breathParCount;
}
BENCHMARK(conveyorHallGlobsAndBreathSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
