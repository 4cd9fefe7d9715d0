#pragma once

/// The ways to hurt an NPC, and which of them an NPC is open to.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

enum class en_NPC_DAMAGE_TYPE : u32 {
    Unspecified = 0,
    FromAbove = 1,  ///< A bounce or a slam.
    FromBelow = 2,  ///< A bash.
    Melee = 3,
    Instakill = 4,  ///< Also passes the cool-down.
    QuietKill = 5,
    Blast = 6,  ///< An explosion, or a thrown object.
    Beam = 7,
    Rope = 8,
    Missile = 9,
    Projectile = 10,
    Boulder = 11,
    BubbleBowl = 12,
    ThunderBlast = 13,
    DamagingSurface = 14,
    Bungee = 15,
    HarmfulContact = 16,  ///< The NPC has walked into goo or onto a damaging surface.
};
using NpcDamage = en_NPC_DAMAGE_TYPE;

enum class Vulnerable : u32 {
    AtAll = 0x1,
    ThunderBlast = 0x2,
    Blast = 0x4,
    Projectile = 0x8,  ///< And beams.
    Surface = 0x10,

    CorvelMelee = 0x10000,
    FromBelow = 0x20000,
    FromAbove = 0x40000,
    Missile = 0x80000,
    BubbleBowl = 0x100000,
    Boulder = 0x200000,
    Bungee = 0x400000,
    Rope = 0x1000000,
    TewlaMelee = 0x2000000,
    Stun = 0x10000000,
    Carry = 0x20000000,
    Throw = 0x40000000,
    GrumboMelee = 0x80000000,
};

/// The player can do no harm of any type to an NPC that has none of these.
inline constexpr auto vulnerableToPlayer = Flags<Vulnerable>::fromRaw(0xFFFF0000);
inline constexpr auto vulnerableToAll = Flags<Vulnerable>::fromRaw(0xFFFFFFFF);
