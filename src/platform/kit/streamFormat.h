/*
 * Lays out the chunk header and the records inside chunks as structs that match the stored bytes.
 * The header is little-endian and the records' multi-byte numbers are big-endian, so the le and be
 * wrappers convert them on access. The size assertions catch padding or a changed field, either of
 * which would shift everything read afterwards.
 */
#pragma once

/// The records inside the kit's chunks, shared by the reader and by the authoring library.
/// docs/formats.md says in which order they follow each other.

#include "platform/base/endian.h"
#include "platform/kit/geometry.h"
#include "platform/kit/stream.h"

namespace kit::format {

inline constexpr u32 version = 1;

inline constexpr u32 maxNameLength = 255;
// As many as the byte-wide indices in SkinVertex can tell apart.
inline constexpr u32 maxBones = 256;
inline constexpr u32 maxMorphTargets = 1024;
// Also bounds the recursion of code that climbs or descends the frame tree.
inline constexpr u32 maxFrameDepth = 64;
inline constexpr u32 noParent = 0xFFFFFFFF;

struct ChunkHeader {
    le<RwChunkType> type;
    le<u32> size;
    le<u32> version;
};
static_assert(sizeof(ChunkHeader) == 12);

struct Matrix {
    be<RwV3d> right;
    be<RwV3d> up;
    be<RwV3d> at;
    be<RwV3d> pos;
};
static_assert(sizeof(Matrix) == 48);

struct Texture {
    be<u16> width;
    be<u16> height;
    RwTextureFilter filter;
    RwTextureAddress addressU;
    RwTextureAddress addressV;
};
static_assert(sizeof(Texture) == 7);

struct Material {
    RwRGBA color;
    RpMatFXEffect effect;
    be<float> envMapCoefficient;
    be<float> bumpMapCoefficient;
};
static_assert(sizeof(Material) == 13);

struct Geometry {
    be<Flags<RpGeometryFlag>> flags;
    be<u32> numVertices;
    be<u32> numTriangles;
    be<u32> numMorphTargets;
    be<u32> numBones;
    be<u32> numUserData;
};
static_assert(sizeof(Geometry) == 24);

struct Triangle {
    be<u16> vertIndex[3];
    be<u16> matIndex;
};
static_assert(sizeof(Triangle) == 8);

struct SkinVertex {
    u8 bones[4];
    be<float> weights[4];
};
static_assert(sizeof(SkinVertex) == 20);

struct Frame {
    be<u32> parent;
    Matrix matrix;
    // When not 0, one byte of node flags follows the record for each node.
    be<u32> numNodes;
};
static_assert(sizeof(Frame) == 56);

}  // namespace kit::format
