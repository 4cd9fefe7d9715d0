#pragma once

#include "sound/xSFXAsset.h"
#include "world/events/xBase.h"

/// A sound that a level places and that links play and stop. It sends itself Done at the sound's
/// end, if it has a link for that.
struct xSFX : xBase {
    static constexpr BaseType kind = BaseType::SoundEffect;

    xSFXAsset* asset = nullptr;
    u32 handle = 0;  ///< Of the sound that it started last.
    float outerRadiusSq = 0.0f;
};

bool xSFXInit(xSFX* sfx, AssetView asset);
void xSFXReset(xSFX* sfx);
void xSFXSave(const xSFX* sfx, xSerial* serial);
void xSFXLoad(xSFX* sfx, xSerial* serial);

void xSFXPlay(xSFX* sfx);
void xSFXStop(xSFX* sfx);
void xSFXUpdate(xSFX* sfx);

/// Updates all of a scene's sound objects, and lets the best environmental one play.
void xSFXUpdateEnvironmentalStreamSounds(xSFX* first, u32 count);
void xSFXEnvironmentalStreamSceneExit();
