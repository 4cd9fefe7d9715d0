/*
 * Translates texture and blend settings from assets into single device states, leaving a state
 * untouched when the value given cannot be used.
 */
#include "render/model/xRenderState.h"

#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"

namespace {

/// An index that names no factor leaves the state as it is.
void setBlend(RwBlendFunction RwRenderStates::*state, int index) {
    // The device's factors start one higher than the index, so 0 becomes Zero and 10
    // SrcAlphaSaturated. Adding as unsigned turns -1 into 0, which the range check rejects.
    const auto factor = static_cast<RwBlendFunction>(static_cast<u32>(index) + 1);
    if (factor >= RwBlendFunction::Zero && factor <= RwBlendFunction::SrcAlphaSaturated) {
        RwRenderStateSet(state, factor);
    }
}

}  // namespace

void xRenderStateSetTexture(RwTexture* texture) {
    if (!texture || texture->raster) {
        RwRenderStateSet(rwState::textureRaster, texture ? texture->raster : nullptr);
    }
}

void xRenderStateSetSrcBlendMode(int index) {
    setBlend(rwState::srcBlend, index);
}

void xRenderStateSetDstBlendMode(int index) {
    setBlend(rwState::destBlend, index);
}
