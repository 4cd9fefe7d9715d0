#pragma once

/// Platforms that answer to the player. A `top` is the middle of the surface that he stands on.

#include "authoring/Scene.h"
#include "authoring/objects/Platform.h"

namespace sample {

/// A belt, `width` wide and 0.5 thick, in a frame of beams 0.2 thick beside it, that runs toward
/// `yaw`. The hero runs at about 5 units a second.
inline constexpr float beltWidth = 2.4f;
authoring::Platform& conveyor(authoring::Scene& scene, const authoring::Name& name,
                              const xVec3& top, float yaw, float length, float speed = 2.5f,
                              float width = beltWidth);

/// A shelf fungus, 3 across, that drops soon after it is stepped on and grows back.
authoring::Platform& fallingShelf(authoring::Scene& scene, const authoring::Name& name,
                                  const xVec3& top, float delay = 0.8f);

/// A cracked slab, 2.6 across, that bears someone who creeps and falls to pieces under a run.
authoring::Platform& crackedSlab(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& top);

/// A mushroom, 0.9 high, that throws the player up by `height`, and `bounceGain` times as far after
/// a bounce attack.
authoring::Platform& springMushroom(authoring::Scene& scene, const authoring::Name& name,
                                    const xVec3& ground, float height = 5.0f,
                                    float bounceGain = 1.5f);

/// A plank, 8 by 3.2 and along X at yaw 0, that dips by up to 1.1 under the player.
authoring::Platform& teeter(authoring::Scene& scene, const authoring::Name& name, const xVec3& top,
                            float yaw = 0.0f);

/// For Grumbo: he stands on the low end, 2 toward `yaw`, and throws something onto the high one.
/// Its board is 1.7 wide, reaches `seesawBoardHalfLength` either way from the pivot and tilts by
/// `seesawTilt` degrees.
inline constexpr float seesawBoardHalfLength = 2.8f;
inline constexpr float seesawTilt = 14.0f;
authoring::Platform& seesaw(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& ground, float yaw = 0.0f, float height = 7.0f);

/// A turnstile, 4.4 across, that makes a quarter turn for each blow on a blade. It gets Paddle Hit
/// Left or Paddle Hit Right, and can turn what is `drivenBy` it.
authoring::Platform& paddleWheel(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& ground);

}  // namespace sample
