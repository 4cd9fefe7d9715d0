/*
 * Keeps a fixed pool of rings and draws each as a flat or tilted band of textured quads. Creation
 * copies a description into a free slot, the update ages it, and drawing works out size, tilt and
 * colour afresh from that age. An age above 0 is what marks a slot as taken. The setup looks up
 * the shared texture before rings are drawn, and leaving the scene empties the pool.
 */
#include "effects/bursts/xFXRing.h"

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/renderState.h"

namespace {

// Above 0, since a ring with age 0 counts as a free slot.
constexpr float newbornAge = 0.001f;

/// Just short of 1, so that the texture's first row does not bleed in.
constexpr float outerV = 0.999f;

std::array<xFXRing, 8> ringlist;
RwTexture* g_txtr_drawRing = nullptr;

bool isAlive(const xFXRing& ring) {
    return ring.age > 0.0f;
}

void end(xFXRing& ring) {
    ring.age = 0.0f;
    if (ring.owner) {
        *ring.owner = nullptr;
        ring.owner = nullptr;
    }
}

// Alpha falls with the square: with half the life left, 200 goes to 100 in a colour channel but to
// 50 in alpha.
iColor_tag faded(iColor_tag color, float left) {
    return {saturate<u8>(color.r * left), saturate<u8>(color.g * left),
            saturate<u8>(color.b * left), saturate<u8>(color.a * SQ(left))};
}

void drawBand(const xFXRing& ring) {
    const float t = divideOr(ring.age, ring.lifetime, 1.0f);
    const float radius = ring.radius + ring.radiusChange * t;
    const float tilt = ring.tilt + ring.tiltChange * t;
    const float width = ring.width + ring.widthChange * t;
    // At tilt 0 the band lies flat and reaches out to radius + width. At a quarter turn both edges
    // have the same radius and the outer one stands `width` higher.
    const float outerRadius = radius + width * icos(tilt);
    const xVec3 outerCenter = ring.pos + g_Y3 * (width * isin(tilt));
    const iColor_tag color = faded(ring.color, 1.0f - t);

    // The inner and the outer vertex at the start of a segment.
    const auto spokeAt = [&](u32 segment) {
        // The last spoke wraps to angle 0 and so closes the circle exactly, while `u` runs on: 4
        // segments with 2 repeats go from 0.5 to 2.5.
        const float angle = twoPi * static_cast<float>(segment % ring.segments) / ring.segments;
        const xVec3 outward = {isin(angle), 0.0f, icos(angle)};
        const float u = static_cast<float>((segment + 1) * ring.repeats) / ring.segments;
        return std::pair(effectVertex(ring.pos + outward * radius, color, u, 0.0f),
                         effectVertex(outerCenter + outward * outerRadius, color, u, outerV));
    };

    // Its destructor draws what is left on return, while the caller's render states still hold.
    TriangleBatch batch;
    auto previous = spokeAt(0);
    for (u32 segment = 1; segment <= ring.segments; ++segment) {
        const auto next = spokeAt(segment);
        batch.addQuad(previous.first, previous.second, next.first, next.second);
        previous = next;
    }
}

void DrawRing(const xFXRing& ring) {
    const RwCullMode cullMode = rwRenderStateGet(rwState::cullMode);
    blendAdditively();
    RwRenderStateSet(rwState::vertexAlpha, true);
    RwRenderStateSet(rwState::textureRaster, rasterOf(g_txtr_drawRing));
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);

    drawBand(ring);

    blendNormally();
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwRenderStateSet(rwState::cullMode, cullMode);
}

}  // namespace

xFXRing* xFXRingCreate(const xVec3& pos, const xFXRing& description) {
    const auto ring = std::ranges::find_if_not(ringlist, isAlive);
    if (ring == ringlist.end()) {
        return nullptr;
    }
    *ring = description;
    // Set after the copy, which would otherwise replace it with the description's age.
    ring->age = newbornAge;
    ring->pos = pos;
    const float perSecond = divideOr(1.0f, ring->lifetime, 0.0f);
    ring->radiusChange *= perSecond;
    ring->tiltChange *= perSecond;
    ring->widthChange *= perSecond;
    return &*ring;
}

void xFXRingUpdate(float dt) {
    if (std::fabs(dt) < 0.001f) {
        return;
    }
    for (xFXRing& ring : ringlist) {
        if (isAlive(ring)) {
            ring.age += dt;
            // With a lifetime of 0.5 and steps of 1/60, a ring ends in its 30th update, at about
            // 0.501.
            if (ring.age > std::max(dt, ring.lifetime)) {
                end(ring);
            }
        }
    }
}

void xFXRingRender() {
    for (const xFXRing& ring : ringlist) {
        if (isAlive(ring) && ring.segments > 0) {
            DrawRing(ring);
        }
    }
}

void DrawRingSetup() {
    g_txtr_drawRing = findEffectTexture(xStrHash(effectTexture::rainbowFilm));
}

void DrawRingSceneExit() {
    g_txtr_drawRing = nullptr;
    ringlist = {};
}
