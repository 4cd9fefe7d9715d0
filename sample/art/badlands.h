#pragma once

/// High, dry country: banded ochre rock under sand or snow, and what little grows on it.

#include "authoring/Package.h"
#include "sample/art/Feature.h"
#include "sample/art/terrain.h"

namespace sample {

/// "strata", "sand" and "snow", which the meshes below need.
void addBadlandsTextures(authoring::Package& package);

/// A plateau of banded rock that reaches down to the height `foot`.
authoring::Mesh mesa(const Patch& top, float foot, std::string_view texture);

/// A square of dunes about the origin, none higher than 5.
authoring::Mesh duneSea(float size);

/// A peak for the horizon, white from `snowLine` up.
authoring::Mesh farPeak(u32 seed, float radius, float height, float snowLine);

/// Stones balanced on each other, about 4 high.
Feature hoodoo(u32 seed);
Feature dryGrass(u32 seed);
Feature pebbles(u32 seed);
/// A tall pine, its boughs beginning this high up a long bare trunk that is slim enough for the
/// camera to pass as it does a lamp post: from beyond the trunk it sees one who stands beside it
/// under the boughs.
inline constexpr float snowyPineBoughsFrom = 4.2f;
Feature snowyPine(u32 seed);
Feature snowDrift(u32 seed);
Feature iceCrystals(u32 seed);

/// A string of pennants between two poles on the X axis, high enough to jump under.
Feature pennants(float span);

}  // namespace sample
