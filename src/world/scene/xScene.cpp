/*
 * Files a scene's entities by collision class and starts the pools for their models and
 * animations. xSceneInit must run first, because it allocates the fixed lists that xSceneAddEnt
 * fills and the visitors walk. An entity always goes into the list of all, and also into a class
 * list if its class has one. Lookups by identifier go through callbacks held in the scene and
 * answer null while these are unset.
 */
#include "world/scene/xScene.h"

#include "collision/shapes/xCollide.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/base/report.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/scene/xEnv.h"

xScene* g_xSceneCur = nullptr;

namespace {

constexpr u32 animPlayers = 50;
constexpr u32 animLayers = 1;
constexpr u32 crossFadingLayers = 0b1;
constexpr u32 animEffectSlots = 4;
constexpr u32 temporaryTransitions = 16;

struct ModelPoolSize {
    u32 instances;
    u32 matrices;
};

/// The one-matrix pool serves the glyphs and hazards, up to 169 instances, and the 31 rings of a
/// prawn's beam.
constexpr ModelPoolSize modelPools[] = {{49, 64}, {74, 8}, {200, 1}};

EntityList makeList(u16 capacity) {
    return {.items = xMemNewArray<xEnt*>(capacity), .capacity = capacity};
}

EntityList* listOfClass(xScene& scene, CollisionClass collisionClass) {
    switch (collisionClass) {
        case CollisionClass::Trigger:
            return &scene.triggers;
        case CollisionClass::Static:
            return &scene.statics;
        case CollisionClass::Dynamic:
            return &scene.dynamics;
        case CollisionClass::Npc:
            return &scene.npcs;
        default:
            return nullptr;
    }
}

// A list never grows, so the counts given to xSceneInit are hard limits. With a capacity of 2, the
// third entity triggers the fatal report.
void append(EntityList& list, xEnt* ent) {
    if (list.count == list.capacity) {
        reportFatal("the scene has more than %d entities of one class", list.capacity);
    }
    list.items[list.count++] = ent;
}

void visitAll(const EntityList& list, xScene* scene, xSceneEntCB visit, void* data) {
    // The loop reads the list's end once, before the first call, so entities that `visit` adds are
    // not seen in this pass.
    for (xEnt* ent : list) {
        if (!visit(ent, scene, data)) {
            return;
        }
    }
}

}  // namespace

void xSceneInit(xScene* scene, u16 triggers, u16 statics, u16 dynamics, u16 npcs) {
    scene->physicsFlags = {};
    scene->triggers = makeList(triggers);
    scene->statics = makeList(statics);
    scene->dynamics = makeList(dynamics);
    scene->npcs = makeList(npcs);
    // Entities of no class take their room here too: counts of 2, 3, 4 and 1 leave room for 10 in
    // all. The sum must fit in a u16.
    scene->allEnts = makeList(triggers + statics + dynamics + npcs);
    // A callback has to be installed after this call, or it is lost here.
    scene->resolveID = nullptr;

    xAnimInit();
    xModelInit();
    xAnimPoolInit(&scene->animPool, animPlayers, animLayers, crossFadingLayers, animEffectSlots);
    for (const ModelPoolSize& pool : modelPools) {
        xModelPoolInit(pool.instances, pool.matrices);
    }
    xAnimTempTransitionInit(temporaryTransitions);
    xCollideInit(scene);
    xCollideFastInit(scene);
}

void xSceneSetup(xScene* scene) {
    xEnvSetup(scene->env);
}

// All that the engine's part holds goes with the scene's memory, and none of it is saved.
void xSceneExit(xScene*) {}
void xSceneSave(xScene*, xSerial*) {}
void xSceneLoad(xScene*, xSerial*) {}

void xSceneAddEnt(xScene* scene, xEnt* ent) {
    // A class without a list, such as Level, is no error. The entity is then reached only through
    // xSceneForAllEnts.
    if (EntityList* list = listOfClass(*scene, ent->collisionClass)) {
        append(*list, ent);
    }
    append(scene->allEnts, ent);
}

xBase* xSceneResolvID(const xScene* scene, u32 id) {
    return scene->resolveID ? scene->resolveID(id) : nullptr;
}

const char* xSceneID2Name(const xScene* scene, u32 id) {
    return scene->idToName ? scene->idToName(id) : nullptr;
}

void xSceneForAllEnts(xScene* scene, xSceneEntCB visit, void* data) {
    visitAll(scene->allEnts, scene, visit, data);
}

void xSceneForAllStatics(xScene* scene, xSceneEntCB visit, void* data) {
    visitAll(scene->statics, scene, visit, data);
}

void xSceneForAllDynamics(xScene* scene, xSceneEntCB visit, void* data) {
    visitAll(scene->dynamics, scene, visit, data);
}

void xSceneForAllNPCs(xScene* scene, xSceneEntCB visit, void* data) {
    visitAll(scene->npcs, scene, visit, data);
}
