#pragma once

#include "world/entity/xEntAsset.h"

enum class BoulderFlag : u32 {
    SlidesOut = 0x001,  ///< Is only pushed out of what it touches: no bounce and no friction.
    HurtsPlayer = 0x002,
    BreaksObjects = 0x004,
    HitsNpcs = 0x008,
    KilledByDamage = 0x010,  ///< By damaging surfaces, which count against its hit points.
    KilledOutOfBounds = 0x020,
    KilledByGoo = 0x040,
    Hittable = 0x100,  ///< By the bowling ball and the player's blows.
    HasLifetime = 0x200,
};

/// The `BOUL` asset. The links follow.
struct xEntBoulderAsset : xEntAsset {
    be<float> gravity;  ///< Downward.
    be<float> mass;
    be<float> bounce;
    be<float> friction;
    be<float> unused;
    be<float> maxSpeed;
    be<float> maxSpin;    ///< Radians a second.
    be<float> spinBlend;  ///< From 0 to 1: how fast the rolling follows the motion.
    be<float> minBounceSpeed;
    be<Flags<BoulderFlag>> boulderFlags;
    be<float> lifetime;
    be<s32> hitPoints;

    // The sound of an impact.
    be<u32> soundID;
    be<float> volume;
    be<float> minSoundSpeed;
    be<float> fullSoundSpeed;
    be<float> innerRadius;
    be<float> outerRadius;
};
static_assert(sizeof(xEntBoulderAsset) == 84 + 72);
