/*
 * Sets the render state for flat drawing over the picture, draws boxes with it, and stores the
 * motion blur settings. iScrFxBegin must come before iScrFxDrawBox, which sets no state of its
 * own. iScrFxEnd sets fixed values and does not bring back those that were there before.
 */
#include "effects/screen/iScrFX.h"

#include <algorithm>

#include "effects/effectDrawing.h"
#include "platform/kit/renderState.h"

namespace {

[[maybe_unused]] bool sMotionBlurEnabled = false;
[[maybe_unused]] u8 sMotionBlurStrength = 0;

}  // namespace

void iScrFxBegin() {
    RwRenderStateSet(rwState::textureFilter, RwTextureFilter::Nearest);
    RwRenderStateSet(rwState::fogEnable, false);
    RwRenderStateSet(rwState::depthTest, false);
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwRenderStateSet(rwState::vertexAlpha, true);
    blendNormally();
}

void iScrFxEnd() {
    RwRenderStateSet(rwState::fogEnable, false);
    RwRenderStateSet(rwState::depthTest, true);
    RwRenderStateSet(rwState::depthWrite, true);
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwRenderStateSet(rwState::vertexAlpha, false);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::One);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::Zero);
}

void iScrFxDrawBox(float x1, float y1, float x2, float y2, iColor_tag color) {
    constexpr float z = RwIm2DGetNearScreenZ();
    // The corners run in a Z, so that the strip's two triangles share the diagonal and fill the
    // box.
    const RwIm2DVertex corners[] = {
        {x1, y1, z, color}, {x2, y1, z, color}, {x1, y2, z, color}, {x2, y2, z, color}};
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip, corners);
}

void iCameraMotionBlurActivate(bool on) {
    sMotionBlurEnabled = on;
}

void iCameraSetBlurriness(float amount) {
    iCameraMotionBlurActivate(amount > 0.0f);
    // An amount of 0 or less leaves the last strength stored.
    if (amount > 0.0f) {
        sMotionBlurStrength = saturate<u8>(254.0f * std::min(amount, 1.0f) + 0.5f);
    }
}
