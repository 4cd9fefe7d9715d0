#pragma once

#include "collision/motion/xMovePointAsset.h"
#include "world/events/xBase.h"

struct xScene;
struct xSpline3;

/// A node of the paths that platforms and NPCs follow.
struct xMovePoint : xBase {
    static constexpr BaseType kind = BaseType::MovePoint;

    xMovePointAsset* asset = nullptr;
    xVec3 pos;
    std::span<xMovePoint*> points;      ///< Where the path may go on. Empty until setup.
    xMovePoint* predecessor = nullptr;  ///< The last point found to lead here.
    u32 weightSum = 0;                  ///< Of `points`.
    bool on = false;
    float delay = 0.0f;
    xSpline3* spline = nullptr;  ///< The curve of which this is the first control point.

    bool isControlPoint() const { return asset->bezierRole != BezierRole::PathPoint; }
};

/// The asset must be followed by the identifiers that it counts.
void xMovePointInit(xMovePoint* point, xMovePointAsset* asset);

/// Finds the linked points. One that the scene lacks is reported and dropped.
void xMovePointSetup(xMovePoint* point, xScene* scene);

/// Needs every point to be set up.
void xMovePointSplineSetup(xMovePoint* point);
void xMovePointSplineDestroy(xMovePoint* point);

void xMovePointReset(xMovePoint* point);
void xMovePointSave(const xMovePoint* point, xSerial* serial);
void xMovePointLoad(xMovePoint* point, xSerial* serial);

/// Draws the point to go to from `from` by weight, avoiding `previous` where there is another way.
/// `next` becomes null at a dead end. With `direction`, that becomes the unit vector toward `next`
/// and the distance is returned; otherwise 0 is.
float xMovePointGetNext(const xMovePoint* from, const xMovePoint* previous, xMovePoint** next,
                        xVec3* direction);

inline const xVec3& xMovePointGetPos(const xMovePoint* point) {
    return point->pos;
}

inline float xMovePointGetDelay(const xMovePoint* point) {
    return point->delay;
}

inline int xMovePointGetNumPoints(const xMovePoint* point) {
    return static_cast<int>(point->points.size());
}

inline xMovePoint* xMovePointGetPoint(const xMovePoint* point, int index) {
    return point->points[index];
}
