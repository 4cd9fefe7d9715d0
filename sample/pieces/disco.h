#pragma once

#include "authoring/Scene.h"
#include "authoring/objects/DiscoFloor.h"

namespace sample {

inline constexpr float discoTileSize = 2.0f;

/// Tiles that turn amber as a warning and then burn pink. Patterns go row by row from -Z, each row
/// from -X; without any, bands of fire roll toward +Z. Tiles are `tileSize` square.
///
///     discoFloor(scene, "DANCE", {0, 0, 9}, 2, 2, {"#. .#", ".# #."}).tempo(1.5f, 0.8f);
authoring::DiscoFloor& discoFloor(authoring::Scene& scene, const authoring::Name& name,
                                  const xVec3& center, int columns, int rows,
                                  std::vector<std::string> patterns = {},
                                  float tileSize = discoTileSize);

}  // namespace sample
