#pragma once

#include "world/events/xBase.h"
#include "world/logic/logicAssets.h"

/// On Evaluate it compares a game variable with a constant, and sends itself True or False.
struct _zConditional : xBase {
    static constexpr BaseType kind = BaseType::Conditional;

    const zCondAsset* asset = nullptr;
};

bool zConditionalInit(_zConditional* conditional, AssetView asset);
void zConditionalReset(_zConditional* conditional);
void zConditionalSave(const _zConditional* conditional, xSerial* serial);
void zConditionalLoad(_zConditional* conditional, xSerial* serial);

/// False also for a variable or a comparison that does not exist.
bool zConditional_Evaluate(const _zConditional* conditional);
