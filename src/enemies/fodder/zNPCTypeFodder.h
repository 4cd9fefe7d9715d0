#pragma once

/// The Zuruvu family, the five smallest robots: the Zuruvu, which prods the player with a cattle
/// prod; the FodBomb, a walking bomb that homes on him; the BzzT, which hovers round him firing a
/// death ray and now and then dances with the other BzzTs; the Chomper, which rushes him, breathes
/// at him and backs off; and the Critter, which does nothing but wander, and which nothing harms.
///
/// None of them can be roped or carried. A stun knocks the first four out as a blow would, unless
/// they are already wounded. Their goals are in zNPCGoalFodder.h.

#include "enemies/robot/zNPCTypeRobot.h"

struct zNPCFodder : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void SelfSetup() override;
    void Stun(float seconds) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }
};

struct zNPCCritter : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    zNPCLassoInfo* PRIV_GetLassoData() override { return nullptr; }
    LassoModels LassoModelIndex() const override { return {}; }
};

/// What the kinds share, each by its row of the family's table.
namespace fodderKind {
void Init(zNPCRobot& robot, xEntAsset* entAsset);
void ParseINI(zNPCRobot& robot);
void SelfSetup(zNPCRobot& robot);
u32 AnimPick(zNPCRobot& robot, GoalId goal, GoalSpot spot, xGoal* which);
/// A stun is a blow from the player, which a wounded robot shrugs off.
void Stun(zNPCRobot& robot);
}  // namespace fodderKind
