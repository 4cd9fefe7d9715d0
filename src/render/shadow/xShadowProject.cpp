// Projecting a texture onto the level, onto a cache of its triangles, and onto entities.

#include <algorithm>
#include <array>

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/immediate.h"
#include "platform/host/display.h"
#include "platform/kit/renderState.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowGround.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

Flags<ShadowGround> gShadowFlags;

namespace {

/// An entity and the level both count as the ground when they are nearer together than this.
constexpr float SHADOW_BOTH = 2.0f;

/// How far a projection floats above its triangle.
constexpr float overlayHeight = 0.008f;

// Room for 160 triangles. It is a multiple of three, so the test for a full buffer between
// triangles is enough. Every projection gathers here, so only one may be gathering at a time.
std::array<RxObjSpace3DVertex, 480> Im3DBuffer;
std::size_t Im3DBufferPos = 0;

void setBlend(RwBlendFunction source, RwBlendFunction destination) {
    RwRenderStateSet(rwState::srcBlend, source);
    RwRenderStateSet(rwState::destBlend, destination);
}

void setBlend(ShadowBlend blend, bool reversed) {
    using enum RwBlendFunction;
    if (blend == ShadowBlend::Alpha) {
        setBlend(reversed ? InvSrcAlpha : SrcAlpha, reversed ? SrcAlpha : InvSrcAlpha);
    } else {
        // The ground is multiplied by one minus the source colour, which darkens it where the
        // silhouette is bright; reversed, it is multiplied by the source colour itself.
        setBlend(Zero, reversed ? SrcColor : InvSrcColor);
    }
}

/// Whether all three points, in texture space, lie behind the projector or past one of its edges.
bool missesTexture(const std::array<xVec3, 3>& points) {
    const xVec3 least = xVec3Min(xVec3Min(points[0], points[1]), points[2]);
    const xVec3 most = xVec3Max(xVec3Max(points[0], points[1]), points[2]);
    // A triangle is dropped only when all its corners lie beyond the same side, so one that cuts
    // past a corner of the texture is kept. Distance in front of the projector drops nothing.
    return most.z < 0.0f || most.x < 0.0f || most.y < 0.0f || least.x > 1.0f || least.y > 1.0f;
}

/// Holds the render states of one projection while it lives, and draws its triangles in batches.
class Projection {
public:
    Projection(float alpha, float depth, ShadowBlend blend, const xMat4x3* projector,
               RwRaster* raster) {
        const xMat4x3& frame = projector ? *projector : xShadowCameraMatrix();
        // Local x and y from -radius to radius become 1 to 0. With a radius of 2 the factor is
        // -0.25, so x = 2 gives -0.5 and, after the shift by 0.5, 0. A radius of zero gives a
        // factor of zero instead of a division by it.
        const float across = divideOr(-0.5f, gShadowObjectRadius, 0.0f);
        const float along = divideOr(1.0f, depth + gShadowObjectRadius, 0.0f);
        RwMatrixInvert(toTexture_, frame);
        RwMatrixScale(toTexture_, {across, across, along}, RwCombine::After);
        rwMatrixTranslate(toTexture_, {0.5f, 0.5f, 0.0f}, RwCombine::After);
        light_ = frame.at;

        const u8 strength = saturate<u8>(255.0f * std::fabs(alpha));
        // The strength goes into colour and alpha alike, because one blend reads the source colour
        // and the other its alpha. The sign of `alpha` only chooses the reversed blend.
        color_ = {strength, strength, strength, strength};

        // Without a raster the texture is the shadow camera's picture, so the silhouette must have
        // been rendered beforehand.
        RwRenderStateSet(rwState::textureRaster, raster ? raster : ShadowCamera->frameBuffer);
        // Corners of a kept triangle may map outside 0 to 1; there the texture's edge is repeated
        // instead of a second shadow.
        RwRenderStateSet(rwState::textureAddress, RwTextureAddress::Clamp);
        RwRenderStateSet(rwState::vertexAlpha, true);
        RwRenderStateSet(rwState::fogEnable, false);
        setBlend(blend, alpha < 0.0f);
    }
    Projection(const Projection&) = delete;

    ~Projection() {
        // The last batch must be drawn while this projection's blend and fog are still set.
        flush();
        setBlend(RwBlendFunction::SrcAlpha, RwBlendFunction::InvSrcAlpha);
        RwRenderStateSet(rwState::fogEnable, hadFog_);
    }

    /// The triangle must face the light by at least the angle whose sine is `minFacing`.
    void add(const xShadowPoly& poly, float minFacing = 0.0f) {
        // The light points away from its source, so a lit triangle has a negative product. Under a
        // light straight down a floor gives -1 and a wall 0: with `minFacing` 0 the wall is still
        // taken, with 0.5 it is not.
        if (!seen_ || poly.normal.dot(light_) > -minFacing) {
            return;
        }
        std::array<xVec3, 3> mapped;
        for (int corner = 0; corner < 3; ++corner) {
            mapped[corner] = xMat4x3Toworld(toTexture_, poly.vert[corner]);
        }
        if (missesTexture(mapped)) {
            return;
        }

        if (Im3DBufferPos == Im3DBuffer.size()) {
            flush();
        }
        for (int corner = 0; corner < 3; ++corner) {
            Im3DBuffer[Im3DBufferPos++] = {
                .position = poly.vert[corner] + poly.normal * overlayHeight,
                .color = color_,
                .u = mapped[corner].x,
                .v = mapped[corner].y};
        }
    }

private:
    void flush() {
        if (Im3DBufferPos != 0 && RwIm3DTransform({Im3DBuffer.data(), Im3DBufferPos})) {
            RwIm3DRenderPrimitive(RwPrimitive::TriangleList);
            RwIm3DEnd();
        }
        // The buffer is emptied even when the transform fails; that batch is then simply not
        // drawn.
        Im3DBufferPos = 0;
    }

    xMat4x3 toTexture_;
    xVec3 light_;
    RwRGBA color_;
    // Member initialisers run before the constructor's body, so this reads the fog state before
    // the body turns fog off.
    bool hadFog_ = rwRenderStateGet(rwState::fogEnable);
    /// The kit drops the triangles of a picture that nobody will see, so they are not made for it:
    /// headless, the robots' clouds and the casters' shadows would map every triangle under them.
    bool seen_ = host::pictureWanted();
};

/// What stands for the distance to a ground that the ray does not meet.
constexpr float farGround = 100.0f;

float distanceToEntity(xRay3 ray) {
    xQCData code;
    xQuickCullForRay(code, ray);
    xCollis hit;
    // The three grids share this one hit. If none of them writes to it, the distance stays at
    // `farGround`, which `groundAt` takes for a miss.
    hit.dist = farGround;
    for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xRayHitsGrid(grid, globals.sceneCur, ray, xRayHitsEnt, code, &hit);
    }
    return hit.dist;
}

float distanceToLevel(const xRay3& ray) {
    xCollis hit;
    hit.flags = XCOLLIS_DIST;
    return iRayHitsEnv(ray, globals.sceneCur->env, hit) ? std::min(hit.dist, farGround) : farGround;
}

// Distances of 3 to an entity and 4 to the level set both flags; 3 and 8 set only the entity's.
// With both at `farGround` neither is set. A distance of zero does not count as a hit either.
Flags<ShadowGround> groundAt(float entityDistance, float levelDistance) {
    const auto isHit = [](float distance) { return distance > 0.0f && distance < farGround; };
    const bool together = isHit(entityDistance) && isHit(levelDistance) &&
                          std::fabs(entityDistance - levelDistance) < SHADOW_BOTH;

    Flags<ShadowGround> ground;
    ground.set(ShadowGround::World,
               together || (isHit(levelDistance) && levelDistance < entityDistance));
    ground.set(ShadowGround::Entity,
               together || (isHit(entityDistance) && entityDistance < levelDistance));
    return ground;
}

void ShadowRender(const RwSphere& reach) {
    Projection projection(ShadowStrength, 0.0f, ShadowBlend::Multiply, nullptr, nullptr);
    xShadowForLevelTriangles(RpIntersection::of(reach), [&](const xShadowLevelHit& hit) {
        projection.add(hit.poly);
        return true;
    });
}

void projectOntoModel(Projection& projection, const xModelInstance& model) {
    const RpGeometry& geometry = *model.data->geometry;
    auto* points = static_cast<xVec3*>(xMemPushTemp(geometry.numVertices * sizeof(xVec3)));
    if (!points) {
        // Without temporary memory the model goes without its shadow; nothing was pushed, so
        // nothing is popped.
        return;
    }
    iModelVertEval(model.data, 0, geometry.numVertices, model.mat, nullptr, points);
    for (const RpTriangle& triangle : geometry.triangles) {
        const xVec3& a = points[triangle.vertIndex[0]];
        const xVec3& b = points[triangle.vertIndex[1]];
        const xVec3& c = points[triangle.vertIndex[2]];
        const xVec3 area = (b - a).cross(c - a);
        // The lower limit on the length gives a triangle without area a zero normal instead of a
        // division by zero.
        projection.add({{a, b, c}, area / std::max(area.length(), 0.00001f)}, xShadowMinNormalY);
    }
    xMemPopTemp(points);
}

void projectOntoEntity(Projection&& projection, const xEnt& ent) {
    const bool rootOnly = ent.physicsFlags.has(PhysicsFlag::ShadowOnRootOnly);
    for (const xModelInstance* model = ent.model; model; model = rootOnly ? nullptr : model->next) {
        projectOntoModel(projection, *model);
    }
}

}  // namespace

// Casts a ray from the caster along the light and, where the level counts as ground, projects
// around the point it meets. For entities it only leaves the answer in `gShadowFlags`. Camera and
// silhouette must already be set up for this caster.
void xShadowRender(const xVec3& center, float radius, float maxDist) {
    const xVec3 light = xShadowCameraMatrix().at;
    const xRay3 ray = {center, light, 0.0f, maxDist, {RayFlag::HasMin, RayFlag::HasMax}};
    const float levelDistance = distanceToLevel(ray);
    gShadowFlags = groundAt(distanceToEntity(ray), levelDistance);
    if (gShadowFlags.has(ShadowGround::World)) {
        ShadowRender({center + light * levelDistance, radius});
    }
}

void xShadowRender(xEnt* ent, float maxDist) {
    // The silhouette comes first, since the call after it reads the camera's matrix and picture.
    const xSphere sphere = xShadowRenderSilhouette(ent);
    xShadowRender(sphere.center, sphere.r, maxDist);
}

xSphere xShadowRenderSilhouette(xEnt* ent) {
    xSphere sphere;
    zEntGetShadowParams(ent, sphere.center, sphere.r, xEntShadow::RADIUS_CAMERA);
    const auto render = [](void* model) { xModelRender(static_cast<xModelInstance*>(model)); };
    xShadowCameraUpdate(ent->model, render, sphere.center, sphere.r, false);
    return sphere;
}

bool xShadowReceiveShadowSetup(xEnt* ent) {
    // The model is tested first because the cull at the end reads through it.
    // `xShadowReceiveShadow` makes no such test of its own, so callers ask here beforehand.
    return ent->model && xEntIsVisible(ent) && ent->baseFlags.has(BaseFlag::ReceivesShadows) &&
           !iModelCull(ent->model->data, *ent->model->mat);
}

void xShadowReceiveShadow(xEnt* ent, float alpha, ShadowBlend blend, const xMat4x3* projector,
                          RwRaster* raster) {
    xMat4x3& frame = *ent->model->mat;
    const xMat4x3 unscaled = frame;
    // The model's matrix holds no scale, so it is scaled in place while the vertices are worked
    // out and restored at the end. A zero in `scale.x` stands for no scale at all.
    if (const xVec3& scale = ent->model->scale; scale.x != 0.0f) {
        frame.right *= scale.x;
        frame.up *= scale.y;
        frame.at *= scale.z;
    }

    RwRenderStateSet(rwState::depthWrite, false);
    // The projection is a temporary: it dies at the end of this statement and draws its last batch
    // then, before depth writing is turned on again.
    projectOntoEntity(Projection(alpha, 0.0f, blend, projector, raster), *ent);
    RwRenderStateSet(rwState::depthWrite, true);
    frame = unscaled;
}

void xShadowVertical_DrawCache(const xShadowCache& cache, float alpha, float depth,
                               ShadowBlend blend, const xMat4x3* projector, RwRaster* raster) {
    Projection projection(alpha, depth, blend, projector, raster);
    for (const xShadowPoly& poly : std::span(cache.poly, cache.polyCount)) {
        // The cached triangles are tested against the projector afresh at each draw, so a cache
        // may cover more ground than the shadow.
        projection.add(poly);
    }
}
