#pragma once

/// The words that the player's animation tables are written in.
///
///     state:       {name, how it ends, PlayerAnimFlags}
///     transition:  {from, to, condition, action, priority, blend seconds, flags, user flags}
///
/// Order matters: of two transitions with the same priority the later wins, and when none of a
/// state's `atEnd` conditions passes, its last one is taken anyway.

#include "player/zPlayerAnimFlags.h"
#include "render/anim/xAnimTable.h"

namespace playerAnimRows {

using enum AnimStateFlag;
using enum PlayerAnimFlag;

inline constexpr PlayerAnimFlags walking = {Walk, Lean};
inline constexpr PlayerAnimFlags running = {Run, Lean};
inline constexpr PlayerAnimFlags sliding = {Lean, Strafe, NoLassoTarget};
inline constexpr PlayerAnimFlags defeated = {NoTurn, DeathEnd};

inline constexpr xAnimCondition always = nullptr;
inline constexpr xAnimAction nothing = nullptr;

inline constexpr Flags<AnimTransitionFlag> polled = {};
inline constexpr Flags<AnimTransitionFlag> atEnd = AnimTransitionFlag::Default;
inline constexpr Flags<AnimTransitionFlag> keepTime = AnimTransitionFlag::KeepTime;

}  // namespace playerAnimRows
