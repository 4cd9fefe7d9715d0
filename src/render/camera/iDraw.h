#pragma once

/// Small services for code that draws by itself.

#include "platform/base/types.h"

/// Masks for `iDrawSetFBMSK`. Set bits are the ones that drawing leaves alone.
inline constexpr u32 iDrawMaskNothing = 0x00000000;
inline constexpr u32 iDrawMaskColor = 0x00FFFFFF;
inline constexpr u32 iDrawMaskAlpha = 0xFF000000;

/// Any colour bit stops all colour writes. A partly set alpha byte leaves alpha writes as they are.
void iDrawSetFBMSK(u32 mask);

/// Brackets around a frame's drawing, for platforms that need them.
inline void iDrawBegin() {}
inline void iDrawEnd() {}

/// Draws an opaque white quad with the current texture. The corners are in pixels, and the
/// texture coordinates run from `uv` to `uv + 1`.
void Im2DRenderQuad(float x1, float y1, float x2, float y2, float z, float unusedW, float uv);
