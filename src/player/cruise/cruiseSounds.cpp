/*
 * Starts, stops and retunes the cruise bubble's sounds, looking each one up by its Sound value in
 * a constant table. The handle of the last start is kept per sound, and stop_sound and set_pitch
 * work through it.
 */
#include "player/cruise/cruiseSounds.h"

#include "foundation/input/zRumble.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "player/cruise/cruiseShared.h"
#include "player/sound/zPlayerSoundNames.h"
#include "player/zEntPlayerSound.h"
#include "sound/xSnd.h"

namespace cruise_bubble {
namespace {

struct SoundRow {
    u32 id;
    float volume;
    float innerRadius;
    float outerRadius;
    _tagTWRumbleType rumble;
};

/// In the order of `Sound`.
constexpr SoundRow sounds[] = {
    {xStrHash(playerSound::qzCruiseStart), 1.0f, 5.0f, 20.0f, _tagTWRumbleType::LongBuzz},
    {xStrHash(playerSound::qzCruiseHit), 1.0f, 15.0f, 60.0f, _tagTWRumbleType::HumThenBlast},
    {xStrHash(playerSound::qzCruiseNavLoop), 1.0f, 0.0f, 10.0f, _tagTWRumbleType::None},
};

constexpr PlayerVoice remarks[] = {PlayerVoice::Cruise1, PlayerVoice::Cruise2,
                                   PlayerVoice::Cruise3};
constexpr u32 priority = 128;

u32& handleOf(Sound sound) {
    // Zero until a sound is first played. Playing it again overwrites the handle, after which the
    // earlier instance can no longer be stopped from here.
    static u32 handles[std::size(sounds)];
    return handles[static_cast<int>(sound)];
}

}  // namespace

void play_sound(Sound sound, const xVec3& position) {
    const SoundRow& row = sounds[static_cast<int>(sound)];
    // Hands on the address of position, so a reference to a temporary would leave the sound system
    // with a dangling pointer.
    handleOf(sound) =
        xSndPlay3D(row.id, row.volume, 0.0f, priority, SoundFlag::PositionAsParent, &position,
                   row.innerRadius, row.outerRadius, sound_category::Effects, 0.0f);
    if (row.rumble != _tagTWRumbleType::None) {
        zRumbleStart(row.rumble);
    }
}

void stop_sound(Sound sound) {
    xSndStop(handleOf(sound));
    // Forgets the handle, so that a later call cannot act on a sound that has ended.
    handleOf(sound) = 0;
}

void set_pitch(Sound sound, float pitch) {
    xSndSetPitch(handleOf(sound), pitch);
}

void playRemark() {
    zEntPlayer_SNDPlayStream(remarks[randomBelow(std::size(remarks))]);
}

}  // namespace cruise_bubble
