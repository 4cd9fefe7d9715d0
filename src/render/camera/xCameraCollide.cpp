/*
 * Sweeps a small sphere from a point above the target to where the camera wants to be, and stops
 * the camera at the first contact. The environment is tested first, then the entities that two
 * grids report through a callback; both narrow the same sweep record. A file-wide mask of owners
 * can switch this off for `xCameraCollide`, while `xCameraPullIn` does not look at it.
 */
#include "render/camera/xCameraCollide.h"

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xSweptSphere.h"
#include "packages/xST.h"
#include "render/camera/xCamera.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

namespace {

constexpr u32 invisibleWallModelID = 0xB8895D14;
constexpr float sweepStartHeight = 0.7f;
constexpr float sweepRadius = 0.07f;
constexpr float minDistance = 0.6f;

u32 xcam_collis_owner_disable = 0;
const RpAtomic* sInvisWallHack = nullptr;

xBox grown(const xBox& box, float margin) {
    return {box.upper + xVec3::create(margin), box.lower - xVec3::create(margin)};
}

bool rayNearOrientedBox(const xRay3& ray, const xBox& box, const xMat4x3& frame, float margin) {
    // Distances along the ray shrink by the frame's scale, which is read from one row and so has
    // to be uniform. At a scale of 2, a margin of 0.07 becomes 0.035 and a `maxT` of 4 becomes 2.
    const float shrink = divideOr(1.0f, frame.right.length(), 0.0f);
    xMat3x3 rotation;
    xMat3x3Normalize(rotation, frame);

    const xRay3 local = {xMat4x3Tolocal(frame, ray.origin), xMat3x3LMulVec(rotation, ray.dir),
                         ray.minT * shrink, ray.maxT * shrink, ray.flags};
    return xRayHitsBoxFast(local, grown(box, margin * shrink));
}

bool rayNearBound(const xRay3& ray, const xBound& bound, float margin) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xRayHitsSphereFast(ray, {bound.sphere.center, bound.sphere.r + margin});
        case XBOUND_BOX:
            return xRayHitsBoxFast(ray, grown(bound.box, margin));
        case XBOUND_OBB:
            return rayNearOrientedBox(ray, bound.box, *bound.mat, margin);
        default:
            return false;
    }
}

void sweepToBoxBound(xSweptSphere& sweep, const xBound& bound) {
    if (bound.kind == XBOUND_BOX || bound.kind == XBOUND_OBB) {
        xSweptSphereToBox(sweep, bound.box, bound.kind == XBOUND_OBB ? bound.mat : nullptr);
    }
}

void SweptSphereHitsCameraEnt(xScene*, const xRay3& ray, const xQCData* rayCode, xEnt* ent,
                              void* data) {
    xSweptSphere& sweep = *static_cast<xSweptSphere*>(data);
    const xModelInstance* model = ent->cameraCollisionModel;
    if (!model || !ent->gatheredBy.has(CollisionClass::Player) ||
        !xQuickCullIsects(*rayCode, ent->bound.cull)) {
        return;
    }

    // Of all that cannot be seen, only the invisible wall is in the camera's way.
    if (!xEntIsVisible(ent)) {
        if (!ent->model || ent->model->data != sInvisWallHack) {
            return;
        }
        // A wall that collides by triangles goes on to the model test below. Others are solid as
        // their box.
        if (ent->collisionLevel != CollisionLevel::Triangles) {
            sweepToBoxBound(sweep, ent->bound);
            return;
        }
    }

    // The ray is the sphere's centre line, so the bound grows by the radius. Otherwise a grazing
    // contact would be culled before the triangle test.
    if (rayNearBound(ray, ent->bound, sweep.sweep_radius)) {
        xSweptSphereToModel(sweep, model->data, *model->mat);
    }
}

}  // namespace

void xCameraCollideReset() {
    sInvisWallHack = xSTFindAsset(invisibleWallModelID).object<RpAtomic>(AssetType::Model);
    xcam_collis_owner_disable = 0;
}

void xCameraDoCollisions(bool enable, CameraCollisionOwner owner) {
    // An owner changes its own bit alone. If Bungee (0x10) and LedgeGrab (0x04) are both set,
    // enabling for Bungee leaves 0x04, and collision stays off.
    const u32 bit = 1u << static_cast<int>(owner);
    xcam_collis_owner_disable = (xcam_collis_owner_disable & ~bit) | (enable ? 0 : bit);
}

xVec3 xCameraPullIn(xScene* scene, const xVec3& start, const xVec3& wanted, float closest) {
    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, start, wanted, sweepRadius);
    xSweptSphereToEnv(sweep, scene->env);

    const xVec3 offset = wanted - start;
    // Keeps the division finite when both points coincide; the direction is then zero.
    const float length = std::max(offset.length(), 0.00001f);
    const xVec3 direction = offset / length;
    xRay3 ray = {start, direction, 0.0f, length, {RayFlag::HasMin, RayFlag::HasMax}};
    for (xGrid* grid : {&colls_grid, &colls_oso_grid}) {
        xRayHitsGrid(grid, scene, ray, SweptSphereHitsCameraEnt, sweep.sweep_cull, &sweep);
    }

    const bool blocked = sweep.best_dist != sweep.sweep_dist;
    // With `closest` at 0.6, a contact at 2.0 gives 2.0 and one at 0.3 gives 0.6.
    return blocked ? start + direction * std::max(sweep.best_dist, closest) : wanted;
}

void xCameraCollide(xCamera* cam) {
    if (xcam_collis_owner_disable == 0 && cam->scene) {
        const xVec3 start = cam->targetMatrix->pos + g_Y3 * sweepStartHeight;
        cam->matrix.pos = xCameraPullIn(cam->scene, start, cam->matrix.pos, minDistance);
    }
}
