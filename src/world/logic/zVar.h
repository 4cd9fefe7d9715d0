#pragma once

/// The game variables that conditionals test.

#include "platform/base/types.h"

struct xBase;

struct zVarEntry {
    const char* name;

    /// Only the variables about an object look at `object`; without a fitting one they are 0.
    u32 (*value)(xBase* object);
};

/// The variables that levels and menus test by name.
namespace varName {
inline constexpr const char* soundMode = "Sound mode";
inline constexpr const char* vibrationOn = "Vibration is on";
inline constexpr const char* goldenSpatulas = "Golden Spatulas";
inline constexpr const char* counterValue = "Counter Value";
inline constexpr const char* totalGrumsSocks = "Total Grum's Socks";
inline constexpr const char* isVisible = "Is Visible (0=No, 1=Yes)";
}  // namespace varName

/// Null when no variable's name has that hash.
const zVarEntry* zVarFind(u32 nameHash);

/// 0 for mono and 1 for stereo.
u32 zVarEntryCB_SndMode(xBase* = nullptr);

/// From 0 to 10.
u32 zVarEntryCB_SndMusicVol(xBase* = nullptr);
u32 zVarEntryCB_SndFXVol(xBase* = nullptr);
