#pragma once

#include <cmath>

#include "authoring/art/shapes.h"

namespace sample {

/// A pointed leaf that is folded along its rib. It grows from the origin along +Y and faces +Z.
inline authoring::Mesh leafBlade(float length, float width, authoring::Color color) {
    const auto pointAt = [=](float u, float v) {
        const float across = (u - 0.5f) * width * std::sin(3.1f * std::pow(v, 0.75f) + 0.02f);
        return xVec3{across, v * length, 0.4f * std::abs(across)};
    };
    return authoring::sheet(2, 5, pointAt).twoSided().paintedBy([=](const xVec3& at, const xVec3&) {
        return at.x < 0.0f ? color : color * 0.85f;
    });
}

}  // namespace sample
