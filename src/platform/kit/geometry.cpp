/*
 * Builds meshes in processor memory and keeps what is derived from them in step. A geometry starts
 * with all parts locked; the caller fills its arrays, adds materials and unlocks it, which sorts
 * the triangles into one run of indices per material. Later changes go through the same lock and
 * unlock, and `changed` gathers the parts touched for the drawing side. Geometries and materials
 * are counted by reference.
 */
#include "platform/kit/geometry.h"

#include <algorithm>
#include <utility>

#include "platform/kit/bounds.h"

namespace {

constexpr Flags<RpGeometryPart> allParts = {RpGeometryPart::Triangles, RpGeometryPart::Vertices,
                                            RpGeometryPart::Normals, RpGeometryPart::PrelitColors,
                                            RpGeometryPart::TexCoords};

// One array holds all targets, each with its positions followed by its normals. With 100 vertices,
// normals and two targets it has 400 vectors, and the second target's positions start at 200 and
// its normals at 300. The targets point into it, so resizing it later would leave them dangling.
void allocateMorphTargets(RpGeometry& geometry, u32 count) {
    const bool hasNormals = geometry.flags.has(RpGeometryFlag::Normals);
    const std::size_t vectorsPerTarget = std::size_t{geometry.numVertices} * (hasNormals ? 2 : 1);
    geometry.morphStorage.resize(vectorsPerTarget * count);
    geometry.morphTargets.resize(count);

    RwV3d* next = geometry.morphStorage.data();
    for (RpMorphTarget& target : geometry.morphTargets) {
        target.verts = next;
        target.normals = hasNormals ? next + geometry.numVertices : nullptr;
        next += vectorsPerTarget;
    }
}

// Works on a copy, so `triangles` keeps the game's order. Material indices 1, 0, 1 sort to 0, 1, 1
// and give two meshes: three indices from 0, then six from 3. A material without triangles gets no
// mesh.
void buildMeshes(RpGeometry& geometry) {
    std::vector<RpTriangle> sorted = geometry.triangles;
    std::ranges::stable_sort(sorted, {}, &RpTriangle::matIndex);

    geometry.meshes.clear();
    geometry.meshIndices.clear();
    geometry.meshIndices.reserve(sorted.size() * 3);
    for (const RpTriangle& triangle : sorted) {
        if (geometry.meshes.empty() || geometry.meshes.back().matIndex != triangle.matIndex) {
            geometry.meshes.push_back(
                {.matIndex = triangle.matIndex,
                 .firstIndex = static_cast<u32>(geometry.meshIndices.size())});
        }
        for (const u16 index : triangle.vertIndex) {
            geometry.meshIndices.push_back(index);
        }
        geometry.meshes.back().numIndices += 3;
    }
}

// Centred on the box, so it holds every point but need not be the smallest such sphere. Comparing
// squares leaves a single root to take.
RwSphere sphereAround(std::span<const RwV3d> points) {
    const RwV3d center = kit::centerOf(kit::boxAround(points));
    float radius2 = 0.0f;
    for (const RwV3d& point : points) {
        radius2 = std::max(radius2, (point - center).length2());
    }
    return {center, std::sqrt(radius2)};
}

}  // namespace

RpGeometry* rpGeometryCreate(u32 numVertices, u32 numTriangles, Flags<RpGeometryFlag> flags,
                             u32 numMorphTargets) {
    if (numVertices > rpMaxVertices || numTriangles > rpMaxTriangles || numMorphTargets == 0) {
        return nullptr;
    }
    // All parts start locked so that the first unlock builds the meshes and reports everything as
    // changed.
    auto* geometry = new RpGeometry{.flags = flags, .numVertices = numVertices, .locked = allParts};
    allocateMorphTargets(*geometry, numMorphTargets);
    geometry->prelitColors.resize(flags.has(RpGeometryFlag::Prelit) ? numVertices : 0);
    geometry->texCoords.resize(flags.has(RpGeometryFlag::Textured) ? numVertices : 0);
    geometry->triangles.resize(numTriangles);
    return geometry;
}

void rpGeometryDestroy(RpGeometry* geometry) {
    if (geometry == nullptr || --geometry->refCount > 0) {
        return;
    }
    for (RpMaterial* material : geometry->materials) {
        // Gives back the reference that rpGeometryAddMaterial took.
        rpMaterialDestroy(material);
    }
    delete geometry;
}

RpGeometry* RpGeometryLock(RpGeometry* geometry, Flags<RpGeometryPart> parts) {
    // Locks add up rather than nest: one unlock ends them all.
    geometry->locked.set(parts);
    if (parts.hasAny({RpGeometryPart::Vertices, RpGeometryPart::Triangles})) {
        geometry->collisionTree.reset();
    }
    return geometry;
}

RpGeometry* rpGeometryUnlock(RpGeometry* geometry) {
    if (geometry->locked.has(RpGeometryPart::Triangles)) {
        // `meshes` and `meshIndices` are derived here alone, so triangles changed without a lock
        // would go on being drawn as before.
        buildMeshes(*geometry);
    }
    // Added to what is already waiting, so several unlocks between two draws lose nothing.
    geometry->changed.set(std::exchange(geometry->locked, {}));
    return geometry;
}

u16 rpGeometryAddMaterial(RpGeometry* geometry, RpMaterial* material) {
    std::vector<RpMaterial*>& materials = geometry->materials;
    // Compares pointers, not contents. A miss gives the list's size, which is just the index the
    // new material gets: 2 in a list of two.
    const auto index = static_cast<u16>(std::ranges::find(materials, material) - materials.begin());
    if (index == materials.size()) {
        // The geometry takes a reference of its own; the caller keeps its one.
        ++material->refCount;
        materials.push_back(material);
    }
    return index;
}

void rpGeometryUpdateBoundingSpheres(RpGeometry* geometry) {
    for (RpMorphTarget& target : geometry->morphTargets) {
        target.boundingSphere = sphereAround({target.verts, geometry->numVertices});
    }
}

RwBBox rpGeometryGetBoundingBox(const RpGeometry* geometry) {
    return kit::boxAround({geometry->morphTargets[0].verts, geometry->numVertices});
}

RpUserDataArray* rpGeometryAddUserData(RpGeometry* geometry, std::string_view name, u32 numWords) {
    geometry->userData.push_back({std::string(name), std::vector<u32>(numWords)});
    return &geometry->userData.back();
}

// Names may repeat, as adding does not check them; the first match wins.
RpUserDataArray* rpGeometryFindUserData(RpGeometry* geometry, std::string_view name) {
    const auto found = std::ranges::find(geometry->userData, name, &RpUserDataArray::name);
    return found != geometry->userData.end() ? &*found : nullptr;
}
