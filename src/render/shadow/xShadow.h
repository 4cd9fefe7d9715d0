#pragma once

/// Projected shadows. A camera far away along the light, with a very narrow view, renders the
/// caster's silhouette into a small texture. The triangles under the caster are then drawn again
/// with that texture projected onto them. The projections serve for other textures too.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct RpWorld;
struct RwCamera;
struct RwRaster;
struct xEnt;
struct xSphere;

enum class ShadowBlend : u8 {
    Multiply = 0,  ///< Darkens by the texture's colour.
    Alpha = 1,     ///< Lays the texture over the picture.
};

/// What lay under the caster of the last `xShadowRender`.
enum class ShadowGround : u32 {
    World = 0x1,
    Entity = 0x2,
};

struct xShadowPoly {
    xVec3 vert[3];
    xVec3 normal;
};

/// What a cache's level triangles were gathered for. The level holds still, so a cache filled
/// again for the same query already holds them: a caster that stands still is refilled every few
/// frames.
struct xShadowLevelQuery {
    xVec3 pos;
    float radius = 0.0f;
    float depth = 0.0f;
    float minNormalY = 0.0f;
    u32 levelVersion = 0;  ///< The level's `iEnv::version`; 0 for a cache never filled.
    u32 levelFilter = 0;   ///< The collision tree's triangle filter at the time.

    bool operator==(const xShadowLevelQuery&) const = default;
};

/// What lies below a point: level triangles, and entities that receive shadows.
struct xShadowCache {
    static constexpr float noHeight = -1e38f;

    xVec3 pos;
    float radius = 0.0f;
    u32 entCount = 0;
    u32 polyCount = 0;
    float height[5] = {};  ///< Of the ground at the centre, and half a radius to +x, -x, +z and -z.
    bool hasEnts = false;
    bool hasPolys = false;
    xEnt* ent[16] = {};
    xShadowPoly poly[256];

    xShadowLevelQuery levelQuery;  ///< What `poly` was last gathered for.
    u32 levelPolyCount = 0;        ///< Of the level's triangles then kept.
    float levelHeight[5] = {};     ///< The heights that the level's triangles gave alone.
};

/// The normal's y of the steepest ground that takes a shadow: 85 degrees.
inline constexpr float xShadowMinNormalY = 0.0871557f;
inline constexpr float ShadowStrength = 0.3f;

extern RwCamera* ShadowCamera;
extern RwRaster* ShadowRenderRaster;  ///< The last silhouette.
extern float gShadowObjectRadius;     ///< Half the width that a projected texture covers.
extern Flags<ShadowGround> gShadowFlags;

void xShadowInit();
void xShadowSetWorld(RpWorld* world);

/// Aims the shadow camera as by `xMat3x3LookVec`.
void xShadowSetLight(const xVec3& pos, const xVec3& direction, float unused = 1.0f);

/// The shadow camera's frame, as it was last aimed. Read it through this, not through the camera.
const xMat4x3& xShadowCameraMatrix();

/// Renders what `render` draws inside the sphere into the shadow raster: light on black, or with
/// `noInvert` as it is on white. May be called while another camera is drawing.
void xShadowCameraUpdate(void* data, void (*render)(void* data), const xVec3& center, float radius,
                         bool noInvert);

/// The same for an entity's model. Returns the sphere that the picture covers.
xSphere xShadowRenderSilhouette(xEnt* ent);

/// Projects the shadow raster onto the level where the light's ray through `center` meets it.
void xShadowRender(const xVec3& center, float radius, float maxDist);

/// Renders the entity's silhouette first.
void xShadowRender(xEnt* ent, float maxDist);

/// Whether the entity takes projections and is in view.
bool xShadowReceiveShadowSetup(xEnt* ent);

/// Projects along the at row of `projector`. A null `projector` or `raster` is the shadow
/// camera's, and a negative `alpha` reverses the blend.
void xShadowReceiveShadow(xEnt* ent, float alpha, ShadowBlend blend, const xMat4x3* projector,
                          RwRaster* raster);

/// Gathers what lies within `radius` around `pos` and up to `depth` further down. `caster` is
/// never its own receiver.
void xShadowVertical_FillCache(xShadowCache& cache, const xVec3& pos, float radius, float depth,
                               float minNormalY, const xEnt* caster = nullptr);

/// Projects onto the cache's level triangles; the arguments are those of `xShadowReceiveShadow`.
void xShadowVertical_DrawCache(const xShadowCache& cache, float alpha, float depth,
                               ShadowBlend blend, const xMat4x3* projector, RwRaster* raster);

/// The shadow manager keeps the list of casters. The six most important get projected shadows and
/// the rest simple ones.
void xShadowManager_Init(int capacity);
void xShadowManager_Reset();
void xShadowManager_Add(xEnt* ent);
void xShadowManager_Remove(xEnt* ent);
void xShadowManager_Render();

inline void xShadow_ListAdd(xEnt* ent) {
    xShadowManager_Add(ent);
}
