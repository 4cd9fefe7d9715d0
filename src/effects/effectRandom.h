#pragma once

#include "foundation/math/xVec3.h"

/// Anywhere in a box of that size about the origin.
inline xVec3 randomInBox(const xVec3& size) {
    return size * xVec3{xurand() - 0.5f, xurand() - 0.5f, xurand() - 0.5f};
}

inline xVec3 randomInCube(float side) {
    return randomInBox(xVec3::create(side));
}
