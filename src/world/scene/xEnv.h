#pragma once

#include "world/scene/iEnv.h"

struct xBox;
struct xLightKit;

/// A scene's level: its geometry and its light.
struct xEnv {
    iEnv* geom = nullptr;  ///< Points at `ienv` once the main world is loaded.
    iEnv ienv;
    xLightKit* lightKit = nullptr;
};

/// The further slots are filled only after the main one.
void xEnvLoadBsp(xEnv* env, AssetView asset, WorldSlot slot);
void xEnvSetup(xEnv* env);
void xEnvFree(xEnv* env);
void xEnvRender(xEnv* env);

/// The box of the main world, which must be loaded.
xBox xEnvGetBBox(const xEnv* env);
