#pragma once

#include "world/events/xBase.h"
#include "world/logic/logicAssets.h"

struct xScene;

/// A countdown that level links start and stop. It sends itself Expired when it runs out.
struct xTimer : xBase {
    static constexpr BaseType kind = BaseType::Timer;

    const xTimerAsset* asset = nullptr;
    bool running = false;
    bool runsInPause = false;
    float secondsLeft = 0.0f;  ///< Stays negative after expiry, until the next reset.
};

/// Timers run in the pause when their name is one fixed stem, alone or with one or two digits after
/// it. The stem is known only by this hash.
inline constexpr u32 pauseTimerStem = 3409929024;

bool xTimer_ObjIDIsPauseTimer(u32 id);

bool xTimerInit(xTimer* timer, AssetView asset);
void xTimerReset(xTimer* timer);
void xTimerSave(const xTimer* timer, xSerial* serial);
void xTimerLoad(xTimer* timer, xSerial* serial);
void xTimerUpdate(xTimer* timer, xScene* scene, float dt);
