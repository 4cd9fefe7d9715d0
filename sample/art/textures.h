#pragma once

#include "authoring/Package.h"

namespace sample {

/// Adds the palette and the repeating textures that all levels are covered with: "moss", "earth",
/// "rock", "paving", "planks", "plaster", "shingles", "bone" and "frost".
void addCommonTextures(authoring::Package& package);

}  // namespace sample
