#pragma once

/// Rings that spread over the ground from a blow, and fade. Eight can be alive at once.

#include "platform/base/vectors.h"

/// A description, and the live ring copied from it.
struct xFXRing {
    u32 textureID = 0;  ///< Not read: all rings share one texture.
    float lifetime = 0.0f;
    xVec3 pos = {};
    float age = 0.0f;  ///< 0 for a free slot.

    // A ring ends at value + change / lifetime: the descriptions are tuned to that.
    float radius = 0.0f;
    float radiusChange = 0.0f;
    float tilt = 0.0f;  ///< Radians from lying flat.
    float tiltChange = 0.0f;
    float width = 0.0f;
    float widthChange = 0.0f;

    iColor_tag color = {};
    u16 segments = 0;
    u8 repeats = 0;             ///< Of the texture, around the circle.
    xFXRing** owner = nullptr;  ///< Made null when the ring ends.
};

/// Null when all rings are in use.
xFXRing* xFXRingCreate(const xVec3& pos, const xFXRing& description);
void xFXRingUpdate(float dt);
void xFXRingRender();

void DrawRingSetup();

/// Ends all rings without telling their owners, which go with the scene.
void DrawRingSceneExit();
