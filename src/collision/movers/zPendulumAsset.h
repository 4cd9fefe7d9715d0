#pragma once

#include "collision/motion/xEntMotionAsset.h"
#include "world/entity/xEntAsset.h"

/// The `PEND` asset. The links follow.
struct zPendulumAsset : xEntAsset {
    xEntMotionAsset motion;  ///< Of the pendulum kind.
};
static_assert(sizeof(zPendulumAsset) == 84 + 48);
