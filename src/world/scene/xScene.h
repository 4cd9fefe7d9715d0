#pragma once

/// The engine's part of a scene: its entities by collision class, its physics constants, and the
/// questions that gameplay asks of the world as a whole.

#include "collision/shapes/xBound.h"
#include "foundation/memory/xMemPool.h"
#include "world/entity/CollisionClass.h"

class xSerial;
struct xBase;
struct xCollis;
struct xEnt;
struct xEnv;
struct xGrid;
struct xModelInstance;

/// Entities in the order of their filing. The array lies in the scene's memory.
struct EntityList {
    xEnt** items = nullptr;
    u16 count = 0;
    u16 capacity = 0;

    xEnt** begin() const { return items; }
    xEnt** end() const { return items + count; }
    xEnt* operator[](int index) const { return items[index]; }
};

enum class ScenePhysics : u16 { Gravity = 0x1, Friction = 0x2, Drag = 0x4 };

struct xScene {
    u32 sceneID = 0;  ///< Its four-character code.
    Flags<ScenePhysics> physicsFlags;
    float gravity = 0.0f;  ///< Acceleration along y, so negative.
    float drag = 0.0f;     ///< Share of the velocity lost in a second.
    float friction = 0.0f;

    EntityList triggers;
    EntityList statics;
    EntityList dynamics;
    EntityList npcs;
    EntityList allEnts;  ///< Those of every class, and of none.

    xEnv* env = nullptr;
    xMemPool animPool;  ///< The entities' animation players.

    xBase* (*resolveID)(u32 id) = nullptr;
    const char* (*baseToName)(const xBase* object) = nullptr;
    const char* (*idToName)(u32 id) = nullptr;
};

/// The scene that is being built or played, or null.
extern xScene* g_xSceneCur;

/// Makes room for so many entities of each class, and starts the animation and model pools.
void xSceneInit(xScene* scene, u16 triggers, u16 statics, u16 dynamics, u16 npcs);
void xSceneSetup(xScene* scene);
void xSceneExit(xScene* scene);
void xSceneSave(xScene* scene, xSerial* serial);
void xSceneLoad(xScene* scene, xSerial* serial);

void xSceneAddEnt(xScene* scene, xEnt* ent);

/// Null without the callback.
xBase* xSceneResolvID(const xScene* scene, u32 id);
const char* xSceneID2Name(const xScene* scene, u32 id);

/// Returns the entity to go on, and null to end the visit.
using xSceneEntCB = xEnt* (*)(xEnt* ent, xScene* scene, void* data);

void xSceneForAllEnts(xScene* scene, xSceneEntCB visit, void* data);
void xSceneForAllStatics(xScene* scene, xSceneEntCB visit, void* data);
void xSceneForAllDynamics(xScene* scene, xSceneEntCB visit, void* data);
void xSceneForAllNPCs(xScene* scene, xSceneEntCB visit, void* data);

// Rays. A walk through a grid switches both of the ray's limits on and tilts it a hair if it has no
// z direction, which is why these take the ray to change.

void xBoxFromLine(xBox& out, const xLine3& line);
void xBoxFromRay(xBox& out, const xRay3& ray);

using xRayEntCB = void (*)(xScene* scene, const xRay3& ray, const xQCData* rayCode, xEnt* ent,
                           void* data);

/// Visits the entities filed along the ray whose codes overlap `rayCode`.
void xRayHitsGrid(xGrid* grid, xScene* scene, xRay3& ray, xRayEntCB visit, const xQCData& rayCode,
                  void* data);

/// Callbacks that keep the nearest hit in the `xCollis` at `data`. The first tests bounds only; the
/// second goes down to triangles, and passes over NPCs and boulders.
void xRayHitsEnt(xScene* scene, const xRay3& ray, const xQCData* rayCode, xEnt* ent, void* data);
void xRayHitsTikiLandableEnt(xScene* scene, const xRay3& ray, const xQCData* rayCode, xEnt* ent,
                             void* data);

/// The nearest hit among entities and level: its distance, identifier, entity and model. Each
/// returns the hit bit.
bool xRayHitsScene(xScene* scene, xRay3& ray, xCollis& hit);
bool xRayHitsTikiLandableScene(xScene* scene, xRay3& ray, xCollis& hit);

/// The nearest hit among those of `classes` that one of `askers` gathers, with the vectors that
/// `hit.flags` asks for.
bool xRayHitsSceneFlags(xScene* scene, const xRay3& ray, xCollis& hit, CollisionMask askers,
                        CollisionMask classes);

/// A search for the floor triangle nearest to the middle of a box.
struct xNearFloorPoly {
    // Filled by the caller.
    xBox box;
    xVec3 facing;               ///< Only x and z count.
    float minFacingCos = 0.0f;  ///< If above 0, the point must lie that closely along `facing`.
    float minNormalY = 0.0f;    ///< Steeper triangles are no floors.

    // Filled by the search.
    xVec3 queryPoint;
    xVec3 corners[3];
    float dist =
        0.0f;  ///< 0 straight above or below the triangle; the next three are not set then.
    xVec3 closest;
    s32 vertexIndex = 0;    ///< The corner that is closest, or -1.
    s32 edgeIndex = 0;      ///< The edge that holds the closest point, or -1.
    u32 triangleIndex = 0;  ///< In the level, the key of the triangle's surface.
    xEnt* ent = nullptr;    ///< Null in the level.
    xModelInstance* model = nullptr;
};

bool xSceneNearestFloorPoly(xScene* scene, xNearFloorPoly& query, CollisionMask askers,
                            CollisionMask classes);
