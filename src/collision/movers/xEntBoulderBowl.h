#pragma once

/// What the boulders' own files need of the bowling ball.

#include "collision/movers/xEntBoulder.h"
#include "foundation/text/xStrHash.h"

/// The boulder that the hero bowls with, found by its object's name.
inline constexpr const char* bowlBoulderName = "BUBBLEBOWL";
inline constexpr u32 bowlBoulderID = xStrHash(bowlBoulderName);

/// Makes it the player's, and puts it away until he bowls.
void xEntBoulderBecomeBowl(xEntBoulder* boulder);

/// The streak of bubbles that it leaves behind.
void xEntBoulderExtendStreak(const xEntBoulder* bowl);
void xEntBoulderStopStreak();
