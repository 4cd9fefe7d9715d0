#pragma once

#include "authoring/Package.h"
#include "authoring/art/Mesh.h"

namespace sample {

/// The repeating textures that all levels are covered with, by name.
namespace tile {

inline constexpr const char* moss = "moss";
inline constexpr const char* earth = "earth";
inline constexpr const char* rock = "rock";
inline constexpr const char* paving = "paving";
inline constexpr const char* planks = "planks";
inline constexpr const char* plaster = "plaster";
inline constexpr const char* bone = "bone";
inline constexpr const char* shingles = "shingles";
inline constexpr const char* frost = "frost";

/// Units of ground that one tile of `moss` covers on the turf banks and mounds.
inline constexpr float turfTileSize = 3.0f;

}  // namespace tile

/// Boards stained dark, for the benches, stairs and pens of the halls under the town:
/// `tile::planks`, a board every `boardsEvery` units, darkened to the stain.
authoring::Mesh stainedBoards(const authoring::Mesh& mesh, float boardsEvery = 0.3f);

/// Adds the palette and the repeating textures of `tile`.
void addCommonTextures(authoring::Package& package);

}  // namespace sample
