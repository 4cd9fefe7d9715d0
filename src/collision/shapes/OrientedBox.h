#pragma once

#include "foundation/math/xMath3.h"

/// An oriented box with the scale of its matrix moved into the box, so that lengths in its frame
/// are those of the world. An axis without length points up, and the box is flat along it.
struct OrientedBox {
    xMat4x3 frame;
    xBox box;

    OrientedBox(const xBox& scaledBox, const xMat4x3& mat) : frame(mat) {
        const xVec3 scale = {xVec3Normalize(frame.right, mat.right),
                             xVec3Normalize(frame.up, mat.up), xVec3Normalize(frame.at, mat.at)};
        box = {scaledBox.upper * scale, scaledBox.lower * scale};
    }

    xVec3 toLocal(const xVec3& point) const { return xMat3x3LMulVec(frame, point - frame.pos); }

    xRay3 toLocal(const xRay3& ray) const {
        xRay3 local = ray;
        local.origin = toLocal(ray.origin);
        local.dir = xMat3x3LMulVec(frame, ray.dir);
        return local;
    }
};

/// The box with every face moved outward by `margin`.
constexpr xBox grownBox(const xBox& box, float margin) {
    return {box.upper + xVec3::create(margin), box.lower - xVec3::create(margin)};
}
