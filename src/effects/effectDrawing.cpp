/*
 * Looks up effect textures, sets the two blend modes and sends vertices to immediate-mode drawing,
 * which is also where a batch ends up when it is flushed. A blend mode stays set until it is
 * changed again.
 */
#include "effects/effectDrawing.h"

#include "packages/xST.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"

RwTexture* findEffectTexture(u32 id) {
    return id != 0 ? xSTFindAsset(id).object<RwTexture>(AssetType::Texture) : nullptr;
}

RwRaster* rasterOf(const RwTexture* texture) {
    return texture ? texture->raster : nullptr;
}

void blendNormally() {
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
}

void blendAdditively() {
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
}

void drawInWorld(RwPrimitive primitive, std::span<const RxObjSpace3DVertex> vertices) {
    // `RwIm3DEnd` is called only to close a transform that succeeded.
    if (!vertices.empty() && RwIm3DTransform(vertices)) {
        RwIm3DRenderPrimitive(primitive);
        RwIm3DEnd();
    }
}

void TriangleBatch::flush() {
    drawInWorld(RwPrimitive::TriangleList, gRenderBuffer.vertices.first(count_));
    // The next triangle then starts at the front of the shared buffer.
    count_ = 0;
}
