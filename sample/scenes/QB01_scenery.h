#pragma once

/// What gives Mirelake its face.

#include "sample/Landscape.h"

namespace sample::mirelake {

/// The height of the lake's surface. The shores are at 0.
inline constexpr float waterLevel = -0.8f;

/// A sheet of dark water, as deadly as any goo, over a bed that nobody gets to see.
void addWater(authoring::Scene& scene, Landscape& land, const xVec3& centre, float width,
              float length);

/// Planks on piles, without rails, from `start` along +Z.
void boardwalk(Landscape& land, const xVec3& start, float length, float width = 3.2f);

/// A lamp whose light flickers on the ground about it.
void lantern(authoring::Scene& scene, Landscape& land, const xVec3& ground);

/// About 6 high.
Feature willow(u32 seed);

/// These two stand in the water.
Feature drownedTree(u32 seed);
Feature waterLilies(u32 seed);

/// A post with a board toward +Z, which holds a wall button at that height.
Feature targetPost(float height);

/// Closed above and open below, 3.6 across and 3 high.
authoring::Mesh boneCage();

/// A leaf, 3.4 across, to stand on.
authoring::Mesh giantLily();

}  // namespace sample::mirelake
