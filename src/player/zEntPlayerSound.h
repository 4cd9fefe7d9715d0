#pragma once

/// The playable characters' own sounds. Callers name a slot, and each slot holds one sound for each
/// character; one who has none stays silent. Nothing starts during a cutscene.

#include "player/sound/zPlayerSoundSlots.h"

/// The footsteps' own set-up at scene start. The characters' steps are heard through their
/// animations' effects (`FootstepHackSceneEnter`), so it finds nothing of its own; scene start
/// calls it in its place all the same.
inline void zFeetGetIDs() {}

/// Fills the tables afresh. The voice lines' cooldowns grow with the spatulas collected.
void zEntPlayer_SNDInit();

/// The sound packages of the characters that the scene has. Each takes a memory level.
void zEntPlayer_LoadSounds();
void zEntPlayer_UnloadSounds();

// Effects. Some bring a rumble with them.

void zEntPlayer_SNDPlay(PlayerSound slot, float delay = 0.0f);

/// Never the same twice running, so a range with a single sound plays once a scene.
void zEntPlayer_SNDPlayRandom(PlayerSound first, PlayerSound last, float delay = 0.0f);

/// These act on the sound last started from the slot. Stopping it also ends all rumble.
void zEntPlayer_SNDSetVol(PlayerSound slot, float volume);
void zEntPlayer_SNDSetPitch(PlayerSound slot, float pitch);
void zEntPlayer_SNDStop(PlayerSound slot);

/// That sound's handle for one character; 0 when there is none or it has been stopped.
u32& zEntPlayerSNDHandle(Character who, PlayerSound slot);

// Voice lines. Only one plays at a time, and a slot that has spoken stays quiet for a while.

void zEntPlayer_SNDPlayStream(PlayerVoice slot, u32 flags = 0);

/// With a delay, the cooldowns are looked at when that has run out.
void zEntPlayer_SNDPlayStreamRandom(PlayerVoice first, PlayerVoice last, float delay);

/// The same, only while the player has from `fewest` to `most` spatulas.
void zEntPlayer_SNDPlayStream(u32 fewest, u32 most, PlayerVoice slot, u32 flags);
void zEntPlayer_SNDPlayStreamRandom(u32 fewest, u32 most, PlayerVoice first, PlayerVoice last,
                                    float delay);

void zEntPlayer_SNDStopStream();

/// Counts someone else's sound as the current line, so that the player does not talk over it.
void zEntPlayer_SNDNotifyPlaying(u32 handle);

/// The frame step calls both: they advance the delayed lines, and the cooldowns.
void zEntPlayer_SNDPlayDelayed(float dt);
void zEntPlayerSNDCoolDown(float dt);
