// A frame of the whole game, headless, with and without 20 jellyfish in view (drifting, pulsing and
// now and then sparking) and 4 balloon kids casting their shadows. The difference is their cost.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "platform/host/host.h"
#include "sample/pieces/creatures.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

namespace {

constexpr int jellyfishCount = 20;
constexpr int balloonKidCount = 4;

// Lives as long as the process, since the static game is given its address.
TestScene& emptyScene() {
    auto& scene = *new TestScene(testSceneCode::third);
    scene.marker("START", {});
    return scene;
}

/// All ahead of the player, within the camera's view and within 30 of it.
TestScene& creatureScene() {
    auto& scene = *new TestScene(testSceneCode::second);
    scene.marker("START", {});
    for (int i = 0; i < jellyfishCount; ++i) {
        // Four rows of five: jellyfish 7 is at x 0, z 10.5.
        const xVec3 at = {2.0f * (i % 5) - 4.0f, 1.0f, 8.0f + 2.5f * (i / 5)};
        sample::jellyfish(scene, "JELLY " + std::to_string(i),
                          i % 2 == 0 ? sample::JellyKind::Pink : sample::JellyKind::Blue,
                          {at, at + xVec3{1, 0, 0}, at + xVec3{1, 0, 1}});
    }
    for (int i = 0; i < balloonKidCount; ++i) {
        // In one line across the view, at x -9, -3, 3 and 9.
        const xVec3 at = {6.0f * i - 9.0f, 0.0f, 14.0f};
        sample::balloonKid(scene, "KID " + std::to_string(i),
                           {at, at + xVec3{3, 0, 0}, at + xVec3{3, 0, 3}, at + xVec3{0, 0, 3}},
                           3.0f);
    }
    return scene;
}

void ambientCreatures(benchmark::State& state) {
    // Asked once, before this benchmark's own game starts. The function runs again for the other
    // argument, and must not then take its own game for another's.
    static const bool consoleIsFree = host::options().disc.empty();
    if (!consoleIsFree) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(
        GameOptions{.scene = testSceneCode::third, .packages = {&emptyScene(), &creatureScene()}});
    // Argument 0 measures the empty scene and 1 the one with creatures, in the same game, so that
    // the two times can be subtracted.
    if (!game.switchScene(state.range(0) == 0 ? testSceneCode::third : testSceneCode::second)) {
        state.SkipWithError("the scene did not come");
        return;
    }
    // Untimed, so that the switch and the first frames stay out of the result.
    game.runSeconds(2);
    for (auto _ : state) {
        game.runFrames(1);
    }
    // Counted once after the timing, from the state the last frame left: they show whether the
    // creatures were at work or culled, which would make their cost look too small.
    int updated = 0;
    int shadows = 0;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        updated += !npc->baseFlags.has(BaseFlag::UpdateCulled) && !npc->culled;
        const auto* kid =
            npc->SelfType() == NpcType::BalloonBoy ? static_cast<zNPCBalloonBoy*>(npc) : nullptr;
        shadows += kid && kid->shadcache;
    }
    state.counters["updated and seen"] = updated;
    state.counters["balloon shadows"] = shadows;
}
BENCHMARK(ambientCreatures)
    ->ArgName("creatures")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
