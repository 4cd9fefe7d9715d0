#pragma once

/// Scenery: a model that may collide and may loop an animation. Tracks are the same under another
/// base type.
///
/// At setup a manager sorts a scene's simple objects into two lists. Those that never move are
/// drawn from a compact list and get no update at all; the rest run their own callbacks.

#include "world/entity/zEnt.h"
#include "world/objects/LoopingAnim.h"
#include "world/objects/zEntSimpleObjAsset.h"

struct RpWorld;
struct zScene;

/// These count only when they are set before the lists are built.
enum class SimpleObjFlag : u32 {
    NeedsCallbacks = 0x04,
    MovedByOwner = 0x08,      ///< As the bosses move their props.
    ManagedElsewhere = 0x10,  ///< In neither list: its owner updates and draws it.
};

struct zEntSimpleObj : zEnt {
    static constexpr BaseType kind = BaseType::SimpleObject;

    const xSimpleObjAsset* simpleAsset = nullptr;
    Flags<SimpleObjFlag> simpleFlags;
    LoopingAnim anim;
};

bool zEntSimpleObj_Init(zEntSimpleObj* ent, AssetView asset);
bool zEntTrackPhysics_Init(zEntSimpleObj* ent, AssetView asset);
void zEntSimpleObj_Setup(zEntSimpleObj* ent);
void zEntSimpleObj_Reset(zEntSimpleObj* ent);
void zEntSimpleObj_Save(const zEntSimpleObj* ent, xSerial* serial);
void zEntSimpleObj_Load(zEntSimpleObj* ent, xSerial* serial);

void zEntSimpleObj_Update(xEnt* ent, xScene* scene, float dt);
void zEntSimpleObj_Move(xEnt* ent, xScene* scene, float dt, xEntFrame* frame);
void zEntSimpleObj_Render(xEnt* ent);
void zEntSimpleObjEventCB(xBase* from, xBase* to, Event event, EventParams params,
                          EventWidget widget);

/// Builds the two lists. No object changes its list afterwards.
void zEntSimpleObj_MgrInit(std::span<xEnt* const> objects);

/// Culls, animates and draws the objects that never move.
void zEntSimpleObj_MgrUpdateRender(RpWorld* world, float dt);

void zEntSimpleObj_MgrCustomUpdate(zScene* scene, float dt);
void zEntSimpleObj_MgrCustomRender();
