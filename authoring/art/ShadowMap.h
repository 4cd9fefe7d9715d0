#pragma once

#include "authoring/art/Mesh.h"

namespace authoring {

/// What the sun sees of a level, for baking soft shadows into its vertex colours. It covers 384
/// units square about the origin.
class ShadowMap {
public:
    explicit ShadowMap(const xVec3& towardSun);

    void cast(const Mesh& mesh);

    /// From 0 in full shadow to 1 in full sun.
    float openness(const Vertex& vertex) const;

private:
    /// The column and row of a place, with fractions, and its height toward the sun.
    xVec3 project(const xVec3& place) const;
    void fill(const xVec3& a, const xVec3& b, const xVec3& c);

    xVec3 towardSun_;
    xVec3 across_;
    xVec3 along_;
    std::vector<float> heights_;
};

}  // namespace authoring
