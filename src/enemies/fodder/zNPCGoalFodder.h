#pragma once

/// The goals of the Zuruvu family. The generic Alert goal pushes each kind's alert goal, which runs
/// a small machine of stages: notice the player, then fight him in the kind's way. The attacks are
/// pushed over the alert goals and pop back to them.

#include "enemies/robot/zNPCRobotAlert.h"
#include "npc/goals/zNPCGoalAnim.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/kit/types.h"

struct zNPCRobot;

/// Where a robot stands about its arena, as its alert goal keeps it there.
enum class ArenaStep { Inside, Strayed, Back };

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
    virtual GoalRequest requestBeforeStages();
    /// Runs the stages. `begun` tells that the present stage began last frame.
    virtual GoalRequest runStages(float dt, bool begun) = 0;

    zNPCRobot& robot() const;
    /// Beyond the arena's rim the stage becomes `away`, and from `away` it becomes `back` once the
    /// robot is well inside again.
    ArenaStep keepToArena(int away, int back);
    /// The start of a stage asks for the kind's stage animation.
    void playStageAnim() { DoAutoAnim(GoalSpot::FirstCue); }

    StageCue cue;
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
    GoalRequest runStages(float dt, bool begun) override;
};

/// The FodBomb's: it notices, then homes on the player while its fuse burns, and blows up.
class zNPCGoalAlertFodBomb : public zNPCGoalAlertFodderKind {
public:
    enum Stage { Start, Homing, Detonating };

    float tmr_beep = 0.0f;
    float tmr_fuse = 0.0f;

    explicit zNPCGoalAlertFodBomb(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    /// A fresh fuse, as the stage begins again.
    GoalStep Resume(float dt, void* ctxt) override;

    void Detonate();
    void SonarHoming(float dt);

protected:
    GoalRequest runStages(float dt, bool begun) override;
};

enum class BzztOrbit : u32 { Close = 0x1, Wide = 0x2 };

/// The BzzT's: it circles the player at one of two distances, firing its ray.
class zNPCGoalAlertFodBzzt : public zNPCGoalAlertFodderKind {
public:
    enum Stage { Start, Orbiting = 2 };

    Flags<BzztOrbit> flg_orbit = BzztOrbit::Close;
    float tmr_warmup = 0.0f;  ///< Seconds while the ray is still harmless.
    int cnt_rayWait = 0;      ///< Frames until the ray is tested again.
    float len_ray = 0.0f;
    xVec3 pos_rayStart;
    xVec3 pos_rayEnd;
    RwRGBA rgba_ray = {};
    int cnt_rayHits = 0;

    explicit zNPCGoalAlertFodBzzt(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Suspend(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;

    void OrbitPlayer(float dt);
    void DeathRayUpdate(float dt);
    void DeathRayRender() const;

protected:
    GoalRequest requestBeforeStages() override;
    GoalRequest runStages(float dt, bool begun) override;

private:
    void restartRay();
};

/// The Chomper's: it notices, rushes the player, breathes at him, and backs off to the far side of
/// its yard.
class zNPCGoalAlertChomper : public zNPCGoalAlertFodderKind {
public:
    enum Stage { Start, BackToArena, Rushing, Evading };

    xVec3 pos_evade;
    float tmr_evade = -1.0f;

    explicit zNPCGoalAlertChomper(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;

    void CirclePlayer(float dt);
    void GetInArena(float dt);
    /// False, with the robot's own position, when there is nowhere to go.
    bool CalcEvadePos(xVec3& out) const;
    /// True once there.
    bool MoveEvadePos(const xVec3& pos, float dt);
    bool CheckSpot(float dt);

protected:
    GoalRequest runStages(float dt, bool begun) override;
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

/// A cone of breath, late in the bite.
class zNPCGoalAttackChomper : public zNPCGoalPushAnim {
public:
    explicit zNPCGoalAttackChomper(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void BreathAttack();
};

enum class SpinFlag : u32 { Clockwise = 0x1, Spinning = 0x2 };

/// The BzzTs' dance: a spin on the spot under a turning fan of light.
class zNPCGoalHokeyPokey : public zNPCGoalLoopAnim {
public:
    Flags<SpinFlag> flg_spin;
    float spd_spin = 0.0f;  ///< Radians a second.

    explicit zNPCGoalHokeyPokey(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};
