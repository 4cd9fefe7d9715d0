#pragma once

/// What the boss and sub-boss bases share: how the factory makes them, and the effects set-up that
/// the first of each base runs in a scene.

#include "npc/brain/xFactory.h"
#include "npc/manager/NpcType.h"

struct xParEmitter;
struct xParEmitterCustomSettings;

/// Makes an `Npc` of `type`, or gives null when there is no memory for it.
template <class Npc>
xFactoryInst* makeBossNpc(u32 type, VrzMemGrow* grow) {
    return new (type, grow) Npc(NpcType{type});
}

/// Finds the scene's cloud emitter if `sceneFlag` is still set, and clears it.
void bossEffectsSetup(int& sceneFlag, xParEmitter*& emitter, xParEmitterCustomSettings& settings);
