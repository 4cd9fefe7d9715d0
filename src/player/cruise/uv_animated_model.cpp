/*
 * Scrolls a texture by keeping a copy of the model's first coordinates and writing that copy plus
 * a growing offset into the geometry. init must succeed before refresh is called; update moves the
 * offset and calls refresh itself. Starting from the copy each time keeps rounding errors from
 * piling up.
 */
#include "player/cruise/uv_animated_model.h"

#include <algorithm>

#include "foundation/math/xMath.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"

namespace cruise_bubble {

bool uv_animated_model::init(RpAtomic* model) {
    *this = {};
    atomic = model;
    if (!atomic || !atomic->geometry || atomic->geometry->texCoords.empty()) {
        return false;
    }
    base_uv = xMemNewSpan<RwTexCoords>(atomic->geometry->texCoords.size());
    std::ranges::copy(atomic->geometry->texCoords, base_uv.begin());
    return true;
}

void uv_animated_model::update(float dt) {
    if (uv_speed == xVec2{} || base_uv.empty()) {
        return;
    }
    uv_offset += uv_speed * dt;
    // Whole repeats are dropped, so 0.95 plus 0.1 becomes 0.05 and precision holds.
    uv_offset = {xfmod(uv_offset.x, 1.0f), xfmod(uv_offset.y, 1.0f)};
    refresh();
}

void uv_animated_model::refresh() const {
    RpGeometry* const geometry = RpGeometryLock(atomic->geometry, RpGeometryPart::TexCoords);
    std::ranges::transform(base_uv, geometry->texCoords.begin(), [this](const RwTexCoords& uv) {
        return RwTexCoords{uv.u + uv_offset.x, uv.v + uv_offset.y};
    });
    rpGeometryUnlock(geometry);
}

}  // namespace cruise_bubble
