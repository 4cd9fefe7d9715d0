// A surface mapper's asset taken in place of the conveyor hall's, which gives the hall's geometry
// its surfaces. Every key that the hall's geometry may carry is looked up, and the hero walks the
// hall; then the hall's own mapper is taken back.

#include "collision/surfaces/zSurface.h"
#include "fuzz/StandIn.h"
#include "packages/xST.h"
#include "sample/scenes/sceneCodes.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnvAsset.h"
#include "world/scene/zEnv.h"

namespace {

constexpr u32 keysTried = 40;
constexpr float walkSeconds = 0.5f;

AssetView ownMapper() {
    return xSTFindAsset(gCurEnv->asset->bspMapperID);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    Game& game = enteredGame(sample::sceneCode::conveyorHall);
    std::vector<u8> bytes(data, data + size);
    const AssetView own = ownMapper();
    zSurfaceUseMapper({own.id(), AssetType::SurfaceMapper, bytes.data(), static_cast<u32>(size)});
    for (u32 key = 0; key < keysTried; ++key) {
        if (!zSurfaceGetSurface(key)) {
            std::abort();
        }
    }
    zSurfaceGetSurface(~0u);
    for (const xVec2 stick : {xVec2{0, 1}, xVec2{1, 0}, xVec2{0, -1}, xVec2{-1, 0}}) {
        game.holdStick(stick);
        game.runSeconds(walkSeconds);
    }
    game.releaseAll();
    zSurfaceUseMapper(own);
    return 0;
}
