/*
 * Pushes entities through regions of wind and scatters particles in them. Each gust needs
 * zGustInit first and zGustSetup after it, which looks up the volumes by the IDs in the asset.
 * zGustUpdateEnt notes in the entity's own zGustData which gusts it touches, fades each push in or
 * out there and moves the entity. zGustUpdateFX runs apart from that, on a timer kept in each
 * gust.
 */
#include "world/objects/zGust.h"

#include <algorithm>
#include <cmath>

#include "collision/surfaces/xVolume.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "packages/AssetRefusal.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using Slot = zGustData::Slot;

// In seconds. It is also the wait before the first burst once a gust is loaded, turned on or
// toggled.
constexpr float shortestBurstGap = 0.15f;

xParEmitter* sDustEmitter = nullptr;
xParEmitter* sDebrisEmitter = nullptr;

std::span<zGust> allGusts() {
    return globals.sceneCur->block<zGust>();
}

void zGustEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* gust = static_cast<zGust*>(to);
    switch (event) {
        case Event::Reset:
            zGustReset(gust);
            break;
        case Event::Toggle:
            zGustToggleOn(gust);
            break;
        case Event::On:
            zGustTurnOn(gust);
            break;
        case Event::Off:
            zGustTurnOff(gust);
            break;
        default:
            break;
    }
}

void zGustSetup(zGust& gust) {
    gust.volume = objectCast<xVolume>(zSceneFindObject(gust.asset->volumeID));
    gust.effectVolume = objectCast<xVolume>(zSceneFindObject(gust.asset->effectVolumeID));
    if (!gust.volume) {
        reportProblem("gust %08X has no volume and does nothing", gust.id);
    }
}

// The push.

/// With null, a free slot.
Slot* slotOf(zGustData& data, const zGust* gust) {
    Slot* slot = std::ranges::find(data.slots, gust, &Slot::gust);
    return slot != std::end(data.slots) ? slot : nullptr;
}

/// A push that is still building up goes on doing so outside the volume, and only then dies away.
void noteEntryOrExit(zGustData& data, const zGust& gust, const xBound& bound) {
    constexpr float firstStrength = 1e-7f;
    Slot* slot = slotOf(data, &gust);
    if (xBoundHitsBound(bound, gust.volume->bound)) {
        // A gust takes a slot only if it has none here, so it never pushes one entity twice. With
        // all four slots in use it has to wait. An entity that returns while the push dies away
        // gets a new one only after the old slot is cleared.
        if (Slot* free = slot ? nullptr : slotOf(data, nullptr)) {
            *free = {&gust, firstStrength};
        }
    } else if (slot && slot->strength == 1.0f) {
        // fade clamps to exactly 1, so the equality holds once the push is full. From -1 the same
        // upward count measures the dying away.
        slot->strength = -1.0f;
    }
}

void fade(Slot& slot, float dt) {
    const float fadeTime = slot.gust->asset->fade;
    const bool dying = slot.strength < 0.0f;
    // Comparing first also keeps a fade time of 0 out of the division: the push is then full, or
    // over, at once.
    slot.strength = dt >= fadeTime ? 1.0f : std::min(slot.strength + dt / fadeTime, 1.0f);
    // Turning the gust off drops the push at once, without the dying away.
    if (!slot.gust->isOn() || (dying && slot.strength >= 0.0f)) {
        slot = {};
    }
}

// The particles.

/// In the gust's own volume it rises from the floor; in an effect volume it flies with the wind.
void emitParticle(const zGust& gust, xParEmitter* emitter, const xBox& area) {
    constexpr float riseSpeed = 5.0f;
    const zGustAsset& asset = *gust.asset;
    const xVec3 size = area.upper - area.lower;

    xParEmitterCustomSettings settings;
    settings.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity, ParCustomFlag::Life};
    float life = asset.particleFactor;
    if (gust.effectVolume) {
        settings.pos = area.lower + size * xVec3{xurand(), xurand(), xurand()};
        settings.vel = asset.vel.get() * 1.5f;
        life *= 7.5f * asset.fade;
    } else {
        settings.pos = area.lower + size * xVec3{xurand(), 0.0f, xurand()};
        settings.vel = g_Y3 * riseSpeed;
        // With a factor of 1 the particle rises twice the height of the area: a height of 10 gives
        // 4 seconds, at speed 5.
        life *= 2.0f * size.y / riseSpeed;
    }
    settings.life.set(life, life, 1.0f, ParInterpMode::ConstA);
    xParEmitterEmitCustom(emitter, 1.0f / 30.0f, &settings);
}

void emitBurst(zGust& gust, const xVolume& volume) {
    constexpr int largestFootprint = 1000;
    constexpr int footprintPerParticle = 32;
    constexpr float never = 1000000.0f;

    xBox area;
    xBoundGetBox(area, volume.bound);
    const xVec3 size = area.upper - area.lower;
    const int footprint = saturate<int>(size.x * size.z);
    if (footprint > largestFootprint) {
        // Too wide an area gets no burst, and this wait keeps the footprint from being worked out
        // again every frame.
        gust.effectTimer = never;
        return;
    }
    gust.effectTimer = shortestBurstGap * (1.0f + xurand());

    xParEmitter* emitter = gust.gustFlags.has(GustFlag::Dust) ? sDustEmitter : sDebrisEmitter;
    // A footprint below 64 gives 1 particle, 100 gives 3, and from 160 on it stays at 5.
    const int count = std::clamp(footprint / footprintPerParticle, 1, 5);
    for (int i = 0; emitter && i < count; ++i) {
        emitParticle(gust, emitter, area);
    }
}

}  // namespace

bool zGustInit(zGust* gust, AssetView asset) {
    const auto* record = xBaseInitFromAsset<zGustAsset>(gust, asset, zGustEventCB);
    if (!record) {
        return false;
    }
    // It is added to the position of everything that it pushes.
    const xVec3 vel = record->vel;
    if (!std::isfinite(vel.x) || !std::isfinite(vel.y) || !std::isfinite(vel.z)) {
        return refuseAsset("its velocity (%g, %g, %g) is not a number", vel.x, vel.y, vel.z);
    }
    gust->asset = record;
    // A copy, because events change it while the asset keeps the starting state for zGustReset.
    gust->gustFlags = record->gustFlags;
    gust->effectTimer = shortestBurstGap;
    return true;
}

void zGustSetup() {
    for (zGust& gust : allGusts()) {
        zGustSetup(gust);
    }
    sDustEmitter = zParEmitterFind(emitterName::gustDust);
    sDebrisEmitter = zParEmitterFind(emitterName::gustDebris);
}

void zGustReset(zGust* gust) {
    xBaseReset(gust, gust->asset);
    gust->gustFlags = gust->asset->gustFlags;
}

void zGustSave(const zGust* gust, xSerial* serial) {
    xBaseSave(gust, serial);
}

void zGustLoad(zGust* gust, xSerial* serial) {
    xBaseLoad(gust, serial);
}

zGust* zGustGetGust(u16 index) {
    return index < allGusts().size() ? &allGusts()[index] : nullptr;
}

void zGustTurnOn(zGust* gust) {
    gust->gustFlags.set(GustFlag::On);
    gust->effectTimer = shortestBurstGap;
}

void zGustTurnOff(zGust* gust) {
    gust->gustFlags.clear(GustFlag::On);
}

void zGustToggleOn(zGust* gust) {
    gust->gustFlags.toggle(GustFlag::On);
    gust->effectTimer = shortestBurstGap;
}

void zGustUpdateEnt(xEnt* ent, xScene*, float dt, void* gustData) {
    if (allGusts().empty()) {
        return;
    }
    zGustData& data = *static_cast<zGustData*>(gustData);
    for (const zGust& gust : allGusts()) {
        if (gust.isOn() && gust.volume) {
            noteEntryOrExit(data, gust, ent->bound);
        }
    }

    data.active = false;
    for (Slot& slot : data.slots) {
        if (slot.gust) {
            fade(slot, dt);
        }
        // Tested again because fade may just have emptied the slot.
        if (slot.gust) {
            data.active = true;
            xEntAddToPos(ent, slot.gust->asset->vel.get() * (dt * std::fabs(slot.strength)));
        }
    }
}

void zGustUpdateFX(float dt) {
    for (zGust& gust : allGusts()) {
        if (!gust.isOn() || !gust.volume || gust.asset->particleFactor <= 0.0f) {
            continue;
        }
        gust.effectTimer -= dt;
        // An effect volume that is named but not found gives null, and so no particles, rather
        // than the gust's own volume.
        const xVolume* area = gust.asset->effectVolumeID != 0 ? gust.effectVolume : gust.volume;
        if (gust.effectTimer <= 0.0f && area) {
            emitBurst(gust, *area);
        }
    }
}
