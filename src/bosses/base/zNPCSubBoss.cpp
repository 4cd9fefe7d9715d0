/*
 * Creates and destroys the sub-bosses, and keeps their animation names and once-a-scene effects
 * set-up. Start-up hashes the names, scene preparation raises a flag, and each sub-boss passes
 * that flag with the shared emitter and settings to `bossEffectsSetup` when it sets up.
 */
#include "bosses/base/zNPCSubBoss.h"

#include "bosses/base/bossFamily.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"

// clang-format off
const char* const g_strz_subbanim[subBossAnimCount] = {
    animState::unknown, animState::idle01, animState::idle02, animState::idle03, animState::fidget01, animState::fidget02, animState::fidget03, animState::taunt01,
    animState::attack01, animState::damage01, animState::damage02, animState::death01, animState::attackWindup01, animState::attackLoop01, animState::attackEnd01,
    animState::spawnKids01, animState::attack02Windup01, animState::attack02Loop01, animState::attack02End01, animState::lassoGrab01,
    "LassoHoldLeft01", "LassoHoldRight01", animState::lassoFree01,
};
// clang-format on
u32 g_hash_subbanim[subBossAnimCount];

int g_contract_for_hire = 0;

void ZNPC_SubBoss_Startup() {
    // Names and hashes share indices, so `subBossAnimHash` gives valid results only after this has
    // run.
    npcHashAnimNames(g_strz_subbanim, g_hash_subbanim);
}

void zNPCSubBoss_ScenePrepare() {
    g_contract_for_hire = 1;
}

void zNPCSubBoss_SceneFinish() {
    g_contract_for_hire = 0;
}

xFactoryInst* ZNPC_Create_SubBoss(u32 type, VrzMemGrow* grow, void*) {
    switch (NpcType{type}) {
        case NpcType::Medusor:
            return makeBossNpc<zNPCMedusor>(type, grow);
        case NpcType::Grimwake:
            return makeBossNpc<zNPCGrimwake>(type, grow);
        case NpcType::Prawn:
            return makeBossNpc<zNPCPrawn>(type, grow);
        default:
            return makeBossNpc<zNPCSubBoss>(type, grow);
    }
}

void ZNPC_Destroy_SubBoss(xFactoryInst* inst) {
    // Deletes through the base pointer, which needs a virtual destructor in `xFactoryInst`.
    delete inst;
}

void zNPCSubBoss::Setup() {
    // The common set-up runs first, before the effects are looked for.
    zNPCCommon::Setup();
    bossEffectsSetup(g_contract_for_hire, g_pemit_holder, g_parf_holder);
}
