#pragma once

/// Which sound each character has in each slot. Names are in the order of `Character`, and an empty
/// one is silence.

#include <span>

#include "foundation/input/xPad.h"
#include "player/sound/zPlayerSoundSlots.h"

struct PlayerSoundRow {
    PlayerSound slot;
    const char* names[characterCount];
    float volume = 1.0f;  ///< As a share of the usual.
    _tagRumbleType rumble = _tagRumbleType::Off;
    float rumbleTime = 0.0f;
};

struct PlayerVoiceRow {
    PlayerVoice slot;
    const char* names[characterCount];
    float cooldown = 0.0f;  ///< Seconds, before spatulas lengthen it.
    float volume = 1.0f;
};

/// Empty slots have no row.
std::span<const PlayerSoundRow> playerSoundRows();
std::span<const PlayerVoiceRow> playerVoiceRows();

/// The `.KOZ` package that holds each character's sounds.
inline constexpr u32 playerSoundPackages[characterCount] = {fourCC("TLQZ"), fourCC("TLGR"),
                                                            fourCC("TLWL")};
