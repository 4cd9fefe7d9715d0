// A particle system asset with its commands, made in Mossgate while the game stands at a retrace.
// A few particles are put in its group, and it is updated and drawn for a second.

#include <vector>

#include "effects/particles/xPar.h"
#include "effects/particles/xParSys.h"
#include "foundation/memory/xMemMgr.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

namespace {

constexpr int particleCount = 8;
/// A second of the game.
constexpr int updates = framesPerSecond;

void seed(xParGroup& group) {
    for (int index = 0; index < particleCount; ++index) {
        if (xPar* const particle = xParGroupAddPar(&group)) {
            const float along = static_cast<float>(index);
            particle->life = 0.25f * along;
            particle->pos = {along, 1.0f, 3.0f};
            particle->vel = {0.0f, 0.01f * along, 0.0f};
            particle->size = 0.25f;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    [[maybe_unused]] static Game game({.scene = sample::sceneCode::mossgate});
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::ParticleSystem, bytes.data(), static_cast<u32>(size));
    const s32 level = xMemPushBase();
    xParSys system;
    if (xParSysInit(&system, asset)) {
        xParSysSetup(&system);
        xParGroupSetActive(system.group, true);
        seed(*system.group);
        for (int update = 0; update < updates; ++update) {
            xParSysUpdate(&system, nullptr, nominalFrameStep);
            xParSysRender(&system);
        }
        xParSysExit(&system);
    }
    xMemPopBase(level);
    return 0;
}
