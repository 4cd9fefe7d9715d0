#pragma once

/// Spheres and rays against the level's triangles, and against those of one model.

#include <span>

#include "collision/shapes/xCollis.h"
#include "foundation/math/xMath3.h"

struct xEnv;
struct xScene;

/// Set in `hit_id` by iSphereHitsEnv4: on a level of two worlds for contacts with the second, and
/// on every other level for all contacts.
inline constexpr u32 hitIDWorldBit = 0x10000;

/// For the debugger: the ticks that iSphereHitsModel3 has spent, its calls, and the seconds a call.
extern s64 collide_rwtime;
extern u32 collide_rwct;
extern float collide_rwtime_secs;

inline void iCollideInit(xScene*) {}
inline void iCollideFastInit(xScene*) {}

/// The nearest triangle within the radius. A record without any flags asks only whether there is
/// one.
bool iSphereHitsEnv(const xSphere& sphere, const xEnv* env, xCollis& contact);

/// Up to three contacts, in the order in which they were found: one above or below, and two
/// beside that are more than 45 degrees apart. The first record's requests hold for all. Returns
/// how many records were taken; the search ends when they run out.
int iSphereHitsEnv3(const xSphere& sphere, const xEnv* env, std::span<xCollis> contacts);
int iSphereHitsModel3(const xSphere& sphere, const xModelInstance* model,
                      std::span<xCollis> contacts);

/// The nearest contact on each side of `frame`, with all vectors filled and normals that face the
/// sphere. The caller readies the records. Returns how many are hit.
int iSphereHitsEnv4(const xSphere& sphere, const xEnv* env, const xMat3x3& frame,
                    std::span<xCollis, SideCount> contacts);

/// The nearest triangle, from either side. `dist` counts from the origin in lengths of the ray's
/// direction. The normal of a model's triangle stays in model space.
bool iRayHitsEnv(const xRay3& ray, const xEnv* env, xCollis& contact);
bool iRayHitsModel(const xRay3& ray, const xModelInstance* model, xCollis& contact);

/// Shapes around a model's vertices, in model space.
void iSphereForModel(xSphere& out, const xModelInstance* model);
void iBoxForModelLocal(xBox& out, const xModelInstance* model);

/// That box moved to the model's position, but neither turned nor scaled.
void iBoxForModel(xBox& out, const xModelInstance* model);
