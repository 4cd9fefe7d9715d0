#pragma once

#include "world/events/xBaseAsset.h"

enum class SFXFlag : u16 {
    Positional = 0x2,
    Loop = 0x4,
    Attached = 0x8,         ///< To the marker or object `attachID`.
    Environmental = 0x200,  ///< Of all these, only the best one in earshot plays.
    PlayerVoice = 0x400,    ///< In 2D: the player does not talk over it.

    // Written by the game.
    SendsDone = 0x800,
    WantedOn = 0x1000,
};

struct xSFXAsset : xBaseAsset {
    be<Flags<SFXFlag>> sfxFlags;
    be<u16> pitchSteps;
    be<float> pitchScale;  ///< Semitones for each step.
    be<u32> soundID;
    be<u32> attachID;
    u8 unused = 0;
    u8 priority = 0;  ///< Also its rank among the environmental streams.
    u8 volumePercent = 0;
    u8 pad = 0;
    be<xVec3> position;
    be<float> innerRadius;
    be<float> outerRadius;
};
static_assert(sizeof(xSFXAsset) == 48);
