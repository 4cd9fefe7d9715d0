#pragma once

#include "world/events/xBase.h"
#include "world/logic/logicAssets.h"

struct xScene;

enum class ScriptState : u8 { Stopped = 0, Running = 1, WaitingForInput = 3 };

/// A timeline: while it runs, it sends each of its events when its clock passes that event's time.
struct _zScript : xBase {
    static constexpr BaseType kind = BaseType::Script;

    const xScriptAsset* asset = nullptr;
    std::span<const xScriptEventAsset> timedEvents;
    ScriptState state = ScriptState::Stopped;
    bool moreToCome = false;
    float time = 0.0f;  ///< Seconds. Stop and Run leave it where it is.
};

bool zScriptInit(_zScript* script, AssetView asset);

/// Rewinds the clock. A running script goes on running.
void zScriptReset(_zScript* script);
void zScriptSave(const _zScript* script, xSerial* serial);
void zScriptLoad(_zScript* script, xSerial* serial);
void zScriptUpdate(_zScript* script, xScene* scene, float dt);
