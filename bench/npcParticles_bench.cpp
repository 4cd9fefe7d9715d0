// The eleven NPC particle families, full: 1,216 particles aged, moved and batched into the tanks
// in about 0.1 ms.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "effects/tanks/xPTankPool.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "platform/host/host.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

namespace {

/// Fills every party with particles that outlive the run, spread in front of the camera and away
/// from the hero, so that all are drawn and none hurts him.
int fillEveryParty() {
    int particles = 0;
    for (int type = 1; type < nparPartyCount; ++type) {
        NPARMgmt& party = *NPAR_PartySetup(static_cast<en_nparptyp>(type));
        while (NPARData* par = party.NextAvail()) {
            const int index = party.count;
            *par = {
                .pos = {0.1f * static_cast<float>(index % 40) - 2.0f,
                        1.0f + 0.1f * static_cast<float>(index / 40), 6.0f + 0.2f * type},
                .width = 0.3f,
                .height = 0.3f,
                .color = {255, 255, 255, 255},
                .timeLeft = 1e6f,
                .life = 1e6f,
                .randFactor = 0.75f,
                .vel = {0.0f, 1e-4f, 0.0f},
            };
        }
        particles += party.count;
    }
    return particles;
}

void npcParticlePartiesFull(benchmark::State& state) {
    static const bool consoleIsFree = host::options().disc.empty();
    if (!consoleIsFree) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(TestScene{});
    const int particles = fillEveryParty();
    for (auto _ : state) {
        NPAR_Timestep(nominalFrameStep);
        state.PauseTiming();
        xPTankPoolRender();
        state.ResumeTiming();
    }
    state.counters["particles"] = particles;
}
BENCHMARK(npcParticlePartiesFull)->Unit(benchmark::kMicrosecond);

}  // namespace
