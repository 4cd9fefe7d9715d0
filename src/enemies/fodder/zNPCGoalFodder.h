#pragma once

/// The goals of the Zuruvu family. The generic Alert goal pushes each kind's alert goal, which runs
/// a small machine of stages: notice the player, then fight him in the kind's way. The attacks are
/// pushed over the alert goals and pop back to them.

#include "npc/goals/zNPCGoalAnim.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/kit/types.h"

struct zNPCRobot;

/// Marks of the alert goals in their `flg_aux`.
enum class AlertMark : u16 {
    StageBegun = 0x2,  ///< The stage changed last frame: its animation is to start now.
    Spare = 0x4,
};

/// What the four alert goals share: the tests that come before any stage, and the marking of a
/// stage's first frame.
class zNPCGoalAlertFodderKind : public zNPCGoalCommon {
public:
    int stage = 0;

    explicit zNPCGoalAlertFodderKind(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;

protected:
    /// Gives up on a player who cannot be fought, or taunts him. An empty request lets the stages
    /// run.
    virtual GoalRequest Guard();
    /// Runs the stages. `begun` tells that the present stage began last frame.
    virtual GoalRequest Stages(float dt, bool begun) = 0;

    zNPCRobot& robot() const;
    /// The start of a stage asks for the kind's stage animation.
    void PlayStageAnim() { DoAutoAnim(GoalSpot::FirstCue); }
};

/// The Zuruvu's: it notices, flanks the player at 6 a second, and prods him once near.
class zNPCGoalAlertFodder : public zNPCGoalAlertFodderKind {
public:
    enum Stage { Start, BackToArena, Noticed, Flank, Attacked };

    explicit zNPCGoalAlertFodder(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;

    /// Whether the player stands where a prod would reach him.
    bool CheckSpot(float dt);
    void FlankPlayer(float dt);
    void GetInArena(float dt);

protected:
    GoalRequest Stages(float dt, bool begun) override;
};

/// One swing of the cattle prod, whose bolts hurt whoever they touch.
class zNPCGoalAttackFodder : public zNPCGoalPushAnim {
public:
    /// Forgets the prod once the pool has taken it back.
    class CattleNotify : public HAZNotify {
    public:
        explicit CattleNotify(zNPCGoalAttackFodder* owner) : goal(owner) {}

        s32 Notify(en_haznote note, NPCHazard* hazard) override;

    private:
        zNPCGoalAttackFodder* goal;
    };

    CattleNotify notify{this};
    NPCHazard* hazard = nullptr;

    explicit zNPCGoalAttackFodder(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Keeps the prod alive for the swing, and at the tip.
    void SyncCattleProd();
};
