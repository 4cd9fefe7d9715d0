#pragma once

/// Lights are applied per vertex. Of a light's frame only `at`, the way it shines, and `pos` count.

#include "platform/kit/frame.h"

enum class RpLightType {
    Ambient,
    Directional,  ///< Colour x the cosine of the angle of incidence.
    Point,        ///< The same, fading linearly to nothing at the radius.
    Spot,         ///< A point light, inside its cone only.
    SoftSpot,     ///< A spot that fades from its axis to the edge of its cone.
};

enum class RpLightFlag : u8 { LightsAtomics = 0x1, LightsWorld = 0x2 };

struct RpLight : RwObjectHasFrame {
    RpLightType type = RpLightType::Ambient;
    Flags<RpLightFlag> flags = {RpLightFlag::LightsAtomics, RpLightFlag::LightsWorld};
    RwRGBAReal color = {1.0f, 1.0f, 1.0f, 1.0f};
    float radius = 0.0f;
    float coneAngle = 0.0f;    ///< Radians from the axis to the edge.
    RpWorld* world = nullptr;  ///< Set by RpWorldAddLight.
};

RpLight* RpLightCreate(RpLightType type);

/// Takes it out of its world. The frame is left to the caller.
void RpLightDestroy(RpLight* light);

inline void RpLightSetColor(RpLight* light, const RwRGBAReal& color) {
    light->color = color;
}

inline void RpLightSetRadius(RpLight* light, float radius) {
    light->radius = radius;
}

inline void RpLightSetConeAngle(RpLight* light, float radians) {
    light->coneAngle = radians;
}
