/*
 * Steps a model through looping test animations on a timer. The hash table and the animation table
 * are built from one name list, so an index means the same state in both; ZNPC_Test_Startup must
 * run before a hash is read. ParseINI brings the configured count into range, SelfSetup copies it,
 * and idx_anim then says which state is shown.
 */
#include "npc/common/zNPCTypeTest.h"

#include <algorithm>
#include <cassert>

#include "npc/brain/xFactory.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/base/report.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace {

constexpr int stateCount = 10;
constexpr float secondsPerState = 5.0f;

constexpr const char* g_strz_testanim[stateCount] = {
    animState::test01, animState::test02, animState::test03, "Test04", "Test05",
    "Test06",          "Test07",          "Test08",          "Test09", "Test10",
};
u32 g_hash_testanim[stateCount];

}  // namespace

xFactoryInst* ZNPC_Create_Test(u32 type, VrzMemGrow* grow, void*) {
    static constexpr FactoryClass only[] = {classRow<zNPCTest>(NpcType::Test)};
    return createFromClasses(only, type, grow);
}

void ZNPC_Destroy_Test(xFactoryInst* item) {
    delete item;
}

void ZNPC_Test_Startup() {
    npcHashAnimNames(g_strz_testanim, g_hash_testanim);
}

xAnimTable* ZNPC_AnimTable_Test() {
    xAnimTable* table = xAnimTableNew("zNPCTest");
    for (const char* name : g_strz_testanim) {
        xAnimTableNewState(table, {.name = name, .flags = AnimStateFlag::Loop, .userFlags = 1});
    }
    const auto link = [table](const char* from, const char* to) {
        xAnimTableNewTransition(table, {.from = from, .to = to, .priority = 1, .blend = 0.15f});
    };
    // Process only steps to the next state or wraps to the first, and these links cover both: with
    // a count of 3 it goes 0, 1, 2, then back to 0 by the link from index 2.
    for (int index = 1; index < stateCount; ++index) {
        link(g_strz_testanim[index - 1], g_strz_testanim[index]);
        link(g_strz_testanim[index], g_strz_testanim[0]);
    }
    return table;
}

void zNPCTest::ParseINI() {
    zNPCCommon::ParseINI();
    int& count = cfg_npc->TestCount;
    // A count of 0 shows the first state alone, as 1 does; past the table's ten, they are what
    // is shown.
    if (count < 0 || count > stateCount) {
        // Reported before the clamp, while count still holds the configured value: 12 is printed
        // as 12, then becomes 10. As count is a reference, the clamp writes into cfg_npc, where
        // SelfSetup reads it.
        reportProblem("test NPC model %08X: its %s %d is outside 0 to %d; %d are shown",
                      cfg_npc->modelID, npcTuningKey::testCount, count, stateCount,
                      std::clamp(count, 1, stateCount));
    }
    count = std::clamp(count, 1, stateCount);
}

void zNPCTest::SelfSetup() {
    assert(cfg_npc->TestCount >= 1 && cfg_npc->TestCount <= stateCount);
    idx_anim = 0;
    cnt_anims = cfg_npc->TestCount;
    tmr_anim = secondsPerState;
}

void zNPCTest::Reset() {
    zNPCCommon::Reset();
    idx_anim = 0;
}

void zNPCTest::Process(xScene* scene, float dt) {
    countDown(tmr_anim, dt);
    if (tmr_anim < 0.0f) {
        tmr_anim = secondsPerState;
        // Relies on cnt_anims being at least 1, as a modulo by 0 is undefined. With exactly 1 the
        // index stays 0 and the same state is started again.
        idx_anim = (idx_anim + 1) % cnt_anims;
        AnimStart(g_hash_testanim[idx_anim]);
    }
    zNPCCommon::Process(scene, dt);
}

u32 zNPCTest::AnimPick(GoalId, GoalSpot, xGoal*) {
    return g_hash_testanim[idx_anim];
}
