/*
 * Chooses and plays the game's music in two slots, each with at most one track, made of a left and
 * a right voice. A notification only leaves a request in a slot; the update counts its delay down,
 * starts the track and then sets the volume. The table of situations holds both the fixed rules
 * and the running counts that limit repeats, and slots point into it. One fading volume is shared
 * by both slots and is multiplied by each track's own. Pausing stops the voices but keeps their
 * handles, by which unpausing knows what to play again.
 */
#include "sound/zMusic.h"

#include <algorithm>
#include <utility>

#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "world/events/EventArguments.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

enum class TrackChoice : u8 { OfLevel, Random, Own, LastOfFirstSlot };

struct Situation {
    u32 slot = 0;
    TrackChoice choice = TrackChoice::OfLevel;
    float delay = 0.0f;
    MusicTrack track = MusicTrack::MD;
    u32 mostPlays = 0;  ///< 0 for no limit.
    float leastGap = 0.0f;

    float sinceLastPlay = 0.0f;
    u32 playCount = 0;
    bool askedInGame = false;  ///< The delay runs only while this matches the game's mode.

    // The gap is measured from the last track that really started for this situation.
    bool mayPlay() const {
        return (mostPlays == 0 || playCount < mostPlays) && leastGap <= sinceLastPlay;
    }
};

struct Slot {
    u32 handle = 0;
    u32 rightHandle = 0;  ///< 0 while the track plays in mono.
    u32 soundID = 0;
    float trackVolume = 0.0f;
    // The voice that volume_update last set. A new track has another handle, and so gets the
    // volume even when no fade is running.
    u32 handleGivenVolume = 0;

    // These outlast `zMusicInit`.
    Situation* pending = nullptr;
    float countdown = 0.0f;
    MusicTrack lastTrack = MusicTrack::MD;
};

struct MusicVolume {
    float current = 0.0f;
    float target = 1.0f;
    float rate = 0.0f;  ///< For each second.
};

/// By level index.
constexpr MusicTrack levelTracks[] = {
    MusicTrack::MD, MusicTrack::SW, MusicTrack::XN, MusicTrack::QB, MusicTrack::B1,
    MusicTrack::UY, MusicTrack::JV, MusicTrack::MD, MusicTrack::B2, MusicTrack::WW,
    MusicTrack::GY, MusicTrack::OJ, MusicTrack::B3, MusicTrack::XN, MusicTrack::FrontEnd,
};

/// Here the level's track is played softer and an octave down.
constexpr u32 deepScene = fourCC("WW04");

/// By `MusicSituation`.
Situation sMusicInfo[] = {
    {.slot = 0, .choice = TrackChoice::OfLevel},
    {.slot = 1, .choice = TrackChoice::Random, .delay = 1.0f},
    {.slot = 0, .choice = TrackChoice::Own, .track = MusicTrack::SW},
    {.slot = 0, .choice = TrackChoice::Own, .delay = 2.0f},
    {.slot = 0, .choice = TrackChoice::Random, .delay = 1.0f},
    {.slot = 0, .choice = TrackChoice::Own},
    {.slot = 1, .choice = TrackChoice::Own},
    {.slot = 0, .choice = TrackChoice::LastOfFirstSlot},
};

std::array<Slot, 2> sMusicTrack;
MusicVolume volume;
bool sMusicPaused = false;

Situation& rowOf(MusicSituation situation) {
    return sMusicInfo[static_cast<s32>(situation)];
}

bool isInGame() {
    return zGameModeGet() == eGameMode::Game;
}

// A level past the end of the table gets a drawn track, anew at each call. The draw leaves out
// value 0, and three others are replaced by UY.
MusicTrack getCurrLevelMusicEnum() {
    const u32 level = zSceneGetLevelIndex();
    if (level < std::size(levelTracks)) {
        return levelTracks[level];
    }
    const auto drawn = static_cast<MusicTrack>(xrand() % (musicTrackCount - 1) + 1);
    const bool unfit =
        drawn == MusicTrack::B1 || drawn == MusicTrack::DR || drawn == MusicTrack::B2;
    return unfit ? MusicTrack::UY : drawn;
}

// Called when the track is about to start, not when it is asked for, so a random choice that fails
// to start is drawn again in the next frame.
MusicTrack chooseTrack(const Situation& situation) {
    switch (situation.choice) {
        case TrackChoice::OfLevel:
            return getCurrLevelMusicEnum();
        case TrackChoice::Random:
            return static_cast<MusicTrack>(xrand() % musicTrackCount);
        case TrackChoice::LastOfFirstSlot:
            return sMusicTrack[0].lastTrack;
        case TrackChoice::Own:
            break;
    }
    return situation.track;
}

/// Returns whether the request was taken.
bool request(Situation& situation) {
    // A refused request is forgotten, not kept for later.
    if (sMusicPaused || !situation.mayPlay()) {
        return false;
    }
    Slot& slot = sMusicTrack[situation.slot];
    // A newer request takes the place of one still waiting, and the countdown starts over.
    slot.pending = &situation;
    slot.countdown = situation.delay;
    situation.askedInGame = isInGame();
    return true;
}

// The slot has to be the array's own element; a copy would give a meaningless number.
u32 slotNumberOf(const Slot& slot) {
    return static_cast<u32>(&slot - sMusicTrack.data());
}

/// The slot's number goes with the flags, as a multiple of 0x800. A 2D voice never reads that
/// flag as a followed position.
u32 playChannel(const Slot& slot, u32 soundID, float trackVolume, float pitch) {
    SoundPlayFlags flags = {SoundFlag::Music, SoundFlag::OncePerParent, SoundFlag::Loop};
    flags.set(SoundFlag::PositionAsParent, slotNumberOf(slot) == 1);
    return xSndPlay(soundID, trackVolume, pitch, xSndPriorityHighest, flags, nullptr,
                    sound_category::Music, 0.0f);
}

/// Both channels start in the same frame, and so together. A right channel that does not start
/// leaves the left one to play alone, in the centre.
void playTrack(Slot& slot, u32 soundID, float trackVolume, float pitch) {
    // The parent is null for both slots, so OncePerParent refuses a track that is already playing
    // in the other slot.
    slot.handle = playChannel(slot, soundID, trackVolume, pitch);
    slot.rightHandle = 0;
    if (slot.handle != 0) {
        slot.rightHandle = playChannel(slot, musicRightChannelID(soundID), trackVolume, pitch);
    }
    if (slot.rightHandle != 0) {
        // Both voices already play at `pitch`, so this only places them left and right.
        xSndStartStereo(slot.handle, slot.rightHandle, pitch);
    }
}

void stopTrack(Slot& slot) {
    xSndStop(slot.handle);
    xSndStop(slot.rightHandle);
    slot.handle = 0;
    slot.rightHandle = 0;
}

void setTrackVolume(const Slot& slot, float trackVolume) {
    xSndSetVol(slot.handle, trackVolume);
    xSndSetVol(slot.rightHandle, trackVolume);
}

/// A track that does not start leaves the request pending, to be tried again in the next frame.
void zMusicDo(Slot& slot) {
    // The request stays pending, and is served once music is allowed again.
    if (globals.noMusic) {
        return;
    }
    Situation& situation = *slot.pending;
    const MusicTrack track = chooseTrack(situation);
    const bool deep =
        track == MusicTrack::WW && globals.sceneCur && globals.sceneCur->sceneID == deepScene;
    const u32 soundID = xStrHash(musicTrackName(track));
    const float trackVolume = deep ? 0.7f : 1.0f;

    // The old voices go first, because playTrack overwrites their handles and they could no longer
    // be stopped.
    stopTrack(slot);
    playTrack(slot, soundID, trackVolume, deep ? -12.0f : 0.0f);
    if (slot.handle == 0) {
        return;
    }
    // Only a track that started gets this far, so failed tries do not count toward the limit or
    // restart the gap. The id and the volume are what zMusicUnpause plays from.
    slot.soundID = soundID;
    slot.trackVolume = trackVolume;
    slot.lastTrack = track;
    slot.pending = nullptr;
    situation.sinceLastPlay = 0.0f;
    ++situation.playCount;
}

void serveRequest(Slot& slot, float dt) {
    if (slot.pending && slot.pending->askedInGame == isInGame()) {
        // Stopping at exactly 0 makes the test below hold in each later frame too, which is how a
        // failed start is repeated.
        slot.countdown = std::max(slot.countdown - dt, 0.0f);
        if (slot.countdown == 0.0f) {
            zMusicDo(slot);
        }
    }
}

// With no rate the volume jumps to its target. Otherwise the sign of the rate tells which side of
// the target is past it, and an overshoot is cut back.
void advanceFade(float dt) {
    if (std::abs(volume.rate) <= 0.00001f) {
        volume.current = volume.target;
        return;
    }
    volume.current += volume.rate * dt;
    if (volume.rate > 0.0f ? volume.current >= volume.target : volume.current <= volume.target) {
        volume.current = volume.target;
        volume.rate = 0.0f;
    }
}

void volume_update(float dt) {
    const float before = volume.current;
    advanceFade(dt);
    for (Slot& slot : sMusicTrack) {
        if (slot.handle != 0 &&
            (volume.current != before || slot.handle != slot.handleGivenVolume)) {
            // A fade at 0.5 and a track volume of 0.7 give 0.35.
            setTrackVolume(slot, std::min(volume.current * slot.trackVolume, 1.0f));
            slot.handleGivenVolume = slot.handle;
        }
    }
}

}  // namespace

void zMusicInit() {
    for (Slot& slot : sMusicTrack) {
        // The handles are dropped without stopping their voices; zMusicKill is what stops them.
        slot = {.pending = slot.pending, .countdown = slot.countdown, .lastTrack = slot.lastTrack};
    }
    for (Situation& situation : sMusicInfo) {
        // The gap counts as already over, so the first request is not held back.
        situation.sinceLastPlay = situation.leastGap;
        situation.playCount = 0;
    }
    sMusicPaused = false;
    // This goes back to 0 with a target of 1 and no rate, so the first update brings the volume
    // straight to 1.
    volume = {};
}

void zMusicKill() {
    std::ranges::for_each(sMusicTrack, stopTrack);
}

void zMusicUpdate(float dt) {
    if (sMusicPaused) {
        return;
    }
    for (Situation& situation : sMusicInfo) {
        situation.sinceLastPlay += dt;
    }
    for (Slot& slot : sMusicTrack) {
        serveRequest(slot, dt);
    }
    // This comes after the requests, because a track starts at its own volume and has to be
    // brought to the shared one in the same update.
    volume_update(dt);
}

// A level that shares its track with the one before lets the music run on.
void zMusicReset() {
    if (getCurrLevelMusicEnum() != sMusicTrack[0].lastTrack) {
        zMusicNotify(MusicSituation::LevelStart);
    }
}

void zMusicNotify(MusicSituation situation) {
    request(rowOf(situation));
}

void zMusicNotifyEvent(const EventParams& params) {
    const float number = std::trunc(params[0]);
    // Written so that a NaN fails as well, and placed before the cast, which needs a number in
    // range. Truncation turns 3.7 into 3, and -0.5 into track 0.
    if (!(number >= 0.0f && number < musicTrackCount)) {
        return;
    }
    const auto track = static_cast<MusicTrack>(number);
    Situation& situation = rowOf(params[1] == 0.0f ? MusicSituation::ScriptFirstSlot
                                                   : MusicSituation::ScriptSecondSlot);
    const Slot& slot = sMusicTrack[situation.slot];
    // Unlike zMusicNotify, an event does not replace a waiting request. The row gets its track
    // only once the request is taken, which is in time because zMusicDo reads it in a later
    // update.
    if (track != slot.lastTrack && !slot.pending && request(situation)) {
        situation.track = track;
    }
}

void zMusicSetVolume(float target, float seconds) {
    volume.target = target;
    // Going from 1 to 0.25 in 3 seconds gives -0.25 a second. A time of 0.001 or less counts as
    // one second, not as a jump.
    volume.rate = (target - volume.current) / (seconds > 0.001f ? seconds : 1.0f);
}

void zMusicRefreshVolume() {
    for (const Slot& slot : sMusicTrack) {
        setTrackVolume(slot, volume.current);
    }
}

void zMusicPause() {
    // A second pause does nothing, so pauses do not nest.
    if (std::exchange(sMusicPaused, true)) {
        return;
    }
    for (const Slot& slot : sMusicTrack) {
        xSndStop(slot.handle);
        xSndStop(slot.rightHandle);
    }
}

void zMusicUnpause(bool forget) {
    if (!std::exchange(sMusicPaused, false)) {
        return;
    }
    for (Slot& slot : sMusicTrack) {
        if (slot.handle == 0) {
            continue;
        }
        // Only the stopped tracks are forgotten; a pending request is still served.
        if (forget) {
            slot.handle = 0;
            slot.rightHandle = 0;
        } else {
            // The new handle differs from the one last given a volume, so the next update applies
            // the shared volume to it.
            playTrack(slot, slot.soundID, slot.trackVolume, 0.0f);
        }
    }
}
