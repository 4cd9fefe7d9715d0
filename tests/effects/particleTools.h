/*
 * Gives the particle tests a vector comparison with a tolerance, access to a system's particle
 * group and a count of visibly changed pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include "authoring/objects/Particles.h"
#include "effects/particles/xParSys.h"
#include "tests/harness/Game.h"
#include "world/flow/zFrameClock.h"

inline testing::AssertionResult isNear(const xVec3& actual, const xVec3& expected,
                                       float tolerance = 1e-4f) {
    // The tolerance is a distance, not a limit per component. A NaN fails, since its comparison is
    // false.
    if ((actual - expected).length() <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

inline xParGroup& groupOf(const Game& game, const authoring::Name& system) {
    return *game.find<xParSys>(system).group;
}

/// How many pixels are clearly not what they were.
inline int changedPixels(const host::Picture& before, const host::Picture& after) {
    int count = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        const iColor_tag a = before.pixels[i];
        const iColor_tag b = after.pixels[i];
        // Differences of 20, 10 and 10 add up to 40 and do not count yet; alpha is left out.
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
    }
    return count;
}
