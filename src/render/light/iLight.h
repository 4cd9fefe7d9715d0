#pragma once

/// A single point or spot light of the graphics kit, with its own frame.

#include "render/light/xLightKitAsset.h"

struct RpLight;
struct RpWorld;

enum class iLightType : u32 {
    None = 0,
    Point = 1,
    Spot = 2,
    SoftSpot = 3,
};

enum class iLightField : u32 {
    Position = 0x01,
    Radius = 0x02,
    Direction = 0x04,
    Color = 0x08,
    ConeAngle = 0x10,
    All = 0x1F,
};

/// What a light shines on.
enum class iLightReach : u32 {
    Nothing = 0,
    World = 1,
    Atomics = 2,
    Both = 3,
};

/// Changes of the fields take effect through `iLightModify`.
struct iLight {
    iLightType type = iLightType::None;
    RpLight* hw = nullptr;
    xVec3 pos;
    float radius = 0.0f;
    float radiusSq = 0.0f;  ///< Kept by the owner.
    iLightColor color = {1.0f, 1.0f, 1.0f, 1.0f};
    xVec3 dir = {0.0f, 0.0f, 1.0f};
    float coneAngle = 0.0f;
};

extern RpWorld* gLightWorld;  ///< The level's.

void iLightInit(RpWorld* world);

/// Returns `light`, which shines on atomics only, or null when it cannot be made.
iLight* iLightCreate(iLight* light, iLightType type);
void iLightDestroy(iLight* light);

void iLightModify(iLight* light, Flags<iLightField> changed);
void iLightEnv(iLight* light, iLightReach reach);

/// These two change what is drawn and leave the record's fields alone.
void iLightSetColor(iLight* light, const iLightColor& color);
void iLightSetPos(iLight* light, const xVec3& pos);

/// Destroys a light of the graphics kit together with its frame, if it has one.
void iLightRelease(RpLight* light);
