#pragma once

/// The music director. Callers tell it of a situation, and it picks the track and the moment. It
/// has two slots, each of which plays one looping track, and one volume for both.

#include "platform/base/types.h"

class EventParams;

enum class MusicSituation : s32 {
    LevelStart = 0,
    RandomSecondSlot = 1,
    FixedTrack = 2,
    DelayedTrack = 3,
    RandomTrack = 4,
    ScriptFirstSlot = 5,
    ScriptSecondSlot = 6,
    DiscRecovered = 7,
};

void zMusicInit();
void zMusicKill();
void zMusicUpdate(float dt);

/// At a scene reset: goes back to the level's track, if another has been played since.
void zMusicReset();

void zMusicNotify(MusicSituation situation);

/// The PlayMusic event. Its parameters are a `MusicTrack`, and 0 for the first slot.
void zMusicNotifyEvent(const EventParams& params);

/// A time of 0 takes one second.
void zMusicSetVolume(float target, float seconds);

/// After a change of the music option.
void zMusicRefreshVolume();

/// Around a cutscene. The tracks start again from the top, unless they are to be forgotten.
void zMusicPause();
void zMusicUnpause(bool forget);
