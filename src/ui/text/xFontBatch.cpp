/*
 * Gathers clipped glyph quads in one vertex array and draws them when the array is full, the
 * raster changes or a flush is asked for. It also sets and restores the render state that text and
 * filled rectangles use. There is one array and one saved state for all callers, so a rectangle
 * drawn between the start and stop of text would overwrite the state saved for that text.
 */
#include "ui/text/xFontBatch.h"

#include <array>

#include "platform/host/display.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "ui/text/xFont.h"

namespace {

constexpr std::size_t quadsPerBatch = 20;
// Corners 0 to 3 are top left, bottom left, top right and bottom right. The two triangles share
// the edge from 1 to 2.
constexpr int quadCorners[] = {0, 1, 2, 2, 1, 3};

std::array<RwIm2DVertex, quadsPerBatch * std::size(quadCorners)> vertices;
std::size_t vertexCount = 0;
RwRenderStates savedStates;

/// In the order of a triangle strip.
std::array<RwIm2DVertex, 4> cornersOf(const basic_rect<float>& source, basic_rect<float> target,
                                      iColor_tag color) {
    constexpr float z = RwIm2DGetNearScreenZ();
    // From the unit screen to 640 by 480: the point (0.5, 0.5) becomes (320, 240).
    target.scale(640.0f, 480.0f);
    return {{
        {target.x, target.y, z, color, source.x, source.y},
        {target.x, target.bottom(), z, color, source.x, source.bottom()},
        {target.right(), target.y, z, color, source.right(), source.y},
        {target.right(), target.bottom(), z, color, source.right(), source.bottom()},
    }};
}

template <class Value>
void restore(Value RwRenderStates::*state) {
    RwRenderStateSet(state, savedStates.*state);
}

}  // namespace

void xfontBatch::set_raster(RwRaster* raster) {
    if (raster != rwRenderStateGet(rwState::textureRaster)) {
        // The gathered quads belong to the old raster and have to be drawn while it is still set.
        flush();
        RwRenderStateSet(rwState::textureRaster, raster);
    }
}

void xfontBatch::add(basic_rect<float> source, basic_rect<float> target,
                     const basic_rect<float>& clip, iColor_tag color) {
    // The kit drops the triangles of a picture that nobody will see, so none are made for one.
    if (!host::pictureWanted()) {
        return;
    }
    // Target and source are cut together, so that a glyph at the clip's edge loses a part instead
    // of being squeezed.
    clip.clip(target, source);
    if (target.empty()) {
        return;
    }
    // The array holds 20 quads of 6 vertices, 120 in all. Vertices are added six at a time, so the
    // count meets the size exactly and this test cannot be skipped over.
    if (vertexCount == vertices.size()) {
        flush();
    }
    const auto corners = cornersOf(source, target, color);
    for (const int corner : quadCorners) {
        vertices[vertexCount++] = corners[corner];
    }
}

void xfontBatch::flush() {
    if (vertexCount > 0) {
        RwIm2DRenderPrimitive(RwPrimitive::TriangleList, {vertices.data(), vertexCount});
        vertexCount = 0;
    }
}

void xfont::set_render_state(RwRaster* raster) {
    // Everything is saved, but `restore_render_state` puts back only the states it names. A state
    // newly set here needs a line there too.
    savedStates = gRwRenderStates;
    RwRenderStateSet(rwState::fogEnable, false);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(rwState::vertexAlpha, true);
    RwRenderStateSet(rwState::textureRaster, raster);
    RwRenderStateSet(rwState::shadeMode, RwShadeMode::Flat);
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::depthTest, false);
    RwRenderStateSet(rwState::textureFilter, RwTextureFilter::Linear);
}

void xfont::restore_render_state() {
    restore(rwState::fogEnable);
    restore(rwState::srcBlend);
    restore(rwState::destBlend);
    restore(rwState::vertexAlpha);
    restore(rwState::textureRaster);
    restore(rwState::shadeMode);
    restore(rwState::depthWrite);
    restore(rwState::depthTest);
    restore(rwState::textureFilter);
}

void render_fill_rect(const basic_rect<float>& bounds, iColor_tag color) {
    renderTexRect(bounds, color, nullptr);
}

void renderTexRect(const basic_rect<float>& bounds, iColor_tag color, RwRaster* raster) {
    if (bounds.empty()) {
        return;
    }
    xfont::set_render_state(raster);
    // Drawn at once, past the batch: text gathered but not yet flushed will appear on top of it.
    // The four corners already have strip order.
    RwIm2DRenderPrimitive(RwPrimitive::TriangleStrip,
                          cornersOf({0.0f, 0.0f, 1.0f, 1.0f}, bounds, color));
    xfont::restore_render_state();
}
