#pragma once

/// What start-up says to the console's graphics processor. All drawing is the graphics kit's.

#include <utility>

#include "platform/base/types.h"

struct GXRenderMode {
    u16 width;
    u16 height;
    bool interlaced;
};

inline constexpr GXRenderMode GXNtsc480IntDf = {.width = 640, .height = 480, .interlaced = true};

/// A tuning value of the command queue, which the host does not have.
inline void GXSetMisc(u32 /*setting*/, u32 /*value*/) {}

using GXDrawSyncCallback = void (*)(u16 token);

/// Returns the previous callback. Nothing sends tokens, so none is ever called.
inline GXDrawSyncCallback GXSetDrawSyncCallback(GXDrawSyncCallback callback) {
    static GXDrawSyncCallback current = nullptr;
    return std::exchange(current, callback);
}
