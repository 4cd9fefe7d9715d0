#pragma once

#include "world/events/xBase.h"
#include "world/logic/logicAssets.h"

enum class CounterState : u8 { Counting, Expired };

enum class CounterFlag : u8 {
    HoldAtTwo = 0x1,  ///< Only Increment moves it from 2, which marks a task as done.
};

/// A count that links raise and lower. It sends itself Count1 to Count20 on reaching those values,
/// and Expired on reaching 0, after which it is deaf until it is reset.
struct _xCounter : xBase {
    static constexpr BaseType kind = BaseType::Counter;

    const xCounterAsset* asset = nullptr;
    s16 count = 0;
    CounterState state = CounterState::Counting;
    Flags<CounterFlag> counterFlags;
};

bool xCounterInit(_xCounter* counter, AssetView asset);
void xCounterReset(_xCounter* counter);
void xCounterSave(const _xCounter* counter, xSerial* serial);
void xCounterLoad(_xCounter* counter, xSerial* serial);
