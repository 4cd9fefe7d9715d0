// A credits asset, started as a dispatcher starts it in a small scene, drawn at times from before
// its start to its end, and run until it ends or ten seconds have passed.

#include <vector>

#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "ui/menus/xCM.h"
#include "ui/menus/xCMAsset.h"
#include "world/flow/zFrameClock.h"

namespace {

using namespace authoring;

constexpr int updates = framesPerSecond * 10;

Game& game() {
    static TestScene scene;
    scene.dispatcher("START");
    static Game game(scene);
    return game;
}

/// Around the start, inside short and long entries, and at the end.
std::vector<float> timesOf(const AssetView& asset) {
    std::vector<float> times = {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 30.0f};
    if (const auto* data = asset.record<xCreditsData>()) {
        times.push_back(0.5f * data->duration);
        times.push_back(data->duration);
    }
    return times;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& scene = game();
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::Credits, bytes.data(), static_cast<u32>(size));
    xCMstart(asset, 0.0f, &scene.object("START"));
    for (const float time : timesOf(asset)) {
        xCMrender(time);
    }
    scene.forgetEvents();
    for (int update = 0; update < updates && scene.count("START", Event::CreditsEnded) == 0;
         ++update) {
        xCMupdate(nominalFrameStep);
        xCMrender();
    }
    xCMsceneExit();
    return 0;
}
