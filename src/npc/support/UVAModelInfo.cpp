/*
 * Scrolls a texture by adding a running offset to a saved copy of the model's texture coordinates.
 * Init takes the copy, Update moves the offset, and Refresh writes the sums into the geometry.
 * Each write starts from the copy, so rounding errors do not pile up in the coordinates.
 */
#include "npc/support/UVAModelInfo.h"

#include "foundation/math/xMath.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"

#include <algorithm>

bool UVAModelInfo::Init(RpAtomic* model, Flags<UVAOption> options) {
    Clear();
    if (!model || !model->geometry) {
        return false;
    }
    atomic = model;
    if (options.has(UVAOption::Tintable)) {
        model->geometry->flags.set(RpGeometryFlag::ModulateMaterialColor);
        SetColor({255, 255, 255, 255});
    }
    uvSource = CloneUV(model);
    return Valid();
}

void UVAModelInfo::Hemorrage() {
    atomic = nullptr;
    uvSource = {};
}

void UVAModelInfo::Update(float dt, const xVec2* offset) {
    if (!offset && uvVel == xVec2()) {
        return;
    }
    const xVec2 moved = offset ? *offset : uvOffset + uvVel * dt;
    // A whole repeat looks the same, so just the fraction is kept: 0.9 plus 0.5 a second for 0.4
    // seconds is 1.1, stored as 0.1. A growing offset would lose precision.
    uvOffset = {xfmod(moved.x, 1.0f), xfmod(moved.y, 1.0f)};
    Refresh();
}

void UVAModelInfo::Refresh() const {
    RpGeometry* geometry = RpGeometryLock(atomic->geometry, RpGeometryPart::TexCoords);
    std::ranges::transform(uvSource, geometry->texCoords.begin(), [this](const RwTexCoords& rest) {
        return RwTexCoords{rest.u + uvOffset.x, rest.v + uvOffset.y};
    });
    rpGeometryUnlock(geometry);
}

void UVAModelInfo::SetColor(iColor_tag color) const {
    for (RpMaterial* material : atomic->geometry->materials) {
        material->color = color;
    }
}

std::span<const RwTexCoords> UVAModelInfo::GetUV(const RpAtomic* model) {
    return model->geometry->texCoords;
}

// The coordinates as they are now become the resting ones, so this must run before anything
// scrolls the geometry.
std::span<const RwTexCoords> UVAModelInfo::CloneUV(const RpAtomic* model) {
    const std::span<const RwTexCoords> original = GetUV(model);
    auto* copy = original.empty() ? nullptr : xMemNewArray<RwTexCoords>(original.size());
    if (!copy) {
        return {};
    }
    std::ranges::copy(original, copy);
    return {copy, original.size()};
}
