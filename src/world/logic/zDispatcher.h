#pragma once

#include "world/events/xBase.h"

/// The level designer's handle on the game itself. It turns events into game-wide actions, and is
/// told of every change of the game's state, which its links can answer. Its asset is the bare
/// head.
struct st_ZDISPATCH_DATA : xBase {
    static constexpr BaseType kind = BaseType::Dispatcher;

    const xBaseAsset* asset = nullptr;
};

bool zDispatcher_Init(st_ZDISPATCH_DATA* dispatcher, AssetView asset);
void zDispatcher_Save(const st_ZDISPATCH_DATA* dispatcher, xSerial* serial);
void zDispatcher_Load(st_ZDISPATCH_DATA* dispatcher, xSerial* serial);
