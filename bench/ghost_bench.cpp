// The ghost's graveyard, headless, at the height of a flame pass with both beams out: every wave
// and slime slice that its queues hold, and sixteen points on each beam, all drawn and tested
// against the player each frame.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"

namespace {

using namespace sample::graveyard;

/// Tops the ghost up to all that it can have out at once.
void fillToThePeak(zNPCGrimwake& ghost) {
    const xVec3 lead = ghost.get_splash_loc();
    for (float side = 1.0f; !ghost.waves.full(); side = -side) {
        ghost.init_wave(ghost.waves.push_front(), lead, {side, 0, 0});
    }
    for (float dist = 0.0f; !ghost.slime.full(); dist += 0.5f) {
        ghost.slime.push_front() = {0.0f, dist};
    }
    ghost.slimeOrigin = ringCentre;
    ghost.slimeDir = {0, 0, 1};
    ghost.beamsOn = true;
    for (zNPCGrimwake::beam_info& beam : ghost.beam) {
        beam.origin = ghost.get_eye_loc(0);
        beam.intensity = 1.0f;
        beam.thickness = 0.4f;
        beam.size = zNPCGrimwake::beamPointCapacity;
        for (u32 at = 0; at < beam.size; ++at) {
            beam.points[at] = {at % 4 == 0, ringCentre + xVec3{0.5f * at, 0, 1.5f * at - 12}};
        }
    }
}

void graveyardFlamePassSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = sample::sceneCode::graveyard});
    game.send("PLAYER", Event::SwitchPlayerCharacter, {2.0f});
    auto& ghost = game.find<zNPCGrimwake>(ghostName);
    game.send(ghostName, Event::NPCFightOn);
    game.runUntil([&] { return ghost.psy_instinct->GIDOfActive() == GoalId::GrimwakeFlame; },
                  60.0f);
    game.placePlayer(ringCentre + xVec3{0, 0, -30});
    for (auto _ : state) {
        game.runWatching(1.0f, [&] { fillToThePeak(ghost); });
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["waves"] = ghost.waves.size();
    state.counters["slime slices"] = ghost.slime.size();
}
BENCHMARK(graveyardFlamePassSecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
