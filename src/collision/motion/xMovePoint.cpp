/*
 * Links move points into a graph, draws the way on from a point by weight, and turns control
 * points into cubic curves. A point starts with room for its links but none in it; setup then
 * looks up the identifiers stored behind the asset and fills in links, weights and predecessors.
 * Building a curve reads the predecessor and the links of neighbouring points, so it has to come
 * after that. A reset restores the switch and the delay from the asset, and leaves links and curve
 * as they are.
 */
#include "collision/motion/xMovePoint.h"

#include "foundation/math/xSpline.h"
#include "foundation/math/xVec3.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/base/report.h"
#include "world/scene/xScene.h"

namespace {

constexpr u32 arcSamples = 20;

std::span<const be<u32>> linkedIDs(const xMovePointAsset* asset) {
    return {reinterpret_cast<const be<u32>*>(asset + 1), asset->pointCount.get()};
}

const xMovePoint* firstLinked(const xMovePoint* point) {
    return point && !point->points.empty() ? point->points.front() : nullptr;
}

/// The share of a point that is off, or is where the traveller came from, goes to the next one.
xMovePoint* drawNext(const xMovePoint& from, const xMovePoint* previous) {
    const u32 random = xrand();
    // Signed and wide, so that the weights can take it below 0, which marks the point drawn. With
    // weights of 1 and 3, a draw of 2 falls to 1 and then to -2, which picks the second point.
    s64 draw = from.weightSum != 0 ? random % from.weightSum : 0;
    xMovePoint* lastOpen = nullptr;
    for (xMovePoint* point : from.points) {
        draw -= point->asset->weight;
        if (!point->on) {
            continue;
        }
        lastOpen = point;
        if (point != previous && draw < 0) {
            break;
        }
    }
    // Null if there are no links or if all the linked points are off.
    return lastOpen;
}

}  // namespace

void xMovePointInit(xMovePoint* point, xMovePointAsset* asset) {
    xBaseInit(point, asset);
    point->asset = asset;
    point->pos = asset->pos;
    point->on = asset->on != 0;
    point->delay = asset->delay;
    point->spline = nullptr;
    point->points = xMemNewSpan<xMovePoint*>(asset->pointCount).first(0);
}

void xMovePointSetup(xMovePoint* point, xScene* scene) {
    // The span is still empty, but `xMovePointInit` reserved a slot for each identifier behind it.
    // Those found are packed to the front, and the span is then set to cover just them.
    xMovePoint** slots = point->points.data();
    std::size_t found = 0;
    point->weightSum = 0;
    for (const u32 id : linkedIDs(point->asset)) {
        xMovePoint* linked = objectCast<xMovePoint>(xSceneResolvID(scene, id));
        if (!linked) {
            reportProblem("move point %08X leads to %08X, which is no move point", point->id, id);
            continue;
        }
        slots[found++] = linked;
        point->weightSum += linked->asset->weight;
        linked->predecessor = point;
    }
    point->points = {slots, found};
}

void xMovePointSplineSetup(xMovePoint* point) {
    // A second control point is left to the first, and a curve that exists is kept, so calling
    // this again does no harm.
    if (point->asset->bezierRole != BezierRole::FirstControl || point->spline) {
        return;
    }
    const xMovePoint* start = point->predecessor;
    const xMovePoint* next = firstLinked(point);
    const bool twoControls = next && next->isControlPoint();
    const xMovePoint* end = twoControls ? firstLinked(next) : next;
    if (!start || !end) {
        reportProblem("control point %08X does not lie between two move points", point->id);
        return;
    }

    // A single control point makes a parabola, which these two make as a cubic.
    const auto raised = [&](const xVec3& toward) {
        // With the start at 0, the control point at 3 and the end at 12 along one axis, the two
        // cubic control points come to 2 and 6.
        return point->pos * (2.0f / 3.0f) + toward * (1.0f / 3.0f);
    };
    const xVec3 firstControl = twoControls ? point->pos : raised(start->pos);
    const xVec3 secondControl = twoControls ? next->pos : raised(end->pos);
    const xVec3 ends[] = {start->pos, end->pos};
    point->spline = xSpline3_Bezier(ends, nullptr, 2, 1, &firstControl, &secondControl);
    xSpline3_ArcInit(point->spline, arcSamples);
}

void xMovePointSplineDestroy(xMovePoint* point) {
    point->spline = nullptr;
}

void xMovePointReset(xMovePoint* point) {
    xBaseReset(point, point->asset);
    point->on = point->asset->on != 0;
    point->delay = point->asset->delay;
}

void xMovePointSave(const xMovePoint* point, xSerial* serial) {
    xBaseSave(point, serial);
}

void xMovePointLoad(xMovePoint* point, xSerial* serial) {
    xBaseLoad(point, serial);
}

float xMovePointGetNext(const xMovePoint* from, const xMovePoint* previous, xMovePoint** next,
                        xVec3* direction) {
    *next = from->points.empty() ? nullptr : drawNext(*from, previous);
    return *next && direction ? xVec3Hdng(*direction, from->pos, (*next)->pos) : 0.0f;
}
