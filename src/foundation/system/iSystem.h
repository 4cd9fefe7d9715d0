#pragma once

/// Bringing the console, the engine's base and the graphics kit up and down, and the calendar.

#include <span>

#include "platform/base/types.h"

/// The first thing that the game calls.
void iSystemInit(u32 options);
[[noreturn]] void iSystemExit();

/// Waits for the next retrace.
void iVSync();

s32 iGetMinute();
s32 iGetHour();
s32 iGetDay();    ///< From 1 to 31.
s32 iGetMonth();  ///< From 1 to 12.

/// "Tuesday March 9, 2004" and "9:05:07 P.M.", cut to fit. Each returns the bytes written, the
/// terminating zero included.
u32 iGetCurrFormattedDate(std::span<char> text);
u32 iGetCurrFormattedZoru(std::span<char> text);
