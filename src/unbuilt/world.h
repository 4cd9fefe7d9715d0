#pragma once

#include "world/events/xBase.h"

struct xEnt;
struct xScene;
struct zScene;

// zVar and the text variables
inline void var_init() {}

// zEntTeleportBox
inline void zEntTeleportBox_InitAll() {}
inline bool zEntTeleportBox_playerIn() {
    return false;
}

// zBusStop
inline bool gBusStopIsRunning = false;

// z_disco_floor
struct z_disco_floor {
    static void init() {}
    static void post_setup() {}
    static void destroy() {}
    static void render_all() {}
    static void effects_render_all() {}
};
