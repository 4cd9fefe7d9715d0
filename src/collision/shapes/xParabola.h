#pragma once

#include "platform/base/vectors.h"

struct xCollis;
struct xEnv;

/// The path of something thrown, over a span of time.
struct xParabola {
    xVec3 start;  ///< Where it is at time 0.
    xVec3 velocity;
    float gravity = 0.0f;  ///< Positive pulls down.
    float startTime = 0.0f;
    float endTime = 0.0f;
};

void xParabolaEvalPos(const xParabola& path, xVec3& out, float time);
void xParabolaEvalVel(const xParabola& path, xVec3& out, float time);

/// The same path with `time` as its new time 0.
void xParabolaRecenter(xParabola& path, float time);

/// The first level triangle on the path: `dist` is the time of the hit, and `normal` the
/// triangle's. Levels without a collision tree report nothing; an empty span leaves `contact`
/// alone.
bool xParabolaHitsEnv(const xParabola& path, const xEnv* env, xCollis& contact);
