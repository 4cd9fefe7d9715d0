#include "bosses/base/zNPCSubBoss.h"

#include "bosses/base/bossFamily.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"

// clang-format off
const char* const g_strz_subbanim[subBossAnimCount] = {
    "Unknown", anim_state::idle01, anim_state::idle02, anim_state::idle03, anim_state::fidget01, anim_state::fidget02, anim_state::fidget03, anim_state::taunt01,
    anim_state::attack01, anim_state::damage01, anim_state::damage02, anim_state::death01, anim_state::attackWindup01, anim_state::attackLoop01, anim_state::attackEnd01,
    anim_state::spawnKids01, anim_state::attack02Windup01, anim_state::attack02Loop01, anim_state::attack02End01, anim_state::lassoGrab01,
    "LassoHoldLeft01", "LassoHoldRight01", anim_state::lassoFree01,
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
