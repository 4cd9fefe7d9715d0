#pragma once

/// The hooks that tie rings, ribbons, auras and material effects into start-up and the scene cycle.

struct RpWorld;

/// From the start of the graphics kit, before any package is open.
void xFXInit();

/// Finds the textures.
void xFXSceneSetup();

/// Gives the level's materials their surfaces' effects, and the scene's bubbles their look.
void xFX_SceneEnter(RpWorld* world);
void xFXSceneFinish();
void xFXUpdate(float dt);

// Nothing is to be done at these moments.
inline void xFXStartup() {}
inline void xFXShutdown() {}
inline void xFXScenePrepare() {}
inline void xFXSceneInit() {}
inline void xFXSceneReset() {}
inline void xFX_SceneExit(RpWorld*) {}
