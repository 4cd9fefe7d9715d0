#pragma once

#include "packages/AssetView.h"
#include "platform/base/vectors.h"

class xSerial;
struct xAnimState;
struct xAnimTable;
struct xEnt;
struct xIniFile;
struct xScene;
struct zEnt;
struct zLasso;
struct zScene;

// zEntPlayer. Until its steps exist, the player is a plain entity that stands where it is put.
bool zEntPlayerStandIn_Init(zEnt* ent, AssetView asset);
void zEntPlayerStandIn_Reset(zEnt* ent);

// cruise_bubble
namespace cruise_bubble {
inline void render_screen() {}
inline void insert_player_animations(xAnimTable&) {}
}  // namespace cruise_bubble

// bungee_state
namespace bungee_state {
inline void insert_animations(xAnimTable&) {}
inline void load_settings(const xIniFile&) {}
}  // namespace bungee_state

// oob_state
inline bool oob_player_teleported = false;

namespace oob_state {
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
inline void zThrown_AddFruit(xEnt*) {}
inline void zThrown_KillFruit(xEnt*) {}

// zLasso
inline void zLasso_scenePrepare() {}
inline void zLasso_InitTimer(zLasso*, float /*seconds*/) {}
inline void zLasso_ResetTimer(zLasso*, float /*seconds*/) {}
inline void zLasso_SetGuide(xEnt*, xAnimState*) {}
inline void zLasso_InterpToGuide(zLasso*) {}

// zEntHangable
inline void zEntHangable_SetupFX() {}

// zFeet
inline void zFeetGetIDs() {}
