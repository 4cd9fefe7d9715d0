#pragma once

/// What the game asks of the console's graphics hardware, past the kit's scene objects.

#include <span>

#include "platform/kit/types.h"

/// The write masks. Depth is written, or not, regardless.
void GXSetColorUpdate(bool on);
void GXSetAlphaUpdate(bool on);

enum class RwAlphaTest { AtLeast = 6, Always = 7 };
enum class RwAlphaJoin { And = 0 };

/// A pixel is drawn when its alpha passes both tests. The default is "at least 1".
void RwGameCubeSetAlphaCompare(RwAlphaTest first, u8 firstReference, RwAlphaJoin join,
                               RwAlphaTest second, u8 secondReference);

/// With depth compared before texturing (the default) and the default alpha test, only the clear
/// texels of a texture are rejected: a pass made invisible by its material still writes depth.
/// Otherwise every rejected pixel leaves depth alone.
void _rwDlRenderStateSetZCompLoc(bool beforeTexturing);

/// Cameras draw straight into their textures, so there is nothing to copy.
inline void RwGameCubeCameraTextureFlush(RwRaster* /*raster*/) {}

/// Pictures are always shown at the retrace, since much of the game steps per frame.
inline void RwGameCubeSetMinRetraceCount(u8 /*count*/) {}

/// The frame buffers are not in processor memory: both come back null.
inline void RwGameCubeGetXFBs(void** first, void** second) {
    *first = nullptr;
    *second = nullptr;
}

// Drawing straight on the screen, for the disc-error screen and for movies. These need no camera,
// and neither read nor change the render states, so they work in the middle of anything.

/// Stretches width x height pixels, top row first, over the whole screen. Their alpha is ignored.
void rwScreenDrawPicture(std::span<const RwRGBA> pixels, int width, int height);

/// Shows the screen's picture and waits for the retrace.
void rwScreenShow();

/// How many draw calls have reached the device since the program began.
u64 rwDeviceGetDrawCount();
