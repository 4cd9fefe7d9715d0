/*
 * Switches colour and alpha writes from a bit mask, and draws a textured quad straight in screen
 * space.
 */
#include "render/camera/iDraw.h"

#include "platform/kit/driver.h"
#include "platform/kit/immediate.h"

void iDrawSetFBMSK(u32 mask) {
    const u32 alphaBits = mask & iDrawMaskAlpha;
    if (alphaBits == 0 || alphaBits == iDrawMaskAlpha) {
        GXSetAlphaUpdate(alphaBits == 0);
    }
    GXSetColorUpdate((mask & iDrawMaskColor) == 0);
}

void Im2DRenderQuad(float x1, float y1, float x2, float y2, float z, float /*unusedW*/, float uv) {
    constexpr RwRGBA white = {255, 255, 255, 255};
    // In strip order, left to right with top before bottom, so that both triangles share the
    // diagonal from bottom left to top right.
    const RwIm2DVertex corners[] = {
        {x1, y1, z, white, uv, uv},
        {x1, y2, z, white, uv, uv + 1.0f},
        {x2, y1, z, white, uv + 1.0f, uv},
        {x2, y2, z, white, uv + 1.0f, uv + 1.0f},
    };
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip, corners);
}
