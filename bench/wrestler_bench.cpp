// The west arena, headless, with the ring wrestler sliding across the ring in one clothesline after
// another, legs and arms stretched to the ropes, while the light show pulses to the music: the
// fading ropes and their bounces, the thirteen limb bounds, the coils, the lasers and the sparks of
// the hazard board.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "bosses/wrestler/zNPCGoalBossTewla.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

using namespace sample::arena;

/// From side 2 across to side 6, again and again.
void keepSliding(zNPCBTewla& boss) {
    if (boss.psy_instinct->GIDOfActive() != GoalId::BossTewlaClothesline) {
        boss.runSide = 2;
        boss.farSide = 6;
        boss.psy_instinct->GoalSet(GoalId::BossTewlaClothesline);
    }
}

void westArenaClotheslineSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::westArena});
    game.runUntil([] { return false; }, 6.0f);
    zNPCBTewla& boss = *sTewlaPtr;
    // Round 3's clothesline stretches the arms too; the hazard board's arcs and sparks stay on.
    boss.round = 2;
    boss.hiddenByCutscene();
    boss.round = 3;
    boss.health = 3;
    // Outside the ropes of side 0, clear of the slide.
    game.placePlayer(entrance);
    int slides = 0;
    bool sliding = false;
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            keepSliding(boss);
            const bool now = boss.state.has(TewlaState::LegsStretched);
            slides += now && !sliding ? 1 : 0;
            sliding = now;
        });
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["slides"] = slides;
    state.counters["laser flash"] = boss.laserFlash;
}
BENCHMARK(westArenaClotheslineSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
