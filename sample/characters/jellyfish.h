#pragma once

/// Jellyfish of the lake: a glowing bell over a fringe of tentacles, which pumps as it swims.

#include "authoring/Scene.h"

namespace sample {

enum class JellyKind { Pink, Blue };

/// Those of the lake take three blows and sting slowly; a boss's brood falls to one and stings
/// quickly.
enum class JellyTemper { Lake, Brood };

/// The model information of a kind, which is added to the scene on first use.
authoring::Name jellyfishModel(authoring::Scene& scene, JellyKind kind,
                               JellyTemper temper = JellyTemper::Lake);

}  // namespace sample
