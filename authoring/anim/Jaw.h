#pragma once

#include <functional>

#include "authoring/Package.h"

namespace authoring {

/// Gives a voice sound its lip-sync. `opening` says, for a time in seconds, how far the mouth is
/// open, from 0 to 1. A package keeps all its tracks in one asset.
void addJawTrack(Package& package, const Name& sound, float duration,
                 const std::function<float(float time)>& opening);

}  // namespace authoring
