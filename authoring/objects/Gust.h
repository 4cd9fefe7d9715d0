#pragma once

#include "authoring/Object.h"
#include "world/objects/zGustAsset.h"

namespace authoring {

/// Wind inside a volume. It begins on, and answers On, Off and Toggle.
class Gust : public ObjectOf<Gust, zGustAsset> {
public:
    Gust(Name name, const Name& volume, const xVec3& velocity)
        : ObjectOf(std::move(name), AssetType::Gust, BaseType::Gust) {
        record.gustFlags.set(GustFlag::On);
        record.volumeID = volume.id;
        record.vel = velocity;
        fadesOver(0.5f);
    }

    Gust& fadesOver(float seconds) {
        record.fade = seconds;
        return *this;
    }

    Gust& switchedOff() {
        record.gustFlags.clear(GustFlag::On);
        return *this;
    }

    /// The factor scales how long the particles live. Without a volume of their own they rise from
    /// the floor of the gust's; in one, they fly with the wind.
    Gust& blowsDebris(float factor = 1.0f, const Name& volume = {}) {
        record.particleFactor = factor;
        record.effectVolumeID = volume.id;
        return *this;
    }

    Gust& blowsDust(float factor = 1.0f, const Name& volume = {}) {
        record.gustFlags.set(GustFlag::Dust);
        return blowsDebris(factor, volume);
    }
};

}  // namespace authoring
