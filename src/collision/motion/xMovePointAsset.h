#pragma once

#include "world/events/xBaseAsset.h"

/// A path bends where it leads through one or two control points.
enum class BezierRole : u8 { PathPoint = 0, FirstControl = 1, SecondControl = 2 };

/// A `MVPT` asset. The identifiers of the points that may come next follow it, then its links.
struct xMovePointAsset : xBaseAsset {
    be<xVec3> pos;
    be<u16> weight;  ///< Its share of the travellers when a point before it has several ways on.
    u8 on = 0;
    BezierRole bezierRole = BezierRole::PathPoint;
    u8 unused[2] = {};
    be<u16> pointCount;
    be<float> delay;        ///< Seconds that travellers wait here.
    be<float> zoneRadius;   ///< For NPCs.
    be<float> arenaRadius;  ///< For NPCs.
};
static_assert(sizeof(xMovePointAsset) == 40);
