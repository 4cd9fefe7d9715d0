/*
 * Answers a question for the level's links. On Evaluate it reads a named variable, compares it
 * with the asset's constant and sends itself True or False, which the callback ignores when they
 * arrive but links can act on. The result is not stored.
 */
#include "world/logic/zConditional.h"

#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"

namespace {

// The comparison is unsigned, so a variable holding -1 counts as 4294967295 and is greater than 5.
bool holds(u32 value, Comparison comparison, u32 constant) {
    switch (comparison) {
        case Comparison::Equal:
            return value == constant;
        case Comparison::Greater:
            return value > constant;
        case Comparison::Less:
            return value < constant;
        case Comparison::GreaterOrEqual:
            return value >= constant;
        case Comparison::LessOrEqual:
            return value <= constant;
        case Comparison::NotEqual:
            return value != constant;
    }
    // Reached when the asset holds a number outside the six comparisons; the condition then fails.
    return false;
}

void zConditionalEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* conditional = static_cast<_zConditional*>(to);
    if (event == Event::Reset) {
        zConditionalReset(conditional);
    } else if (event == Event::Evaluate) {
        zEntEvent(to, to, zConditional_Evaluate(conditional) ? Event::True : Event::False);
    }
}

}  // namespace

bool zConditionalInit(_zConditional* conditional, AssetView asset) {
    conditional->asset = xBaseInitFromAsset<zCondAsset>(conditional, asset, zConditionalEventCB);
    return conditional->asset != nullptr;
}

void zConditionalReset(_zConditional* conditional) {
    xBaseReset(conditional, conditional->asset);
}

void zConditionalSave(const _zConditional* conditional, xSerial* serial) {
    xBaseSave(conditional, serial);
}

void zConditionalLoad(_zConditional* conditional, xSerial* serial) {
    xBaseLoad(conditional, serial);
}

bool zConditional_Evaluate(const _zConditional* conditional) {
    const zCondAsset& asset = *conditional->asset;
    const zVarEntry* variable = zVarFind(asset.variable);
    // The object is null when the asset names none or the scene lacks it, so a variable's `value`
    // function has to cope with null.
    xBase* object = asset.objectID ? zSceneFindObject(asset.objectID) : nullptr;
    // An unknown variable makes the result false for every comparison, NotEqual included.
    return variable && holds(variable->value(object), asset.op, asset.constant);
}
