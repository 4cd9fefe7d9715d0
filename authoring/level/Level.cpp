/*
 * Turns level pieces into the assets of a level: clumps with the geometry, and one asset of chunks
 * with the collision tree, the nodes and, on request, the vertices. cutIntoAtomics first sorts and
 * cuts the pieces into a list of atomics, and all the writers work from that one list. Its order
 * matters, as tree triangles refer to atomics by number and to their own place within an atomic.
 * addLevel stores the results in a package.
 */
#include "authoring/level/Level.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "authoring/Error.h"
#include "authoring/level/CollisionTree.h"
#include "authoring/streams/streams.h"

namespace authoring {
namespace {

/// The tree finds a triangle by a 16-bit count of the mesh indices before it.
constexpr std::size_t trianglesPerAtomic = UINT16_MAX / 3;
// Atomic numbers are stored in 16 bits, so the highest is 65,535.
constexpr std::size_t atomicLimit = UINT16_MAX + 1;
constexpr u32 formatVersion = 1;

// Points into the caller's pieces, which must outlive the list.
struct Atomic {
    Mesh mesh;  ///< Its triangles are in the order of the kit's mesh indices.
    const LevelPiece* piece;
};

/// Those triangles of a mesh, with the vertices that they use.
Mesh excerpt(const Mesh& mesh, std::span<const Triangle> triangles) {
    // Copies all the materials, used or not, so the triangles' material numbers stay valid.
    Mesh part = {.materials = mesh.materials, .lit = mesh.lit, .prelit = mesh.prelit};
    std::unordered_map<u32, u32> renumbered;
    for (Triangle triangle : triangles) {
        for (u32& corner : triangle.corners) {
            // Offers the next free number, and keeps the old one if the vertex has been met
            // before. Triangles 7, 9, 4 and 9, 4, 2 become 0, 1, 2 and 1, 2, 3, with four vertices
            // copied.
            const auto [entry, isNew] = renumbered.emplace(corner, part.vertices.size());
            if (isNew) {
                part.vertices.push_back(mesh.vertices.at(corner));
            }
            corner = entry->second;
        }
        part.triangles.push_back(triangle);
    }
    return part;
}

std::vector<Atomic> cutIntoAtomics(const std::vector<LevelPiece>& pieces) {
    std::vector<Atomic> atomics;
    for (const LevelPiece& piece : pieces) {
        std::vector<Triangle> triangles = piece.mesh.triangles;
        // Puts the triangles in mesh index order, on which the tree's counts rely. Being stable,
        // it keeps the given order within a material.
        std::ranges::stable_sort(triangles, {}, &Triangle::material);
        for (std::span<const Triangle> rest = triangles; !rest.empty();) {
            // A piece of 50,000 triangles becomes atomics of 21,845, 21,845 and 6,310. A piece
            // without triangles adds none.
            const std::size_t count = std::min(rest.size(), trianglesPerAtomic);
            atomics.push_back({excerpt(piece.mesh, rest.first(count)), &piece});
            rest = rest.subspan(count);
        }
    }
    if (atomics.empty() || atomics.size() > atomicLimit) {
        throw Error("a level needs from 1 to 65,536 pieces with triangles");
    }
    return atomics;
}

std::vector<Bytes> writeClumps(const std::vector<Atomic>& atomics, std::size_t trianglesPerClump) {
    std::vector<Bytes> clumps;
    std::vector<Mesh> parts;
    std::size_t triangles = 0;
    for (const Atomic& atomic : atomics) {
        parts.push_back(atomic.mesh);
        triangles += atomic.mesh.triangles.size();
        // Checked after an atomic is added, so a clump may pass the limit by part of its last
        // atomic: with a limit of 1,000, two atomics of 600 share a clump. The last atomic closes
        // whatever is left.
        if (triangles >= trianglesPerClump || &atomic == &atomics.back()) {
            clumps.push_back(writeClump(Model(std::move(parts))));
            parts.clear();
            triangles = 0;
        }
    }
    // The loader puts each clump ahead of those that it has read before.
    std::ranges::reverse(clumps);
    return clumps;
}

std::array<xVec3, 3> cornersOf(const Mesh& mesh, const Triangle& triangle) {
    const auto [a, b, c] = triangle.corners;
    return {mesh.vertices[a].position, mesh.vertices[b].position, mesh.vertices[c].position};
}

// LeafContinues is left out here, as addLeaf sets it once the triangle's place in a leaf is known.
Flags<LevelTriangleFlag> triangleFlags(const LevelPiece& piece) {
    Flags<LevelTriangleFlag> flags;
    flags.set(LevelTriangleFlag::Collides, piece.collides);
    flags.set(LevelTriangleFlag::TakesShadows, piece.takesShadows);
    flags.set(LevelTriangleFlag::NoStand, piece.noStand);
    return flags;
}

/// Mere decoration stays out of the tree.
std::vector<TreeTriangle> treeTriangles(const std::vector<Atomic>& atomics) {
    std::vector<TreeTriangle> triangles;
    for (std::size_t place = 0; place < atomics.size(); ++place) {
        const auto& [mesh, piece] = atomics[place];
        if (!piece->collides && !piece->takesShadows) {
            continue;
        }
        // Atomics are numbered from the end of the list, to match the order in which the loader
        // leaves them: of three, the first gets 2. Skipped pieces still count, so the numbers hold
        // for the whole list.
        JSPTriangleRecord record = {.atomic = static_cast<u16>(atomics.size() - 1 - place),
                                    .tri_flags = triangleFlags(*piece),
                                    .surface = piece->surfaceKey};
        for (const Triangle& triangle : mesh.triangles) {
            triangles.push_back({cornersOf(mesh, triangle), record});
            // Counts mesh indices and not triangles, and starts afresh with each atomic's record.
            // The last triangle of a full atomic gets 65,532, which still fits 16 bits.
            record.vertex += 3;
        }
    }
    return triangles;
}

Bytes chunk(JSPChunk type, const Bytes& payload) {
    return writeChunk(static_cast<u32>(type), payload);
}

// The counts come first, then all branches, then all triangles, so a reader can tell where the
// second list starts.
Bytes treeChunk(const std::vector<Atomic>& atomics) {
    const CollisionTree tree = buildCollisionTree(treeTriangles(atomics));
    const JSPTreeRecord head = {.branch_count = static_cast<u32>(tree.branches.size()),
                                .triangle_count = static_cast<u32>(tree.triangles.size())};
    return chunk(JSPChunk::CollisionTree,
                 Bytes::of(head).addAll(tree.branches).addAll(tree.triangles));
}

// Writes a node for every atomic, decoration included, in the order of the list.
Bytes nodeChunk(const std::vector<Atomic>& atomics) {
    Bytes payload = Bytes::of(JSPNodeListRecord{.version = formatVersion,
                                                .node_count = static_cast<u32>(atomics.size())});
    for (const Atomic& atomic : atomics) {
        payload.add(JSPNodeRecord{atomic.piece->surfaceKey, atomic.piece->renderFlags});
    }
    return chunk(JSPChunk::NodeList, payload);
}

// Stores three positions per triangle without sharing, so 100 triangles give 300. Decoration is
// included here, unlike in the tree.
Bytes vertexChunk(const std::vector<Atomic>& atomics) {
    std::vector<be<xVec3>> vertices;
    for (const Atomic& atomic : atomics) {
        for (const Triangle& triangle : atomic.mesh.triangles) {
            std::ranges::copy(cornersOf(atomic.mesh, triangle), std::back_inserter(vertices));
        }
    }
    const JSPVerticesRecord head = {static_cast<u32>(vertices.size())};
    return chunk(JSPChunk::Vertices, Bytes::of(head).addAll(vertices));
}

}  // namespace

LevelAssets writeLevel(const std::vector<LevelPiece>& pieces, const LevelOptions& options) {
    const std::vector<Atomic> atomics = cutIntoAtomics(pieces);
    // The tree's chunk must open the asset, because isLevelTree goes by the first bytes. The other
    // chunks are appended behind it.
    LevelAssets assets = {writeClumps(atomics, options.trianglesPerClump), treeChunk(atomics)};
    assets.tree.add(nodeChunk(atomics));
    if (options.storeVertices) {
        assets.tree.add(vertexChunk(atomics));
    }
    return assets;
}

Name addLevel(Package& package, const std::string& name, const std::vector<LevelPiece>& pieces,
              const LevelOptions& options) {
    LevelAssets assets = writeLevel(pieces, options);
    // Numbers the clumps in the reversed order that writeClumps returns, so CLUMP 0 holds the last
    // atomics.
    for (std::size_t index = 0; index < assets.clumps.size(); ++index) {
        package.add(AssetType::LevelGeometry, name + " CLUMP " + std::to_string(index),
                    std::move(assets.clumps[index]));
    }
    // The tree's asset takes the level's plain name, and that is the name returned.
    return package.add(AssetType::LevelGeometry, name, std::move(assets.tree));
}

bool isLevelTree(const Bytes& asset) {
    // Clumps and trees share an asset type, so the leading chunk type tells them apart. The size
    // is checked first, as a shorter asset has no such prefix to take.
    const Bytes mark = Bytes::of(le<JSPChunk>(JSPChunk::CollisionTree));
    return asset.size() >= mark.size() &&
           std::ranges::equal(asset.view().first(mark.size()), mark.view());
}

}  // namespace authoring
