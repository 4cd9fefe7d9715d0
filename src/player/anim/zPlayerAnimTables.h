#pragma once

/// The builders of the player's animation tables. A table asset names one and supplies its files.

struct xAnimTable;

xAnimTable* zEntPlayer_AnimTable();
xAnimTable* zGrumbo_AnimTable();
xAnimTable* zTewla_AnimTable();

/// The hero's states without their transitions: a source of animation data for his dome suit.
xAnimTable* zEntPlayer_AirholmQZAnimTable();

/// The tongue that the hero slides on. It has no transitions: it is set to the hero's state.
xAnimTable* zCorvelTongue_AnimTable();

xAnimTable* zEntPlayer_BoulderVehicleAnimTable();
