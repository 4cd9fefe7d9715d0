#pragma once

/// The package callbacks that turn assets into run-time objects; see `st_PACKER_ASSETTYPE`. Those
/// of worlds, level geometry, models and textures run above a memory level that is popped straight
/// afterwards, so they must not take anything from the game heap.

#include "platform/base/types.h"

/// Gives an `RpWorld`.
void* BSP_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
void BSP_Unload(void* data, u32 assetId);

/// Gives an `xJSPHeader`: the whole level for its last piece, and an empty one for the others.
void* JSP_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
void JSP_Unload(void* data, u32 assetId);

/// Gives the model's first `RpAtomic`.
void* Model_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
void Model_Unload(void* data, u32 assetId);

/// Gives the first `RwTexture` of a texture dictionary.
void* RWTX_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
void TextureRW3_Unload(void* data, u32 assetId);

/// Gives a checked copy of the `xCurveAsset`.
void* Curve_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
void curveUnload(void* data, u32 assetId);

/// Hands a copy of the sound table to the sound layer, which keeps it.
void* SndInfoRead(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
