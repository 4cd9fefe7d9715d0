/*
 * Makes real lights for the records of a light kit and swaps whole kits in and out of the world. A
 * record holds only a number, its handle, which leads to an entry of `sPrepared` where the pointer
 * is kept. Preparing fills entries, destroying frees them, and enabling looks each light up
 * through its handle. `gLastLightKit` remembers whose lights have to be taken out at the next
 * swap.
 */
#include "render/light/xLightKit.h"

#include <algorithm>
#include <vector>

#include "foundation/math/xVec3.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "platform/kit/light.h"
#include "platform/kit/world.h"
#include "render/light/iLight.h"
#include "render/model/iModel.h"

xLightKit* gLastLightKit = nullptr;

namespace {

/// What a handle stands for. Knowing its owner makes a copied or forged handle harmless.
struct PreparedLight {
    const xLightKit* kit = nullptr;
    // Null marks a free entry, which `newHandle` may fill again.
    xLightKitLight* owner = nullptr;
    RpLight* light = nullptr;
};

std::vector<PreparedLight> sPrepared;  // Handle n is element n - 1.

// Reuses the first free entry before growing the table. If handles 1 to 3 are taken and 2 is
// freed, the next light gets 2.
u32 newHandle(const PreparedLight& prepared) {
    auto slot = std::ranges::find(sPrepared, nullptr, &PreparedLight::owner);
    if (slot == sPrepared.end()) {
        slot = sPrepared.emplace(slot);
    }
    *slot = prepared;
    return static_cast<u32>(slot - sPrepared.begin()) + 1;
}

/// Keeps the hue of a colour that is brighter than full.
iLightColor limited(const iLightColor& color) {
    // The peak is at least 1, so ordinary colours pass unchanged, while (2, 1, 0.5) is divided by
    // 2 and gives (1, 0.5, 0.25). Alpha is kept.
    const float peak = std::max({1.0f, color.r, color.g, color.b});
    return {color.r / peak, color.g / peak, color.b / peak, color.a};
}

RpLight* createLight(KitLightType type) {
    switch (type) {
        case KitLightType::Ambient:
            return RpLightCreate(RpLightType::Ambient);
        case KitLightType::Directional:
            return RpLightCreate(RpLightType::Directional);
        case KitLightType::Point:
            return RpLightCreate(RpLightType::Point);
        case KitLightType::SoftSpot:
            return RpLightCreate(RpLightType::SoftSpot);
    }
    // The type comes from asset data and may be none of the above.
    return nullptr;
}

void giveFrame(RpLight* light, const xMat4x3& stored) {
    // Negating two axes is a half turn about `up`, so the handedness is kept. Normalizing removes
    // any scale in the stored matrix.
    const RwMatrix placement = {{.right = xVec3Normalized(-stored.right),
                                 .up = xVec3Normalized(stored.up),
                                 .at = xVec3Normalized(-stored.at)},
                                stored.pos};
    RwFrame* frame = RwFrameCreate();
    RwFrameTransform(frame, placement, RwCombine::Replace);
    _rwObjectHasFrameSetFrame(light, frame);
}

void prepareLight(const xLightKit* kit, xLightKitLight& record) {
    const iLightColor color = limited(record.color);
    record.color = color;

    const KitLightType type = record.type;
    RpLight* light = createLight(type);
    if (!light) {
        // The record gets no handle, so lookups give null and enabling the kit passes it over.
        return;
    }
    record.handle = newHandle({kit, &record, light});

    RpLightSetColor(light, {color.r, color.g, color.b, color.a});
    // These comparisons rely on the order of `KitLightType`: an ambient light needs no frame, and
    // a soft spot takes frame, radius and cone angle.
    if (type >= KitLightType::Directional) {
        giveFrame(light, record.matrix);
    }
    if (type >= KitLightType::Point) {
        RpLightSetRadius(light, record.radius);
    }
    if (type == KitLightType::SoftSpot) {
        RpLightSetConeAngle(light, record.coneAngle);
    }
}

// A null kit does nothing, which lets `xLightKit_Enable` switch from or to no kit without a
// special case.
void applyToLights(xLightKit* kit, RpWorld* world, void (*apply)(RpWorld*, RpLight*)) {
    if (!kit) {
        return;
    }
    for (const xLightKitLight& record : kit->lights()) {
        if (RpLight* light = xLightKitGetLight(record)) {
            apply(world, light);
        }
    }
}

void makeCurrent(xLightKit* kit) {
    gLastLightKit = kit;
    iModelHack_DisablePrelight = kit != nullptr;
}

}  // namespace

xLightKit* xLightKitFromAsset(const AssetView& asset) {
    xLightKit* kit = asset.ofType(AssetType::LightKit).record<xLightKit>();
    const bool whole =
        kit && asset.holds(sizeof(xLightKit), kit->lightCount, sizeof(xLightKitLight));
    return whole ? kit : nullptr;
}

RpLight* xLightKitGetLight(const xLightKitLight& light) {
    // Handle 0 wraps round to the largest `u32` and fails the size test. The owner's address must
    // match too, so a record copied elsewhere finds no light.
    const u32 index = light.handle - 1;
    const bool valid = index < sPrepared.size() && sPrepared[index].owner == &light;
    return valid ? sPrepared[index].light : nullptr;
}

xLightKit* xLightKit_Prepare(xLightKit* kit) {
    for (xLightKitLight& light : kit->lights()) {
        // A light that already exists shows that the kit was prepared before; going on would make
        // duplicates.
        if (xLightKitGetLight(light)) {
            break;
        }
        prepareLight(kit, light);
    }
    return kit;
}

xLightKit* xLightKit_Prepare(const AssetView& asset) {
    xLightKit* kit = xLightKitFromAsset(asset);
    if (!kit) {
        // A record that can be read at all means the head was complete, so the fault must lie in
        // the lights.
        const char* fault = asset.ofType(AssetType::LightKit).record<xLightKit>()
                                ? "its lights run past its end"
                                : "it is shorter than its head";
        reportProblem("%s: light kit %08X is left out: %s", xSTPackageOf(asset.id()), asset.id(),
                      fault);
        return nullptr;
    }
    return xLightKit_Prepare(kit);
}

void xLightKit_Destroy(xLightKit* kit) {
    if (!kit) {
        return;
    }
    // Not by the kit's own count: a damaged asset comes here too, when its package is unloaded.
    for (PreparedLight& prepared : sPrepared) {
        if (prepared.kit == kit) {
            iLightRelease(prepared.light);
            // The owner is written to before the entry is cleared, so the kit's memory must still
            // be there.
            prepared.owner->handle = 0;
            prepared = {};
        }
    }
    if (kit == gLastLightKit) {
        // Otherwise the next swap would walk the records of a kit that is gone.
        makeCurrent(nullptr);
    }
}

void xLightKit_Enable(xLightKit* kit, RpWorld* world) {
    if (kit == gLastLightKit) {
        return;
    }
    // Must come before `makeCurrent`, which overwrites the pointer to the old kit. `world` has to
    // be the one that kit was added to.
    applyToLights(gLastLightKit, world, RpWorldRemoveLight);
    makeCurrent(kit);
    applyToLights(kit, world, RpWorldAddLight);
}
