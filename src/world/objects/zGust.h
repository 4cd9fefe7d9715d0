#pragma once

/// A region of wind. It pushes the entities that have `zGustUpdateEnt` among their effects.

#include "world/events/xBase.h"
#include "world/objects/zGustAsset.h"

struct xEnt;
struct xScene;
struct xVolume;

struct zGust : xBase {
    static constexpr BaseType kind = BaseType::Gust;

    Flags<GustFlag> gustFlags;
    const zGustAsset* asset = nullptr;
    const xVolume* volume = nullptr;  ///< Without one it does nothing.
    const xVolume* effectVolume = nullptr;
    float effectTimer = 0.0f;  ///< Until the next burst of particles.

    bool isOn() const { return gustFlags.has(GustFlag::On); }
};

/// The gusts that have hold of one entity. It belongs to that entity's code.
struct zGustData {
    struct Slot {
        const zGust* gust = nullptr;
        float strength = 0.0f;  ///< Up to 1; it runs from -1 to 0 while the push dies away.
    };

    bool active = false;  ///< The entity was pushed in this frame.
    Slot slots[4];
};

/// False for an asset that is too short, or whose velocity is not a number.
bool zGustInit(zGust* gust, AssetView asset);

/// Finds the emitters, and the volumes of all the scene's gusts.
void zGustSetup();
void zGustReset(zGust* gust);
void zGustSave(const zGust* gust, xSerial* serial);
void zGustLoad(zGust* gust, xSerial* serial);

/// Null past the last.
zGust* zGustGetGust(u16 index);

void zGustTurnOn(zGust* gust);
void zGustTurnOff(zGust* gust);
void zGustToggleOn(zGust* gust);

/// An entity effect whose data is a `zGustData`.
void zGustUpdateEnt(xEnt* ent, xScene* scene, float dt, void* data);

void zGustUpdateFX(float dt);
