#pragma once

#include "authoring/Scene.h"

namespace sample {

/// The credits roll that `ending` makes.
inline constexpr const char* endingName = "ENDING";

/// The end of the game. Sent Run, it takes the controls, rolls the credits, and returns to the
/// title. What has not been saved by then is lost.
authoring::Name ending(authoring::Scene& scene);

}  // namespace sample
