#pragma once

/// Keeping the engine camera out of walls and solid entities.

struct xCamera;

/// Switches collision on for every owner, and finds the scene's invisible-wall model.
void xCameraCollideReset();

/// Pulls the camera in to the first thing that stands between its target and it.
void xCameraCollide(xCamera* cam);
