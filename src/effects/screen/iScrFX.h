#pragma once

/// The platform half of the screen effects.

#include "platform/kit/types.h"

/// Brackets for drawing flat, blended and untextured on top of the picture.
void iScrFxBegin();
void iScrFxEnd();

/// In pixels.
void iScrFxDrawBox(float x1, float y1, float x2, float y2, iColor_tag color);

// Motion blur is asked for and remembered, but this platform draws no overlay.

void iCameraMotionBlurActivate(bool on);

/// From 0, which switches it off, to 1.
void iCameraSetBlurriness(float amount);

inline void iScrFxCameraCreated(RwCamera*) {}
inline void iScrFxCameraDestroyed(RwCamera*) {}
inline void iScrFxCameraEndScene(RwCamera*) {}
inline void iScrFxPostCameraEnd(RwCamera*) {}
