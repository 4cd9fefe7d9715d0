// A detail table taken in place of Stingmeadow's. The scene's models are listed by it, and the
// hero, and with him the camera, goes farther and farther from where he started and comes back;
// then the scene's own tables are taken back.
// The scene is built anew now and then.

#include <vector>

#include "fuzz/StandIn.h"
#include "packages/xST.h"
#include "render/visibility/zLOD.h"
#include "sample/scenes/sceneCodes.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int framesAtEach = 8;
/// Models that a table swapped out stay so until the scene is built anew.
constexpr int inputsPerScene = 64;
constexpr float distances[] = {0.0f, 20.0f, 60.0f, 150.0f, 400.0f, 0.0f};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = enteredGame(sample::sceneCode::stingmeadow);
    static const xVec3 start = game.playerPosition();
    std::vector<u8> bytes(data, data + size);
    const std::vector<AssetView> own = xSTAssetsByType(AssetType::DetailTable);
    const AssetView table(own.empty() ? 1 : own.front().id(), AssetType::DetailTable, bytes.data(),
                          static_cast<u32>(size));
    zLOD_Setup(std::span(&table, 1));
    for (const float distance : distances) {
        game.placePlayer(start + xVec3{distance, distance * 0.25f, distance});
        game.runFrames(framesAtEach);
    }
    zLOD_Setup();
    static int inputs = 0;
    if (++inputs % inputsPerScene == 0) {
        game.switchScene(sample::sceneCode::stingmeadow);
        awaitEntry(game);
    }
    return 0;
}
