#pragma once

#include "platform/base/vectors.h"
#include "world/events/xBase.h"

struct xAnimTable;
struct xEnt;
struct xModelInstance;
struct xScene;

// cruise_bubble
namespace cruise_bubble {
inline bool active() {
    return false;
}
inline void init() {}
inline void reset() {}
inline bool update(xScene*, float /*dt*/) {
    return false;
}
inline bool render() {
    return false;
}
inline bool event_handler(xBase* /*to*/, Event, EventParams, EventWidget) {
    return false;
}
inline void render_screen() {}
inline void insert_player_animations(xAnimTable&) {}
}  // namespace cruise_bubble

// zFeet
inline void zFeetGetIDs() {}
