#pragma once

#include "world/events/xBase.h"
#include "world/scene/xEnvAsset.h"

struct xEnv;

/// The one object of every scene that loads the level and takes the weather events.
struct _zEnv : xBase {
    static constexpr BaseType kind = BaseType::Environment;

    xEnvAsset* asset = nullptr;
};

extern _zEnv* gCurEnv;

bool zEnvInit(_zEnv* env, AssetView asset);
void zEnvSetup(_zEnv* env);
void zEnvReset(_zEnv* env);
void zEnvSave(const _zEnv* env, xSerial* serial);
void zEnvLoad(_zEnv* env, xSerial* serial);

/// Stores the checkpoint where the player stands, if the scene has the starting camera.
void zEnvStartingCamera(const _zEnv* env);

/// Draws the level, with its animated textures at their current frames.
void zEnvRender(xEnv* env);
