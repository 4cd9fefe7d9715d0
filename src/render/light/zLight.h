#pragma once

/// Light objects: point and spot lights that are placed in the level and shine on its geometry.

#include "render/light/iLight.h"
#include "render/light/zLightAsset.h"
#include "world/events/xBase.h"

struct xEnt;
struct xEnv;
struct xScene;
struct zLightEffectData;
struct zVolume;

enum class LightFlag : u32 {
    On = 0x1,
};

struct _zLight : xBase {
    static constexpr BaseType kind = BaseType::Light;

    Flags<LightFlag> lightFlags;
    const zLightAsset* tasset = nullptr;
    iLight light;
    xEnt* attached = nullptr;                ///< The entity that it follows.
    int reg = 0;                             ///< Its place in the light partition.
    zLightEffectData* effectData = nullptr;  ///< Only when its asset names an effect.
    LightEffect effect = LightEffect::None;
};

/// Offers a volume for the light partition, which takes the one named LIGHT_PARTITION and
/// otherwise covers the level. Null forgets the last scene's.
void zLightSetVolume(zVolume* volume);

/// Starts a scene's list of lights.
void zLightResetAll(xEnv* env);

/// False for a damaged asset and for every light after a scene's 32nd.
bool zLightInit(_zLight* light, AssetView asset);

/// Finds the entities that lights follow, once all objects exist.
void zLightResolveLinks();

void zLightReset(_zLight* light);
void zLightUpdate(xBase* light, xScene* scene, float dt);
void zLightEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget);
void zLightSave(const _zLight* light, xSerial* serial);
void zLightLoad(_zLight* light, xSerial* serial);
void zLightDestroy(_zLight* light);
void zLightDestroyAll();

void zLightOn(_zLight* light, bool on);

/// Restarts the light with another effect. Only for a light whose asset names one.
void zLightEffectSet(_zLight* light, LightEffect effect);

/// These two stand around the drawing of the level.
void zLightAddLocalEnv();
void zLightRemoveLocalEnv();

/// Aims the shadow camera from the entity's shadow record, which is made on first use.
void zLightAddLocal(xEnt* ent);
