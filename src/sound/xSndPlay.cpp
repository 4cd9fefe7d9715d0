// Starting sounds, now or after a delay.

#include <algorithm>

#include "sound/iSnd.h"
#include "sound/xSnd.h"
#include "sound/xSndSchedule.h"
#include "world/flow/zObserver.h"

namespace {

constexpr float innerShareOfRadius = 0.25f;
constexpr float unlimitedRadius = 1000.0f;

/// The arguments of a play. One with neither `followed` nor `pos` is in 2D.
struct PlayRequest {
    u32 id = 0;
    float volume = 0.0f;
    float pitch = 0.0f;
    u32 priority = 0;
    SoundPlayFlags flags;
    // Only the 2D plays fill this in.
    const void* parentID = nullptr;
    const void* followed = nullptr;  ///< An entity's channel, or a position that is the parent.
    const xVec3* pos = nullptr;      ///< Read again only if the sound follows it.
    xVec3 place;                     ///< What `pos` held at the time of asking.
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    sound_category category = sound_category::Effects;
    float delay = 0.0f;
};

/// A record is free when its delay has run out.
std::array<PlayRequest, 16> sDelayedSnd;
bool sDelayedPaused = false;

// Takes the first free record. With all 16 waiting, the request is dropped.
void postpone(const PlayRequest& request) {
    const auto free = std::ranges::find_if(
        sDelayedSnd, [](const PlayRequest& record) { return record.delay <= 0.0f; });
    if (free != sDelayedSnd.end()) {
        *free = request;
    }
}

// Compares what the placing functions below store in a voice. Channels are not taken off, so one
// entity's channels 0 and 1 count as different parents.
bool hasSameParent(const xSndVoiceInfo& voice, const PlayRequest& request) {
    if (const void* parent = request.followed ? request.followed : request.parentID) {
        return voice.parent == parent;
    }
    return request.pos ? voice.followPos == request.pos : !voice.parent && !voice.followPos;
}

bool alreadyPlays(const PlayRequest& request) {
    return std::ranges::any_of(gSnd.voice, [&](const xSndVoiceInfo& voice) {
        return voice.isPlaying() && voice.soundID == request.id && hasSameParent(voice, request);
    });
}

// The radii are 4 and 5, squared. The voice sits at the listener itself, well within the inner
// one.
void placeAtListener(xSndVoiceInfo& voice, const PlayRequest& request) {
    voice.parent = request.parentID;
    voice.followPos = nullptr;
    voice.position = gSnd.heardPos;
    voice.innerRadiusSq = 16.0f;
    voice.outerRadiusSq = 25.0f;

    // The parent of a 2D sound is only a tag, whatever flags an asset gave the caller.
    voice.flags.clear(SoundFlag::Positional);
}

// Needs the voice's flags to be those of this play already, since it adds to them and reads
// Follow. The parent is also stored before xSndParentPosition, which finds the place through it.
void placeInWorld(xSndVoiceInfo& voice, const PlayRequest& request) {
    voice.flags.set(SoundFlag::Positional);
    voice.parent = request.followed;
    if (request.followed) {
        voice.flags.set(SoundFlag::Follow);
        voice.followPos = nullptr;
        voice.position = xSndParentPosition(voice);
    } else {
        voice.followPos = voice.flags.has(SoundFlag::Follow) ? request.pos : nullptr;
        voice.position = request.place;
    }
    // The radii have been put in order by now, so the fallback is used only when neither was above
    // 0. They are kept squared: 1000 becomes 1000000.
    const float outerRadius = request.outerRadius > 0.0f ? request.outerRadius : unlimitedRadius;
    voice.innerRadiusSq = request.innerRadius * request.innerRadius;
    voice.outerRadiusSq = outerRadius * outerRadius;
    // Works out `heardPosition` before the voice is handed to iSndPlay. Playing and Positional
    // have to be set by this point.
    xSndInternalUpdateVoicePos(&voice);
}

// Does the checks that can refuse the sound before it asks for a voice, so that a repeat or an
// unknown id takes none. A delayed request comes here when it falls due, so OncePerParent is
// judged by what plays then, not at the time of asking.
u32 startNow(const PlayRequest& request) {
    if (request.flags.has(SoundFlag::OncePerParent) && alreadyPlays(request)) {
        return 0;
    }
    const iSndLookupResult* sound = iSndLookup(request.id);
    if (!sound) {
        return 0;
    }
    const u32 sampleRate = sound->record.sampleRate;
    SoundPlayFlags flags = request.flags;
    // Both flags are written from the looked-up sound, whatever the caller passed, and before the
    // search for a voice, which is given them.
    flags.set(SoundFlag::Resident, sound->isResident());
    flags.set(SoundFlag::Streamed, !sound->isResident());
    if (xSndCategoryGetsEffects(request.category)) {
        flags.set(SoundFlag::TakesEffect);
    }

    // The 2D parent goes along as the possible owner of a reserved stream voice; for a 3D play it
    // is null.
    xSndVoiceInfo* voice = iSndFindFreeVoice(request.priority, flags, request.parentID);
    if (!voice) {
        return 0;
    }
    voice->soundID = request.id;
    // Counting up before use makes the first handle 1 and keeps 0 for a play that has not started.
    // A start that fails below still uses up its number.
    voice->handle = ++gSnd.handleCounter;
    // This replaces the flags of whatever the voice played before.
    voice->flags = flags | SoundFlag::Playing;
    voice->priority = static_cast<u16>(request.priority);
    voice->volume = request.volume;
    voice->pitch = request.pitch;
    voice->sampleRate = sampleRate;
    voice->category = request.category;
    if (request.followed || request.pos) {
        placeInWorld(*voice, request);
    } else {
        placeAtListener(*voice, request);
    }

    const u32 handle = iSndPlay(voice);
    if (handle == 0) {
        // Without this the voice would still count as playing, and alreadyPlays would refuse the
        // next try.
        voice->flags.clear(SoundFlag::Playing);
    } else {
        zObserverSound(request.id, handle);
    }
    return handle;
}

// Puts the arguments in order before it chooses between now and later, so that a postponed request
// needs no more checks. Radii of 20 and 5 become 5 and 20, and a volume of 1.5 becomes 1.
u32 xSndPlayInternal(PlayRequest request) {
    if (request.innerRadius > request.outerRadius) {
        std::swap(request.innerRadius, request.outerRadius);
    }
    request.volume = std::clamp(request.volume, 0.0f, 1.0f);
    if (request.delay > 0.0f) {
        postpone(request);
        return 0;
    }
    return startNow(request);
}

}  // namespace

u32 xSndPlay(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
             const void* parent, sound_category category, float delay) {
    return xSndPlayInternal({.id = id,
                             .volume = volume,
                             .pitch = pitch,
                             .priority = priority,
                             .flags = flags,
                             .parentID = parent,
                             .category = category,
                             .delay = delay});
}

// The pointer is kept with its channel, as the voice's parent. A null entity leaves the request
// with no place, and it plays in 2D.
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xEnt* ent, float innerRadius, float outerRadius, sound_category category,
               float delay) {
    return xSndPlayInternal({.id = id,
                             .volume = volume,
                             .pitch = pitch,
                             .priority = priority,
                             .flags = flags,
                             .followed = ent,
                             .innerRadius = innerRadius,
                             .outerRadius = outerRadius,
                             .category = category,
                             .delay = delay});
}

u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xVec3* pos, float innerRadius, float outerRadius, sound_category category,
               float delay) {
    // As a parent the position is read through its pointer for as long as it is followed, so it
    // has to stay alive until the sound ends or is told that its parent died. Otherwise its value
    // is taken now, and a delayed sound starts at the place it was asked for.
    const bool isParent = flags.has(SoundFlag::PositionAsParent);
    return xSndPlayInternal({.id = id,
                             .volume = volume,
                             .pitch = pitch,
                             .priority = priority,
                             .flags = flags,
                             .followed = isParent ? pos : nullptr,
                             .pos = isParent ? nullptr : pos,
                             .place = pos ? *pos : xVec3{},
                             .innerRadius = innerRadius,
                             .outerRadius = outerRadius,
                             .category = category,
                             .delay = delay});
}

// A radius of 40 gives an inner radius of 10.
u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xEnt* ent, float radius, sound_category category, float delay) {
    return xSndPlay3D(id, volume, pitch, priority, flags, ent, radius * innerShareOfRadius, radius,
                      category, delay);
}

u32 xSndPlay3D(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
               const xVec3* pos, float radius, sound_category category, float delay) {
    return xSndPlay3D(id, volume, pitch, priority, flags, pos, radius * innerShareOfRadius, radius,
                      category, delay);
}

// A cleared record has a delay of 0, which marks it free.
void xSndDelayedInit() {
    sDelayedSnd = {};
    sDelayedPaused = false;
}

void xSndDelayedPause(bool paused) {
    sDelayedPaused = paused;
}

// With updates of 0.03 seconds, a delay of 0.05 starts its sound in the second one.
void xSndDelayedUpdate(float dt) {
    if (sDelayedPaused) {
        return;
    }
    for (PlayRequest& request : sDelayedSnd) {
        if (request.delay > 0.0f) {
            request.delay -= dt;
            if (request.delay <= 0.0f) {
                // The record is already free, as its delay is now 0 or less, so a start that fails
                // is not tried again. The handle goes to nobody.
                startNow(request);
            }
        }
    }
}
