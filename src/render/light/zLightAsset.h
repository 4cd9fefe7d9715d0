#pragma once

#include "render/light/xLightKitAsset.h"
#include "world/events/xBaseAsset.h"

/// Any other number also makes a point light.
enum class LightShape : u8 {
    Point = 0,
    Spot = 1,
};

/// Only the flickers and the cauldron do anything.
enum class LightEffect : u8 {
    None = 0,
    Steady = 1,
    FlickerSlow = 2,
    Flicker = 3,
    FlickerErratic = 4,
    StrobeSlow = 5,
    Strobe = 6,
    StrobeFast = 7,
    DimSlow = 8,
    Dim = 9,
    DimFast = 10,
    HalfDimSlow = 11,
    HalfDim = 12,
    HalfDimFast = 13,
    RandomColorSlow = 14,
    RandomColor = 15,
    RandomColorFast = 16,
    Cauldron = 17,
};

enum class LightAssetFlag : u32 {
    LightsLevel = 0x08,
    StartsOn = 0x20,
};

/// A `LITE` asset.
struct zLightAsset : xBaseAsset {
    LightShape shape = LightShape::Point;
    LightEffect effect = LightEffect::None;
    u8 unused0[2] = {};
    be<Flags<LightAssetFlag>> flags;
    be<iLightColor> color;
    u8 unused1[12] = {};
    be<float> coneAngle;
    be<xVec3> pos;
    be<float> radius;
    be<u32> attachID;  ///< An entity to follow, or 0.
};
static_assert(sizeof(zLightAsset) == 68);
