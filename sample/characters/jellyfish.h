#pragma once

/// Jellyfish of the lake: a glowing bell over a fringe of tentacles, which pumps as it swims.

#include "authoring/Scene.h"

namespace sample {

enum class JellyKind { Pink, Blue };

/// The model information of a kind, which is added to the scene on first use.
authoring::Name jellyfishModel(authoring::Scene& scene, JellyKind kind);

}  // namespace sample
