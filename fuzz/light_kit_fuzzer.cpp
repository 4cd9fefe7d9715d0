// A light kit asset prepared as a scene prepares it, each of its lights looked up, and destroyed.

#include <cstdlib>
#include <vector>

#include "render/light/xLightKit.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::LightKit, bytes.data(), static_cast<u32>(size));
    xLightKit* const kit = xLightKit_Prepare(asset);
    if (!kit) {
        return 0;
    }
    // A second preparation makes nothing new.
    xLightKit_Prepare(kit);
    for (const xLightKitLight& light : kit->lights()) {
        const bool known =
            light.type >= KitLightType::Ambient && light.type <= KitLightType::SoftSpot;
        if ((xLightKitGetLight(light) != nullptr) != known) {
            std::abort();
        }
    }
    xLightKit_Destroy(kit);
    return 0;
}
