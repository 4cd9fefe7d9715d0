#pragma once

/// Ends all of the engine camera's effects. The rest of their operations are in xCamera.h.
void xCameraFXInit();
