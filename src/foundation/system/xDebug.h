#pragma once

/// The debug facilities, which have no effect in this build.

#include "platform/base/vectors.h"

[[gnu::format(printf, 1, 2)]] inline void xprintf(const char*, ...) {}

inline void xDebugInit() {}
inline void xDebugUpdate() {}
inline void xDebugExit() {}
inline void xDebugTimestampScreen() {}

/// Returns -1: no mode was added.
inline s32 xDebugModeAdd(const char* /*name*/, void (* /*draw*/)()) {
    return -1;
}

// A tweak is registered by name, with whatever describes it: the value's address (a number, a
// vector or a label), its limits, callbacks and flags.
void xDebugAddTweak(const char* /*name*/, const auto&...) {}
void xDebugAddFlagTweak(const char* /*name*/, const auto&...) {}
void xDebugAddSelectTweak(const char* /*name*/, const auto&...) {}
inline void xDebugRemoveTweak(const char* /*name*/) {}

inline void xDrawSetColor(iColor_tag) {}
inline void xDrawLine(const xVec3& /*from*/, const xVec3& /*to*/) {}
