#pragma once

#include "authoring/objects/Entity.h"

namespace sample {

/// Where `offset` lies for something at `origin` that faces `yaw`: its +Z is ahead.
inline xVec3 ahead(const xVec3& origin, float yaw, const xVec3& offset) {
    const float sine = std::sin(authoring::radians(yaw));
    const float cosine = std::cos(authoring::radians(yaw));
    return origin + xVec3{offset.x * cosine + offset.z * sine, offset.y,
                          offset.z * cosine - offset.x * sine};
}

}  // namespace sample
