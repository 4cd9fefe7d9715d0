#pragma once

/// Owns a few boulders for the life of the scene, and launches them over and over as events ask.

#include "collision/movers/xBoulderGeneratorAsset.h"
#include "world/events/xBase.h"

struct xEnt;
struct xEntBoulder;

struct xBoulderGenerator : xBase {
    static constexpr BaseType kind = BaseType::BoulderGenerator;

    struct Owned {
        xEntBoulder* boulder = nullptr;
        s32 age = 0;  ///< In launches.
    };

    xBoulderGeneratorAsset* asset = nullptr;
    std::span<Owned> boulders;
    u32 nextIndex = 0;  ///< Where the search for one to launch begins.

    bool spawnsAtMarker = false;
    xVec3 markerPos;
    xEnt* spawnEnt = nullptr;

    float launchSpeed = 0.0f;
    xVec3 across[2];  ///< Square to the launch velocity and to each other, and as long as that.
};

bool xBoulderGenerator_Init(xBoulderGenerator* generator, AssetView asset);

/// Kills all its boulders.
void xBoulderGenerator_Reset(xBoulderGenerator* generator);

/// Both do nothing without a boulder or a spawn point. The first launches as the asset says, the
/// second so as to reach `target` in that time.
void xBoulderGenerator_GenBoulder(xBoulderGenerator* generator);
void xBoulderGenerator_Launch(xBoulderGenerator* generator, const xVec3& target, float seconds);
