// A collision table taken in place of the town's tables, which give the bramble of its gateways the
// model that it collides with and the one that stops the camera, and let the camera through the
// pillars. Every entity of the town that has a model is given its models by it, and the hero runs
// about among them; then every entity is given its models again by the town's own tables. The town
// is entered anew now and then, since each model that a table gives takes from the scene's memory.
//
// A damaged table keeps the length of the one on the disc, so the input is cut to a few entries: a
// long list that named one common model over and over would take the whole heap in a few builds.

#include <algorithm>
#include <vector>

#include "collision/shapes/zCollGeom.h"
#include "collision/shapes/zCollGeomAsset.h"
#include "fuzz/StandIn.h"
#include "packages/xST.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr std::size_t entriesKept = 16;
constexpr std::size_t sizeKept =
    sizeof(zCollGeomTableAsset) + entriesKept * sizeof(zCollGeomEntryAsset);
constexpr int inputsPerScene = 8;
constexpr float runSeconds = 0.25f;

/// As the scene's set-up gives each entity its models, once the tables are resolved.
void giveModels(std::span<const AssetView> tables) {
    zCollGeom_Init(tables);
    for (xBase* object : globals.sceneCur->objects()) {
        if (xEnt* ent = entityCast(object); ent && ent->model) {
            zCollGeom_EntSetup(ent);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = enteredGame(sample::sceneCode::town);
    std::vector<u8> bytes(data, data + std::min(size, sizeKept));
    const AssetView table(1, AssetType::CollisionTable, bytes.data(),
                          static_cast<u32>(bytes.size()));
    giveModels(std::span(&table, 1));
    for (const xVec2 stick : {xVec2{0, 1}, xVec2{1, 0}, xVec2{0, -1}, xVec2{-1, 0}}) {
        game.holdStick(stick);
        game.runSeconds(runSeconds);
        requireHeroInSight(game);
    }
    game.releaseAll();
    giveModels(xSTAssetsByType(AssetType::CollisionTable));

    static int inputs = 0;
    if (++inputs % inputsPerScene == 0 || game.sceneCode() != sample::sceneCode::town) {
        game.switchScene(sample::sceneCode::town);
        game.runSeconds(entrySeconds);
    }
    return 0;
}
