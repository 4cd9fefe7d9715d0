#pragma once

#include "npc/common/zNPCCommon.h"

/// For checking a model in a level. It has no brain, and shows as many of the states "Test01" to
/// "Test10" as the parameter `TestCount` says, five seconds each.
struct zNPCTest : zNPCCommon {
    int cnt_anims = 0;
    int idx_anim = 0;
    float tmr_anim = 0.0f;

    using zNPCCommon::zNPCCommon;

    /// Holds `TestCount` to the states that the table has.
    void ParseINI() override;
    void SelfSetup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    u32 AnimPick(GoalId, GoalSpot, xGoal*) override;
};

/// For 'NTS4' only: null for any other code, or when there is no memory.
xFactoryInst* ZNPC_Create_Test(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_Test(xFactoryInst* item);
void ZNPC_Test_Startup();
inline void ZNPC_Test_Shutdown() {}
