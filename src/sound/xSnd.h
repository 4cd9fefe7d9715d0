#pragma once

/// The one way to make a sound. A sound is named by the hash of its asset's name; a play gives a
/// handle, or 0 when nothing has started. Handles are never reused, so a stale one does no harm.
/// Volumes are shares of power, from 0 to 1, so that 0.5 is 3 dB down. Pitches are in semitones and
/// times in seconds.

#include <array>
#include <optional>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xEnt;

enum class sound_category : u32 { Effects, Speech, Music, Cutscene, Interface };
enum class sound_listener_type : u32 { Camera, Player };
enum class sound_listener_game_mode : s32 { Player, Camera };
enum class sound_effect : u32 { None, Cave };

inline constexpr u32 xSndCategoryCount = 5;

/// A category's bit in the stop and pause masks.
constexpr u32 xSndCategoryBit(sound_category category) {
    return 1u << static_cast<u32>(category);
}

inline constexpr u32 xSndAllCategories = ~0u;
inline constexpr u32 xSndAllButMusic = ~xSndCategoryBit(sound_category::Music);

constexpr bool xSndCategoryGetsEffects(sound_category category) {
    return category == sound_category::Effects || category == sound_category::Speech;
}

inline constexpr u32 xSndPriorityLowest = 0;  ///< Bosses and scenery.
inline constexpr u32 xSndPriorityNormal = 0x80;
inline constexpr u32 xSndPriorityHighest = 0xFF;  ///< Music and cutscene tracks.

/// The volume at which most of the game's effects are played.
inline constexpr float xSndEffectVolume = 0.77f;

/// A pitch so low that the voice stands still, silent, until it is given another.
inline constexpr float xSndPitchHeld = -99999.0f;

enum class SoundFlag : u32 {
    // Set by the layer.
    Playing = 0x1,
    Resident = 0x2,
    Streamed = 0x4,
    Positional = 0x8,
    TakesEffect = 0x20,

    // For callers.
    Follow = 0x10,             ///< Re-reads the position every frame. Entities always are.
    MemoryStream = 0x200,      ///< The cutscene player supplies the data.
    PositionAsParent = 0x800,  ///< The position is followed, and is the sound's parent.
    Loop = 0x8000,             ///< Streams only: a resident sound loops when its record says so.
    OncePerParent = 0x10000,   ///< Refused while the same sound plays for the same parent.
    Music = 0x20000,
};

using SoundPlayFlags = Flags<SoundFlag>;

/// An entity has four channels, which are different parents that all follow it.
inline constexpr u32 xSndChannelCount = 4;

/// Only for handing to the sound layer, which takes the channel off before it reads the entity.
inline const xEnt* xSndChannel(const xEnt* ent, u32 channel) {
    return reinterpret_cast<const xEnt*>(reinterpret_cast<std::uintptr_t>(ent) + channel);
}

struct xSndVoiceInfo {
    u32 soundID = 0;
    u32 handle = 0;
    const void* parent = nullptr;  ///< An entity's channel, a position, or in 2D any tag.
    const xVec3* followPos = nullptr;
    SoundPlayFlags flags;
    u16 priority = 0;
    float volume = 0.0f;
    float pitch = 0.0f;
    u32 sampleRate = 0;
    sound_category category = sound_category::Effects;
    xVec3 position;
    xVec3 heardPosition;
    float innerRadiusSq = 0.0f;
    float outerRadiusSq = 0.0f;
    const void* lockOwner = nullptr;  ///< Who has reserved this stream voice.

    bool isPlaying() const { return flags.has(SoundFlag::Playing); }
};

inline constexpr u32 xSndStreamVoiceCount = 6;
inline constexpr u32 xSndVoiceCount = 64;

struct xSndGlobals {
    bool stereo = true;
    u32 handleCounter = 0;
    std::array<float, xSndCategoryCount> categoryVolume{};
    std::array<xSndVoiceInfo, xSndVoiceCount> voice;  ///< The stream voices come first.

    std::array<xMat4x3, 2> listener;  ///< By `sound_listener_type`.
    sound_listener_game_mode listenerMode = sound_listener_game_mode::Player;
    xVec3 heardRight;
    xVec3 heardUp;
    xVec3 heardAt;
    xVec3 heardPos;

    float& volumeOf(sound_category category) { return categoryVolume[static_cast<u32>(category)]; }
};

extern xSndGlobals gSnd;

void xSndInit();
void xSndExit();
void xSndSceneInit();

/// Once a frame, after both listeners have been set.
void xSndUpdate();

// The listener. It always faces as the camera does; the mode says where it stands.

void xSndSetListenerData(sound_listener_type which, const xMat4x3& frame);
void xSndSelectListenerMode(sound_listener_game_mode mode);
void xSndCalculateListenerPosition();

/// Where a sound seems to be. One that is nearer to the camera than to the listening player is
/// drawn in toward the player.
xVec3 xSndProcessSoundPos(const xVec3& position);

/// For the layer itself: where a 3D voice's parent is, and the step that keeps the voice with it.
xVec3 xSndParentPosition(const xSndVoiceInfo& voice);
void xSndInternalUpdateVoicePos(xSndVoiceInfo* voice);

// Playing. A play with a delay gives no handle. A 3D sound is at full volume within the inner
// radius and silent beyond the outer; an outer radius of 0 stands for 1000.

u32 xSndPlay(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
             const void* parent, sound_category category, float delay);
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xEnt* ent, float innerRadius, float outerRadius, sound_category category,
               float delay);

/// The position is copied, unless a flag has it followed.
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xVec3* pos, float innerRadius, float outerRadius, sound_category category,
               float delay);

/// The inner radius is a quarter of `radius`.
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xEnt* ent, float radius, sound_category category, float delay);
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xVec3* pos, float radius, sound_category category, float delay);

u32 xSndPlay3DFade(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
                   const xVec3* pos, float innerRadius, float outerRadius, sound_category category,
                   float delay, float fadeTime);

/// Lets two voices that were started at `xSndPitchHeld` go together, as the left and the right
/// channel of one sound. Two that already play at `pitch` are only placed. A stereo sound is two
/// mono ones, at the same rate and of the same length, so that they stay together.
void xSndStartStereo(u32 left, u32 right, float pitch);

// Control.

void xSndStop(u32 handle);
void xSndStopFade(u32 handle, float fadeTime);
void xSndSetVol(u32 handle, float volume);
void xSndSetPitch(u32 handle, float pitch);
float xSndGetVol(u32 handle);

/// Also forgets the delayed sounds, whatever their category.
void xSndStopAll(u32 categoryMask);
void xSndStopChildren(const void* parent);

/// The parent's sounds play on where it last was.
void xSndParentDied(const void* parent);

/// Delayed sounds wait as long as the resident ones are paused.
void xSndPauseAll(bool pauseResident, bool pauseStreams);
void xSndPauseCategory(u32 categoryMask, bool pause);

/// Around a movie.
void xSndSuspend();
void xSndResume();

void xSndSetCategoryVol(sound_category category, float volume);
void xSndSetEnvironmentalEffect(sound_effect effect);
void xSndSetExternalCallback(void (*callback)(u32));

// Queries.

/// True from the start until the first update after the end, paused or not.
bool xSndIDIsPlaying(u32 handle);

/// These are false for a paused sound, and for a stream that has no data yet. With a parent, id 0
/// stands for any sound.
bool xSndIsPlayingByHandle(u32 handle);
bool xSndIsPlaying(u32 id);
bool xSndIsPlaying(u32 id, const void* parent);

// Reserving a stream voice. A 2D play whose parent is the owner then gets that voice.

/// With no voice idle, it takes one that plays a sound of `category`, or with `force` any that does
/// not loop.
bool xSndStreamLock(const void* owner, std::optional<sound_category> category, bool force);

/// Whether the owner has a voice and that is silent.
bool xSndStreamReady(const void* owner);
void xSndStreamUnlock(const void* owner);
