#pragma once

/// Something that takes a number of hits and then sends itself Destroy.

#include "world/entity/zEnt.h"
#include "world/objects/zEntDestructObjAsset.h"

struct xParEmitter;

enum class DestructState : u32 {
    Sturdy = 0,  ///< It has been updated with more than one hit point.
    Fresh = 1,
    Destroyed = 2,
};

struct zEntDestructObj : zEnt {
    static constexpr BaseType kind = BaseType::Destructible;

    const zEntDestructObjAsset* destructAsset = nullptr;
    DestructState state = DestructState::Sturdy;
    u32 hitPoints = 0;
    float effectTimer = 0.0f;  ///< Seconds of particles left.
    xParEmitter* effectEmitter = nullptr;
    bool liftable = false;  ///< By Grumbo.

    AssetView shrapnel;
    AssetView soundEffect;

    xModelInstance* intactModel = nullptr;
    xModelInstance* hitModel = nullptr;  ///< It may lack these two.
    xModelInstance* destroyedModel = nullptr;

    /// Tells what is stacked on it that its support has been destroyed.
    void (*stackingCallback)(xEnt* object, void* data) = nullptr;
    void* stackingData = nullptr;
};

/// Looks up the scene's emitters.
void zEntDestructObj_FindFX();

bool zEntDestructObj_Init(zEntDestructObj* object, AssetView asset);
void zEntDestructObj_Setup(zEntDestructObj* object);
void zEntDestructObj_Reset(zEntDestructObj* object);

/// A load brings back the state and the visibility, but no model, hit points or collision.
void zEntDestructObj_Save(const zEntDestructObj* object, xSerial* serial);
void zEntDestructObj_Load(zEntDestructObj* object, xSerial* serial);

/// Sends it Hit, if this kind of hit harms it.
void zEntDestructObj_Hit(zEntDestructObj* object, DestructHits hit);

/// Whether this kind of hit would harm it.
inline bool zEntDestructObj_GetHit(const zEntDestructObj* object, DestructHits hit) {
    return object->destructAsset->hitMask.get().hasAny(hit);
}

inline bool zEntDestructObj_isDestroyed(const zEntDestructObj* object) {
    return object->state == DestructState::Destroyed;
}

/// The sound, the particles and the rumble of its destruction.
void zEntDestructObj_DestroyFX(zEntDestructObj* object);
