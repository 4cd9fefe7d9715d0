#pragma once

/// The base of every sub-boss: the bosses' collision flags and the once-a-scene effects set-up,
/// with a set of its own.

#include "bosses/base/BossAnim.h"
#include "effects/emitters/xParEmitter.h"
#include "npc/common/zNPCCommon.h"

struct zNPCSubBoss : zNPCCommon {
    /// The scene's "PAREMIT_CLOUD", or null, found by the first sub-boss of the scene to set up.
    static inline xParEmitter* g_pemit_holder = nullptr;
    static inline xParEmitterCustomSettings g_parf_holder;

    using zNPCCommon::zNPCCommon;

    void Setup() override;

    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override { return CollisionClass::Player; }
    CollisionMask ColPenByFlags() const override { return CollisionClass::Player; }
    Flags<PhysicsFlag> PhysicsFlags() const override {
        return {PhysicsFlag::Moves, PhysicsFlag::Simulated};
    }
};

/// The names of the sub-bosses' states, by `SubBossAnim`, and their hashes once the family has
/// started.
extern const char* const g_strz_subbanim[static_cast<int>(SubBossAnim::Count)];
extern u32 g_hash_subbanim[static_cast<int>(SubBossAnim::Count)];

inline const char* subBossAnimName(SubBossAnim index) {
    return g_strz_subbanim[static_cast<int>(index)];
}
inline u32 subBossAnimHash(SubBossAnim index) {
    return g_hash_subbanim[static_cast<int>(index)];
}

/// Set from a scene's preparation until the first sub-boss of the scene sets up.
extern int g_contract_for_hire;

/// The factory's functions for the types 'NTH0' to 'NTH2'. A type whose class the game lacks is a
/// plain `zNPCSubBoss`.
xFactoryInst* ZNPC_Create_SubBoss(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_SubBoss(xFactoryInst* inst);

void ZNPC_SubBoss_Startup();
inline void ZNPC_SubBoss_Shutdown() {}
void zNPCSubBoss_ScenePrepare();
void zNPCSubBoss_SceneFinish();
