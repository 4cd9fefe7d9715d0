#pragma once

/// Single render states, in the terms that assets use.

struct RwTexture;

/// Null draws without a texture; a texture that has no raster changes nothing.
void xRenderStateSetTexture(RwTexture* texture);

/// `index` counts the blend factors from 0 (zero) to 10 (source alpha saturated).
void xRenderStateSetSrcBlendMode(int index);
void xRenderStateSetDstBlendMode(int index);
