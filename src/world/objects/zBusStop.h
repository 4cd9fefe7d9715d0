#pragma once

/// A spot where the player calls a bus with R and changes character. It has no model: it directs
/// the prompt, a camera marker and the bus by events, and sends itself Bus Switch Character.

#include "world/events/xBase.h"
#include "world/objects/travelAssets.h"

struct xEnt;
struct xScene;

enum class BusStopState : u32 {
    Idle,
    PlayerNear,
    Called,    ///< Until the asset's delay is over.
    Switched,  ///< Until the bus's animation is back at its start.
};

struct zBusStop : xBase {
    static constexpr BaseType kind = BaseType::BusStop;

    const busstop_asset* asset = nullptr;
    xEnt* bus = nullptr;
    xVec3 pos;
    BusStopState state = BusStopState::Idle;
    BusStopState previousState = BusStopState::Idle;
    float timer = 0.0f;
};

/// From the call of a bus until the player has control again.
inline bool gBusStopIsRunning = false;

bool zBusStop_Init(zBusStop* stop, AssetView asset);
void zBusStop_Setup(zBusStop* stop);
void zBusStop_Update(zBusStop* stop, xScene* scene, float dt);
