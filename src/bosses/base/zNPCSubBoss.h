#pragma once

/// The base of every sub-boss: the bosses' collision flags and the once-a-scene effects set-up,
/// with a set of its own.

#include "bosses/base/BossAnim.h"
#include "bosses/base/bossFamily.h"
#include "effects/emitters/xParEmitter.h"

struct zNPCSubBoss : zNPCBossCommon {
    /// The scene's "PAREMIT_CLOUD", or null, found by the first sub-boss of the scene to set up.
    static inline xParEmitter* g_pemit_holder = nullptr;
    static inline xParEmitterCustomSettings g_parf_holder;

    using zNPCBossCommon::zNPCBossCommon;

    void Setup() override;
};

/// The names of the sub-bosses' states, by `SubBossAnim`, and their hashes once the family has
/// started.
inline constexpr int subBossAnimCount = static_cast<int>(SubBossAnim::Count);
extern const char* const g_strz_subbanim[subBossAnimCount];
extern u32 g_hash_subbanim[subBossAnimCount];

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
