#pragma once

/// The robot's side of being stunned, carried and thrown, and roped and yanked. The player's
/// side is in player/: Grumbo's hands and Tewla's lasso call the robot's `SetCarryState` and
/// `LassoNotify`.

#include "npc/goals/zNPCGoalCommon.h"

struct NPCStunInfo;
struct zNPCRobot;

/// Knocked dizzy, with the glyph over its head. It recovers under the stunned goal above it.
class zNPCGoalEvilGrum : public zNPCGoalCommon {
public:
    explicit zNPCGoalEvilGrum(GoalId id);

    /// False when the brain has no stunned goal to hand it to.
    bool InputStun(const NPCStunInfo& stun);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    void GlyphStart();
    void GlyphStop();
};

/// In Grumbo's hands, with a small glyph over it.
class zNPCGoalGrumCarry : public zNPCGoalCommon {
public:
    explicit zNPCGoalGrumCarry(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Flying from Grumbo's hands. The player's thrown-object handling flies it, and lets it die when
/// it comes to rest.
class zNPCGoalGrumThrow : public zNPCGoalCommon {
public:
    explicit zNPCGoalGrumThrow(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    bool CollReview(void*) override { return false; }
};

/// Under the grab and the yank, while the rope holds the robot.
class zNPCGoalLassoBase : public zNPCGoalCommon {
public:
    explicit zNPCGoalLassoBase(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hanging in the rope.
class zNPCGoalLassoGrab : public zNPCGoalCommon {
public:
    explicit zNPCGoalLassoGrab(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;

private:
    void DoTurnAway(float dt);
};

enum class YankFlag : u32 {
    Ground = 0x1,
    Bounced = 0x2,
    ToTheLeft = 0x8,
    HadGravity = 0x10,
    Hazard = 0x20,
};

/// Yanked into the air: up at 30 degrees, and 60 to one side of the line to the camera. It dies
/// on what it meets, or when its animation ends.
class zNPCGoalLassoThrow : public zNPCGoalCommon {
public:
    Flags<YankFlag> flg_yank;
    float tmr_yank = 0.0f;  ///< Seconds in which contacts do not count.

    explicit zNPCGoalLassoThrow(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool CollReview(void* data) override;

private:
    enum class Side { Right, Left };

    void ApplyYank(Side side);
};
