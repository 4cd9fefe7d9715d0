// A shadow table's asset taken in place of the open packages' tables, which gives the town's
// pickups and the hero their shadows' textures and ways, as each is built. The shadows are cast for
// a moment as the hero walks; then they are taken again from the packages' own tables.

#include <span>
#include <vector>

#include "fuzz/StandIn.h"
#include "packages/xST.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowSimple.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/scene/zScene.h"

namespace {

constexpr int castFrames = 20;
constexpr u8 shadowAlpha = 80;

/// As `xShadowSimple_CacheInit` finds them when each is built.
void takeShadows(std::span<const AssetView> tables) {
    for (zEntPickup& pickup : globals.sceneCur->block<zEntPickup>()) {
        if (pickup.model) {
            pickup.model->shadowRasterKnown = false;
        }
        xShadowSimple_CacheInit(&pickup.shadowCache, &pickup, shadowAlpha, tables);
    }
    xEnt& hero = globals.player.ent;
    if (hero.simpleShadow) {
        if (hero.model) {
            hero.model->shadowRasterKnown = false;
        }
        xShadowSimple_CacheInit(hero.simpleShadow, &hero, shadowAlpha, tables);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = enteredGame(sample::sceneCode::town);
    std::vector<u8> bytes(data, data + size);
    const AssetView table(1, AssetType::ShadowTable, bytes.data(), static_cast<u32>(size));
    takeShadows(std::span(&table, 1));
    game.holdStick({0.0f, 1.0f});
    game.runFrames(castFrames);
    game.releaseAll();
    takeShadows(xSTAssetsByType(AssetType::ShadowTable));
    return 0;
}
