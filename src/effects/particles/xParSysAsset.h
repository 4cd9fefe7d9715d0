#pragma once

#include "world/events/xBaseAsset.h"

enum class ParSysFlag : u8 {
    Visible = 0x01,
    NoAging = 0x02,
    NoBackToLife = 0x04,

    // Which way a sprite extends from its particle; it is centred otherwise. Tank sprites have left
    // and right the other way round.
    ShiftRight = 0x08,
    ShiftDown = 0x10,
    ShiftLeft = 0x20,
    ShiftUp = 0x40,

    TankSprites = 0x80,  ///< Sprites are culled, and batched through the tank pool.
};

enum class ParRenderType : u8 { Sprite, Streak, Flat, Static, Ground, QuadStreak, InvStreak };

/// A `PARS` asset. The command blocks follow back to back, and then the links.
struct xParSysAsset : xBaseAsset {
    be<u32> unused;
    be<u32> parentID;  ///< A system whose commands also act on this one's particles, or 0.
    be<u32> textureID;
    be<Flags<ParSysFlag>> flags;
    u8 priority = 0;
    be<u16> maxParticles;  ///< 0 for no limit.
    ParRenderType renderType = ParRenderType::Sprite;
    u8 srcBlend = 0;  ///< The kit's blend functions, counted from 0.
    u8 destBlend = 0;
    u8 commandCount = 0;
    be<u32> commandBytes;
};
static_assert(sizeof(xParSysAsset) == 32);
