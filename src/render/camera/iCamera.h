#pragma once

/// The engine's hold on the graphics kit's cameras, and the fog that they draw through.

#include <span>

#include "render/camera/iFog.h"

struct RwCamera;
struct iEnv;

/// Only the main camera gets screen effects.
RwCamera* iCameraCreate(int width, int height, bool main);
void iCameraDestroy(RwCamera* camera);

/// With the fog off `clear` clears only the depth: a sky dome is expected to cover the picture.
void iCameraBegin(RwCamera* camera, bool clear);
void iCameraEnd(RwCamera* camera);
void iCameraShowRaster(RwCamera* camera);

void iCameraUpdatePos(RwCamera* camera, const xMat4x3& placement);

/// `fov` is horizontal, in degrees, on a 4:3 picture.
void iCameraSetFOV(RwCamera* camera, float fov);

/// Puts the camera into the level's world. It becomes the camera that fog is applied to.
void iCameraAssignEnv(RwCamera* camera, iEnv* env);

void iCamGetViewMatrix(RwCamera* camera, xMat4x3& view);

/// For all cameras, from their next frame on. A distance of 0 or less selects the default.
void iCameraSetNearFarClip(float nearClip, float farClip);

/// Three groups of four planes, each group as the four x, the four y, the four z and the four
/// distances: the sides, then the two depth planes with two sides, then the sides again.
void iCameraFrustumPlanes(RwCamera* camera, std::span<xVec4, 12> planes);

/// Begins the camera's update and writes its planes into the game camera's record, which holds
/// those of the camera that is drawing: the shadows' and the television's cameras draw in the
/// middle of the main camera's update, and give it back to the main camera after.
void iCameraBeginDrawing(RwCamera* camera);

/// Blends over `time` seconds when the kind of fog stays the same, and switches at once otherwise.
/// Null turns the fog off.
void iCameraSetFogParams(const iFogParams* params, float time);

/// Advances a running blend to `now`, in ticks of the time base; 0 reads the clock.
void iCameraUpdateFog(RwCamera* camera, s64 now);

void iCameraSetFogRenderStates();
