#include "bosses/base/zNPCSubBoss.h"

#include "bosses/base/bossFamily.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "npc/common/zNPCAnimTables.h"

// clang-format off
const char* const g_strz_subbanim[subBossAnimCount] = {
    "Unknown", "Idle01", "Idle02", "Idle03", "Fidget01", "Fidget02", "Fidget03", "Taunt01",
    "Attack01", "Damage01", "Damage02", "Death01", "AttackWindup01", "AttackLoop01", "AttackEnd01",
    "SpawnKids01", "Attack02Windup01", "Attack02Loop01", "Attack02End01", "LassoGrab01",
    "LassoHoldLeft01", "LassoHoldRight01", "LassoFree01",
};
// clang-format on
u32 g_hash_subbanim[subBossAnimCount];

int g_contract_for_hire = 0;

void ZNPC_SubBoss_Startup() {
    NPCC_HashAnimNames(g_strz_subbanim, g_hash_subbanim);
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
    delete inst;
}

void zNPCSubBoss::Setup() {
    zNPCCommon::Setup();
    bossEffectsSetup(g_contract_for_hire, g_pemit_holder, g_parf_holder);
}
