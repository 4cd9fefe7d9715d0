#pragma once

/// The user flags of the player's animation states. The animation table decides what the player is
/// doing, and these tell the movement code which rules go with that.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

enum class PlayerAnimFlag : u32 {
    Standing = 0x1,  ///< The idle timers run.

    // A state has at most one of these, as a number in `MoveTypeMask`: ask `moveTypeOf`, not `has`.
    Sneak = 0x2,
    Walk = 0x4,
    Run = 0x6,
    Dash = 0x8,
    Air = 0xA,
    ForcedForward = 0xC,
    BounceAttack = 0xE,
    MoveTypeMask = 0x1E,

    RunStop = 0x20,          ///< With `Run`: skids to a halt.
    Lean = 0x40,             ///< Its file is a 3 x 1 grid that leans into turns.
    NoTurn = 0x80,           ///< The stick does not turn the player.
    NoControl = 0x100,       ///< The stick does nothing at all.
    DeathEnd = 0x400,        ///< When it has played out, the screen fades for the next life.
    Strafe = 0x800,          ///< The stick moves the player at full speed without turning.
    NoLassoTarget = 0x1000,  ///< The lasso aims at hitches only.
    Striking = 0x4000,       ///< The body is the weapon. Nothing reads it.
};

using PlayerAnimFlags = Flags<PlayerAnimFlag>;

enum class MoveType : u32 {
    None = 0,
    Sneak = static_cast<u32>(PlayerAnimFlag::Sneak),
    Walk = static_cast<u32>(PlayerAnimFlag::Walk),
    Run = static_cast<u32>(PlayerAnimFlag::Run),
    Dash = static_cast<u32>(PlayerAnimFlag::Dash),
    Air = static_cast<u32>(PlayerAnimFlag::Air),
    ForcedForward = static_cast<u32>(PlayerAnimFlag::ForcedForward),
    BounceAttack = static_cast<u32>(PlayerAnimFlag::BounceAttack),
};

constexpr MoveType moveTypeOf(PlayerAnimFlags flags) {
    return MoveType{(flags & PlayerAnimFlag::MoveTypeMask).raw()};
}
