#pragma once

/// The last step of drawing: handing triangles to OpenGL. The rest of the kit describes each draw
/// with the plain values here and never sees OpenGL itself.
///
/// Only `isDrawing`, `forgetRaster`, `showScreen` and `drawCount` may be called while `isDrawing`
/// is false.

#include <array>
#include <span>
#include <vector>

#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/renderState.h"

namespace kit::gl {

/// The factors of x, y, z and 1; or red, green, blue and alpha.
using Row = std::array<float, 4>;

inline Row toRow(RwRGBA color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

struct Sampling {
    RwRaster* raster = nullptr;
    RwTextureFilter filter = RwTextureFilter::Linear;
    RwTextureAddress addressU = RwTextureAddress::Wrap;
    RwTextureAddress addressV = RwTextureAddress::Wrap;

    bool operator==(const Sampling&) const = default;
};

/// Everything that decides what becomes of a triangle. Draws with equal passes can be merged.
struct Pass {
    RwRaster* target = nullptr;   ///< A camera texture, or null for the screen.
    std::array<Row, 4> toClip{};  ///< Give x (rightward), y (upward), z and w.
    Sampling texture;

    bool fogged = false;
    Row fogAmount{};  ///< 0 where the fog starts and 1 where nothing else is seen.
    RwRGBA fogColor;

    bool flatShaded = false;
    RwCullMode cullMode = RwCullMode::None;
    bool depthTest = false;
    bool depthWrite = false;
    bool colorWrite = true;
    bool alphaWrite = true;
    RwBlendFunction srcBlend = RwBlendFunction::SrcAlpha;
    RwBlendFunction destBlend = RwBlendFunction::InvSrcAlpha;
    u8 alphaReference = 0;
    bool testsOnlyTextureAlpha = false;

    bool operator==(const Pass&) const = default;
};

/// Whether this frame's picture will be seen. If not, drawing is to be skipped as early as
/// possible.
bool isDrawing();

void clear(RwRaster* target, RwRGBA color, Flags<RwClear> what);

/// Ends the picture: puts it up, if it was drawn.
void showScreen();

/// For a raster whose pixels are about to change or go.
void forgetRaster(RwRaster& raster);

u64 drawCount();

enum class Topology { Lines, Triangles };

struct LooseVertex {
    RwV3d position;
    RwRGBA color;
    RwTexCoords uv;
};

/// The list to append whole lines or triangles to. It is drawn when something else has to be.
std::vector<LooseVertex>& batchFor(const Pass& pass, Topology topology);

/// The corners run counter-clockwise.
inline void addQuad(std::vector<LooseVertex>& batch, const LooseVertex& a, const LooseVertex& b,
                    const LooseVertex& c, const LooseVertex& d) {
    batch.insert(batch.end(), {a, b, c, a, c, d});
}

/// As the vertex shader reads it, in world space.
struct Light {
    RwV3d position;
    float inverseRadius = 0.0f;  ///< 0 for a directional light.
    RwV3d direction;
    float coneCosine = -2.0f;  ///< Below -1, there is no cone.
    RwV3d color;
    float coneSharpness =
        1.0f;  ///< How fast the light rises with the cosine, from the cone's edge.
};

inline constexpr std::size_t maxLights = 40;

/// A vertex's colour is its prelit colour x `prelitShare` + `ambient` + the lights, at most white,
/// times `tint`.
struct Shading {
    RwMatrix toWorld = rwIdentityMatrix;
    Row prelitShare = {1.0f, 1.0f, 1.0f, 1.0f};
    Row ambient{};
    std::span<const Light> lights;
    Row tint = {1.0f, 1.0f, 1.0f, 1.0f};
    RwTexMatrix textureMatrix;
};

/// A material effect's texture, with the orientation that it is seen or lit from.
struct Effect {
    Sampling texture;  ///< Without a raster, there is no effect.
    RwMatrix frame;
    float coefficient = 0.0f;
};

struct MeshDraw {
    u32 firstIndex = 0;
    u32 numIndices = 0;
    Effect relief;
    Effect reflection;
    bool reflectionMasked = false;  ///< By the alpha of the pass's texture.
};

/// Chooses the geometry for the meshes that follow, in the shape given. Normals may be null.
void bindGeometry(RpGeometry& geometry, const RwV3d* positions, const RwV3d* normals);
void drawMesh(const Pass& pass, const Shading& shading, const MeshDraw& mesh);

}  // namespace kit::gl
