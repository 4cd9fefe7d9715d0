#pragma once

/// The memory-card check at start-up.

#include <span>

#include "platform/base/types.h"

/// Holds the game up until the card is fit for saving or the player goes on without it. Offers to
/// format a blank card and to delete damaged saved games.
void zMainMemCardSpaceQuery();

/// The slot of the card that has the problem, counted from 1; 0 when it is no particular one.
s32 zMenuGetBadCard();

using CardFileName = char[64];

/// The damaged saved games that the check found: three at most.
std::span<const CardFileName> zMenuGetCorruptFiles();
