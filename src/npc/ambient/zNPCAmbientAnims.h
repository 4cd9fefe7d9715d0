#pragma once

/// The animation states of the ambient creatures, and their tables.

#include "platform/base/types.h"
#include "render/anim/xAnimStateNames.h"

#include <iterator>

struct xAnimTable;

/// In the order of `g_strz_ambianim`.
enum class AmbiAnim {
    Unknown,
    Idle01,
    Idle02,
    Idle03,
    Fidget01,
    Fidget02,
    Fidget03,
    Move01,
    Bumped01,
    Dance01,
    Pray01,
    Attack01,
    Count,
};

/// No table has a state for the dance or the prayer.
inline constexpr const char* g_strz_ambianim[] = {
    animState::unknown,  animState::idle01,   animState::idle02,   animState::idle03,
    animState::fidget01, animState::fidget02, animState::fidget03, animState::move01,
    animState::bumped01, "Dance01",           animState::pray01,   animState::attack01,
};
static_assert(std::size(g_strz_ambianim) == static_cast<int>(AmbiAnim::Count));

/// Filled at start-up.
inline u32 g_hash_ambianim[static_cast<int>(AmbiAnim::Count)];

inline u32 stateIDOf(AmbiAnim anim) {
    return g_hash_ambianim[static_cast<int>(anim)];
}

xAnimTable* ZNPC_AnimTable_Ambient();
xAnimTable* ZNPC_AnimTable_Jelly();
xAnimTable* ZNPC_AnimTable_Saltcrown();
