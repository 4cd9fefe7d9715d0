#pragma once

/// The way through each level of the sample game, by controller input alone. A route starts where
/// the player arrives, collects the level's spatulas, and ends in the town.

#include "tests/sample/Pilot.h"

void playMossgate(Game& game);
