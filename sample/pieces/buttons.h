#pragma once

/// Buttons, each set in a socket that stays put. They are red until pressed, and then green.

#include "authoring/Scene.h"
#include "authoring/objects/Button.h"

namespace sample {

/// A toadstool cap, two units across, that is pressed by stepping or landing on it.
authoring::Button& floorButton(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& ground);

/// A square slab that is down only while something weighs on it.
authoring::Button& pressurePlate(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& ground);

/// A target for blows and for all that is thrown or bowled. `center` lies on the wall, and a melee
/// attack reaches about 0.7 above the floor.
authoring::Button& wallButton(authoring::Scene& scene, const authoring::Name& name,
                              const xVec3& center, float yaw);

/// How far the middle of a throwing target's face stands above its origin. A load thrown at a
/// button comes down toward a point a little above the button's origin, and so meets the wall
/// higher still, where this face is.
inline constexpr float throwingTargetRise = 1.0f;

/// A target on a wall for what Grumbo throws, its face's middle `throwingTargetRise` above
/// `origin`.
authoring::Button& throwingTarget(authoring::Scene& scene, const authoring::Name& name,
                                  const xVec3& origin, float yaw);

/// A blue target that hangs from a tall reed, with its middle `height` above `ground`. It answers
/// to nothing but the cruise bubble, which flies about 60 units and starts level at height 1.7.
authoring::Button& cruiseTarget(authoring::Scene& scene, const authoring::Name& name,
                                const xVec3& ground, float height, float yaw);

}  // namespace sample
