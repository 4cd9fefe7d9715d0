#include "bosses/base/zNPCBoss.h"

#include <vector>

#include "bosses/base/bossFamily.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimTable.h"

// clang-format off
const char* const g_strz_bossanim[bossAnimCount] = {
    "Unknown", "Idle01", "Idle02", "Taunt01", "Run01", "Walk01", "Melee01", "Hit01", "Hit02",
    "GetUp01", "Dizzy01", "ElbowDrop01", "Leap01", "Leap02", "Leap03", "Leap04", "Sit01",
    "SitShock01", "CLBegin01", "CLLoop01", "CLEnd01", "NoHeadIdle01", "NoHeadWaving01",
    "NoHeadGetUp01", "NoHeadShotUp01", "NoHeadShock01", "NoHeadReplace01", "NoHeadHit01",
    "Freeze01", "FudgeJump01", "FudgeBlow01", "FudgeDone01", "Lick01", "Spit01", "Spit02",
    "Spawn01", "SpinBegin01", "Spinning01", "SpinStop01", "DizzyFall01", "DizzySit01", "SmashStart",
    "SmashLoop", "SmashEnd", "AttackStomp", "AttackRumble", "SmashHitLeft", "SmashHitRight",
    "SmackLeft01", "SmackRight01", "ChopLeftBegin", "ChopLeftLoop", "ChopLeftEnd", "ChopRightBegin",
    "ChopRightLoop", "ChopRightEnd", "SwipeLeftBegin", "SwipeLeftLoop", "SwipeLeftEnd",
    "SwipeRightBegin", "SwipeRightLoop", "SwipeRightEnd", "ReturnIdle01", "KarateStart",
    "KarateLoop", "KarateEnd", "move", "stun_begin", "stun_loop", "stun_end", "attack_beam_begin",
    "attack_beam_loop", "attack_beam_end", "attack_wall_begin", "attack_wall_loop",
    "attack_wall_end", "attack_missle", "attack_bomb",
};
// clang-format on
u32 g_hash_bossanim[bossAnimCount];

int g_boss_is_in_the_house = 0;

void ZNPC_Boss_Startup() {
    NPCC_HashAnimNames(g_strz_bossanim, g_hash_bossanim);
}

void zNPCBoss_ScenePrepare() {
    g_boss_is_in_the_house = 1;
}

void zNPCBoss_SceneFinish() {
    g_boss_is_in_the_house = 0;
}

xFactoryInst* ZNPC_Create_Boss(u32 type, VrzMemGrow* grow, void*) {
    switch (NpcType{type}) {
        case NpcType::BossTewla:
            return makeBossNpc<zNPCBTewla>(type, grow);
        case NpcType::BossGrumbo:
            return makeBossNpc<zNPCBGrumbo>(type, grow);
        case NpcType::BossQZ1:
            return makeBossNpc<zNPCB_QZ1>(type, grow);
        case NpcType::BossQZ2:
            return makeBossNpc<zNPCB_QZ2>(type, grow);
        case NpcType::BossDorrig:
            return makeBossNpc<zNPCBDorrig>(type, grow);
        default:
            return makeBossNpc<zNPCBoss>(type, grow);
    }
}

void ZNPC_Destroy_Boss(xFactoryInst* inst) {
    delete inst;
}

void zNPCBoss::Setup() {
    zNPCCommon::Setup();
    bossEffectsSetup(g_boss_is_in_the_house, g_pemit_holder, g_parf_holder);
}

xAnimTable* buildBossAnimTable(const char* name, std::span<const BossStateRow> states,
                               std::span<const BossTranRow> followUps) {
    constexpr float standardBlend = 0.2f;
    constexpr float followUpBlend = 0.1f;
    xAnimTable* table = xAnimTableNew(name);
    std::vector<int> standard;
    for (const BossStateRow& row : states) {
        xAnimTableNewState(table, bossAnimName(row.name), row.flags);
        standard.push_back(static_cast<int>(row.name));
    }
    standard.push_back(0);
    NPCC_BuildStandardAnimTran(table, g_strz_bossanim, standard, static_cast<int>(BossAnim::Idle01),
                               standardBlend);
    for (const BossTranRow& row : followUps) {
        xAnimTableNewTransition(table, {.from = bossAnimName(row.from),
                                        .to = bossAnimName(row.to),
                                        .blend = followUpBlend,
                                        .flags = row.atEnd ? AnimTransitionFlag::Default
                                                           : Flags<AnimTransitionFlag>()});
    }
    return table;
}

xAnimTable* ZNPC_AnimTable_BossSCorvyArm() {
    constexpr int idleOnly[] = {static_cast<int>(BossAnim::Idle01), 0};
    constexpr float blend = 0.2f;
    xAnimTable* table = xAnimTableNew("zNPCBCorvyArm");
    xAnimTableNewState(table, bossAnimName(BossAnim::Idle01), AnimStateFlag::Loop);
    NPCC_BuildStandardAnimTran(table, g_strz_bossanim, idleOnly, static_cast<int>(BossAnim::Idle01),
                               blend);
    return table;
}
