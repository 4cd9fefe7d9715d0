#pragma once

/// Writes art as the graphics kit's streams (see docs/formats.md). Vertices and triangles keep
/// their order, except in a world. What the kit could not load is thrown as an Error.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Bytes.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "platform/kit/types.h"

namespace authoring {

/// A dictionary of one texture. Its mipmaps are made when it is loaded.
Bytes writeTexture(std::string_view name, const Image& image,
                   RwTextureAddress address = RwTextureAddress::Wrap);

/// Words that the game looks up by name on a geometry.
struct UserData {
    std::string name;
    std::vector<u32> words;
};

/// Each part becomes an atomic on a frame of its own, which also carries the rig. A part has at
/// most 65,536 vertices and 65,535 triangles. The user data goes to the first.
Bytes writeClump(const Model& model, std::span<const UserData> userData = {});

/// The mesh, of any size, is cut into sectors. The world's materials are the mesh's, in order.
Bytes writeWorld(const Mesh& mesh, std::size_t trianglesPerSector = 2048);

/// `payload` behind a chunk header.
Bytes writeChunk(u32 type, const Bytes& payload);

}  // namespace authoring
