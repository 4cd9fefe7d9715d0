// A scene's update with a hundred townsfolk on the move: brains, collision and posing.

#include <benchmark/benchmark.h>

#include "bench/gameBench.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "platform/host/host.h"
#include "sample/pieces/townsfolk.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"
#include "world/scene/zScene.h"

namespace {

constexpr int crowdSize = 100;

/// Half on paths and half on splines, too far from the player to stop for him.
TestScene crowd() {
    TestScene scene;
    for (int i = 0; i < crowdSize; ++i) {
        const xVec3 at = {3.0f * (i % 10) - 15.0f, 0.0f, 3.0f * (i / 10) + 7.0f};
        const std::vector<xVec3> square = {at, at + xVec3{4, 0, 0}, at + xVec3{4, 0, 4},
                                           at + xVec3{0, 0, 4}};
        const std::string name = "WALKER " + std::to_string(i);
        const sample::Folk kind{i / 2 % 4};
        i % 2 == 0 ? sample::walker(scene, name, kind, square)
                   : sample::stroller(scene, name, kind, square);
    }
    return scene;
}

/// Those out of view are not posed, so the argument says whether all count as seen or none.
void walkingTownsfolk(benchmark::State& state) {
    static const bool consoleIsFree = host::options().disc.empty();
    if (!consoleIsFree) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(crowd());
    game.runSeconds(1);

    int walking = 0;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        npc->culled = state.range(0) == 0;
        walking += !npc->baseFlags.has(BaseFlag::UpdateCulled) && npc->spd_throttle > 0.0f;
    }
    for (auto _ : state) {
        zSceneUpdate(nominalFrameStep);
    }
    state.counters["walking"] = walking;
}
BENCHMARK(walkingTownsfolk)->ArgName("seen")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
