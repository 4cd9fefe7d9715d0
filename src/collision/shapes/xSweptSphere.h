#pragma once

/// A sphere moving along a line, and the first thing it touches. A sweep is prepared once and then
/// tested against any number of things, of which each must be nearer than the last to count. The
/// tests work in the sweep's own frame, in which it runs from the origin along +z.

#include "collision/shapes/xQuickCull.h"
#include "world/entity/CollisionClass.h"

struct RpAtomic;
struct xEnt;
struct xEnv;
struct xModelInstance;
struct xScene;

struct xSweptSphere {
    xVec3 start_pos;
    xVec3 end_pos;
    float sweep_radius = 0.0f;
    float sweep_dist = 0.0f;  ///< 0 for a sweep too short to hit anything.
    xMat4x3 basis;
    xMat4x3 inv_basis;
    xBox sweep_box;
    xQCData sweep_cull;
    float sweep_box_size = 0.0f;  ///< The box's largest extent.

    // The earliest contact so far.
    float best_dist = 0.0f;  ///< `sweep_dist` without one; down to -radius for a start in touch.
    xVec3 local_contact;
    xVec3 local_normal;
    u32 hit_surface = 0;
    xEnt* hit_ent = nullptr;
    xModelInstance* hit_model = nullptr;

    // Filled by xSweptSphereGetResults.
    bool hit_found = false;
    xVec3 world_center;
    xVec3 world_contact;
    xVec3 world_polar;    ///< The direction from the contact to the centre.
    xVec3 world_tangent;  ///< The direction in which the sphere would slide on.
    xVec3 world_normal;   ///< Of the triangle or face; zero for a sphere.
};

void xSweptSpherePrepare(xSweptSphere& sweep, const xVec3& start, const xVec3& end, float radius);
void xSweptSphereGetResults(xSweptSphere& sweep);

/// Each answers whether it found an earlier contact. A face whose plane the sphere entered more
/// than a radius before the start is passed over, rim and all.
bool xSweptSphereToTriangle(xSweptSphere& sweep, const xVec3& a, const xVec3& b, const xVec3& c);
bool xSweptSphereToSphere(xSweptSphere& sweep, const xSphere& sphere);

/// `mat` is null for a box in world space.
bool xSweptSphereToBox(xSweptSphere& sweep, const xBox& box, const xMat4x3* mat);

/// Leaves it to the caller to record what was hit.
bool xSweptSphereToModel(xSweptSphere& sweep, RpAtomic* model, const xMat4x3& mat);

bool xSweptSphereToEnv(xSweptSphere& sweep, const xEnv* env);

/// The level and the entities of all three grids, save `mover` and those that none of `askers`
/// gathers.
bool xSweptSphereToScene(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                         CollisionMask askers);

/// The same for the two collision grids alone, and for the NPCs alone.
bool xSweptSphereToStatDyn(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                           CollisionMask askers);
bool xSweptSphereToNPC(xSweptSphere& sweep, xScene* scene, const xEnt* mover, CollisionMask askers);

/// The level, and those in the two collision grids that have kept still this frame.
bool xSweptSphereToNonMoving(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                             CollisionMask askers);

/// The inverse of a matrix that only turns and moves.
void xMat4x3OrthoInv(xMat4x3& out, const xMat4x3& mat);

/// A rotation whose at row points along `dir`, with any roll. Returns the length of `dir`.
float xMat3x3LookVec3(xMat3x3& out, const xVec3& dir);
