#pragma once

/// The `LKIT` record. Kits that are built in code have the same layout.

#include <span>

#include "platform/base/endian.h"
#include "platform/base/vectors.h"

/// 1 is full brightness.
struct iLightColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

enum class KitLightType : u32 {
    Ambient = 1,
    Directional = 2,
    Point = 3,
    SoftSpot = 4,
};

struct xLightKitLight {
    be<KitLightType> type;
    be<iLightColor> color;
    be<xMat4x3> matrix;  ///< The light shines against the at row.
    be<float> radius;
    be<float> coneAngle;
    be<u32> handle;  ///< 0 until the kit is prepared; see `xLightKitGetLight`.
};
static_assert(sizeof(xLightKitLight) == 96);

/// The head of a kit. Its lights follow it in memory.
struct xLightKit {
    be<u32> tag = fourCC("TIKL");
    be<u32> groupID;  ///< A group whose entities the scene lights with this kit, or 0.
    be<u32> lightCount;
    be<u32> unused;

    std::span<xLightKitLight> lights() {
        return {reinterpret_cast<xLightKitLight*>(this + 1), lightCount};
    }
};
static_assert(sizeof(xLightKit) == 16);

/// Room for a kit that is built in code: fill `light`, set `lightCount` and prepare it.
template <std::size_t Capacity>
struct xLightKitStorage : xLightKit {
    xLightKitLight light[Capacity];
};
