/*
 * Plays the player's sound effects and spoken remarks, with a sound for each character in a slot.
 * Init fills the slots from two row tables; the other calls find them by slot and current
 * character. Effects may overlap and are steered later through the handle kept in their slot.
 * Remarks share one voice: a request is refused during a cutscene, while another remark plays, or
 * before its cooldown is over. `zEntPlayer_SNDPlayDelayed` and `zEntPlayerSNDCoolDown` must be
 * called regularly, or queued remarks never come and cooldowns never end.
 */
#include "player/zEntPlayerSound.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommonModule.h"
#include "player/sound/zPlayerSoundTables.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr float effectVolume = 0.77f;
constexpr float voiceVolume = 0.65f;
constexpr u32 priority = 128;
// Also the answer when nothing can be played, so slot number 0 is never picked from a range.
constexpr int noSlot = 0;

/// One character's side of a slot.
struct SlotSound {
    u32 id = 0;
    int lastPick = noSlot;  ///< In the range that begins with this slot.
    u32 handle = 0;         ///< Of effects only.
};

struct Slot {
    SlotSound byCharacter[characterCount];
    float volume = 0.0f;

    // Follows `gCurrentPlayer` at each call, so after a change of character the same slot shows
    // another id, handle and last pick.
    SlotSound& current() { return byCharacter[static_cast<int>(gCurrentPlayer)]; }

    void name(const char* const (&names)[characterCount]) {
        for (int who = 0; who < characterCount; ++who) {
            byCharacter[who].id = xStrHash(names[who]);
        }
    }
};

struct EffectSlot : Slot {
    _tagRumbleType rumble = _tagRumbleType::Off;
    float rumbleTime = 0.0f;
};

struct VoiceSlot : Slot {
    float cooldown = 0.0f;
};

struct DelayedVoice {
    PlayerVoice firstSlot = PlayerVoice::None;
    PlayerVoice lastSlot = PlayerVoice::None;
    float delay = 0.0f;  ///< The entry is free unless this is positive.
};

EffectSlot sPlayerSnd[playerSoundCount];
VoiceSlot sPlayerStreamSnd[playerVoiceCount];
/// Until each voice slot may speak again: apart from the slots, since the countdown goes through
/// them all in every frame.
float sVoiceWaits[playerVoiceCount];
DelayedVoice sDelayedSound[8];
u32 sCurrentStreamSndID = 0;

EffectSlot& slotOf(PlayerSound slot) {
    return sPlayerSnd[static_cast<int>(slot)];
}

VoiceSlot& slotOf(PlayerVoice slot) {
    return sPlayerStreamSnd[static_cast<int>(slot)];
}

float& waitOf(const VoiceSlot& voice) {
    // The index is the distance from the start of the array, so `voice` must be an element of it
    // and not a copy. Characters share these waits.
    return sVoiceWaits[&voice - sPlayerStreamSnd];
}

template <class SlotName>
auto rangeOf(SlotName first, SlotName last) {
    return std::span(&slotOf(first), &slotOf(last) + 1);
}

bool inCutscene() {
    return globals.cutsceneMgr != nullptr;
}

bool isSpeaking() {
    return xSndIsPlayingByHandle(sCurrentStreamSndID);
}

bool hasSpatulas(u32 fewest, u32 most) {
    return globals.player.spatulas >= fewest && globals.player.spatulas <= most;
}

void _SetupRumble(PlayerSound slot, _tagRumbleType kind, float seconds) {
    slotOf(slot).rumble = kind;
    slotOf(slot).rumbleTime = seconds;
}

/// A player who has come far has heard it all before, so the remarks grow rarer. Those for the
/// longest combos are always ready.
void lengthenCooldowns() {
    const float spatulas = static_cast<float>(std::max(1u, globals.player.spatulas));
    // The bonus starts once the logarithm passes 1.75. At a logarithm of 4 it is 60 * (8 - 3.5) =
    // 270, so a cooldown of 10 becomes 280 and the first wait 84.
    const float bonus = 60.0f * std::max(0.0f, 2.0f * xlog(spatulas) - 3.5f);
    for (const PlayerVoiceRow& row : playerVoiceRows()) {
        const bool exempt = row.slot >= PlayerVoice::Combo4 && row.slot <= PlayerVoice::Combo7;
        if (VoiceSlot& voice = slotOf(row.slot); !exempt && voice.cooldown > 0.0f) {
            voice.cooldown += bonus;
            waitOf(voice) = 0.3f * voice.cooldown;
        }
    }
}

/// A slot of the range that has a sound and was not its last pick, or `noSlot`.
template <class SlotName, class Random>
int pickAnother(SlotName first, SlotName last, Random random) {
    // This size also limits how long an effect range may be.
    int storage[playerVoiceCount];
    const std::span order(storage, rangeOf(first, last).size());
    std::iota(order.begin(), order.end(), static_cast<int>(first));
    for (int& slot : order) {
        // The cast keeps the remainder from going negative. After the shuffle, the first slot that
        // qualifies is a random choice.
        std::swap(slot, order[static_cast<u32>(random()) % order.size()]);
    }
    const auto found = std::ranges::find_if(order, [&](int slot) {
        // The last pick is kept in the first slot, so ranges that begin with the same slot share
        // it.
        return slotOf(SlotName{slot}).current().id != 0 && slot != slotOf(first).current().lastPick;
    });
    return found != order.end() ? *found : noSlot;
}

/// Unlike an effect range, a voice range with a single line says it every time.
int pickVoice(PlayerVoice first, PlayerVoice last) {
    if (first == last) {
        return slotOf(first).current().id != 0 ? static_cast<int>(first) : noSlot;
    }
    if (const int pick = pickAnother(first, last, std::rand); pick != noSlot) {
        return pick;
    }
    // Here the range has either no voiced slot or only the last pick. With slots 5 to 7 and a
    // sound in 6 alone, the first call picks 6, the next finds no other, and this search returns 6
    // again.
    int voiced = noSlot;
    for (int slot = static_cast<int>(first); slot <= static_cast<int>(last); ++slot) {
        if (slotOf(PlayerVoice{slot}).current().id != 0) {
            if (voiced != noSlot) {
                return noSlot;
            }
            voiced = slot;
        }
    }
    return voiced;
}

// Expects an id other than zero, which both callers have made sure of.
u32 playEffect(EffectSlot& effect, float delay) {
    const u32 handle = xSndPlay(effect.current().id, effect.volume, 0.0f, priority, {}, nullptr,
                                sound_category::Effects, delay);
    if (effect.rumbleTime > 0.0f) {
        xPadAddRumble(globals.padPort, effect.rumble, effect.rumbleTime, RumbleOrder::Replace, 0);
    }
    return handle;
}

void speak(VoiceSlot& voice, u32 flags) {
    sCurrentStreamSndID =
        xSndPlay(voice.current().id, voice.volume, 0.0f, priority, SoundPlayFlags::fromRaw(flags),
                 nullptr, sound_category::Effects, 0.0f);
    waitOf(voice) = voice.cooldown;
}

// When all entries are taken, the request is dropped.
void queueVoice(const DelayedVoice& request) {
    for (DelayedVoice& entry : sDelayedSound) {
        if (entry.delay <= 0.0f) {
            entry = request;
            return;
        }
    }
}

}  // namespace

void zEntPlayer_SNDInit() {
    std::ranges::fill(sPlayerSnd, EffectSlot{});
    std::ranges::fill(sPlayerStreamSnd, VoiceSlot{});
    std::ranges::fill(sVoiceWaits, 0.0f);
    std::ranges::fill(sDelayedSound, DelayedVoice{});
    for (const PlayerSoundRow& row : playerSoundRows()) {
        slotOf(row.slot).name(row.names);
        slotOf(row.slot).volume = effectVolume * row.volume;
        _SetupRumble(row.slot, row.rumble, row.rumbleTime);
    }
    for (const PlayerVoiceRow& row : playerVoiceRows()) {
        slotOf(row.slot).name(row.names);
        slotOf(row.slot).volume = voiceVolume * row.volume;
        slotOf(row.slot).cooldown = row.cooldown;
    }
    // Comes last, since it builds on the cooldowns just read and writes into the waits cleared
    // above.
    lengthenCooldowns();
}

void zEntPlayer_SNDPlay(PlayerSound slot, float delay) {
    EffectSlot& effect = slotOf(slot);
    if (!inCutscene() && effect.current().id != 0) {
        effect.current().handle = playEffect(effect, delay);
    }
}

void zEntPlayer_SNDPlayRandom(PlayerSound first, PlayerSound last, float delay) {
    const int pick = inCutscene() ? noSlot : pickAnother(first, last, xrand);
    if (pick == noSlot) {
        return;
    }
    slotOf(first).current().lastPick = pick;
    const u32 handle = playEffect(sPlayerSnd[pick], delay);
    // The caller does not learn which slot was picked, so each one gets the handle, and volume,
    // pitch and stop work through any that has a sound.
    for (EffectSlot& effect : rangeOf(first, last)) {
        effect.current().handle = handle;
    }
}

void zEntPlayer_SNDSetVol(PlayerSound slot, float volume) {
    if (const SlotSound& sound = slotOf(slot).current(); sound.id != 0) {
        xSndSetVol(sound.handle, volume);
    }
}

void zEntPlayer_SNDSetPitch(PlayerSound slot, float pitch) {
    if (const SlotSound& sound = slotOf(slot).current(); sound.id != 0) {
        xSndSetPitch(sound.handle, pitch);
    }
}

void zEntPlayer_SNDStop(PlayerSound slot) {
    SlotSound& sound = slotOf(slot).current();
    if (sound.id == 0 || sound.handle == 0) {
        return;
    }
    // Clearing the handle makes a second stop do nothing. Outside the front end the pad's whole
    // rumble chain ends too, not just this effect's part.
    xSndStop(std::exchange(sound.handle, 0));
    if (globals.sceneCur->sceneID != frontEndScene) {
        xPadDestroyRumbleChain(globals.padPort);
    }
}

u32& zEntPlayerSNDHandle(Character who, PlayerSound slot) {
    return slotOf(slot).byCharacter[static_cast<int>(who)].handle;
}

void zEntPlayer_SNDPlayStream(PlayerVoice slot, u32 flags) {
    if (!inCutscene() && waitOf(slotOf(slot)) <= 0.0f && !isSpeaking()) {
        speak(slotOf(slot), flags);
    }
}

void zEntPlayer_SNDPlayStreamRandom(PlayerVoice first, PlayerVoice last, float delay) {
    if (inCutscene() || NPCC_NPCIsConversing() || isSpeaking()) {
        return;
    }
    if (delay > 0.0f) {
        // The checks above are made again when the delay is up; a remark refused then is lost, not
        // queued again.
        queueVoice({first, last, delay});
        return;
    }
    const std::span voices = rangeOf(first, last);
    // One waiting slot silences the whole range, and below all waits start together even if no
    // line is found. With cooldowns of 10 and 20, the range stays quiet for 20.
    if (std::ranges::any_of(voices, [](const VoiceSlot& voice) { return waitOf(voice) > 0.0f; })) {
        return;
    }
    for (const VoiceSlot& voice : voices) {
        waitOf(voice) = voice.cooldown;
    }
    if (const int pick = pickVoice(first, last); pick != noSlot) {
        slotOf(first).current().lastPick = pick;
        speak(sPlayerStreamSnd[pick], 0);
    }
}

void zEntPlayer_SNDPlayStream(u32 fewest, u32 most, PlayerVoice slot, u32 flags) {
    if (hasSpatulas(fewest, most)) {
        zEntPlayer_SNDPlayStream(slot, flags);
    }
}

void zEntPlayer_SNDPlayStreamRandom(u32 fewest, u32 most, PlayerVoice first, PlayerVoice last,
                                    float delay) {
    if (hasSpatulas(fewest, most)) {
        zEntPlayer_SNDPlayStreamRandom(first, last, delay);
    }
}

void zEntPlayer_SNDStopStream() {
    if (isSpeaking()) {
        xSndStop(sCurrentStreamSndID);
    }
}

void zEntPlayer_SNDNotifyPlaying(u32 handle) {
    // Makes a voice started elsewhere count as the current remark, so that it holds others back
    // and `zEntPlayer_SNDStopStream` can end it.
    sCurrentStreamSndID = handle;
}

void zEntPlayer_SNDPlayDelayed(float dt) {
    // Delays stand still during a cutscene, while the cooldowns have no such check and run on.
    if (inCutscene()) {
        return;
    }
    for (DelayedVoice& entry : sDelayedSound) {
        if (entry.delay <= 0.0f) {
            continue;
        }
        entry.delay -= dt;
        if (entry.delay <= 0.0f) {
            // With a delay of 0 this speaks or gives up but never queues, so the array does not
            // change under the loop.
            zEntPlayer_SNDPlayStreamRandom(entry.firstSlot, entry.lastSlot, 0.0f);
            entry = {};
        }
    }
}

void zEntPlayerSNDCoolDown(float dt) {
    for (float& wait : sVoiceWaits) {
        wait = std::max(0.0f, wait - dt);
    }
}
