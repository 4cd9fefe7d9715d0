// The Bathhouse, headless, with the jellyfish's fight under way and all of its effects out at once:
// the three base rings and the four wave rings of a slam drawn and tested against the player, its
// tentacles lit, the ring particles, the thump and the spawning spew, and its brood swimming.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/gameBench.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "effects/lightning/zLightning.h"
#include "platform/host/host.h"
#include "player/zEntPlayerDamage.h"
#include "sample/scenes/bathhousePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

using namespace sample::bathhouse;

/// Far enough from the boss that the player is not hurt and the fight runs by itself.
constexpr xVec3 corner = {-12, 0, -13};

int boltsLit(const zNPCMedusor& boss) {
    u32 lit = 0;
    for (const auto& ring : boss.ambientRings) {
        lit += ring.arcsSize;
    }
    for (const auto& ring : boss.waveRings) {
        lit += ring.arcsSize;
    }
    return static_cast<int>(lit) +
           static_cast<int>(std::ranges::count_if(
               boss.tentacleLightning, [](const zLightning* bolt) { return bolt != nullptr; }));
}

void bathhouseSlamSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::bathhouse});
    auto& boss = game.find<zNPCMedusor>(bossName);
    gPlayerDamageImmune = true;
    game.send(bossName, Event::NPCFightOn);
    game.placePlayer(corner);
    // Its first lost life brings the brood out.
    game.runSeconds(1.0f);
    boss.Damage(NpcDamage::Missile, nullptr, nullptr);
    int most = 0;
    for (auto _ : state) {
        game.runWatching(1.0f, [&] {
            if (!boss.waveRings[0].active) {
                boss.create_wave_rings();
                boss.generate_thump_particles();
                boss.generate_spawn_particles();
            }
            most = std::max(most, boltsLit(boss));
        });
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["bolts"] = most;
}
BENCHMARK(bathhouseSlamSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
