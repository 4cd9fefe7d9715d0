/*
 * Turns a `Sound` of the jump into calls on the player's sound functions. A table indexed by the
 * enum's value gives a range of effects or of voice lines. Playing picks the call by the kind and
 * the length of that range, while stopping and changing the volume walk through its effects one by
 * one.
 */
#include "player/bungee/bungeeShared.h"
#include "player/zEntPlayerSound.h"

namespace bungee_state {
namespace {

/// A range of the player's effects, or of his voice lines. One of them is played.
struct SoundGroup {
    // The defaults make an empty range, as `first` lies above `last`. `silence` relies on this:
    // `play_sound` returns early, and the loop in `forEachEffect` never runs.
    s32 first = 1;
    s32 last = 0;
    bool streamed = false;
};

template <class Slot>
constexpr SoundGroup slots(Slot first, Slot last) {
    // The enum's type alone tells voice lines from effects, so both ends must come from the same
    // enum.
    return {static_cast<s32>(first), static_cast<s32>(last), std::is_same_v<Slot, PlayerVoice>};
}

template <class Slot>
constexpr SoundGroup slot(Slot only) {
    return slots(only, only);
}

constexpr SoundGroup silence;

/// By `Sound`.
constexpr SoundGroup sound_groups[] = {
    slot(PlayerSound::Bungee1),
    slot(PlayerVoice::BungeeStart),
    slot(PlayerSound::Bungee2),
    slots(PlayerSound::BungeeCry1, PlayerSound::BungeeCry2),
    silence,
    slot(PlayerSound::BungeeWind),
    slots(PlayerSound::Hurt1, PlayerSound::Hurt4),
    slots(PlayerSound::Hurt1, PlayerSound::Hurt4),
    slots(PlayerVoice::BungeeHit1, PlayerVoice::BungeeHit18),
};

template <class Action>
void forEachEffect(Sound sound, Action act) {
    const auto [first, last, streamed] = sound_groups[static_cast<int>(sound)];
    // Nothing records which effect a random pick chose, so the action goes to each candidate, such
    // as `Hurt1` to `Hurt4`. `Hurt` and `HurtByEntity` share that range, and stopping one stops
    // the other.
    for (s32 index = first; index <= last && !streamed; ++index) {
        act(PlayerSound{index});
    }
}

}  // namespace

void play_sound(Sound sound, float delay) {
    const auto [first, last, streamed] = sound_groups[static_cast<int>(sound)];
    if (first > last) {
        return;
    }
    if (streamed && first == last) {
        zEntPlayer_SNDPlayStream(PlayerVoice{first});
    } else if (streamed) {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice{first}, PlayerVoice{last}, delay);
    } else if (first == last) {
        zEntPlayer_SNDPlay(PlayerSound{first}, delay);
    } else {
        zEntPlayer_SNDPlayRandom(PlayerSound{first}, PlayerSound{last}, delay);
    }
}

void stop_sound(Sound sound) {
    forEachEffect(sound, zEntPlayer_SNDStop);
}

void set_volume(Sound sound, float volume) {
    forEachEffect(sound, [=](PlayerSound effect) { zEntPlayer_SNDSetVol(effect, volume); });
}

}  // namespace bungee_state
