#pragma once

/// Reflections and reliefs on materials, and the looks of soap bubbles and chrome.

#include "platform/kit/types.h"

/// Its frame is what reliefs are lit from, and what reflections that do not follow the camera are
/// seen from.
extern RpLight* MainLight;

/// Draws an atomic the ordinary way: for render callbacks that add passes of their own.
extern RpAtomicRenderCallBack gAtomicRenderCallBack;

void xFXMaterialInit();

/// Gives each of the world's materials the effects of its surface.
void xFXApplySurfaceEffects(RpWorld* world);

/// Switches effects on for the atomic, and off for each of its materials.
RpAtomic* AtomicDisableMatFX(RpAtomic* atomic);

/// The same for a whole model, at start-up.
void xFXPreAllocMatFX(RpClump* clump);

/// Gives every textured material a reflection, for good. It follows the camera on a material whose
/// own texture is "spec3". Null, with nothing changed, when there is no such texture.
RpAtomic* xFXAtomicEnvMapSetup(RpAtomic* atomic, u32 textureID, float shininess);

// Render callbacks. They need textured materials and normals.

/// Clear but for a glossy edge.
RpAtomic* xFXBubbleRender(RpAtomic* atomic);

/// Chrome.
RpAtomic* xFXShinyRender(RpAtomic* atomic);
