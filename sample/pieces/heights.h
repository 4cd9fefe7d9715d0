#pragma once

/// What hangs over drops, and what catches those who fall into them.

#include "authoring/objects/Hanging.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Trigger.h"

namespace sample {

/// Two ribs that lean out from the edge of a ledge, toward `yaw`, and hold the hook 4 units out and
/// 3 up. Corvel dives to `depth` below the ledge and sways 3 units to each side, so the shaft needs
/// 4 all round the hook and 1 more below. He lands 2 units back from the edge.
authoring::BungeeHook& bungeeRig(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& edge, float yaw, float depth = 10.0f);

/// A whirling seed for Tewla's lasso, which reaches 10 units. She swings 4 below it.
authoring::Prop& swingPoint(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& position);

/// How far down from its pivot an ornament hangs, unless told otherwise.
inline constexpr float ornamentLength = 2.0f;

/// Ornaments that hang down from `pivot`: a lantern `length` down, a vine 2 units down.
authoring::Hangable& hangingLantern(authoring::Scene& scene, const authoring::Name& name,
                                    const xVec3& pivot, float length = ornamentLength);
authoring::Hangable& hangingVine(authoring::Scene& scene, const authoring::Name& name,
                                 const xVec3& pivot);

/// Entering the box starts the rescue at once. Make it at least 2 units thick for falls.
authoring::Trigger& rescueZone(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& lower, const xVec3& upper);

/// The surface for ground on which the rescue starts after that time.
authoring::Name outOfBoundsGround(authoring::Scene& scene, const authoring::Name& name,
                                  float seconds = 2.0f);

}  // namespace sample
