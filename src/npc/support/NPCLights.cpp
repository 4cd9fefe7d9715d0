/*
 * Builds beams, cones and glows as short vertex lists on the stack and draws them at once in
 * immediate mode. Beams and glows share drawRibbon, which asks a callback for each rung, while a
 * cone is a single fan. Drawing happens inside a TranslucentPass, whose destructor brings back the
 * earlier preset. The animation moves only in UVScrollUpdate and Update, so rendering changes no
 * member.
 */
#include "npc/support/NPCLights.h"

#include "foundation/math/xMatrix.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/host/display.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr int ribbonSegments = 6;
constexpr int coneSides = 8;
constexpr int blinkerCells = 4;
constexpr float blinkerRange = 25.0f;

/// The translucent preset and a raster, for as long as it lives.
class TranslucentPass {
public:
    explicit TranslucentPass(RwRaster* raster) {
        zRenderState(RenderPreset::NpcTranslucent);
        RwRenderStateSet(rwState::textureRaster, raster);
    }
    TranslucentPass(const TranslucentPass&) = delete;
    ~TranslucentPass() {
        // With no earlier preset to return to, Plain is set instead.
        zRenderState(previous_ == RenderPreset::None ? RenderPreset::Plain : previous_);
    }

private:
    // Initialized before the constructor's body runs, so it holds the caller's preset and not the
    // translucent one.
    RenderPreset previous_ = zRenderStateCurrent();
};

void draw(RwPrimitive primitive, std::span<const RxObjSpace3DVertex> vertices) {
    // The end call belongs to a successful transform; when that fails, nothing is drawn.
    if (RwIm3DTransform(vertices)) {
        RwIm3DRenderPrimitive(primitive);
        RwIm3DEnd();
    }
}

/// A line across a ribbon.
struct Rung {
    xVec3 center;
    float halfWidth;
    RwRGBA color;
    float v;
};

/// `rungAt` is asked from 0 to 1. The edge toward `side` gets `firstU`.
template <class RungAt>
void drawRibbon(const xVec3& side, float firstU, float secondU, RungAt rungAt) {
    // Six segments need seven rungs of two vertices each, 14 in all.
    RxObjSpace3DVertex strip[2 * (ribbonSegments + 1)];
    for (int index = 0; index <= ribbonSegments; ++index) {
        const Rung rung = rungAt(static_cast<float>(index) / ribbonSegments);
        const xVec3 reach = side * rung.halfWidth;
        strip[2 * index] = {rung.center + reach, {}, rung.color, firstU, rung.v};
        strip[2 * index + 1] = {rung.center - reach, {}, rung.color, secondU, rung.v};
    }
    draw(RwPrimitive::TriangleStrip, strip);
}

RwRGBA mixed(float t, const RwRGBA& from, const RwRGBA& to) {
    return {LERP(t, from.r, to.r), LERP(t, from.g, to.g), LERP(t, from.b, to.b),
            LERP(t, from.a, to.a)};
}

/// Into the range from 0 to 1, with both ends left as they are.
float wrapped(float coordinate) {
    // 2.3 becomes 0.3 and -0.25 becomes 0.75, but 2.0 becomes 1.0 and not 0, so an edge that lies
    // on the end of the texture stays there.
    return coordinate > 1.0f ? coordinate - (std::ceil(coordinate) - 1.0f)
                             : coordinate - std::min(std::floor(coordinate), 0.0f);
}

}  // namespace

void NPCLaser::UVScrollUpdate(float dt) {
    uv_offset += uv_scroll * dt;
    uv_offset = {wrapped(uv_offset.x), wrapped(uv_offset.y)};
}

void NPCLaser::Render(const xVec3& from, const xVec3& to) const {
    const xVec3 along = xVec3Normalized(to - from);
    const xVec3 across = globals.camera.matrix.at.cross(along);
    // When the camera looks straight along the beam the cross product all but vanishes and gives
    // no direction, so the X axis stands in.
    const xVec3 side = across.length2() < 0.00001f ? g_X3 : across.normal();
    const auto rungAt = [&](float t) {
        return Rung{LERP(t, from, to), LERP(t, rad_beam[0], rad_beam[1]),
                    mixed(t, rgba_beam[0], rgba_beam[1]), wrapped(uv_offset.y + 1.0f - t)};
    };

    const TranslucentPass pass(rast_laser);
    // The kit drops the triangles of a picture that nobody will see, so none are made for one.
    if (host::pictureWanted()) {
        drawRibbon(side, 0.0f, 1.0f, rungAt);
        // The same beam turned a quarter around its own axis.
        drawRibbon(side.cross(along), 0.0f, 1.0f, rungAt);
    }
}

void NPCCone::RenderCone(const xVec3& apex, const xVec3& baseCenter) const {
    // The apex, eight corners and the first corner once more to close the fan.
    RxObjSpace3DVertex fan[coneSides + 2];
    fan[0] = {apex, {}, rgba_top, uv_base.x + 0.5f * uv_span.x, uv_base.y};
    const xVec2 rim = uv_base + uv_span;
    for (int side = 0; side < coneSides; ++side) {
        const float share = static_cast<float>(side) / coneSides;
        const xVec3 corner = baseCenter + NPCC_ang_toXZDir(share * twoPi) * rad_cone;
        fan[side + 1] = {corner, {}, rgba_bot, rim.x + share, rim.y};
    }
    fan[coneSides + 1] = fan[1];
    // The closing corner shares the first one's place but needs its own u; otherwise the last side
    // would run back across the texture to where the rim began.
    fan[coneSides + 1].u = rim.x + uv_span.x;

    const TranslucentPass pass(rast_cone);
    RwRenderStateSet(rwState::vertexAlpha, true);
    draw(RwPrimitive::TriangleFan, fan);
}

void NPCBlinker::Update(float dt, float ratio, float lo, float hi) {
    // Reset leaves the timer below zero, so the first update after it moves straight on to cell 1.
    if (tmr_uvcell < 0.0f) {
        idx_uvcell = (idx_uvcell + 1) % blinkerCells;
        // Squaring keeps the time near lo for longer: with lo 0.1, hi 0.5 and a ratio of 0.5 a
        // cell lasts 0.2 seconds, not 0.3.
        tmr_uvcell = LERP(SQ(ratio), lo, hi);
    }
    countDown(tmr_uvcell, dt);
}

void NPCBlinker::IndexToUVCoord(int cell, xVec2& first, xVec2& second) {
    // Two cells to a row: cell 3 runs from (0.5, 0.5) to (1, 1), and cell 1 starts at (0.5, 0).
    first = xVec2{static_cast<float>(cell % 2), static_cast<float>(cell / 2)} * 0.5f;
    second = first + xVec2{0.5f, 0.5f};
}

void NPCBlinker::Render(const xVec3& pos, float size, RwRaster* raster) const {
    if (NPCC_ds2_toCam(pos) > SQ(blinkerRange)) {
        return;
    }
    xMat3x3 view;
    xMat3x3LookAt(view, globals.camera.matrix.pos, pos);
    xVec2 first;
    xVec2 second;
    IndexToUVCoord(idx_uvcell, first, second);
    const auto rungAt = [&](float t) {
        return Rung{pos + view.up * LERP(t, size, -size),
                    size,
                    {255, 255, 255, 255},
                    LERP(t, first.y, second.y)};
    };

    // The caller may be in this very preset, and then going back to it would restore nothing.
    const TranslucentPass pass(raster);
    const RwBlendFunction usualBlend = rwRenderStateGet(rwState::destBlend);
    // Adds the glow to what is already in the picture instead of covering it.
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
    // The two ribbons stand on the diagonals between the view direction and its right, so they
    // cross at right angles and neither is seen edge-on.
    drawRibbon((view.at + view.right).normal(), first.x, second.x, rungAt);
    drawRibbon((view.right - view.at).normal(), first.x, second.x, rungAt);
    RwRenderStateSet(rwState::destBlend, usualBlend);
}
