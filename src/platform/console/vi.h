#pragma once

/// The console's video interface. Pictures reach the screen through platform/host/display.h, so
/// there are no frame buffers to switch and no fields.

#include "platform/base/types.h"

inline void VIInit() {}

/// Waits for the next sixtieth of a second, takes in the window's events and delivers callbacks.
void VIWaitForRetrace();

/// Takes effect with `VIFlush`.
void VISetBlack(bool black);
void VIFlush();

inline void VISetNextFrameBuffer(const void*) {}
inline u32 VIGetNextField() {
    return 0;
}
