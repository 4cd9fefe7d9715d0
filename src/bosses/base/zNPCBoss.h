#pragma once

/// The base of every boss. It fixes the collision flags that all bosses share, finds the scene's
/// cloud emitter once per scene, and lets one boss ask another to hold its attacks.

#include "bosses/base/BossAnim.h"
#include "bosses/base/bossFamily.h"
#include "effects/emitters/xParEmitter.h"
#include "render/anim/xAnimTable.h"

struct zNPCBoss : zNPCBossCommon {
    /// What `AttackZoruLeft` answers when the boss has no attack under way.
    static constexpr float noAttackEnd = 1.0e38f;

    /// The scene's "PAREMIT_CLOUD", or null, found by the first boss of the scene to set up.
    static inline xParEmitter* g_pemit_holder = nullptr;
    static inline xParEmitterCustomSettings g_parf_holder;

    using zNPCBossCommon::zNPCBossCommon;

    void Setup() override;

    /// Seconds until the attack under way is over.
    virtual float AttackZoruLeft() { return noAttackEnd; }
    /// Another boss asks this one to hold its attacks, and then lets it go on.
    virtual void HoldUpDude() {}
    virtual void ThanksImDone() {}
};

/// The names of the bosses' states, by `BossAnim`, and their hashes once the family has started.
inline constexpr int bossAnimCount = static_cast<int>(BossAnim::Count);
extern const char* const g_strz_bossanim[bossAnimCount];
extern u32 g_hash_bossanim[bossAnimCount];

inline u32 bossAnimHash(BossAnim index) {
    return g_hash_bossanim[static_cast<int>(index)];
}

/// Set from a scene's preparation until the first boss of the scene sets up.
extern int g_boss_is_in_the_house;

/// The factory's functions for the types 'NTB0' to 'NTB4'. A type whose class the game lacks is a
/// plain `zNPCBoss`.
xFactoryInst* ZNPC_Create_Boss(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_Boss(xFactoryInst* inst);

void ZNPC_Boss_Startup();
inline void ZNPC_Boss_Shutdown() {}
void zNPCBoss_ScenePrepare();
void zNPCBoss_SceneFinish();

/// One arm's table: an idle state only.
xAnimTable* ZNPC_AnimTable_BossSCorvyArm();
