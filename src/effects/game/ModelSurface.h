#pragma once

#include <array>

#include "platform/base/vectors.h"

struct RpAtomic;
struct xModelInstance;

struct SurfacePoint {
    xVec3 pos;
    xVec3 normal;
};

/// Picks points spread evenly over the first four models of a chain.
class ModelSurface {
public:
    static constexpr u32 maxFaces = 768;

    /// Of the whole chain.
    static u32 countFaces(const xModelInstance* chain);

    /// False when the chain has no faces, or too many.
    bool measure(const xModelInstance* chain);

    u32 faceCount() const { return chainFaces_; }

    /// In model units.
    float area() const { return areaUpTo_[sampledFaces_ - 1]; }

    /// In the world. All models are placed by the matrices of `root`.
    SurfacePoint random_surface_point(const xModelInstance& root) const;

private:
    /// The face in which so much area has been passed.
    u32 find_weight(float area) const;

    std::array<RpAtomic*, 4> atomics_ = {};
    u32 chainFaces_ = 0;
    u32 sampledFaces_ = 0;
    std::array<float, maxFaces> areaUpTo_ = {};  ///< Including the face itself.
};
