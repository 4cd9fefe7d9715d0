#pragma once

#include "platform/base/vectors.h"

/// Numbered as the graphics kit's fog types.
enum class FogKind : u32 {
    None = 0,
    Linear = 1,
};

struct iFogParams {
    FogKind kind = FogKind::None;
    float start = 0.0f;
    float end = 0.0f;  ///< Also the far clip plane.
    float density = 0.0f;
    iColor_tag fogColor;
    iColor_tag backgroundColor;  ///< What the frame is cleared to.
    u32 spare = 0;
};

/// The fog in effect and the blend that moves it. The global record holds the only one.
struct iFogState {
    iFogParams current;
    iFogParams from;
    iFogParams to;
    s64 blendStart = 0;  ///< In ticks of the time base; 0 while no blend runs.
    s64 blendEnd = 0;
};
