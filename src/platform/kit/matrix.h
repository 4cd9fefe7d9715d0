#pragma once

/// The kit's matrix and rotation arithmetic. Results may be stored over the arguments.

#include "platform/kit/types.h"

inline constexpr RwMatrix rwIdentityMatrix = {
    {.right = {1.0f, 0.0f, 0.0f}, .up = {0.0f, 1.0f, 0.0f}, .at = {0.0f, 0.0f, 1.0f}}, {}};

/// Whether a new transform takes the place of the old one, acts before it, or acts after it.
enum class RwCombine { Replace, Before, After };

constexpr RwV3d rwV3dTransformVector(const RwV3d& vector, const RwMatrix& matrix) {
    return matrix.right * vector.x + matrix.up * vector.y + matrix.at * vector.z;
}

constexpr RwV3d rwV3dTransformPoint(const RwV3d& point, const RwMatrix& matrix) {
    return rwV3dTransformVector(point, matrix) + matrix.pos;
}

void RwV3dTransformPoints(RwV3d* out, const RwV3d* points, std::size_t count,
                          const RwMatrix& matrix);

/// The transform that applies `first` and then `second`.
RwMatrix rwMatrixProduct(const RwMatrix& first, const RwMatrix& second);

/// Handles scale and shear. A matrix that flattens space gives all zeros.
void RwMatrixInvert(RwMatrix& out, const RwMatrix& matrix);

void rwMatrixTransform(RwMatrix& matrix, const RwMatrix& transform, RwCombine combine);
void RwMatrixScale(RwMatrix& matrix, const RwV3d& scale, RwCombine combine);
void rwMatrixTranslate(RwMatrix& matrix, const RwV3d& offset, RwCombine combine);

/// Counter-clockwise, seen from the tip of `axis`.
void rwMatrixRotate(RwMatrix& matrix, const RwV3d& axis, float degrees, RwCombine combine);

/// Makes the axes unit and square to each other. The direction of `at` is kept.
void rwMatrixOrthonormalize(RwMatrix& matrix);

/// To be called after writing a matrix's rows: forgets what its flags word said about them.
inline void RwMatrixUpdate(RwMatrix& matrix) {
    matrix.flags = 0;
}

/// `sphere` placed by `matrix`, and grown by the largest of its scales.
RwSphere rwSphereTransform(const RwSphere& sphere, const RwMatrix& matrix);

struct RtQuat {
    RwV3d vector;
    float scalar = 1.0f;
};

/// The rotation at t is from x sin((1 - t) omega) + to x sin(t omega), or, for nearly equal
/// rotations, from x (1 - t) + to x t.
struct RtQuatSlerpCache {
    RtQuat from;
    RtQuat to;
    float omega = 0.0f;
    bool nearlyEqual = false;
};

/// Prepares the shorter arc between two unit quaternions.
void RtQuatSetupSlerpCache(const RtQuat& from, const RtQuat& to, RtQuatSlerpCache& cache);
