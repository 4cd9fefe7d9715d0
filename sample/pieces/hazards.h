#pragma once

/// What the land itself does to the player.

#include "authoring/Scene.h"
#include "authoring/art/Mesh.h"
#include "authoring/objects/Generator.h"
#include "authoring/objects/Gust.h"
#include "authoring/objects/Prop.h"

namespace sample {

/// Two coils with an arc between them, low enough to be jumped. With `onSeconds` it goes off after
/// so long, and on again after `offSeconds`.
authoring::Generator& generatorPair(authoring::Scene& scene, const authoring::Name& name,
                                    const xVec3& ground, const xVec3& otherGround,
                                    float onSeconds = 0.0f, float offSeconds = 2.0f);

/// Wind that fills a box, blown from a hollow bone at its upwind side. The hero runs at about 5
/// units a second.
authoring::Gust& gust(authoring::Scene& scene, const authoring::Name& name, const xVec3& lower,
                      const xVec3& upper, const xVec3& velocity);

/// How far the player sinks into a pool. Its bed must lie deeper than that.
inline constexpr float gooDepth = 0.3f;

/// A level sheet of goo. Let its edges run into the banks.
authoring::Prop& gooPool(authoring::Scene& scene, const authoring::Name& name, const xVec3& center,
                         float width, float length);

/// The radius of a bed of thistles.
inline constexpr float thistleRadius = 1.6f;

/// A low bed of thistles, and the spikes that stand in it, both about their middle.
authoring::Mesh thistleBed();
authoring::Mesh thistleSpikes();

}  // namespace sample
