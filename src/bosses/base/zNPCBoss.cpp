/*
 * Provides what the boss family shares: the state names and their hashes, the factory functions,
 * the once-per-scene effects set-up and a small animation table. Startup hashes the names, which
 * bossAnimHash and pickBossAnim depend on. Scene preparation then raises a flag, and the first
 * boss to run Setup finds the cloud emitter for all of them and lowers it again.
 */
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
    animState::unknown, animState::idle01, animState::idle02, animState::taunt01, animState::run01, animState::walk01, animState::melee01, animState::hit01, animState::hit02,
    animState::getUp01, animState::dizzy01, animState::elbowDrop01, animState::leap01, animState::leap02, animState::leap03, animState::leap04, animState::sit01,
    animState::sitShock01, animState::clBegin01, animState::clLoop01, animState::clEnd01, animState::noHeadIdle01, animState::noHeadWaving01,
    animState::noHeadGetUp01, animState::noHeadShotUp01, animState::noHeadShock01, animState::noHeadReplace01, animState::noHeadHit01,
    animState::freeze01, animState::fudgeJump01, animState::fudgeBlow01, animState::fudgeDone01, animState::lick01, animState::spit01, animState::spit02,
    animState::spawn01, animState::spinBegin01, animState::spinning01, animState::spinStop01, animState::dizzyFall01, animState::dizzySit01, animState::smashStart,
    animState::smashLoop, animState::smashEnd, animState::attackStomp, animState::attackRumble, animState::smashHitLeft, animState::smashHitRight,
    animState::smackLeft01, animState::smackRight01, animState::chopLeftBegin, animState::chopLeftLoop, animState::chopLeftEnd, animState::chopRightBegin,
    animState::chopRightLoop, animState::chopRightEnd, animState::swipeLeftBegin, animState::swipeLeftLoop, animState::swipeLeftEnd,
    animState::swipeRightBegin, animState::swipeRightLoop, animState::swipeRightEnd, animState::returnIdle01, animState::karateStart,
    animState::karateLoop, animState::karateEnd, animState::move, animState::stunBegin, animState::stunLoop, animState::stunEnd, animState::attackBeamBegin,
    animState::attackBeamLoop, animState::attackBeamEnd, animState::attackWallBegin, animState::attackWallLoop,
    animState::attackWallEnd, animState::attackMissle, animState::attackBomb,
};
// clang-format on
u32 g_hash_bossanim[bossAnimCount];

// Used as a yes or no: 1 means that the emitter lookup is still due in this scene.
int g_boss_is_in_the_house = 0;

void ZNPC_Boss_Startup() {
    npcHashAnimNames(g_strz_bossanim, g_hash_bossanim);
}

// Must run before the scene's bosses set up. Otherwise the flag is still 0, the lookup is skipped
// and g_pemit_holder keeps the pointer from an earlier scene.
void zNPCBoss_ScenePrepare() {
    g_boss_is_in_the_house = 1;
}

// Lowers the flag for a scene in which no boss was set up to do so.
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
            // The plain base has working defaults: it reports noAttackEnd and ignores requests to
            // hold its attacks.
            return makeBossNpc<zNPCBoss>(type, grow);
    }
}

void ZNPC_Destroy_Boss(xFactoryInst* inst) {
    delete inst;
}

void zNPCBoss::Setup() {
    zNPCCommon::Setup();
    // The flag and both holders are passed by reference and shared by all bosses, so a later boss
    // finds the flag at 0 and uses what the first one found.
    bossEffectsSetup(g_boss_is_in_the_house, g_pemit_holder, g_parf_holder);
}

xAnimTable* ZNPC_AnimTable_BossSCorvyArm() {
    // The row leaves `fromIdle` at true, so Idle01 also enters the standard list, which becomes
    // {1, 0}. With no follow-ups, only the standard blend time of 0.2 seconds is used.
    constexpr BossStateRow idleOnly[] = {{BossAnim::Idle01, AnimStateFlag::Loop}};
    return buildBossAnimTable("zNPCBCorvyArm", idleOnly, {});
}
