#pragma once

/// Blending packed vertex targets into floats, and drawing an atomic with the result.

#include "platform/base/vectors.h"
#include "render/anim/xMorphAsset.h"

struct RpAtomic;

/// Lets the geometry keep its last blend, unless it carries user data of its own.
void iMorphOptimize(RpAtomic* atomic, bool normals);

/// Takes four targets, which may be null, with their weights. Positions are `scale` times the
/// weighted sum, and normals the weighted mean.
void iMorphRender(RpAtomic* atomic, xMat4x3* matrices, const be<s16>* const* targets,
                  const s16* weights, bool normals, float scale);

/// `count` values: one target times `scale`, or the weighted sum of two or four times `scale`.
void FastS16unpack(float* out, const be<s16>* in, u32 count, float scale);
void FastS16weight2(float* out, const be<s16>* const* targets, const s16* weights, u32 count,
                    float scale);
void FastS16weight4(float* out, const be<s16>* const* targets, const s16* weights, u32 count,
                    float scale);
