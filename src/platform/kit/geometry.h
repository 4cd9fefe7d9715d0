#pragma once

/// A triangle mesh. It stays in processor memory, where the game reads it and changes it.
///
/// Flags, materials, and the first morph target's positions and normals are read at every draw.
/// Changes to anything else show only when made between RpGeometryLock and rpGeometryUnlock.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/material.h"

namespace kit::gl {
struct GeometryStore;
}

struct RpCollBSPTree;

/// A Lit vertex's colour is its prelit colour (black without Prelit) plus the lights that reach it.
/// An unlit one has only its prelit colour to show, so it keeps that; without one it is white.
enum class RpGeometryFlag : u32 {
    Positions = 0x02,
    Textured = 0x04,
    Prelit = 0x08,
    Normals = 0x10,
    Lit = 0x20,
    ModulateMaterialColor = 0x40,  ///< Without it the material's colour and alpha are ignored.
};

enum class RpGeometryPart : u32 {
    Triangles = 0x01,
    Vertices = 0x02,
    Normals = 0x04,
    PrelitColors = 0x08,
    TexCoords = 0x10,
};

/// Counter-clockwise from the front.
struct RpTriangle {
    u16 vertIndex[3] = {};
    u16 matIndex = 0;
};

/// One shape of the vertices. The game may point the first target at arrays of its own for a while.
struct RpMorphTarget {
    RwV3d* verts = nullptr;
    RwV3d* normals = nullptr;  ///< Null without RpGeometryFlag::Normals.
    RwSphere boundingSphere;
};

/// The triangles of one material: a run of RpGeometry::meshIndices.
struct RpMesh {
    u32 matIndex = 0;
    u32 firstIndex = 0;
    u32 numIndices = 0;
};

/// Named 32-bit words, in the host's byte order, that the kit only keeps. Floats are stored as
/// their bits. The words are aligned to 16 bytes.
struct RpUserDataArray {
    std::string name;
    std::vector<u32> words;
};

struct RpGeometry {
    Flags<RpGeometryFlag> flags;
    u32 numVertices = 0;
    std::vector<RpMorphTarget> morphTargets;  ///< At least one; only the first is drawn.
    std::vector<RwRGBA> prelitColors;         ///< One a vertex, or none.
    std::vector<RwTexCoords> texCoords;       ///< One a vertex, or none.
    std::vector<RpTriangle> triangles;
    std::vector<RpMaterial*> materials;  ///< References. A world's sectors use the world's.

    /// The triangles again, three indices each, ordered by material and otherwise as they stand.
    std::vector<u16> meshIndices;
    std::vector<RpMesh> meshes;

    std::vector<RpUserDataArray> userData;
    std::shared_ptr<RpSkin> skin;

    /// For level geometry, which is large and never moves: its own positions and normals are taken
    /// to change only under a lock, and drawing saves comparing them with what it uploaded.
    bool fixedShape = false;

    // The kit's own.
    std::vector<RwV3d> morphStorage;
    std::shared_ptr<RpCollBSPTree> collisionTree;
    std::shared_ptr<kit::gl::GeometryStore> store;
    Flags<RpGeometryPart> locked;
    Flags<RpGeometryPart> changed;  ///< Since `store` last saw it.
    int refCount = 1;
};

/// Indices and the collision tree's entries have 16 bits.
inline constexpr u32 rpMaxVertices = 0x10000;
inline constexpr u32 rpMaxTriangles = 0xFFFF;

/// With zeroed arrays for what `flags` name, and all parts locked. Null when it would be too large.
RpGeometry* rpGeometryCreate(u32 numVertices, u32 numTriangles, Flags<RpGeometryFlag> flags,
                             u32 numMorphTargets = 1);

/// Gives up one reference.
void rpGeometryDestroy(RpGeometry* geometry);

/// Locking the vertices or the triangles drops the collision tree. Both return the geometry.
RpGeometry* RpGeometryLock(RpGeometry* geometry, Flags<RpGeometryPart> parts);
RpGeometry* rpGeometryUnlock(RpGeometry* geometry);

/// The material's index for RpTriangle::matIndex. It is added to the list if it is not there yet.
u16 rpGeometryAddMaterial(RpGeometry* geometry, RpMaterial* material);

/// Fits each morph target's sphere to its vertices.
void rpGeometryUpdateBoundingSpheres(RpGeometry* geometry);

/// The box around the first morph target.
RwBBox rpGeometryGetBoundingBox(const RpGeometry* geometry);

/// Adds `numWords` zeros. Earlier RpUserDataArray records move, but their words do not.
RpUserDataArray* rpGeometryAddUserData(RpGeometry* geometry, std::string_view name, u32 numWords);
RpUserDataArray* rpGeometryFindUserData(RpGeometry* geometry, std::string_view name);
