#pragma once

/// Bees, what they build, and the flowers that they work.

#include "authoring/art/Image.h"
#include "sample/art/Feature.h"

namespace sample {

/// A hive of coiled straw, 1 in radius and 1.7 high, with its door toward +Z. Without `coils` it is
/// a plain shape, for the distance.
authoring::Mesh skep(bool coils = true);

/// About 0.7 long, flying toward +Z.
authoring::Mesh bee();

/// A repeating texture of cells, some full of honey.
authoring::Image honeycombImage();

/// A bloom on a stalk of that height, nodding toward +Z. The seed picks its colour.
Feature giantFlower(u32 seed, float height);

/// A spike of blossom, about 1.5 high.
Feature lupin(u32 seed);

}  // namespace sample
