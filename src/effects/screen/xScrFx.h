#pragma once

/// What lies on top of the 3D picture: the fade, the letterbox bars and glares.

#include "platform/kit/types.h"

struct xCamera;

void xScrFxInit();

/// Puts out all glares.
void xScrFxReset();

/// At the end of a camera's frame: advances everything, and draws the fade and the bars.
void xScrFxUpdate(RwCamera* camera, float dt);

/// The full-screen effects pass, which leaves the states of `iScrFxEnd` and draws nothing.
void xScrFxRender(RwCamera* camera);

/// Opaque black.
void xScrFxDrawScreenSizeRectangle();

/// Replaces a running fade. `done` may be null. With `hold` the last colour stays until the fade is
/// stopped or replaced. While the game is paused the fade stands still and is not drawn.
void xScrFxFade(iColor_tag from, iColor_tag to, float seconds, void (*done)(), bool hold);
void xScrFxStopFade();
bool xScrFxIsFading();

/// How fast the bars slide in and out.
inline constexpr float letterboxPixelsPerSecond = 100.0f;

/// Slides the bars in or out. They stay out in the front-end.
void xScrFxLetterbox(bool on);
void xScrFxLetterboxReset();
void xScrFxLetterBoxSetSize(float pixels);
void xScrFxLetterBoxSetAlpha(u8 alpha);
/// Whether the bars are to be up: true as they slide in and while they stay.
bool xScrFxIsLetterbox();
/// Whether any of the bars is on the screen: as they slide in, while they stay and as they go.
bool xScrFxLetterboxShows();

inline constexpr int noGlare = -1;

/// A flash at a point of the world, `size` units wide, that dies down over `life` seconds. Colours
/// run from 0 to 1, and a null raster is a soft disc. Returns its slot, or `noGlare`.
int xScrFXGlareAdd(const xVec3& pos, float life, float intensity, float size, float red,
                   float green, float blue, float alpha, RwRaster* raster = nullptr);
void xScrFXGlareUpdate(float dt);
void xScrFXGlareRender(xCamera* camera);

// This platform draws none of these.
inline void xScrFXFullScreenGlareRender() {}
inline void xScrFxDistortionAdd(const xVec3& /*pos*/, const xVec3& /*vel*/, s32 /*count*/) {}
inline void xScrFxDistortionRender(RwCamera*) {}
