// Line, Rotating and Zeus bolts: chains of points, drawn as a core and a wider glow.

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/effectRandom.h"
#include "effects/lightning/zLightningShapes.h"
#include "foundation/math/xMatrix.h"
#include "world/flow/zGlobals.h"

namespace {

using Sides = std::array<xVec3, maxLightningPoints>;

// The cast comes before the division, since whole numbers would give 0 for each part smaller than
// the whole. `whole` must not be 0: callers pass the point count or one less, and the count is at
// least 2.
float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// The result lies between -180 and 180, so 350 becomes -10. Angles that grow with each frame thus
// stay small and keep their precision.
float wrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// The width factor at share `t` of the bolt. At t = 0.25 it is 0.75 with both flags, 0.25 with
// only the start tapered, 0.75 with only the end tapered, and 1 with neither.
float taperAt(Flags<LightningFlag> flags, float t) {
    const bool atStart = flags.has(LightningFlag::TaperAtStart);
    const bool atEnd = flags.has(LightningFlag::TaperAtEnd);
    if (atStart && atEnd) {
        return arcProfile(t);
    }
    return atStart ? t : atEnd ? 1.0f - t : 1.0f;
}

// With 8 points of which 3 are end points, points 0 to 4 come from `start[0]` to `start[4]`, and 5
// to 7 from `end[0]` to `end[2]`. Without `PointArrays` just one point is read through each
// pointer, and the rest are spaced evenly between them.
void layOutPoints(zLightning& bolt, const xVec3* start, const xVec3* end) {
    LightningChain& chain = bolt.chain;
    const int fromStart = chain.totalPoints - chain.endPoints;
    for (int i = 0; i < chain.totalPoints; ++i) {
        if (bolt.flags.has(LightningFlag::PointArrays)) {
            chain.basePoints[i] = i < fromStart ? start[i] : end[i - fromStart];
        } else {
            chain.basePoints[i] = xVec3Lerp(*start, *end, share(i, chain.totalPoints - 1));
        }
    }
}

void zigZag(LightningChain& chain, const xVec3& direction) {
    const xVec3 throwAside = chain.normal * chain.normalOffset - direction * chain.backOffset -
                             chain.normal.cross(direction) * chain.sideOffset;
    // Each even point is set off from the odd one before it, not from its own place on the line.
    // The last point is left alone: of 6 points, 2 and 4 move, and of 5 only point 2.
    for (int i = 2; i < chain.totalPoints - 1; i += 2) {
        chain.basePoints[i] = chain.basePoints[i - 1] + throwAside;
    }
}

/// Where a point of a Rotating bolt stands off its axis; turns it on for the next frame.
xVec3 circle(zLightning& bolt, int point, const xVec3& axis, float profile, float dt) {
    LightningChain& chain = bolt.chain;
    const float reach = bolt.flags.has(LightningFlag::RotScalar) ? chain.rotRadius * profile : 1.0f;
    xMat3x3 turn;
    xMat3x3Rot(turn, axis, degreesToRadians(chain.degrees[point]));
    chain.degrees[point] = wrapDegrees(chain.degrees[point] + chain.moveDegrees * dt);
    // The normal is square to the axis, so turning it about the axis sweeps a circle of radius
    // `reach`.
    return xMat3x3RMulVec(turn, chain.normal * reach);
}

/// At each point, the direction in which the strip is widened. Where the chain doubles back it is
/// reversed, so that the strip does not twist.
Sides sidesFacingCamera(const LightningChain& chain) {
    const xVec3 forward = globals.camera.matrix.at;
    const int last = chain.totalPoints - 1;
    Sides sides;
    xVec3 side = forward;
    xVec3 previousHeading;
    for (int i = 0; i < last; ++i) {
        const xVec3 segment = chain.points[i + 1] - chain.points[i];
        // Taking away the part along the view leaves what the segment covers on the screen.
        const xVec3 onScreen = segment - forward * segment.dot(forward);
        const xVec3 heading = onScreen.normal();
        // A segment that points along the view has no usable heading on the screen, so the side of
        // the segment before it is kept.
        if (onScreen.length() > 0.00001f) {
            side = heading.cross(forward);
        }
        sides[i] = heading.dot(previousHeading) < 0.0f ? -side : side;
        previousHeading = heading;
    }
    // The last point starts no segment and takes the side of the one that leads to it.
    sides[last] = side;
    return sides;
}

void drawStrip(const zLightning& bolt, const Sides& sides, float widthScale, float alpha) {
    const LightningChain& chain = bolt.chain;
    const iColor_tag color = withAlpha(bolt.color, saturate<u8>(alpha + 0.5f));
    std::array<RxObjSpace3DVertex, std::size_t{2} * maxLightningPoints> strip;
    std::size_t count = 0;
    for (int i = 0; i < chain.totalPoints; ++i) {
        const xVec3 offset = sides[i] * (chain.halfWidths[i] * widthScale);
        // `u` swings between 0 and 1 from point to point, so each segment spans the texture once,
        // every other one mirrored.
        const float u = static_cast<float>(i % 2);
        strip[count++] = effectVertex(chain.points[i] + offset, color, u, 0.0f);
        strip[count++] = effectVertex(chain.points[i] - offset, color, u, 1.0f);
    }
    drawInWorld(RwPrimitive::TriangleStrip, std::span(strip).first(count));
}

}  // namespace

// The bolt's type and flags must be set before this call, because the taper and the placing read
// them from the bolt and not from the description.
void zLightningChainCreate(zLightning& bolt, const _tagLightningAdd& description) {
    LightningChain& chain = bolt.chain;
    // The upper limit keeps the loops inside the fixed arrays, and the lower one keeps
    // `totalPoints - 1` from being a zero divisor.
    chain.totalPoints = std::clamp<int>(description.totalPoints, 2, maxLightningPoints);
    chain.endPoints = std::clamp<int>(description.endPoints, 0, chain.totalPoints);
    chain.arcHeight = description.arcHeight;
    chain.moveDegrees = description.moveDegrees;
    chain.rotRadius = description.rotRadius;
    chain.randRadius = description.randRadius;
    chain.normalOffset = description.normalOffset;
    chain.backOffset = description.backOffset;
    chain.sideOffset = description.sideOffset;
    for (int i = 0; i < chain.totalPoints; ++i) {
        const float taper = taperAt(bolt.flags, share(i, chain.totalPoints - 1));
        chain.halfWidths[i] = 0.5f * description.thickness * taper;
        // With 90 degrees of setup, the points start at 0, 90, 180 and -90.
        chain.degrees[i] = wrapDegrees(static_cast<float>(i) * description.setupDegrees);
    }
    zLightningChainPlace(bolt, description.start, description.end);
    // Placing sets only the two ends of the drawn points. The copy fills in the rest, so the bolt
    // has its shape before its first update.
    chain.points = chain.basePoints;
}

/// The ends move at once, and the points between them at the next update.
void zLightningChainPlace(zLightning& bolt, const xVec3* start, const xVec3* end) {
    LightningChain& chain = bolt.chain;
    const int last = chain.totalPoints - 1;
    // The base points are written afresh before the zigzag and the arc are added, so repeated
    // calls do not pile up offsets.
    layOutPoints(bolt, start, end);
    const xVec3 direction = xVec3Normalized(chain.basePoints[last] - chain.basePoints[0]);
    chain.normal = lightningNormal(direction);
    if (bolt.type == LightningType::Zeus) {
        zigZag(chain, direction);
    }
    if (bolt.flags.has(LightningFlag::Arc)) {
        for (int i = 1; i < last; ++i) {
            // With 5 points, the inner three rise by 0.75, 1 and 0.75 of the arc height.
            chain.basePoints[i] += chain.normal * (arcProfile(share(i, last)) * chain.arcHeight);
        }
    }
    chain.points[0] = chain.basePoints[0];
    chain.points[last] = chain.basePoints[last];
}

/// The arc is added here a second time, on top of the base points': heights are tuned to that.
void zLightningChainUpdate(zLightning& bolt, float dt) {
    LightningChain& chain = bolt.chain;
    const int last = chain.totalPoints - 1;
    // Neither the zigzag nor the arc moves the first and last base points, so this is still the
    // direction for which the normal was made.
    const xVec3 axis = xVec3Normalized(chain.basePoints[last] - chain.basePoints[0]);
    for (int i = 1; i < last; ++i) {
        const float profile = arcProfile(share(i, chain.totalPoints));
        // Starting from the base point each time keeps the jitter from wandering off over the
        // frames.
        chain.points[i] = chain.basePoints[i] + randomInCube(chain.randRadius * dt);
        if (bolt.type == LightningType::Rotating) {
            chain.points[i] += circle(bolt, i, axis, profile, dt);
        }
        if (bolt.flags.has(LightningFlag::Arc)) {
            chain.points[i] += chain.normal * (profile * chain.arcHeight);
        }
    }
}

void zLightningChainRender(const zLightning& bolt) {
    Sides sides;
    if (bolt.flags.has(LightningFlag::Vertical)) {
        sides.fill(g_Y3);
    } else {
        sides = sidesFacingCamera(bolt.chain);
    }
    const float peak = bolt.color.a;
    // With an alpha of 200 and a quarter of the time left, this is 50.
    const float fading = peak * divideOr(bolt.timeLeft, bolt.totalTime, 0.0f);
    drawStrip(bolt, sides, 1.0f, bolt.flags.has(LightningFlag::NoFadeOut) ? peak : fading);
    // The glow fades even when the core does not. Its width takes a new random number at each
    // call, which makes it flicker.
    drawStrip(bolt, sides, 1.5f + xurand(), 0.5f * fading);
}
