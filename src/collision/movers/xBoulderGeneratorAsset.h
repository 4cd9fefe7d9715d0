#pragma once

#include "world/events/xBaseAsset.h"

/// The dynamic asset "game_object:BoulderGenerator". The links follow; those that send
/// Connect_IOwnYou name its boulders, or groups of them.
struct xBoulderGeneratorAsset : xDynAsset {
    be<u32> spawnID;  ///< A marker or an entity.
    be<xVec3> offset;
    be<float> positionSpread;  ///< To either side on each axis.
    be<xVec3> velocity;
    be<float> coneAngle;    ///< Degrees, from one side to the other.
    be<float> speedSpread;  ///< A share of the speed to add, or without one, a speed on each axis.
    be<xVec3> rollAxis;
    be<float> spin;
};
static_assert(sizeof(xBoulderGeneratorAsset) == 72);
