#pragma once

#include "packages/AssetView.h"
#include "platform/base/vectors.h"

class xSerial;
struct xIniFile;
struct zEnt;
struct zJumpParam;
struct zPlayerSettings;
struct zScene;

// zEntPlayer. Until its steps exist, the player is a plain entity that stands where it is put.
bool zEntPlayerStandIn_Init(zEnt* ent, AssetView asset);
void zEntPlayerStandIn_Reset(zEnt* ent);

// The player's sounds
inline void zEntPlayer_LoadSounds() {}
inline void zEntPlayer_UnloadSounds() {}

// The player's jumps
inline void CalcJumpImpulse(zJumpParam*, const zPlayerSettings*) {}

// cruise_bubble
namespace cruise_bubble {
inline void render_screen() {}
}  // namespace cruise_bubble

// bungee_state
namespace bungee_state {
inline void load_settings(const xIniFile&) {}
}  // namespace bungee_state

// oob_state
inline bool oob_player_teleported = false;

namespace oob_state {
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

// zLasso
inline void zLasso_scenePrepare() {}

// zEntHangable
inline void zEntHangable_SetupFX() {}

// zFeet
inline void zFeetGetIDs() {}
