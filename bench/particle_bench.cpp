// The full pool of 2,000 particles should be stepped and turned into vertices in 0.15 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "authoring/objects/Particles.h"
#include "effects/particles/xParCmd.h"
#include "effects/particles/xParSys.h"
#include "foundation/memory/xMemMgr.h"
#include "world/flow/zFrameClock.h"

namespace {

/// Smoke with five commands. The argument is the render type.
void particleFullPool(benchmark::State& state) {
    authoring::ParticleSystem smoke("SMOKE");
    smoke.drawnAs(static_cast<ParRenderType>(state.range()))
        .with(ParSysFlag::NoAging)
        .cells({0, 0}, {1, 1}, 8)
        .moving()
        .accelerated({0.1f, 1.0f, 0.1f})
        .slowed(0.5f)
        .animated(0.1f)
        .fading({0, 1, 1, 0});
    authoring::Bytes data = smoke.write();

    xMemInit();
    xParMemInit();
    xParCmdInit();
    xParSys system;
    xParSysInit(&system,
                {1, AssetType::ParticleSystem, data.data(), static_cast<u32>(data.size())});

    // In a running game the list leads all over the pool.
    std::vector<xPar*> particles;
    while (xPar* particle = xParAlloc()) {
        particles.push_back(particle);
    }
    std::mt19937 dice;
    std::ranges::shuffle(particles, dice);
    for (xPar* particle : particles) {
        *particle = {.life = static_cast<float>(dice() % 100), .size = 1.0f, .totalLife = 100.0f};
        xParGroupAddParP(system.group, particle);
    }

    for (auto _ : state) {
        xParSysUpdate(&system, nullptr, nominalFrameStep);
        xParSysRender(&system);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * system.group->liveCount);
    xParSysExit(&system);
    xMemExit();
}
BENCHMARK(particleFullPool)
    ->Arg(static_cast<int>(ParRenderType::Sprite))
    ->Arg(static_cast<int>(ParRenderType::QuadStreak))
    ->Arg(static_cast<int>(ParRenderType::Ground))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
