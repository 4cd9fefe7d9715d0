#pragma once

#include "collision/motion/xEntDrive.h"
#include "npc/support/NPCTarget.h"
#include "npc/townsfolk/zNPCTypeVillager.h"

/// They can be hurt in every way, but not roped or carried.
inline constexpr Flags<Vulnerable> townsfolkVulnerabilities =
    vulnerableToAll.without({Vulnerable::Rope, Vulnerable::Carry, Vulnerable::Throw});

/// The ordinary townsperson: a villager who also flinches, cheers, fears robots and rides
/// platforms.
struct zNPCFish : zNPCVillager {
    NPCTarget tgt_cower;
    float tmr_fear = 0.0f;  ///< It is afraid until this is below 0.
    float tmr_cowerCheck = 0.0f;
    xEntDrive ownDrive;

    using zNPCVillager::zNPCVillager;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    bool FolkHandleMail(NPCMsg* msg) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    xEntDrive* PRIV_GetDriverData() override { return &ownDrive; }

protected:
    void addOwnGoals(xPsyche* psyche) override;

private:
    void FishSoundTables();
    void MonitorCowering();
    /// Townsfolk chat only when the player asks them to, so a fish starts nothing by itself.
    void CheckDoChat() {}
    bool cheerFor(const NPCMsg& news);
};
