// Func bolts: curves cut from one random function, which every so often jerks.

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/effectRandom.h"
#include "effects/lightning/zLightningShapes.h"
#include "foundation/math/xFuncPiece.h"
#include "platform/host/display.h"

namespace {

// An update jerks one knot at most and drops what is left over, so the real rate stays at or below
// this.
constexpr float sLFuncJerkFreq = 20.0f;  ///< Per second.
// At 60 frames a second a phase moves 0.25 each frame, and passes through the whole period of 10
// in two thirds of a second.
constexpr float sLFuncShift = 15.0f;     ///< Of the phases, per second.
constexpr float sLFuncMinPStep = 0.0625f;
constexpr float sLFuncMaxPStep = 0.0625f;
constexpr float sLFuncMinScale = 0.3f;
constexpr float sLFuncMaxScale = 1.0f;
// A bolt 4 long gets a scale of 0.6. The limits take over below a length of 2 and above about 6.7.
constexpr float sLFuncScalePerLength = 0.15f;
constexpr float sLFuncMinSpan = 3.0f;
// A bolt 4 long spans 6 units of the parameter, and any shorter than 2 spans the minimum of 3.
constexpr float sLFuncSpanPerLength = 1.5f;
constexpr float sLFuncUVSpeed = 1.0f;

constexpr int knotCount = 10;
constexpr int lastKnot = knotCount - 1;  ///< It stays at the period, where the function wraps.
// Knots lie about one unit apart, so the period equals their number.
constexpr float period = knotCount;
constexpr float shortestBolt = 0.00001f;
constexpr float phaseDirections[] = {-1.0f, 1.0f};

// The function runs straight from knot to knot: a chain of pieces for each axis.
std::array<float, knotCount> sLFuncEnd;
std::array<xVec3, knotCount> sLFuncValue;
std::array<std::array<xFuncPiece, knotCount>, 3> sLFuncPieces;

float sLFuncJerkZoru = 0.0f;
float sLFuncUVOffset = 0.0f;

// The shift about `knot + 1` is small beside the spacing of 1, which keeps the knots in rising
// order. The pieces that meet at the knot are stale until they are rebuilt.
void scatterKnot(int knot) {
    sLFuncValue[knot] = randomInCube(2.0f);
    sLFuncEnd[knot] = static_cast<float>(knot + 1) + 0.25f * (xurand() - 0.5f);
}

// Piece `knot` runs from the knot before it to its own. The first one starts at 0 with the last
// knot's value, so the function does not jump where it wraps. Both knots must have been scattered
// already.
void rebuildPieceTo(int knot) {
    const float start = knot > 0 ? sLFuncEnd[knot - 1] : 0.0f;
    const xVec3 from = sLFuncValue[knot > 0 ? knot - 1 : lastKnot];
    for (int axis = 0; axis < 3; ++axis) {
        xFuncPiece& piece = sLFuncPieces[axis][knot];
        xFuncPiece_EndPoints(&piece, start, sLFuncEnd[knot], from[axis], sLFuncValue[knot][axis]);
        piece.next = knot < lastKnot ? &sLFuncPieces[axis][knot + 1] : nullptr;
    }
}

// Rounding down also brings negative phases into range, which the backward sliding phase needs:
// -0.5 becomes 9.5, and 12 becomes 2.
float wrapPhase(float phase) {
    return phase - period * std::floor(phase / period);
}

xVec3 valueAt(float phase) {
    const float x = wrapPhase(phase);
    return {xFuncPiece_Eval(sLFuncPieces[0].data(), x), xFuncPiece_Eval(sLFuncPieces[1].data(), x),
            xFuncPiece_Eval(sLFuncPieces[2].data(), x)};
}

/// The first phase moves the half near the start most, and the second the half near the end.
xVec3 pointAt(const zLightning& bolt, float t) {
    const LightningCurve& curve = bolt.curve;
    // At t = 0.25 the first phase has a weight of 0.75 and the second 0.25.
    const xVec3 writhe = xVec3Lerp(valueAt(curve.phases[0] + t * curve.span),
                                   valueAt(curve.phases[1] + t * curve.span), t);
    // The profile is 0 at both ends, which pins the curve to its start and end however much it
    // writhes.
    xVec3 point = xVec3Lerp(curve.start, curve.end, t) + writhe * (curve.scale * arcProfile(t));
    if (bolt.flags.has(LightningFlag::Arc)) {
        point += curve.arcNormal * (arcProfile(t) * curve.arcHeight);
    }
    return point;
}

std::array<xVec3, 2> ribbonAxes(const LightningCurve& curve) {
    // So short a bolt has a zero direction, from which no axis can be made, so fixed ones serve.
    if (curve.length <= shortestBolt) {
        return {g_X3, g_Z3};
    }
    const xVec3 across = xVec3Normalized(curve.direction.cross(g_Onez));
    // Square to the bolt and to the first axis, so the two ribbons cross at right angles.
    return {across, across.cross(curve.direction)};
}

// Both limits are 0.0625, so the step is one sixteenth at whatever length.
float samplingStep(float length) {
    const float step = length > shortestBolt ? 1.0f / (10.0f * length) : 1.0f;
    return range_limit(step, sLFuncMinPStep, sLFuncMaxPStep);
}

}  // namespace

void zLightningFuncInitShared() {
    for (int knot = 0; knot < knotCount; ++knot) {
        scatterKnot(knot);
    }
    // Scattering left this knot a little off the period. The pieces must end exactly there, as
    // phases are wrapped at that value. It has to happen before the pieces are built.
    sLFuncEnd[lastKnot] = period;
    for (int knot = 0; knot < knotCount; ++knot) {
        rebuildPieceTo(knot);
    }
    sLFuncJerkZoru = 0.0f;
}

void zLightningFuncUpdateShared(float dt) {
    sLFuncUVOffset += sLFuncUVSpeed * dt;
    if (sLFuncUVOffset > 1.0f) {
        sLFuncUVOffset -= 1.0f;
    }
    sLFuncJerkZoru += sLFuncJerkFreq * dt;
    if (sLFuncJerkZoru > 1.0f) {
        // Drawn from below `lastKnot`, so the knot at the period keeps its place and `knot + 1` is
        // a valid index.
        const int knot = xRandomIndex(lastKnot);
        scatterKnot(knot);
        rebuildPieceTo(knot);
        // A knot ends one piece and starts the next: when knot 3 moves, pieces 3 and 4 both
        // change.
        rebuildPieceTo(knot + 1);
        sLFuncJerkZoru = 0.0f;
    }
}

// Both points must be given, since they are read without a test. Random phases let bolts that
// share the function look different.
void zLightningFuncCreate(zLightning& bolt, const _tagLightningAdd& description) {
    zLightningFuncPlace(bolt, *description.start, *description.end);
    bolt.curve.phases = {period * xurand(), period * xurand()};
    bolt.curve.thickness = description.thickness;
    bolt.curve.arcHeight = description.arcHeight;
}

// The phases are left alone, so a bolt whose ends are moved goes on writhing without a jump.
void zLightningFuncPlace(zLightning& bolt, const xVec3& start, const xVec3& end) {
    LightningCurve& curve = bolt.curve;
    curve.start = start;
    curve.end = end;
    curve.length = xVec3Dist(start, end);
    curve.direction = curve.length > shortestBolt ? (end - start) / curve.length : g_O3;
    curve.scale = range_limit(curve.length * sLFuncScalePerLength, sLFuncMinScale, sLFuncMaxScale);
    curve.span = std::max(curve.length * sLFuncSpanPerLength, sLFuncMinSpan);
    curve.arcNormal = lightningNormal(curve.direction);
}

void zLightningFuncUpdate(zLightning& bolt, float dt) {
    for (std::size_t i = 0; i < bolt.curve.phases.size(); ++i) {
        float& phase = bolt.curve.phases[i];
        phase = wrapPhase(phase + phaseDirections[i] * sLFuncShift * dt);
    }
}

/// It flickers at random, and does not fade with its lifetime. The kit drops the vertices of a
/// picture that nobody will see, so none are made for one; the flicker's random numbers are drawn
/// all the same, a pair of points at a time, since what the game does next depends on them.
void zLightningFunc_Render(const zLightning& bolt) {
    if (!host::pictureWanted()) {
        const float step = samplingStep(bolt.curve.length);
        // These draws must match those of `addPairs` below: one for t = 0 and one for each step,
        // 17 in all with a step of one sixteenth.
        xrand();
        for (float t = 0.0f; t < 1.0f;) {
            t = std::min(t + step, 1.0f);
            xrand();
        }
        return;
    }
    constexpr u32 half = effectBufferVertices / 2;
    const std::span<RxObjSpace3DVertex> ribbons[] = {gRenderBuffer.vertices.first(half),
                                                     gRenderBuffer.vertices.subspan(half, half)};
    const LightningCurve& curve = bolt.curve;
    const std::array<xVec3, 2> axes = ribbonAxes(curve);
    const float step = samplingStep(curve.length);

    std::size_t pairs = 0;
    const auto addPairs = [&](float t) {
        const xVec3 point = pointAt(bolt, t);
        // The width falls to 0 at both ends, so each ribbon runs to a point.
        const float reach = curve.thickness * curve.scale * arcProfile(t);
        const iColor_tag color = withAlpha(bolt.color, static_cast<u8>(xrand()));
        const float u = static_cast<float>(pairs % 2) + sLFuncUVOffset;
        for (std::size_t i = 0; i < axes.size(); ++i) {
            ribbons[i][2 * pairs] = effectVertex(point + axes[i] * reach, color, u, 0.0f);
            ribbons[i][2 * pairs + 1] = effectVertex(point - axes[i] * reach, color, u, 1.0f);
        }
        ++pairs;
    };
    addPairs(0.0f);
    for (float t = 0.0f; t < 1.0f;) {
        // The limit puts the last pair exactly on the end and lets the loop finish.
        t = std::min(t + step, 1.0f);
        addPairs(t);
    }
    for (const std::span<RxObjSpace3DVertex> ribbon : ribbons) {
        drawInWorld(RwPrimitive::TriangleStrip, ribbon.first(2 * pairs));
    }
}
