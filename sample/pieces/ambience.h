#pragma once

/// Particles and sounds that bring a level to life. Each particle piece gives its emitter, which On
/// and Off switch, and makes nothing while the camera is far away.

#include "authoring/objects/Particles.h"
#include "authoring/objects/SoundEffect.h"

namespace sample {

/// Two looping sounds that stand either side of `centre`, west and east and up in the air, heard
/// from the start: a player near `centre` hears them from two sides.
void ambienceAround(authoring::Scene& scene, const xVec3& centre, const authoring::Name& west,
                    const authoring::Name& east);

authoring::Emitter& chimneySmoke(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& top);

/// Lights that wander about in a ball.
authoring::Emitter& fireflies(authoring::Scene& scene, const authoring::Name& name,
                              const xVec3& center, float radius = 4.0f);

/// A stone basin 4 units wide, with its jet of water.
authoring::Emitter& fountain(authoring::Scene& scene, const authoring::Name& name,
                             const xVec3& ground);

/// Leaves that sink from a circle around `crown` until they are `height` below it.
authoring::Emitter& fallingLeaves(authoring::Scene& scene, const authoring::Name& name,
                                  const xVec3& crown, float radius = 3.0f, float height = 5.0f);

}  // namespace sample
