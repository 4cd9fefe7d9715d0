#pragma once

/// The villagers who are one of a kind.

#include "npc/townsfolk/zNPCTypeVillager.h"

/// Wears a diving helmet that leaks.
struct zNPCTewlaBikini : zNPCVillager {
    float tmr_leak = 0.0f;

    using zNPCVillager::zNPCVillager;

    void Reset() override;
    void Process(xScene* scene, float dt) override;

private:
    void VFXLeakyFaucet(float dt);
};

enum class ChairFlag : u32 { TaskFinished = 0x1 };

/// Never leaves his chair, and heeds only a player who stands before him and faces him.
struct zNPCTidelordChair : zNPCVillager {
    Flags<ChairFlag> flg_chair;  ///< As of the last reset.

    using zNPCVillager::zNPCVillager;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    Flags<PhysicsFlag> PhysicsFlags() const override { return {}; }

protected:
    void addOwnGoals(xPsyche* psyche) override;
};

/// The presenter's television set, which nothing touches.
struct zNPCNewsFishTV : zNPCVillager {
    using zNPCVillager::zNPCVillager;

    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override { return {}; }
    CollisionMask ColPenByFlags() const override { return {}; }
    Flags<PhysicsFlag> PhysicsFlags() const override { return {}; }
};

/// Finds the scene's emitters.
void FOLK_InitEffects();
/// The emitters go with the scene: nothing to undo.
inline void FOLK_KillEffects() {}
