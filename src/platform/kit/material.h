#pragma once

/// How a surface looks: a colour, a texture, and perhaps a reflection or a relief. Every field is
/// read at each draw.

#include "platform/kit/types.h"

enum class RpMatFXEffect : u8 { None, BumpMap, EnvMap, BumpEnvMap };

struct RpMatFXLayer {
    RwTexture* texture = nullptr;  ///< A reference: set it through the functions below.
    RwFrame* frame = nullptr;      ///< What the effect is seen or lit from; null for the camera.
    float coefficient = 1.0f;
};

struct RpMaterial {
    RwRGBA color = {255, 255, 255, 255};
    RwTexture* texture = nullptr;  ///< A reference: set it through RpMaterialSetTexture.

    RpMatFXEffect effect = RpMatFXEffect::None;  ///< Which of the two layers are drawn.

    /// A picture of the surroundings, looked up by the normal and added to the surface, however
    /// transparent the material is.
    RpMatFXLayer envMap;
    bool envMapUsesFrameBufferAlpha = false;  ///< The texture's alpha masks the reflection.

    /// Heights in the red channel, lit along the frame's `at` row.
    RpMatFXLayer bumpMap;

    int refCount = 1;

    bool hasEnvMap() const {
        return effect == RpMatFXEffect::EnvMap || effect == RpMatFXEffect::BumpEnvMap;
    }
    bool hasBumpMap() const {
        return effect == RpMatFXEffect::BumpMap || effect == RpMatFXEffect::BumpEnvMap;
    }
};

RpMaterial* rpMaterialCreate();

/// Gives up one reference.
void rpMaterialDestroy(RpMaterial* material);

void RpMaterialSetTexture(RpMaterial* material, RwTexture* texture);

/// These fill in a layer; `effect` switches it on. The frame must outlive its use here.
void rpMaterialSetEnvMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                         bool useFrameBufferAlpha, float coefficient);
void rpMaterialSetBumpMap(RpMaterial* material, RwTexture* texture, RwFrame* frame,
                          float coefficient);
