/*
 * Serializes textures, models and worlds as chunks, each a header followed by its payload. The
 * write functions build the payload in one forward pass from small add helpers, which append to
 * the same Bytes. Counts come before the data they describe and most arrays carry no mark of their
 * own, so the order of the calls is the format. Limits are checked with require, which throws
 * before a finished stream is returned. Clumps and worlds share the material and geometry helpers,
 * but a world is first cut into sectors.
 */
#include "authoring/streams/streams.h"

#include <algorithm>
#include <unordered_map>

#include "authoring/Error.h"
#include "platform/kit/bounds.h"
#include "platform/kit/matrix.h"
#include "platform/kit/skin.h"
#include "platform/kit/streamFormat.h"
#include "platform/kit/texture.h"

namespace authoring {
namespace {

namespace format = kit::format;

void require(bool condition, const std::string& problem) {
    if (!condition) {
        throw Error(problem);
    }
}

template <class List>
be<u32> countOf(const List& list) {
    return static_cast<u32>(list.size());
}

Bytes chunk(RwChunkType type, const Bytes& payload) {
    return writeChunk(static_cast<u32>(type), payload);
}

void addName(Bytes& out, std::string_view name) {
    // Must come before the cast below, which would cut a longer length down to a byte. An empty
    // name is written as its length of 0 alone.
    require(name.size() <= format::maxNameLength, "the name " + std::string(name) + " is too long");
    out.add(static_cast<u8>(name.size())).addText(name);
}

format::Matrix translation(const xVec3& offset) {
    return {rwIdentityMatrix.right, rwIdentityMatrix.up, rwIdentityMatrix.at, offset};
}

// Three names follow each material's record, in a fixed order: texture, environment map and bump
// map. One that is not used is still written, as an empty name, so that the next is not taken for
// it.
void addMaterials(Bytes& out, const std::vector<Material>& materials) {
    out.add(countOf(materials));
    for (const Material& material : materials) {
        const bool reflects = !material.environmentMap.empty();
        out.add(format::Material{.color = material.color.bytes(),
                                 .effect = reflects ? RpMatFXEffect::EnvMap : RpMatFXEffect::None,
                                 .envMapCoefficient = material.reflectivity});
        addName(out, material.texture);
        addName(out, material.environmentMap);
        addName(out, "");  // No bump map: surfaces add those as the scene starts.
    }
}

// Prelit has to agree with addVertices, which writes colours only if `prelit` is set.
Flags<RpGeometryFlag> flagsOf(const Mesh& mesh) {
    Flags<RpGeometryFlag> flags = {RpGeometryFlag::Positions, RpGeometryFlag::Normals,
                                   RpGeometryFlag::Textured, RpGeometryFlag::ModulateMaterialColor};
    flags.set(RpGeometryFlag::Lit, mesh.lit);
    flags.set(RpGeometryFlag::Prelit, mesh.prelit);
    return flags;
}

void addVectors(Bytes& out, const Mesh& mesh, xVec3 Vertex::*field) {
    for (const Vertex& vertex : mesh.vertices) {
        out.add(be<xVec3>(vertex.*field));
    }
}

// Writes whole arrays one after another, not vertex by vertex: positions, normals, the morph
// targets, colours if prelit, then texture coordinates. A morph target has only positions of its
// own, so the mesh's normals are written again after each.
void addVertices(Bytes& out, const Mesh& mesh) {
    addVectors(out, mesh, &Vertex::position);
    addVectors(out, mesh, &Vertex::normal);
    for (const MorphTarget& target : mesh.morphTargets) {
        require(target.size() == mesh.vertices.size(), "a morph target does not fit its mesh");
        for (const xVec3& position : target) {
            out.add(be<xVec3>(position));
        }
        addVectors(out, mesh, &Vertex::normal);
    }
    if (mesh.prelit) {
        for (const Vertex& vertex : mesh.vertices) {
            out.add(vertex.color.bytes());
        }
    }
    for (const Vertex& vertex : mesh.vertices) {
        out.add(be<xVec2>(vertex.uv));
    }
}

void addTriangles(Bytes& out, const Mesh& mesh) {
    for (const auto& [corners, material] : mesh.triangles) {
        require(
            std::ranges::max(corners) < mesh.vertices.size() && material < mesh.materials.size(),
            "a triangle names a vertex or a material that its mesh does not have");
        // Corners fit in 16 bits because addGeometry has already limited the number of vertices,
        // and the check above keeps each corner below that number.
        out.add(
            format::Triangle{{u16(corners[0]), u16(corners[1]), u16(corners[2])}, u16(material)});
    }
}

/// The first weight of 0 ends a vertex's bones, so those that count are moved to the front.
format::SkinVertex skinVertexOf(const Vertex& vertex, const Rig& rig) {
    // Zeroed, so that the slots left over have a weight of 0 and end the list. Bones 4, 2 and 5
    // with weights 0, 0.7 and 0.3 are stored as 2 and 5 with 0.7 and 0.3.
    format::SkinVertex stored{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < vertex.weights.size(); ++i) {
        if (vertex.weights[i] != 0.0f) {
            // Only bones that carry weight are checked; the number beside a weight of 0 is
            // ignored.
            require(vertex.bones[i] < rig.size(), "a vertex follows a bone that the rig lacks");
            stored.bones[count] = vertex.bones[i];
            stored.weights[count++] = vertex.weights[i];
        }
    }
    return stored;
}

void addSkin(Bytes& out, const Mesh& mesh, const Rig& rig) {
    for (const Bone& bone : rig.bones) {
        // Moves the bone's position to the origin: a bone at (0, 2, 0) is written with the offset
        // (0, -2, 0).
        out.add(translation(-bone.position));
    }
    for (const Vertex& vertex : mesh.vertices) {
        out.add(skinVertexOf(vertex, rig));
    }
}

void addGeometry(Bytes& out, const Mesh& mesh, const Rig& rig, std::span<const UserData> userData) {
    // The comparison for morph targets is strict because the mesh's own shape is counted as one
    // more: two targets are written as three.
    require(mesh.vertices.size() <= rpMaxVertices && mesh.triangles.size() <= rpMaxTriangles &&
                mesh.morphTargets.size() < format::maxMorphTargets,
            "a mesh is too large for one atomic");
    out.add(format::Geometry{.flags = flagsOf(mesh),
                             .numVertices = countOf(mesh.vertices),
                             .numTriangles = countOf(mesh.triangles),
                             .numMorphTargets = countOf(mesh.morphTargets) + 1,
                             .numBones = countOf(rig.bones),
                             .numUserData = countOf(userData)});
    // From here on the order is fixed: vertices, triangles, skin, user data. The first three are
    // written without counts, which stand in the record above. The skin is left out for a rig
    // without bones.
    addVertices(out, mesh);
    addTriangles(out, mesh);
    if (rig.size() > 0) {
        addSkin(out, mesh, rig);
    }
    for (const auto& [name, words] : userData) {
        addName(out, name);
        out.add(countOf(words));
        for (const u32 word : words) {
            out.add(be<u32>(word));
        }
    }
}

// A bone is pushed if it has no parent or if a later bone shares its parent, and popped if no
// later bone is its child. With parents -1, 0 and 0, bone 0 gets Push, bone 1 gets both and bone 2
// gets Pop. Only later bones are searched, so a parent must stand before its children.
Flags<RpNodeFlag> nodeFlagsOf(const Rig& rig, int bone) {
    const auto laterBoneHasParent = [&](int parent) {
        return std::any_of(rig.bones.begin() + bone + 1, rig.bones.end(),
                           [parent](const Bone& other) { return other.parent == parent; });
    };
    const int parent = rig.bones[bone].parent;
    Flags<RpNodeFlag> flags;
    flags.set(RpNodeFlag::Push, parent < 0 || laterBoneHasParent(parent));
    flags.set(RpNodeFlag::Pop, !laterBoneHasParent(bone));
    return flags;
}

void addFrame(Bytes& out, u32 parent, const Rig& rig) {
    require(rig.bones.size() <= format::maxBones, "a rig has too many bones");
    out.add(format::Frame{parent, translation({}), countOf(rig.bones)});
    // One byte of flags for each bone, straight after the frame. An empty rig adds none.
    for (int bone = 0; bone < rig.size(); ++bone) {
        out.add(static_cast<u8>(nodeFlagsOf(rig, bone).raw()));
    }
}

/// The triangles, with only the vertices that they use.
Mesh partOf(const Mesh& mesh, std::span<const Triangle> triangles) {
    // The whole list of materials is kept, so the triangles' material numbers stay valid in the
    // part.
    Mesh part = {.materials = mesh.materials, .lit = mesh.lit, .prelit = mesh.prelit};
    std::unordered_map<u32, u32> newIndices;
    for (Triangle triangle : triangles) {
        for (u32& corner : triangle.corners) {
            // A vertex gets the next free index when it is first met. Corners 7, 9, 4 and then 9,
            // 4, 2 become 0, 1, 2 and 1, 2, 3.
            const auto [entry, isNew] = newIndices.try_emplace(corner, part.vertices.size());
            if (isNew) {
                part.vertices.push_back(mesh.vertices.at(corner));
            }
            corner = entry->second;
        }
        part.triangles.push_back(triangle);
    }
    return part;
}

/// Halves the triangles across their longest extent until few enough are left.
void cutIntoSectors(const Mesh& mesh, std::span<Triangle> triangles, std::size_t limit,
                    std::vector<Mesh>& sectors) {
    // A mesh without triangles also ends here, as one empty sector.
    if (triangles.size() <= limit) {
        sectors.push_back(partOf(mesh, triangles));
        return;
    }
    const auto placeOf = [&](const Triangle& triangle) {
        // The first corner stands for the whole triangle, both in the box and in the sort.
        return mesh.vertices.at(triangle.corners[0]).position;
    };
    RwBBox box = {placeOf(triangles[0]), placeOf(triangles[0])};
    for (const Triangle& triangle : triangles) {
        kit::growToHold(box, placeOf(triangle));
    }
    const int axis = kit::longestAxisOf(box);
    // Reorders the caller's triangles. The sort is stable, so those at equal places keep their
    // order.
    std::ranges::stable_sort(triangles, {},
                             [&](const Triangle& triangle) { return placeOf(triangle)[axis]; });
    // Splits by number, not by space, so the halves shrink even if all triangles lie at one place.
    // With a limit of 2048, 5000 triangles become 2500 twice, then four sectors of 1250.
    cutIntoSectors(mesh, triangles.first(triangles.size() / 2), limit, sectors);
    cutIntoSectors(mesh, triangles.subspan(triangles.size() / 2), limit, sectors);
}

}  // namespace

Bytes writeTexture(std::string_view name, const Image& image, RwTextureAddress address) {
    // The smaller side is held above 0 and the larger to the maximum, before both are narrowed to
    // 16 bits.
    require(std::min(image.width, image.height) > 0 &&
                std::max(image.width, image.height) <= rwMaxRasterSide,
            "the size of the texture " + std::string(name) + " is out of range");
    Bytes out = Bytes::of(be<u32>(1));
    out.add(format::Texture{static_cast<u16>(image.width), static_cast<u16>(image.height),
                            RwTextureFilter::Trilinear, address, address});
    addName(out, name);
    out.addAll(image.pixels);
    return chunk(RwChunkType::TexDictionary, out);
}

Bytes writeClump(const Model& model, std::span<const UserData> userData) {
    constexpr u32 rootFrame = 0;
    const u32 numParts = countOf(model.parts);

    Bytes out = Bytes::of(be<u32>(1 + numParts));
    addFrame(out, format::noParent, {});
    for (u32 part = 0; part < numParts; ++part) {
        addFrame(out, rootFrame, model.rig);
    }

    out.add(be<u32>(numParts));
    for (u32 part = 0; part < numParts; ++part) {
        // Frame 0 is the root and the parts' frames follow in order, so part 2 stands on frame 3.
        out.add(be<u32>(rootFrame + 1 + part));
        addMaterials(out, model.parts[part].materials);
        addGeometry(out, model.parts[part], model.rig, part == 0 ? userData : userData.first(0));
    }
    return chunk(RwChunkType::Clump, out);
}

Bytes writeWorld(const Mesh& mesh, std::size_t trianglesPerSector) {
    // With a limit of 0, cutIntoSectors would halve a single triangle into none and itself,
    // without end.
    require(trianglesPerSector > 0, "a world's sectors must hold triangles");
    // A copy, because cutting sorts the triangles in place.
    std::vector<Triangle> triangles = mesh.triangles;
    std::vector<Mesh> sectors;
    cutIntoSectors(mesh, triangles, trianglesPerSector, sectors);

    Bytes out;
    // Written once for the world. The sectors below carry no materials of their own, and their
    // triangles index this list.
    addMaterials(out, mesh.materials);
    out.add(countOf(sectors));
    for (const Mesh& sector : sectors) {
        addGeometry(out, sector, {}, {});
    }
    return chunk(RwChunkType::World, out);
}

Bytes writeChunk(u32 type, const Bytes& payload) {
    // The size in the header is that of the payload alone.
    const format::ChunkHeader header = {static_cast<RwChunkType>(type),
                                        static_cast<u32>(payload.size()), format::version};
    return Bytes::of(header).add(payload);
}

}  // namespace authoring
