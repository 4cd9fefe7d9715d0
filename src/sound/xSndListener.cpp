// Where the listener is, and where the 3D sounds are.

#include "sound/xSnd.h"
#include "world/entity/xEnt.h"

namespace {

/// Of the ears above the player's listener frame.
constexpr xVec3 earOffset = {0.0f, 1.0f, 0.0f};

xMat4x3& listenerFrame(sound_listener_type which) {
    return gSnd.listener[static_cast<u32>(which)];
}

// The channel, 0 to 3, was added to an address that is a multiple of four, so the remainder is the
// channel: 0x1002 gives 0x1000.
const void* withoutChannel(const void* parent) {
    const auto address = reinterpret_cast<std::uintptr_t>(parent);
    return reinterpret_cast<const void*>(address - address % xSndChannelCount);
}

// A position that is the parent is read without a test; an entity is followed only while it is
// enabled.
bool canFollowParent(const xSndVoiceInfo& voice) {
    return voice.parent && (voice.flags.has(SoundFlag::PositionAsParent) ||
                            xBaseIsEnabled(static_cast<const xEnt*>(withoutChannel(voice.parent))));
}

void follow(xSndVoiceInfo& voice) {
    if (voice.followPos) {
        voice.position = *voice.followPos;
    } else if (canFollowParent(voice)) {
        voice.position = xSndParentPosition(voice);
    } else {
        // The voice stays at its last position, and does not take up following again if the entity
        // is enabled later.
        voice.flags.clear(SoundFlag::Follow);
    }
}

}  // namespace

void xSndSetListenerData(sound_listener_type which, const xMat4x3& frame) {
    listenerFrame(which) = frame;
}

void xSndSelectListenerMode(sound_listener_game_mode mode) {
    gSnd.listenerMode = mode;
}

void xSndCalculateListenerPosition() {
    const xMat4x3& camera = listenerFrame(sound_listener_type::Camera);
    gSnd.heardRight = camera.right;
    gSnd.heardUp = camera.up;
    gSnd.heardAt = camera.at;
    gSnd.heardPos = gSnd.listenerMode == sound_listener_game_mode::Camera
                        ? camera.pos
                        : listenerFrame(sound_listener_type::Player).pos + earOffset;
}

xVec3 xSndProcessSoundPos(const xVec3& position) {
    if (gSnd.listenerMode == sound_listener_game_mode::Camera) {
        return position;
    }
    const xVec3& player = listenerFrame(sound_listener_type::Player).pos;
    const float fromPlayer = (position - player).length();
    const float fromCamera = (position - listenerFrame(sound_listener_type::Camera).pos).length();
    // This also keeps a distance of 0 from the player out of the division below.
    if (fromPlayer <= fromCamera) {
        return position;
    }
    // The direction from the player is kept and the distance becomes the mean of the two: 10 from
    // the player and 4 from the camera gives 7.
    return player + (position - player) * (0.5f * (fromPlayer + fromCamera) / fromPlayer);
}

xVec3 xSndParentPosition(const xSndVoiceInfo& voice) {
    const void* parent = withoutChannel(voice.parent);
    return voice.flags.has(SoundFlag::PositionAsParent)
               ? *static_cast<const xVec3*>(parent)
               : xEntGetPos(static_cast<const xEnt*>(parent));
}

void xSndInternalUpdateVoicePos(xSndVoiceInfo* voice) {
    if (!voice->flags.has({SoundFlag::Playing, SoundFlag::Positional})) {
        return;
    }
    if (voice->flags.has(SoundFlag::Follow)) {
        follow(*voice);
    }
    // `position` stays as it was given, so the drawing in is worked out afresh each time and does
    // not build up.
    voice->heardPosition = xSndProcessSoundPos(voice->position);
}
