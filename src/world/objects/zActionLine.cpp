/*
 * Ages and draws the short-lived quads registered in gActionLines. Init empties the slots and
 * looks up one raster, which the render pass binds once before it draws the active lines. Update
 * counts their time down and marks a line inactive when it runs out, but leaves the pointer in its
 * slot, so an owner has to clear the slot before it destroys the line.
 */
#include "world/objects/zActionLine.h"

#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"

namespace {

RwRaster* sActionLineRaster = nullptr;

void RenderActionLine(const _tagActionLine& line) {
    constexpr RwRGBA halfClearWhite = {255, 255, 255, 128};
    const RxObjSpace3DVertex vertices[] = {
        {.position = line.corners[0], .color = halfClearWhite, .u = 0.0f, .v = 0.0f},
        {.position = line.corners[1], .color = halfClearWhite, .u = 0.0f, .v = 0.0f},
        {.position = line.corners[2], .color = halfClearWhite, .u = 1.0f, .v = 0.0f},
        {.position = line.corners[3], .color = halfClearWhite, .u = 1.0f, .v = 1.0f},
    };
    if (RwIm3DTransform(vertices)) {
        RwIm3DRenderPrimitive(RwPrimitive::TriangleStrip);
        RwIm3DEnd();
    }
}

}  // namespace

void zActionLineInit() {
    gActionLines.fill(nullptr);
    const auto* texture =
        xSTFindAsset(xStrHash(actionLineTexture)).object<RwTexture>(AssetType::Texture);
    sActionLineRaster = texture ? texture->raster : nullptr;
}

void zActionLineUpdate(float dt) {
    for (_tagActionLine* line : gActionLines) {
        if (line && line->active) {
            line->secondsLeft -= dt;
            // With 0.02 s left, a dt of 0.03 gives -0.01 and ends the line; exactly 0 ends it too.
            line->active = line->secondsLeft > 0.0f;
        }
    }
}

void zActionLineRender() {
    RwRenderStateSet(rwState::textureRaster, sActionLineRaster);
    for (const _tagActionLine* line : gActionLines) {
        if (line && line->active) {
            RenderActionLine(*line);
        }
    }
}
