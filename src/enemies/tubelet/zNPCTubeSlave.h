#pragma once

/// The two floating devices of a Tubelet's band. A slave has no senses of its own: each frame its
/// goal reads its master's band state and changes to the goal that belongs to it. Calm, the slaves
/// circle the Tubelet in a figure of eight; alert, they fly back onto the stack, and the upper one
/// guards the band; lassoed, they hover beside it; hit, a slave deflates and spins; when the band
/// is beaten they fly off, shrinking, and vanish.

#include "enemies/tubelet/zNPCTubelet.h"
#include "npc/support/NPCLights.h"

struct zNPCTubeSlave : zNPCRobot {
    /// Over the master's position.
    static constexpr float lowerHeight = 1.5f;
    static constexpr float upperHeight = 3.0f;

    TubeSpot spot = TubeSpot::Lower;
    zNPCTubelet* npc_master = nullptr;
    bool warnedMasterless = false;

    /// Shared by all slaves; only the lower one draws it.
    static NPCLaser laser;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override;
    CollisionMask ColPenByFlags() const override;
    Flags<PhysicsFlag> PhysicsFlags() const override;
    void RenderExtra() override;
    void ParseINI() override;
    void SelfSetup() override;
    bool CanRope() const override { return false; }
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    bool RoboHandleMail(NPCMsg* msg) override;
    /// The master's; a slave without one is never dying.
    int IsDying() const override;

    /// Starts over, whole, in the pal goal.
    void WeGotAGig();
    void PartyOn();
    void SetMaster(zNPCTubelet* master, TubeSpot where);
    float heightOnStack() const { return spot == TubeSpot::Upper ? upperHeight : lowerHeight; }
    /// Its place on the stack.
    xVec3 PosStacked() const;
    /// Places it, and its model, at `pos`.
    void placeWithModel(const xVec3& pos);
    /// Places it on the stack, turned as its master's model is.
    void sitStacked();
    void DoLaserRendering();
    bool isWhole() const { return hitpoints > 0; }
};

/// The goal that each band state asks for, or the bonked goal for a slave at 0 hit points. Each
/// slave goal runs it first in every frame.
GoalRequest tubeletBandCheck(zNPCTubeSlave& slave, GoalId asking);

/// Sits on its master, doing nothing until the band has a state.
class zNPCGoalTubePal : public zNPCGoalCommon {
public:
    explicit zNPCGoalTubePal(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class DuckFlag : u32 { PrepareRestack = 0x1, Restacking = 0x2 };

/// Calm, it circles its master; alert, it flies back onto the stack.
class zNPCGoalTubeDuckling : public zNPCGoalCommon {
public:
    Flags<DuckFlag> flg_duck;
    float tmr_orbit = 0.0f;
    float tmr_hover = 0.0f;
    float dst_restack = 0.0f;  ///< Still to go; below 0 once there.
    xVec3 dir_restack;         ///< From the stack toward the slave.
    float tmr_blend = 0.0f;    ///< From the last radius to the orbit's.
    float rad_orbit = 0.0f;

    explicit zNPCGoalTubeDuckling(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void DuckStackInterpInit();
    void DuckStackInterp(float dt);
    void MoveFrolic(float dt);

private:
    void Begin();
};

enum class VoskStage : s32 { Watch, SpinUp, SpinDown };

/// On the stack: the lower slave faces the player, and the upper one watches the band and answers
/// a blow against it with a spinning blast.
class zNPCGoalTubeAttack : public zNPCGoalCommon {
public:
    VoskStage stage_vosk = VoskStage::Watch;
    float spd_spin = 0.0f;  ///< Radians a second.
    float lenReach = 10.0f;
    xVec3 posLaserSource;
    xVec3 posLaserTarget;

    explicit zNPCGoalTubeAttack(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void AttackDataReset();
    void VoskAttack(float dt);
    void VoskSpinUp(float dt);
    void VoskSpinDown(float dt);
    void VoskzFury();
    /// Brings the band back with one hit point each.
    void VoskzBlessing();
};

/// While its master hangs in the rope, it hovers to one side of it.
class zNPCGoalTubeLasso : public zNPCGoalCommon {
public:
    explicit zNPCGoalTubeLasso(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void MoveTryToEscape(float dt);
};

/// The band forms: it sits on the stack.
class zNPCGoalTubeBirth : public zNPCGoalCommon {
public:
    explicit zNPCGoalTubeBirth(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hit: deflated, it spins, and drifts back over its master.
class zNPCGoalTubeBonked : public zNPCGoalCommon {
public:
    float tmr_bonk = 0.0f;
    float spd_spin = 0.0f;  ///< Radians a second.
    xVec3 ofs_master;       ///< From the slave to its master.

    explicit zNPCGoalTubeBonked(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class DyingFlag : u16 { InTheLasso = 0x1 };

/// The band is beaten: its float device flies off, spinning and shrinking.
class zNPCGoalTubeDying : public zNPCGoalCommon {
public:
    Flags<DyingFlag> flg_dying;
    float spd_fly = 0.0f;
    s32 cnt_loops = 0;
    float hgtFloat = 0.0f;
    float scl_shrink = 1.0f;
    xVec3 pos_lasso;

    explicit zNPCGoalTubeDying(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// It died hanging beside its roped master, at `pos`.
    void DeathByLasso(const xVec3& pos);
};

/// Gone: it waits on the stack for the band to form again.
class zNPCGoalTubeDead : public zNPCGoalCommon {
public:
    explicit zNPCGoalTubeDead(GoalId id);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};
