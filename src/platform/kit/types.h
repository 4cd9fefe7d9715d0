#pragma once

/// The graphics kit's plain values, and the names of its objects. This is the header for other
/// headers to include; each object's record and operations are in the header of its topic.

#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/base/vectors.h"

using RwV2d = xVec2;
using RwV3d = xVec3;
using RwMatrix = xMat4x3;  ///< The kit neither reads nor keeps the flags and pad words.
using RwMatrixTag = RwMatrix;
using RwRGBA = iColor_tag;

/// A colour in which 1 is full.
struct RwRGBAReal {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;
};

/// (0, 0) is the top left corner of a texture and (1, 1) the bottom right.
struct RwTexCoords {
    float u = 0.0f;
    float v = 0.0f;

    constexpr bool operator==(const RwTexCoords&) const = default;
};

struct RwBBox {
    RwV3d upper;
    RwV3d lower;
};

struct RwSphere {
    RwV3d center;
    float radius = 0.0f;
};

struct RwLine {
    RwV3d start;
    RwV3d end;
};

/// The points p with normal . p = distance.
struct RwPlane {
    RwV3d normal;
    float distance = 0.0f;

    /// Positive on the side that the normal points to.
    constexpr float heightOf(const RwV3d& point) const { return normal.dot(point) - distance; }
};

/// What a colour is multiplied by before the new and the old one are added.
enum class RwBlendFunction : u32 {
    Zero = 1,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    SrcAlphaSaturated,
};

enum class RwTextureFilter : u8 {
    Nearest = 1,
    Linear = 2,
    Trilinear = 6,  ///< Linear within and between the two nearest mipmap levels.
};

enum class RwTextureAddress : u8 { Wrap = 1, Clamp = 3 };

struct RpAtomic;
struct RpClump;
struct RpCollisionTriangle;
struct RpGeometry;
struct RpHierarchy;
struct RpIntersection;
struct RpLight;
struct RpMaterial;
struct RpPTank;
struct RpSkin;
struct RpWorld;
struct RpWorldSector;
struct RwCamera;
struct RwFrame;
struct RwRaster;
struct RwStream;
struct RwTexture;
struct RxObjSpace3DVertex;
struct RxPipeline;

/// Draws an atomic and returns it.
using RpAtomicRenderCallBack = RpAtomic* (*)(RpAtomic* atomic);
