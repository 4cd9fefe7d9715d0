#pragma once

/// What Grumbo can pick up and throw. He lifts only what stands about level with him, and unscaled.
/// A plain throw rises 3.75 and carries 10 units.

#include "authoring/Scene.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Prop.h"

namespace sample {

enum class Fruit { Gourd, Frostberry, GlowBlue, GlowGreen, GlowOrange, GlowRed, GlowYellow };

/// It presses buttons and breaks things, and stacks into steps of 0.92. Fifteen seconds after it is
/// picked up it bursts and grows back here. A frostberry freezes goo, and stacks by 0.77.
authoring::Prop& fruit(authoring::Scene& scene, const authoring::Name& name, const xVec3& ground,
                       Fruit kind = Fruit::Gourd);

/// These break on whatever they hit, and are back after a lost life. No blow harms them.
authoring::Destructible& throwingRock(authoring::Scene& scene, const authoring::Name& name,
                                      const xVec3& ground);

/// A fallen piece of roof. There are six shapes.
authoring::Destructible& rubble(authoring::Scene& scene, const authoring::Name& name,
                                const xVec3& ground, int shape = 0);

/// A carved stump, which is no enemy.
authoring::Destructible& throwingStump(authoring::Scene& scene, const authoring::Name& name,
                                       const xVec3& ground);

}  // namespace sample
