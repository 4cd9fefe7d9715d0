/*
 * Puts whole pictures on the screen and keeps the settings that the game makes straight on the
 * graphics hardware. The setters draw nothing: they write to gRwRenderStates, for later passes to
 * pick up. rwScreenDrawPicture instead builds a pass of its own, so those settings have no hold on
 * it, and rwScreenShow then presents the result.
 */
#include "platform/kit/driver.h"

#include <algorithm>

#include "platform/console/vi.h"
#include "platform/kit/drawing.h"
#include "platform/kit/engine.h"
#include "platform/kit/texture.h"

namespace {

/// In pixels of the 640 x 480 screen.
struct RwScreenQuad {
    RwV2d topLeft;
    RwV2d bottomRight;
    RwTexCoords uvTopLeft = {0.0f, 0.0f};
    RwTexCoords uvBottomRight = {1.0f, 1.0f};
    RwRGBA color = {255, 255, 255, 255};
};

namespace gl = kit::gl;

// Puts both kinds of test on one scale: Always becomes a reference of 0, which no alpha is below.
u8 leastPassingAlpha(RwAlphaTest test, u8 reference) {
    return test == RwAlphaTest::Always ? 0 : reference;
}

gl::Pass screenPass(RwRaster* raster) {
    return {.toClip = kit::pixelsToClip(rwScreenMode.width, rwScreenMode.height),
            .texture = {raster, RwTextureFilter::Linear, RwTextureAddress::Clamp,
                        RwTextureAddress::Clamp}};
}

void drawQuads(const gl::Pass& pass, std::span<const RwScreenQuad> quads) {
    std::vector<gl::LooseVertex>& batch = gl::batchFor(pass, gl::Topology::Triangles);
    for (const auto& [from, to, uvFrom, uvTo, color] : quads) {
        gl::addQuad(batch, {{from.x, from.y}, color, uvFrom},
                    {{from.x, to.y}, color, {uvFrom.u, uvTo.v}}, {{to.x, to.y}, color, uvTo},
                    {{to.x, from.y}, color, {uvTo.u, uvFrom.v}});
    }
}

}  // namespace

void GXSetColorUpdate(bool on) {
    gRwRenderStates.colorWrite = on;
}

void GXSetAlphaUpdate(bool on) {
    gRwRenderStates.alphaWrite = on;
}

void RwGameCubeSetAlphaCompare(RwAlphaTest first, u8 firstReference, RwAlphaJoin /*join*/,
                               RwAlphaTest second, u8 secondReference) {
    // Joined by And, two lower limits come down to the higher one: at least 1 and at least 128
    // leaves 128, while Always with reference 200 counts as 0 and lets the other decide.
    gRwRenderStates.alphaReference = std::max(leastPassingAlpha(first, firstReference),
                                              leastPassingAlpha(second, secondReference));
}

void _rwDlRenderStateSetZCompLoc(bool beforeTexturing) {
    gRwRenderStates.depthBeforeTexturing = beforeTexturing;
}

void rwScreenDrawPicture(std::span<const RwRGBA> pixels, int width, int height) {
    if (!gl::isDrawing()) {
        return;
    }
    RwRaster* const raster = RwRasterCreate(width, height, 0, RwRasterKind::Texture);
    if (raster == nullptr) {
        return;
    }
    rwRasterSetPixels(raster, pixels);

    gl::Pass pass = screenPass(raster);
    // One and Zero replace what was on the screen, whatever alpha the pixels have.
    pass.srcBlend = RwBlendFunction::One;
    pass.destBlend = RwBlendFunction::Zero;
    const RwScreenQuad wholeScreen = {.bottomRight = {rwScreenMode.width, rwScreenMode.height}};
    drawQuads(pass, {&wholeScreen, 1});
    rwRasterDestroy(raster);
}

void rwScreenShow() {
    gl::showScreen();
    VIWaitForRetrace();
}

u64 rwDeviceGetDrawCount() {
    return gl::drawCount();
}
