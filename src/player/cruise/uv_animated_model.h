#pragma once

#include <span>

#include "platform/kit/types.h"

namespace cruise_bubble {

/// Scrolls a model's texture by rewriting its coordinates.
struct uv_animated_model {
    RpAtomic* atomic = nullptr;
    std::span<RwTexCoords> base_uv;  ///< Unscrolled; in the scene's memory.
    xVec2 uv_offset;
    xVec2 uv_speed;  ///< Per second.

    /// False for no model, or one without coordinates. Updates then do nothing.
    bool init(RpAtomic* model);
    void update(float dt);
    void refresh() const;
};

}  // namespace cruise_bubble
