/*
 * Answers save and load requests with fixed results and ignores dispatched events.
 */
#pragma once

#include "world/events/xBase.h"

// zSaveLoad
inline u32 zSaveLoad_LoadLoop() {
    return fourCC("0000");
}
inline bool zSaveLoad_SaveLoop() {
    return false;
}
inline void zSaveLoad_DispatchCB(Event, EventParams) {}
