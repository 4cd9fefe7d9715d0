#pragma once

/// What the boss and sub-boss bases share: how the factory makes them, and the effects set-up that
/// the first of each base runs in a scene.

#include "npc/common/zNPCCommon.h"

class xBinaryCamera;
struct zNPCNewsFish;
struct xParEmitter;
struct xParEmitterCustomSettings;

/// What bosses and sub-bosses have in common with each other: the player finds them and is pushed
/// out of them, and they find nothing themselves.
struct zNPCBossCommon : zNPCCommon {
    using zNPCCommon::zNPCCommon;

    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override { return CollisionClass::Player; }
    CollisionMask ColPenByFlags() const override { return CollisionClass::Player; }
    Flags<PhysicsFlag> PhysicsFlags() const override {
        return {PhysicsFlag::Moves, PhysicsFlag::Simulated};
    }
};

/// A boss out of sight: hidden, and met by nothing until it shows itself again. Its collide-by
/// flags are kept while it is away; a second vanish in a row keeps what the first cleared.
struct BossHiding {
    Flags<MoreFlag> keptMoreFlags;
    bool vanished = false;

    void vanish(zNPCCommon& boss);
    void reappear(zNPCCommon& boss);
};

/// What goes into a boss's brain: its goals from `first` to `last` by code, each made with the
/// boss as its user, and, if asked, the standard limbo goal; `safety` is the goal used in place of
/// one that the brain lacks.
struct BossBrain {
    GoalId first;
    GoalId last;
    GoalId safety;
    bool withLimbo = true;
};

/// Subscribes the boss to the behaviour manager and fills its brain.
void buildBossBrain(zNPCCommon& boss, const BossBrain& brain);

/// The scene's presenter, "NPC_NEWSCASTER", who comments on the fight; null when the scene has
/// none, or something else by that name.
zNPCNewsFish* findNewscaster();

/// Makes an `Npc` of `type`, or gives null when there is no memory for it.
template <class Npc>
xFactoryInst* makeBossNpc(u32 type, VrzMemGrow* grow) {
    return new (type, grow) Npc(NpcType{type});
}

/// A boss's own camera on the player and the boss, in place of the normal camera's tracking.
void startBossCamera(xBinaryCamera& camera, zNPCCommon& boss);
/// Each frame of the fight: the boss keeps the camera, which moves while no one else holds it.
void updateBossCamera(xBinaryCamera& camera, float dt);
/// Gives the normal camera back.
void stopBossCamera(xBinaryCamera& camera);

/// Finds the scene's cloud emitter if `sceneFlag` is still set, and clears it.
void bossEffectsSetup(int& sceneFlag, xParEmitter*& emitter, xParEmitterCustomSettings& settings);
