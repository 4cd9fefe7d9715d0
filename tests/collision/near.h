#pragma once

#include <gmock/gmock.h>

#include "platform/base/vectors.h"

/// Matches a vector within a thousandth of the given one.
inline auto isAbout(float x, float y, float z) {
    constexpr float tolerance = 0.001f;
    return testing::AllOf(testing::Field("x", &xVec3::x, testing::FloatNear(x, tolerance)),
                          testing::Field("y", &xVec3::y, testing::FloatNear(y, tolerance)),
                          testing::Field("z", &xVec3::z, testing::FloatNear(z, tolerance)));
}
