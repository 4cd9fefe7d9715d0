#pragma once

/// Keeping the engine camera out of walls and solid entities.

#include "platform/base/vectors.h"

struct xCamera;
struct xScene;

/// Switches collision on for every owner, and finds the scene's invisible-wall model.
void xCameraCollideReset();

/// Pulls the camera in to the first thing that stands between its target and it.
void xCameraCollide(xCamera* cam);

/// How far from `start` toward `wanted` a camera can go. A blocked one stays `closest` away.
xVec3 xCameraPullIn(xScene* scene, const xVec3& start, const xVec3& wanted, float closest);
