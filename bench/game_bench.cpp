// The whole game, headless. Times are the processor's, of all threads. There can be only one game
// in a process, so these run one at a time, as bench.sh does.

#include <benchmark/benchmark.h>

#include <fstream>

#include "authoring/art/shapes.h"
#include "authoring/objects/Particles.h"
#include "authoring/objects/Prop.h"
#include "bench/gameBench.h"
#include "platform/host/host.h"
#include "platform/kit/driver.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/townsfolk.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/scene/zScene.h"

namespace {

constexpr float frameTime = nominalFrameStep;
/// Every scene of the sample, which the scene benchmarks go through.
const std::vector<std::string>& scenes() {
    static const std::vector<std::string> codes = sampleScenes();
    return codes;
}

/// A quarter each of shinies, crates, buttons that move and props that ride on them, all near
/// enough to be updated.
void addCrowd(TestScene& scene, int count) {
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
}

TestScene& crowdScene(const char* code, int count) {
    auto& scene = *new TestScene(code);
    scene.marker("START", {});
    addCrowd(scene, count);
    return scene;
}

/// 100,000 level triangles, 1,000 entities, 100 NPCs and more particles than the pool holds.
TestScene& stressScene() {
    auto& scene = *new TestScene(testSceneCode::first, 0.0f);
    scene.solid(authoring::plane(112.0f, 112.0f, 224));
    addCrowd(scene, 1000);
    for (int i = 0; i < 100; ++i) {
        const xVec3 at = {4.0f * (i % 10) - 20.0f, 0.0f, 4.0f * (i / 10) - 19.0f};
        sample::wanderer(scene, "MOLE " + std::to_string(i), sample::Folk::Mole, at, 1.0f);
    }
    auto& spray = scene.particleSystem("SPRAY").moving().accelerated({0, -5, 0});
    scene.emitter("FOUNTAIN", spray).at({0, 1, 4}).rate(1500).life(2).velocity({0, 6, 0}, 60);
    return scene;
}

/// The process's game, which the first call starts. Null when another benchmark has the console.
Game* gameFor(benchmark::State& state, std::string_view benchmark,
              const std::function<GameOptions()>& options) {
    static Game* game = nullptr;
    static std::string_view owner;
    if (host::options().disc.empty()) {
        game = new Game(options());
        owner = benchmark;
    }
    if (owner != benchmark) {
        state.SkipWithError("the console is in use: run one benchmark at a time");
        return nullptr;
    }
    return game;
}

Game* gameInTown(benchmark::State& state, std::string_view benchmark) {
    return gameFor(state, benchmark, [] { return GameOptions{.scene = sample::sceneCode::town}; });
}

void switchScene(benchmark::State& state, Game& game, std::string_view code) {
    if (!game.switchScene(code)) {
        state.SkipWithError("the scene did not come");
    }
}

/// A second of play for each iteration, with the hero running in circles.
void playSeconds(benchmark::State& state, Game& game) {
    game.holdStick({0.9f, 0.4f});
    game.runSeconds(3);
    for (auto _ : state) {
        game.runSeconds(1);
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
}

/// A field of the process's status, such as "VmRSS:".
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::atof(line.c_str() + field.size()) / 1024;
        }
    }
    return 0.0;
}

void sceneUpdate(benchmark::State& state) {
    Game* game = gameFor(state, __func__, [] {
        return GameOptions{.scene = testSceneCode::third,
                           .packages = {&crowdScene(testSceneCode::third, 100),
                                        &crowdScene(testSceneCode::second, 1000)}};
    });
    if (game) {
        switchScene(state, *game,
                    state.range(0) == 100 ? testSceneCode::third : testSceneCode::second);
        game->runSeconds(2);
        for (auto _ : state) {
            zSceneUpdate(frameTime);
        }
    }
}
BENCHMARK(sceneUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void townSecond(benchmark::State& state) {
    if (Game* game = gameInTown(state, __func__)) {
        playSeconds(state, *game);
    }
}
BENCHMARK(townSecond)->MeasureProcessCPUTime()->Iterations(60)->Unit(benchmark::kMillisecond);

/// Drawn and read back, by the wall clock.
void townPicture(benchmark::State& state) {
    if (Game* game = gameInTown(state, __func__)) {
        game->holdCameraStick({1.0f, 0.0f});
        game->picture();
        u64 mostDraws = 0;
        for (auto _ : state) {
            const u64 before = rwDeviceGetDrawCount();
            game->picture();
            mostDraws = std::max(mostDraws, rwDeviceGetDrawCount() - before);
        }
        state.counters["most draws"] = static_cast<double>(mostDraws);
    }
}
BENCHMARK(townPicture)->UseRealTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void stressSecond(benchmark::State& state) {
    const auto options = [] {
        return GameOptions{.scene = testSceneCode::first, .packages = {&stressScene()}};
    };
    if (Game* game = gameFor(state, __func__, options)) {
        playSeconds(state, *game);
    }
}
BENCHMARK(stressSecond)->MeasureProcessCPUTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// Each time from the scene after it in the list, whose switch is not counted.
void sceneLoad(benchmark::State& state) {
    if (Game* game = gameInTown(state, __func__)) {
        const std::size_t index = state.range(0);
        const std::string& code = scenes().at(index);
        const std::string& before = scenes()[(index + 1) % scenes().size()];
        state.SetLabel(code);
        for (auto _ : state) {
            state.PauseTiming();
            switchScene(state, *game, before);
            state.ResumeTiming();
            switchScene(state, *game, code);
        }
    }
}
BENCHMARK(sceneLoad)
    ->DenseRange(0, static_cast<int>(scenes().size()) - 1)
    ->MeasureProcessCPUTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void sceneSwitchMemory(benchmark::State& state) {
    constexpr int warmUp = 20;
    if (Game* game = gameInTown(state, __func__)) {
        int switches = 0;
        for (auto _ : state) {
            switchScene(state, *game, scenes()[switches % scenes().size()]);
            game->runFrames(10);
            // The harness's record of events grows with every frame; this measures the game.
            game->forgetEvents();
            if (++switches == warmUp) {
                state.counters["MB early"] = megabytes("VmRSS:");
            }
        }
        state.counters["MB late"] = megabytes("VmRSS:");
        state.counters["MB peak"] = megabytes("VmHWM:");
    }
}
BENCHMARK(sceneSwitchMemory)
    ->MeasureProcessCPUTime()
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

}  // namespace
