// How a scene's update grows with the number of its entities. There can be only one game in a
// process, so both crowds are scenes of one disc, joined by portals.

#include <benchmark/benchmark.h>

#include "authoring/objects/Portal.h"
#include "authoring/objects/Prop.h"
#include "platform/host/host.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/treasure.h"
#include "tests/harness/Game.h"
#include "world/scene/zScene.h"

namespace {

constexpr const char* smallCrowd = "MD97";
constexpr const char* largeCrowd = "MD98";

/// A quarter each of shinies, crates, buttons that move and props that ride on them, all near
/// enough to be updated.
TestScene& crowd(const char* code, int count, const char* otherCode) {
    auto& scene = *new TestScene(code);
    scene.marker("ARRIVAL", {});
    scene.portal("EXIT").to(otherCode, "ARRIVAL", 0.0f);
    const authoring::Name block = scene.block({0.5f, 0.5f, 0.5f});
    for (int i = 0; i < count / 4; ++i) {
        const std::string number = std::to_string(i);
        const xVec3 at = {4.0f * (i % 16) - 30.0f, 0.0f, 4.0f * (i / 16) - 30.0f};
        sample::pickup(scene, "SHINY " + number, ShinyColor::Red, at).untouchable();
        sample::crate(scene, "CRATE " + number, at + xVec3{1, 0, 0});
        auto& piston = scene.button("PISTON " + number, block).at(at + xVec3{0, 0, 1});
        piston.slides(Axis::Y, 1.0f, 1.0f)
            .heldBy({})
            .on(Event::ButtonUnpress, piston, Event::ButtonPress);
        scene.prop("RIDER " + number, block).at(at + xVec3{0, 0.5f, 1}).drivenBy(piston);
    }
    return scene;
}

void SceneUpdate(benchmark::State& state) {
    static const bool consoleIsFree = host::options().disc.empty();
    if (!consoleIsFree) {
        state.SkipWithError("the console is in use: run this with --benchmark_filter=SceneUpdate");
        return;
    }
    static Game game(GameOptions{
        .scene = smallCrowd,
        .packages = {&crowd(smallCrowd, 100, largeCrowd), &crowd(largeCrowd, 1000, smallCrowd)}});
    const std::string wanted = state.range(0) == 100 ? smallCrowd : largeCrowd;
    if (game.sceneCode() != wanted) {
        game.send("EXIT", Event::TeleportPlayer);
        game.runUntil([&] { return game.sceneCode() == wanted; });
    }
    game.runSeconds(2);
    for (auto _ : state) {
        zSceneUpdate(1.0f / 60.0f);
    }
}
BENCHMARK(SceneUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
