#pragma once

/// The Dodav: a floating robot in a bubble shield of oil. Alert, it drifts between points either
/// side of its home, facing the player, and lobs one oil bubble at a time. While the shield is up
/// nothing hurts it: a hit, or the player touching the shield, knocks the player back onto oily
/// ground, and a hit pops the shield. The shield grows back 7 s after the last hit (5 s after the
/// lasso), and the Dodav is whole again when it does.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"

struct zNPCSlick : zNPCRobot {
    /// The shield's full strength, which is also its model's alpha: 100 of 255.
    static constexpr float shieldFull = 0.3921569f;
    static constexpr float shieldSmallest = 0.3f;
    static constexpr float shieldLargest = 2.5f;

    float rad_shield = shieldSmallest;
    float tmr_regrow = -1.0f;  ///< Until the shield is raised again; below 0 when none runs.
    /// After a hit on the shield, further hits are ignored for a while. This is the shield's own,
    /// apart from the cool-down that every NPC has.
    float tmr_invuln = -1.0f;
    float lvl_shield = 0.0f;  ///< How far it has grown, 0 to `shieldFull`.
    float lvl_shieldTarget = shieldFull;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void BUpdate(const xVec3& pos) override;
    void ParseINI() override;
    void SelfSetup() override;
    void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    void YouOwnSlipFX() override;

    void StuffToDoIfAlive(float dt);
    void ShieldUpdate(float dt);
    void ShieldCollide(float dt);
    void ShieldFX(float dt);
    void ShieldGeneratorDamaged();
    /// The lasso pops the bubble at once, and it comes back sooner.
    void RopePopsShield();
    bool IsShield() const { return lvl_shieldTarget == shieldFull; }
    void ShieldHide() { lvl_shieldTarget = 0.0f; }
    void ShieldShow() { lvl_shieldTarget = shieldFull; }
    /// Oil vapour about the slipping player.
    void SlipSlidenAway(float dt);

    xModelInstance* shieldModel() const;
    void knockAndOilThePlayer();
};

/// Pops oil over the shield's surface. False, with nothing popped, for a mesh of fewer than 10
/// vertices.
bool WhereTheWildThingsAre(xModelInstance* shield);

/// Faces the player, drifting between the corners beside its home, and lobs a bubble every five
/// seconds or so.
class zNPCGoalAlertSlick : public zNPCGoalCommon {
public:
    enum Stage : s32 { Facing = 1, Returning = 2, Drifting = 3 };

    s32 stage = Facing;
    float tmr_attack = -1.0f;  ///< Until the next attack.
    xVec3 pos_corner;          ///< Where it drifts to.

    explicit zNPCGoalAlertSlick(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    void GetInArena(float dt);
    void MoveCorner(float dt);

private:
    GoalRequest giveUpChecks();

    StageCue cue;  ///< The stage has changed, or the goal resumed.
};

/// One oil bubble, lobbed in its loop's attack window.
class zNPCGoalAttackSlick : public zNPCGoalLoopAnim {
public:
    s32 cnt_shot = 0;  ///< Still to fire in this attack.

    explicit zNPCGoalAttackSlick(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool FireOne();
};
