/*
 * A point is treated as a row: its coordinates weight the matrix's rows and `pos` is added, so the
 * first factor of a product acts first. Scaling, translating and rotating build a matrix and hand
 * it to rwMatrixTransform, which combines through rwMatrixProduct. Results are worked out whole
 * before being stored, which is what lets an output overlap an input.
 */
#include "platform/kit/matrix.h"

#include <algorithm>
#include <numbers>

namespace {

RwMatrix fromRows(const RwV3d& right, const RwV3d& up, const RwV3d& at, const RwV3d& pos = {}) {
    return {{.right = right, .up = up, .at = at}, pos};
}

/// `candidate` at unit length, or `fallback` when it has no direction.
RwV3d unitOr(const RwV3d& candidate, const RwV3d& fallback) {
    constexpr float tooShort = 1e-20f;
    return candidate.length2() > tooShort ? candidate.normal() : fallback;
}

RwV3d anyPerpendicular(const RwV3d& unit) {
    // The helper axis must not be nearly parallel to `unit`, or the cross product would vanish.
    // With |y| at 0.9 or more, x is at most about 0.44, so the x axis will do.
    const RwV3d other = std::fabs(unit.y) < 0.9f ? RwV3d::m_UnitAxisY : RwV3d::m_UnitAxisX;
    return other.cross(unit).normal();
}

RtQuat scaled(const RtQuat& quat, float factor) {
    return {quat.vector * factor, quat.scalar * factor};
}

}  // namespace

void RwV3dTransformPoints(RwV3d* out, const RwV3d* points, std::size_t count,
                          const RwMatrix& matrix) {
    const RwMatrix transform = matrix;  // A copy that `out` cannot overlap stays in registers.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = rwV3dTransformPoint(points[i], transform);
    }
}

RwMatrix rwMatrixProduct(const RwMatrix& first, const RwMatrix& second) {
    return fromRows(rwV3dTransformVector(first.right, second),
                    rwV3dTransformVector(first.up, second), rwV3dTransformVector(first.at, second),
                    rwV3dTransformPoint(first.pos, second));
}

void RwMatrixInvert(RwMatrix& out, const RwMatrix& matrix) {
    // The determinant. Zero gives an infinite or NaN reciprocal, and so may a tiny one that
    // overflows; the finite test catches them all.
    const float reciprocal = 1.0f / matrix.right.dot(matrix.up.cross(matrix.at));
    if (!std::isfinite(reciprocal)) {
        out = {};
        return;
    }
    const RwV3d x = matrix.up.cross(matrix.at) * reciprocal;
    const RwV3d y = matrix.at.cross(matrix.right) * reciprocal;
    const RwV3d z = matrix.right.cross(matrix.up) * reciprocal;
    // x, y and z are the columns of the inverse, hence the transposing. The old `pos` is taken
    // through them and negated, so that it maps back to the origin.
    out = fromRows({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z},
                   -RwV3d{x.dot(matrix.pos), y.dot(matrix.pos), z.dot(matrix.pos)});
}

void rwMatrixTransform(RwMatrix& matrix, const RwMatrix& transform, RwCombine combine) {
    switch (combine) {
        case RwCombine::Replace:
            matrix = transform;
            break;
        case RwCombine::Before:
            matrix = rwMatrixProduct(transform, matrix);
            break;
        case RwCombine::After:
            matrix = rwMatrixProduct(matrix, transform);
            break;
    }
}

void RwMatrixScale(RwMatrix& matrix, const RwV3d& scale, RwCombine combine) {
    rwMatrixTransform(matrix, fromRows({scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}), combine);
}

void rwMatrixTranslate(RwMatrix& matrix, const RwV3d& offset, RwCombine combine) {
    RwMatrix translation = rwIdentityMatrix;
    translation.pos = offset;
    rwMatrixTransform(matrix, translation, combine);
}

void rwMatrixRotate(RwMatrix& matrix, const RwV3d& axis, float degrees, RwCombine combine) {
    const RwV3d unit = axis.normal();
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    const auto turn = [&](const RwV3d& v) {
        // Rodrigues' formula. The rows are the turned axes: 90 degrees about z takes x to y.
        return v * cosine + unit.cross(v) * sine + unit * (unit.dot(v) * (1.0f - cosine));
    };
    rwMatrixTransform(matrix, fromRows(turn({1, 0, 0}), turn({0, 1, 0}), turn({0, 0, 1})), combine);
}

void rwMatrixOrthonormalize(RwMatrix& matrix) {
    // A vanished `at` is rebuilt from the other two rows. `up` only helps to choose `right` and is
    // then replaced, so the result is right-handed even if the input was mirrored.
    const RwV3d at = unitOr(matrix.at, unitOr(matrix.right.cross(matrix.up), rwIdentityMatrix.at));
    const RwV3d right = unitOr(matrix.up.cross(at), anyPerpendicular(at));
    matrix = fromRows(right, at.cross(right), at, matrix.pos);
}

RwSphere rwSphereTransform(const RwSphere& sphere, const RwMatrix& matrix) {
    const float scale2 =
        std::max({matrix.right.length2(), matrix.up.length2(), matrix.at.length2()});
    return {rwV3dTransformPoint(sphere.center, matrix), sphere.radius * std::sqrt(scale2)};
}

void RtQuatSetupSlerpCache(const RtQuat& from, const RtQuat& to, RtQuatSlerpCache& cache) {
    constexpr float nearlyEqualCosine = 0.99999f;

    const float dot = from.vector.dot(to.vector) + from.scalar * to.scalar;
    // Rounding can carry the dot product of unit quaternions past 1, where acos gives NaN.
    const float cosine = std::min(std::fabs(dot), 1.0f);
    const float omega = std::acos(cosine);
    const bool nearlyEqual = cosine >= nearlyEqualCosine;
    const float scale = nearlyEqual ? 1.0f : 1.0f / std::sin(omega);
    // Dividing by the sine here leaves two sines for each step. A quaternion and its negative are
    // the same rotation, so a negative dot flips `to`: -0.5 gives a 60 degree omega and scales of
    // 1.155 and -1.155.
    cache = {scaled(from, scale), scaled(to, dot < 0.0f ? -scale : scale), omega, nearlyEqual};
}
