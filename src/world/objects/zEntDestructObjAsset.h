#pragma once

#include "world/objects/zEntSimpleObjAsset.h"

/// What strikes a destructible. These are not the bits that buttons use.
enum class DestructHit : u32 {
    PlayerBody = 0x200,
    GrumboSlam = 0x400,
    Throwable = 0x800,
    Melee = 0x1000,
    BubbleBounce = 0x2000,
    BubbleBash = 0x4000,
    Boulder = 0x8000,
    CruiseBubble = 0x10000,
    LaserBolt = 0x40000,
};
using DestructHits = Flags<DestructHit>;

enum class DestructEffect : u8 { None, Dust, Explosion, Web };

/// The `DSTR` asset. The links follow.
struct zEntDestructObjAsset : xEntAsset {
    u8 unused2[8] = {};
    be<u32> hitPoints;
    u8 unused3[4] = {};
    be<DestructHits> hitMask;
    Flags<PropCollision> collision;
    DestructEffect effect = DestructEffect::None;
    u8 unused4[10] = {};
    be<u32> shrapnelID;  ///< 0, or one that is missing, means "destruct_obj_shrapnel".
    be<u32> hitShrapnelID;
    be<u32> soundEffectID;  ///< An `SFX` asset, heard at each change of model and at the end.
    be<u32> hitSoundEffectID;
    be<u32> hitModelID;        ///< Shown after a hit that it survives; 0 for none.
    be<u32> destroyedModelID;  ///< With 0 it vanishes.
};
static_assert(sizeof(zEntDestructObjAsset) == 140);
