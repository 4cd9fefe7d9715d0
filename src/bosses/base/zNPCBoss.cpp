#include "bosses/base/zNPCBoss.h"

#include "bosses/base/bossAnimTable.h"
#include "bosses/base/bossFamily.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

// clang-format off
const char* const g_strz_bossanim[bossAnimCount] = {
    "Unknown", anim_state::idle01, anim_state::idle02, anim_state::taunt01, anim_state::run01, anim_state::walk01, anim_state::melee01, anim_state::hit01, anim_state::hit02,
    anim_state::getUp01, anim_state::dizzy01, anim_state::elbowDrop01, anim_state::leap01, anim_state::leap02, anim_state::leap03, anim_state::leap04, anim_state::sit01,
    anim_state::sitShock01, anim_state::clBegin01, anim_state::clLoop01, anim_state::clEnd01, anim_state::noHeadIdle01, anim_state::noHeadWaving01,
    anim_state::noHeadGetUp01, anim_state::noHeadShotUp01, anim_state::noHeadShock01, anim_state::noHeadReplace01, anim_state::noHeadHit01,
    anim_state::freeze01, anim_state::fudgeJump01, anim_state::fudgeBlow01, anim_state::fudgeDone01, anim_state::lick01, anim_state::spit01, anim_state::spit02,
    anim_state::spawn01, anim_state::spinBegin01, anim_state::spinning01, anim_state::spinStop01, anim_state::dizzyFall01, anim_state::dizzySit01, anim_state::smashStart,
    anim_state::smashLoop, anim_state::smashEnd, anim_state::attackStomp, anim_state::attackRumble, anim_state::smashHitLeft, anim_state::smashHitRight,
    anim_state::smackLeft01, anim_state::smackRight01, anim_state::chopLeftBegin, anim_state::chopLeftLoop, anim_state::chopLeftEnd, anim_state::chopRightBegin,
    anim_state::chopRightLoop, anim_state::chopRightEnd, anim_state::swipeLeftBegin, anim_state::swipeLeftLoop, anim_state::swipeLeftEnd,
    anim_state::swipeRightBegin, anim_state::swipeRightLoop, anim_state::swipeRightEnd, anim_state::returnIdle01, anim_state::karateStart,
    anim_state::karateLoop, anim_state::karateEnd, anim_state::move, anim_state::stunBegin, anim_state::stunLoop, anim_state::stunEnd, anim_state::attackBeamBegin,
    anim_state::attackBeamLoop, anim_state::attackBeamEnd, anim_state::attackWallBegin, anim_state::attackWallLoop,
    anim_state::attackWallEnd, anim_state::attackMissle, anim_state::attackBomb,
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

xAnimTable* ZNPC_AnimTable_BossSCorvyArm() {
    constexpr BossStateRow idleOnly[] = {{BossAnim::Idle01, AnimStateFlag::Loop}};
    return buildBossAnimTable("zNPCBCorvyArm", idleOnly, {});
}
