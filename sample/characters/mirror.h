#pragma once

/// Left and right: a figure's right side is made from its left.

#include <span>
#include <utility>

#include "authoring/art/Mesh.h"

namespace sample {

constexpr xVec3 mirrored(const xVec3& left) {
    return {-left.x, left.y, left.z};
}

/// The mesh mirrored across X, each vertex moved from the first bone of a pair to the second.
inline authoring::Mesh mirroredOnto(const authoring::Mesh& left,
                                    std::span<const std::pair<u8, u8>> sides) {
    authoring::Mesh right = left.mirroredX();
    for (authoring::Vertex& vertex : right.vertices) {
        for (u8& bone : vertex.bones) {
            for (const auto& [leftBone, rightBone] : sides) {
                if (bone == leftBone) {
                    bone = rightBone;
                    break;
                }
            }
        }
    }
    return right;
}

}  // namespace sample
