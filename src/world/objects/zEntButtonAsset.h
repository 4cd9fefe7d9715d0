#pragma once

#include "collision/motion/xEntMotionAsset.h"
#include "world/entity/xEntAsset.h"

/// What strikes a button, or rests on it.
enum class ButtonHit : u32 {
    HeroMelee = 0x1,
    BubbleBounce = 0x2,
    BubbleBash = 0x4,
    Boulder = 0x8,
    CruiseBubble = 0x10,
    Bungee = 0x20,
    Thrown = 0x40,
    ThrownFruit = 0x80,
    GrumboSlam = 0x100,
    PlayerStanding = 0x400,
    NpcStanding = 0x800,
    BoulderResting = 0x1000,
    TikiStanding = 0x2000,
    TewlaMelee = 0x4000,
    GrumboMelee = 0x8000,
    ThrowableLying = 0x10000,
};
using ButtonHits = Flags<ButtonHit>;

/// How a thrown object holds the button that it strikes.
inline constexpr ButtonHits thrownObjectHold = {ButtonHit::TikiStanding, ButtonHit::ThrowableLying};

enum class ButtonMethod : u32 {
    Press,  ///< Stays down, unless it is resettable.
    Hold,   ///< Stays down only while something rests on it.
};

/// The `BUTN` asset. The links follow.
struct zEntButtonAsset : xEntAsset {
    be<u32> pressedModelID;  ///< Shown while it is down; 0 for none.
    be<ButtonMethod> method;
    u8 unused2[4] = {};
    be<u32> resettable;
    be<float> resetDelay;  ///< Seconds from the press.
    be<ButtonHits> hitMask;
    xEntMotionAsset motion;  ///< A mechanism that returns and repeats.
};
static_assert(sizeof(zEntButtonAsset) == 156);
