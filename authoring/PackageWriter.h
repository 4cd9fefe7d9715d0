#pragma once

/// Writes the bytes of a .KAV or .KOZ file from finished assets.

#include <span>
#include <string>
#include <vector>

#include "authoring/Bytes.h"
#include "packages/AssetType.h"
#include "packages/LayerType.h"

namespace authoring {

struct PackedAsset {
    u32 id = 0;
    AssetType type = AssetType::None;
    std::string name;  ///< For whoever inspects the file; the game drops it.
    Bytes data;
    u32 alignment = 16;  ///< Of the data, in the file and once loaded. At most 64; 0 means 16.
};

struct PackedLayer {
    en_LAYER_TYPE type = en_LAYER_TYPE::Default;
    std::vector<PackedAsset> assets;
};

/// The lowest client version with which the game loads a scene's .KOZ.
inline constexpr u32 currentClientVersion = 0xA000F;

/// Layers load, and assets of one type are numbered, in the order given. The same input gives the
/// same bytes. Throws `Error` for an identifier that is 0 or used twice.
Bytes writePackage(std::span<const PackedLayer> layers, u32 clientVersion = currentClientVersion);

}  // namespace authoring
