#pragma once

#include "platform/base/vectors.h"
#include "world/events/xBase.h"

class xSerial;
struct xAnimState;
struct xAnimTable;
struct xEnt;
struct xIniFile;
struct xModelInstance;
struct xScene;
struct zLasso;
struct zScene;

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

// bungee_state
namespace bungee_state {
inline void init() {}
inline void reset() {}
inline void destroy() {}
inline bool update(xScene*, float /*dt*/) {
    return false;
}
inline bool render() {
    return false;
}
inline bool active() {
    return false;
}
inline bool landed() {
    return false;
}
inline void insert_animations(xAnimTable&) {}
inline void load_settings(const xIniFile&) {}
}  // namespace bungee_state

// oob_state
inline bool oob_player_teleported = false;

namespace oob_state {
inline void init() {}
inline void force_start() {}
inline bool update(xScene*, float /*dt*/) {
    return false;
}
inline float oob_timer() {
    return -1.0f;
}
inline void load_settings(const xIniFile&) {}
inline bool IsPlayerInControl() {
    return true;
}
inline bool render() {
    return false;
}
inline void fx_render() {}
inline void write_persistent(xSerial&) {}
inline void read_persistent(xSerial&) {}
}  // namespace oob_state

// zThrown
inline void zThrown_Setup(zScene*) {}
inline void zThrown_Reset() {}
inline bool zThrown_IsFruit(xEnt*, float* /*stackHeight*/) {
    return false;
}
inline bool zThrown_IsStacked(xEnt*) {
    return false;
}
inline bool zThrown_LaunchPos(xEnt*, const xVec3& /*target*/, const xVec3& /*dir*/) {
    return false;
}
inline bool zThrown_LaunchStack(xEnt*, xEnt* /*target*/) {
    return false;
}
inline void zThrown_LaunchDir(xEnt*, const xVec3& /*dir*/) {}
inline void zThrown_GrumboLauncher(xEnt*, xEnt* /*launcher*/) {}
inline void zThrown_Remove(xEnt*) {}
inline void zThrown_AddFruit(xEnt*) {}
inline void zThrown_KillFruit(xEnt*) {}

// zLasso
inline void zLasso_scenePrepare() {}
inline void zLasso_Init(zLasso*, xModelInstance*, float /*x*/, float /*y*/, float /*z*/) {}
inline void zLasso_Update(zLasso*, xEnt* /*owner*/, float /*dt*/) {}
inline void zLasso_Render(zLasso*) {}
inline void zLasso_InitTimer(zLasso*, float /*seconds*/) {}
inline void zLasso_ResetTimer(zLasso*, float /*seconds*/) {}
inline void zLasso_AddGuide(xEnt* /*owner*/, xAnimState*, xModelInstance* /*guide*/) {}
inline void zLasso_SetGuide(xEnt*, xAnimState*) {}
inline void zLasso_InterpToGuide(zLasso*) {}

// zEntHangable
inline void zEntHangable_SetupFX() {}
/// Stands for starting its `regrabTimer` from the asset's delay.
inline void zEntHangable_KnockOff(xEnt* /*hangable*/) {}

// zFeet
inline void zFeetGetIDs() {}
