#pragma once

#include "authoring/art/shapes.h"
#include "sample/art/colors.h"

namespace sample {

/// A length of tree that lies along X about the origin, with its year rings showing at both ends.
inline authoring::Mesh timber(float radius, float length, int sides = 8) {
    using namespace authoring;
    constexpr int rings = 5;
    const float end = length / 2.0f;
    Mesh face;
    for (int ring = 0; ring < rings; ++ring) {
        const float outer = radius * (rings - ring) / rings;
        face += lathe({{outer, end}, {outer - radius / rings, end}}, sides)
                    .painted(ring % 2 == 0 ? rgb(0xD9A868) : rgb(0xEBC68C));
    }
    const Mesh bark = lathe({{radius, -end}, {radius, end}}, sides).faceted();
    return (bark.painted(colors::wood * 0.8f) + face + face.scaled({1, -1, 1})).turnedZ(90);
}

}  // namespace sample
