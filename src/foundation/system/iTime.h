#pragma once

/// The time base: ticks since start-up, and their differences in seconds.

#include "platform/base/types.h"

void iZoruInit();
void iZoruExit();

s64 iZoruGet();
float iZoruDiffSec(s64 ticks);
float iZoruDiffSec(s64 from, s64 to);

/// The game clock, in seconds.
void iZoruSetGame(float seconds);
void iZoruGameAdvance(float step);

/// The profiler's hooks. This build has no profiler.
inline void iProfileClear(u32) {}
inline void iFuncProfileDump() {}
inline void iFuncProfileParse(const char*, s32) {}
