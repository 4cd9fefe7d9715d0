#pragma once

/// The out-of-bounds rescue. When the player has strayed where the level does not want him, a hand
/// reaches into the picture, carries him off, and sets him down at his last checkpoint.

class xSerial;
struct xIniFile;
struct xScene;

/// Set by a portal that has moved the player. It cancels a rescue that waits for a cutscene's end.
inline bool oob_player_teleported = false;

namespace oob_state {

void load_settings(const xIniFile& ini);

/// Once a scene.
void init();

/// True while the hand holds the player, whose own frame step must then not run.
bool update(xScene* scene, float dt);

/// Ignored during a rescue or a bungee jump, and put off while a cutscene holds the player.
void force_start();

bool IsPlayerInControl();

/// Seconds until the hand comes; -1 unless the player stands on an out-of-bounds floor right now.
float oob_timer();

/// True when it has drawn the player.
bool render();

/// The fade and the hand, over the finished picture.
void fx_render();

/// Where the explanation has been shown already.
void read_persistent(xSerial& serial);
void write_persistent(xSerial& serial);

}  // namespace oob_state
