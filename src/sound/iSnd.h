#pragma once

/// The platform side of sound: it gives the sound layer's voices to the console, keeps the
/// packages' samples in audio memory, and streams the long ones. The game plays through xSnd.h.

#include "platform/console/dvd.h"
#include "sound/tables/SoundInfoAsset.h"
#include "sound/xSnd.h"

enum class isound_effect : u32 { None, Cave };

/// Where a sound's data comes from while it plays.
enum class sound_stream : u8 { Resident = 0, Disc = 1, Memory = 2 };

struct iSndLookupResult {
    static constexpr u32 firstResidentNumber = 4096;

    SoundRecord record;
    u32 number = 0;  ///< Counts the lookups, in one range for resident sounds and one for streams.
    sound_stream source = sound_stream::Resident;
    DVDFileInfo file;  ///< The package.

    bool isResident() const { return number >= firstResidentNumber; }
};

void iSndInit();
void iSndExit();
void iSndUpdate();
void iSndStereo(bool stereo);

// Tables. They form a stack of at most twelve, and each scene exit pops one.

/// Pushes the table of the open package at `packagePath`, and loads its samples. No stream may be
/// playing. True when it has taken over `table`, which came from `xMemPushTemp`; an empty or a
/// damaged table takes its place in the stack all the same.
bool iSndLoadSounds(void* table, u32 size, const char* packagePath);

/// Stops every sound and pops the newest table.
void iSndSceneExit();

/// Lets 0.7 seconds go by, in which the voices that were ending become free.
void iSndWaitForDeadSounds();

/// Null when no table has the sound. The result lasts until the next lookup.
const iSndLookupResult* iSndLookup(u32 id);

// Voices.

/// Null when all of the kind that `flags` ask for are busy.
xSndVoiceInfo* iSndFindFreeVoice(u32 priority, SoundPlayFlags flags, const void* parentID);

/// Starts the voice that `iSndFindFreeVoice` gave. Returns its handle, or 0.
u32 iSndPlay(xSndVoiceInfo* voice);

/// Sets both voices going at `pitch`, and places them as the two channels of one sound.
void iSndStartStereo(u32 left, u32 right, float pitch);
void iSndStop(u32 handle);
void iSndPause(u32 handle, bool pause);
void iSndSetVol(u32 handle, float volume);
void iSndSetPitch(u32 handle, float pitch);
float iSndGetVol(u32 handle);
bool iSndIsPlayingByHandle(u32 handle);
bool iSndIsPlaying(u32 id);
bool iSndIsPlaying(u32 id, const void* parent);

/// A volume as a mixer level, in tenths of a decibel.
s32 iVolFromX(float volume);

// For the disc messages and the reset button.

void iSndSuspend();
void iSndResume();
void iSndDIEDIEDIE();

// This platform has no use for these.

inline void iSndInitSceneLoaded() {}
inline void iSndSuspendCD(bool /*suspend*/) {}
inline void iSndSetEnvironmentalEffect(isound_effect) {}
inline void iSndSetExternalCallback(void (* /*callback*/)(u32)) {}
