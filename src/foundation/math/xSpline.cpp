/*
 * Builds Bezier splines and evaluates points and derivatives on them, by segment parameter or by
 * distance along the curve. A segment is turned into cubic coefficients whenever it is needed, so
 * moved points take effect at once in evaluation. The arc table is stored, however, and must be
 * refreshed with `xSpline3_Update` after points move. `xSpline3_ArcInit` fills it with running
 * lengths, and `xSpline3_EvalArcApprox` searches it to turn a distance into a segment and u.
 */
#include "foundation/math/xSpline.h"

#include <algorithm>

#include "foundation/math/xVec3.h"
#include "foundation/memory/xMemMgr.h"

namespace {

/// P(u) = c[0] u^3 + c[1] u^2 + c[2] u + c[3].
struct xCoef3 {
    xVec3 c[4];
};

/// A row for each of a segment's four points, a column for each coefficient.
constexpr float sBasisBezier[4][4] = {
    {-1.0f, 3.0f, -3.0f, 1.0f},
    {3.0f, -6.0f, 3.0f, 0.0f},
    {-3.0f, 3.0f, 0.0f, 0.0f},
    {1.0f, 0.0f, 0.0f, 0.0f},
};

// Neighbouring segments share an end point, while each has two control points of its own in `p12`.
// `segment` must be below `N`, since the point after it is read.
xCoef3 coefficientsOf(const xSpline3& spline, u32 segment) {
    const xVec3 points[4] = {spline.points[segment], spline.p12[2 * segment],
                             spline.p12[2 * segment + 1], spline.points[segment + 1]};
    xCoef3 coef;
    for (int point = 0; point < 4; ++point) {
        for (int column = 0; column < 4; ++column) {
            coef.c[column] += points[point] * sBasisBezier[point][column];
        }
    }
    return coef;
}

// Horner's scheme on the cubic and its derivatives. Derivatives are with respect to u, not
// distance, and vanish beyond the third.
xVec3 EvalCoef3(const xCoef3& coef, float u, u32 derivative) {
    const auto& c = coef.c;
    switch (derivative) {
        case 0:
            return ((c[0] * u + c[1]) * u + c[2]) * u + c[3];
        case 1:
            return (c[0] * (3.0f * u) + c[1] * 2.0f) * u + c[2];
        case 2:
            return c[0] * (6.0f * u) + c[1] * 2.0f;
        case 3:
            return c[0] * 6.0f;
        default:
            return g_O3;
    }
}

/// Integrates the speed by Simpson's rule.
float ArcLength3(const xCoef3& coef, double from, double to) {
    const auto dot = [&](int i, int j) {
        const xVec3& a = coef.c[i];
        const xVec3& b = coef.c[j];
        return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
    };
    // The squared length of 3 c[0] u^2 + 2 c[1] u + c[2], multiplied out, with the highest power
    // first as the loop below expects.
    const double squaredSpeed[] = {9 * dot(0, 0), 12 * dot(0, 1), 6 * dot(0, 2) + 4 * dot(1, 1),
                                   4 * dot(1, 2), dot(2, 2)};
    const auto speedAt = [&](double u) {
        double value = 0.0;
        for (const double coefficient : squaredSpeed) {
            value = value * u + coefficient;
        }
        // Rounding can push a speed near 0 slightly below it, and the root would then be NaN.
        return std::sqrt(std::max(value, 0.0));
    };

    // Simpson's rule needs an even number of intervals, with weights 1, 4, 2, ..., 4, 1. At a
    // constant speed of 3 over 0..1 the weights add up to 150, giving 450 / 50 / 3 = 3.
    constexpr int intervals = 50;
    const double width = (to - from) / intervals;
    double sum = speedAt(from) + speedAt(to);
    for (int i = 1; i < intervals; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * speedAt(from + i * width);
    }
    return static_cast<float>(sum * width / 3.0);
}

// A position on the spline: a segment and the parameter from 0 to 1 within it.
struct SplinePlace {
    u32 segment;
    float u;
};

/// Finds the sample of the arc table that holds `distance`, and interpolates within it.
SplinePlace ArcEvalIterate(const xSpline3& spline, float distance) {
    const u32 samples = spline.arcSample;
    const float* table = spline.arcLength;
    const float* lastEntry = table + spline.N * samples - 1;
    // The search leaves out the last entry, so a distance past the end yields that entry's index
    // and not one beyond the table. The table must hold at least one entry.
    const auto index = static_cast<u32>(std::lower_bound(table, lastEntry, distance) - table);
    const float start = index > 0 ? table[index - 1] : 0.0f;
    const float end = table[index];

    float fraction = 0.0f;
    // With two samples per segment and the table 1, 2, 4, 6, distance 3 finds index 2, between 2
    // and 4. The fraction is 0.5, so the place is segment 1 at u = (0 + 0.5) / 2 = 0.25. Distances
    // below 0 give the start and those past the end give u = 1.
    if (distance > start) {
        fraction = distance >= end ? 1.0f : (distance - start) / (end - start);
    }
    return {index / samples,
            (static_cast<float>(index % samples) + fraction) / static_cast<float>(samples)};
}

}  // namespace

xSpline3* xSpline3_Bezier(const xVec3* points, const float* times, u32 pointCount, u32 capacity,
                          const xVec3* firstControls, const xVec3* secondControls) {
    // There is room for at least one point, so neither subtraction below can wrap round. Four
    // points with capacity 6 give N = 3, allocN = 5 and ten control points.
    const u32 room = std::max({pointCount, capacity, 1u});
    auto* spline = xMemNew<xSpline3>();
    spline->N = std::max(pointCount, 1u) - 1;
    spline->allocN = room - 1;

    spline->points = xMemNewArray<xVec3>(room);
    std::copy_n(points, pointCount, spline->points);
    if (times) {
        spline->time = xMemNewArray<float>(room);
        std::copy_n(times, pointCount, spline->time);
    }

    spline->p12 = xMemNewArray<xVec3>(2 * spline->allocN);
    // Controls are copied just when both arrays are given, one of each per segment, so the arrays
    // need one entry fewer than the points.
    if (firstControls && secondControls) {
        for (u32 segment = 0; segment < spline->N; ++segment) {
            spline->p12[2 * segment] = firstControls[segment];
            spline->p12[2 * segment + 1] = secondControls[segment];
        }
    }
    return spline;
}

void xSpline3_ArcInit(xSpline3* spline, u32 samplesPerSegment) {
    const u32 samples = std::max(samplesPerSegment, 1u);
    if (samples > spline->arcSample) {
        // Sized for the segments there is room for, not just those in use. A request for no more
        // samples than before reuses the table.
        spline->arcLength = xMemNewArray<float>(spline->allocN * samples);
    }
    spline->arcSample = samples;

    float* entry = spline->arcLength;
    float earlierSegments = 0.0f;
    for (u32 segment = 0; segment < spline->N; ++segment) {
        const xCoef3 coef = coefficientsOf(*spline, segment);
        // Each sample is integrated from the segment's start, so errors of earlier samples in it
        // do not add up. Two evenly run segments of lengths 2 and 4 with two samples each give 1,
        // 2, 4, 6.
        for (u32 sample = 1; sample <= samples; ++sample) {
            *entry++ =
                earlierSegments + ArcLength3(coef, 0.0, static_cast<double>(sample) / samples);
        }
        earlierSegments = entry[-1];
    }
}

void xSpline3_Update(xSpline3* spline) {
    // A spline without an arc table has nothing stored that could be out of date.
    if (spline->arcLength) {
        xSpline3_ArcInit(spline, spline->arcSample);
    }
}

void xSpline3_Catmullize(xSpline3* spline) {
    xSpline3_Update(spline);
}

float xSpline3_ArcTotal(const xSpline3* spline) {
    // Lengths accumulate over the segments, so the last entry is the total. Without segments or
    // samples the result is 0.
    const u32 entries = spline->N * spline->arcSample;
    return entries > 0 ? spline->arcLength[entries - 1] : 0.0f;
}

void xSpline3_EvalSeg(const xSpline3* spline, float t, u32 derivative, xVec3& out) {
    // A single point has no segment to evaluate: it is its own position, and its derivatives are
    // 0.
    if (spline->N == 0) {
        out = derivative == 0 ? spline->points[0] : g_O3;
        return;
    }
    // The whole part of `t` picks the segment and the rest is u. With N = 3, t = 3 is held to
    // segment 2, leaving u = 1, the end of the spline.
    const u32 segment = std::min(saturate<u32>(t), spline->N - 1);
    const float u = range_limit(t - static_cast<float>(segment), 0.0f, 1.0f);
    out = EvalCoef3(coefficientsOf(*spline, segment), u, derivative);
}

float xSpline3_EvalArcApprox(const xSpline3* spline, float distance, u32 derivative, xVec3& out) {
    // Without segments or a table, `distance` is taken as the parameter t itself.
    if (spline->N == 0 || spline->arcSample == 0) {
        xSpline3_EvalSeg(spline, distance, derivative, out);
        return distance;
    }

    const auto [segment, u] = ArcEvalIterate(*spline, distance);
    out = EvalCoef3(coefficientsOf(*spline, segment), u, derivative);
    // The returned value is the matching t for `xSpline3_EvalSeg`, so a caller can evaluate the
    // same place again without a search.
    return static_cast<float>(segment) + u;
}
