#pragma once

/// Cubic Bezier paths, with a table of arc lengths for travelling them at constant speed. A
/// spline and its arrays lie in the active heap and go with their memory level.
///
/// The whole part of the spline parameter t is the segment, and its fraction the place within.
/// `derivative` 0 asks for the position and 1 to 3 for a derivative by that fraction; higher ones
/// are zero.

#include "platform/base/vectors.h"

struct xSpline3 {
    u32 N = 0;                   ///< Segments: one fewer than points.
    u32 allocN = 0;              ///< Segments that the arrays have room for.
    xVec3* points = nullptr;     ///< N + 1.
    float* time = nullptr;       ///< One for each point, or none.
    xVec3* p12 = nullptr;        ///< The two inner control points of each segment.
    u32 arcSample = 0;           ///< Entries of `arcLength` for each segment.
    float* arcLength = nullptr;  ///< From the start of the spline to the end of each sample.
};

/// Copies `pointCount` points, and as many `times` when given. Segment i is steered by
/// `firstControls[i]` and `secondControls[i]`.
xSpline3* xSpline3_Bezier(const xVec3* points, const float* times, u32 pointCount, u32 capacity,
                          const xVec3* firstControls, const xVec3* secondControls);

void xSpline3_ArcInit(xSpline3* spline, u32 samplesPerSegment);

/// Measures the spline again, if it was measured before, after its points have moved.
void xSpline3_Update(xSpline3* spline);
void xSpline3_Catmullize(xSpline3* spline);

/// 0 before `xSpline3_ArcInit`.
float xSpline3_ArcTotal(const xSpline3* spline);

void xSpline3_EvalSeg(const xSpline3* spline, float t, u32 derivative, xVec3& out);

/// Evaluates at `distance` along the path and returns the t reached. Without a table of arc
/// lengths the distance is taken as t.
float xSpline3_EvalArcApprox(const xSpline3* spline, float distance, u32 derivative, xVec3& out);
