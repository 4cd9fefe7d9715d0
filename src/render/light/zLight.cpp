/*
 * Runs a scene's placed lights, from reading their assets to destroying them. The partition volume
 * has to be offered before the list is reset, because the reset builds the partition that each
 * light then joins. Links are resolved after that, and from then on updates move lit lights along
 * with their entities and step their effects. The list does not own the light objects; it serves
 * the passes over all of them. Around the drawing of the level, lit lights are lent to the light
 * world and taken back.
 */
#include "render/light/zLight.h"

#include <vector>

#include "collision/grid/xPartition.h"
#include "collision/surfaces/zVolume.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "platform/kit/world.h"
#include "render/light/zLightEffect.h"
#include "render/shadow/xShadow.h"
#include "world/entity/xEnt.h"
#include "world/events/xBaseFromAsset.h"
#include "world/scene/zScene.h"

namespace {

constexpr std::size_t maxLights = 32;
constexpr int partitionColumns = 10;

/// Where a light is, from the position of an entity that carries it.
constexpr xVec3 aboveEntity = {0.0f, 1.0f, 0.0f};

std::vector<_zLight*> sLight;
_tagPartition sLightPart;
zVolume* sPartitionVolume = nullptr;
std::size_t gNumTemporaryLights = 0;  // At the end of the world's global lights.

void takeStartState(_zLight* light) {
    // The asset's flag goes first, because setting an effect that has an update function turns the
    // light on, even one that does not start on.
    zLightOn(light, light->tasset->flags.has(LightAssetFlag::StartsOn));
    zLightEffectSet(light, light->tasset->effect);
}

void follow(_zLight* light) {
    // The position is stored before the partition is updated, which takes the old place and
    // returns the new one to keep for the next move.
    light->light.pos = xEntGetPos(light->attached) + aboveEntity;
    iLightSetPos(&light->light, light->light.pos);
    light->reg = xPartitionUpdate(&sLightPart, light, light->reg, light->light.pos);
}

}  // namespace

void zLightSetVolume(zVolume* volume) {
    // Null passes this test on purpose and clears the pointer; a volume with another name changes
    // nothing.
    if (!volume || volume->id == xStrHash("LIGHT_PARTITION")) {
        sPartitionVolume = volume;
    }
}

void zLightResetAll(xEnv* env) {
    sLight.clear();
    if (sPartitionVolume) {
        xPartitionVolume(&sLightPart, sPartitionVolume, partitionColumns, 1, partitionColumns);
    } else {
        xPartitionWorld(&sLightPart, env, partitionColumns, 1, partitionColumns);
    }
}

// Each refusal comes before the light joins the list, so later passes over the list meet only
// lights that have both a graphics light and an asset record.
bool zLightInit(_zLight* light, AssetView asset) {
    const zLightAsset* record = xBaseInitFromAsset<zLightAsset>(light, asset, zLightEventCB);
    if (!record) {
        return false;
    }
    if (sLight.size() == maxLights) {
        return refuseAsset("the scene already has the most lights, %zu", maxLights);
    }
    iLight& lamp = light->light;
    if (!iLightCreate(&lamp,
                      record->shape == LightShape::Spot ? iLightType::Spot : iLightType::Point)) {
        return refuseAsset("the graphics kit made no light for it");
    }
    sLight.push_back(light);
    light->tasset = record;

    lamp.pos = record->pos;
    lamp.radius = record->radius;
    lamp.radiusSq = SQ(lamp.radius);
    lamp.color = record->color;
    lamp.coneAngle = record->coneAngle;
    iLightModify(&lamp, iLightField::All);

    // This has to exist before the start state is taken, since `zLightEffectSet` does nothing
    // without it.
    if (record->effect != LightEffect::None) {
        light->effectData = xMemNew<zLightEffectData>();
    }
    takeStartState(light);
    light->reg = xPartitionInsert(&sLightPart, light, lamp.pos);
    return true;
}

void zLightResolveLinks() {
    for (_zLight* light : sLight) {
        const u32 id = light->tasset->attachID;
        xBase* carrier = id != 0 ? zSceneFindObject(id) : nullptr;

        // By its kind, not its flags: the player has not been initialised yet.
        const bool isEntity = carrier && xEntValidType(carrier->baseType);
        // With null here, for no ID, an unknown one or an object that is no entity, the light
        // stays where its asset put it.
        light->attached = isEntity ? static_cast<xEnt*>(carrier) : nullptr;
    }
}

void zLightReset(_zLight* light) {
    xBaseReset(light, light->tasset);
    takeStartState(light);
}

void zLightUpdate(xBase* object, xScene* /*scene*/, float dt) {
    auto* light = static_cast<_zLight*>(object);
    // A light that is off is not moved and catches up on its first update after it is turned on.
    // Its effect runs either way.
    if (light->lightFlags.has(LightFlag::On) && light->attached && light->attached->model) {
        follow(light);
    }
    zLightEffectUpdate(light, dt);
}

void zLightEventCB(xBase* /*from*/, xBase* to, Event event, EventParams, EventWidget) {
    auto* light = static_cast<_zLight*>(to);
    if (event == Event::On || event == Event::Off) {
        zLightOn(light, event == Event::On);
    } else if (event == Event::Reset) {
        zLightReset(light);
    }
}

void zLightSave(const _zLight* light, xSerial* serial) {
    xBaseSave(light, serial);
}

void zLightLoad(_zLight* light, xSerial* serial) {
    xBaseLoad(light, serial);
}

void zLightDestroy(_zLight* light) {
    iLightDestroy(&light->light);
}

void zLightDestroyAll() {
    for (_zLight* light : sLight) {
        zLightDestroy(light);
    }
    sLight.clear();
}

void zLightOn(_zLight* light, bool on) {
    light->lightFlags.set(LightFlag::On, on);
}

void zLightAddLocalEnv() {
    for (_zLight* light : sLight) {
        if (light->lightFlags.has(LightFlag::On) &&
            light->tasset->flags.has(LightAssetFlag::LightsLevel)) {
            iLightEnv(&light->light, iLightReach::World);
            // The lights go on the end and are counted, so that removal can pop exactly as many.
            // Nothing else may add to or take from the end of this list in between, or the wrong
            // lights would be popped.
            gLightWorld->globalLights.push_back(light->light.hw);
            ++gNumTemporaryLights;
        }
    }
}

void zLightRemoveLocalEnv() {
    for (; gNumTemporaryLights > 0; --gNumTemporaryLights) {
        gLightWorld->globalLights.pop_back();
    }
}

void zLightAddLocal(xEnt* ent) {
    if (!ent->entShadow) {
        xEntShadow& shadow = *xMemNew<xEntShadow>();
        xEntInitShadow(*ent, shadow);
        // Position and direction are written only when the record is made. Later calls aim from
        // whatever the record holds by then.
        shadow.pos = xEntGetPos(ent) + aboveEntity;
        shadow.vec = g_Y3;
    }
    xShadowSetLight(ent->entShadow->pos, ent->entShadow->vec);
}
