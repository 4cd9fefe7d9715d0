#pragma once

/// The Tubelet and its band: two floating tube slaves stack on top of it, at 1.5 and 3.0. The
/// Tubelet keeps one band state that all three share, and the slaves choose their goals from it
/// every frame. Alert, the Tubelet goes home and spins there, spraying a spiral flame along its
/// turning face; the upper slave answers blows against the band with a spinning blast. A hit
/// member deflates for a while, and the band is beaten only when all three are down at once.

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalCommon.h"

struct zNPCTubelet;
struct zNPCTubeSlave;

enum class BandState : s32 {
    Calm = 1,
    Alert = 2,
    Lassoed = 3,
    Deflated = 4,
    Dying = 5,
    Forming = 6,
};

enum class en_tubespot : s32 { Lower = 1, Upper = 2 };
using TubeSpot = en_tubespot;

/// Sets the band state from each goal that its Tubelet enters or resumes.
class TubeNotice : public xPSYNote {
public:
    zNPCTubelet* tubelet = nullptr;

    void Notice(en_psynote note, xGoal* goal, void* data) override;
};

struct zNPCTubelet : zNPCRobot {
    static constexpr int slaveCount = 2;
    /// Seconds after the last blow before a calm band gets up again.
    static constexpr float painSeconds = 2.5f;

    BandState state_band = BandState::Forming;
    zNPCTubeSlave* npc_slave[slaveCount] = {};  ///< Spot 1, then spot 2; null when not linked.
    float spd_spin = 0.0f;                      ///< Radians a second.
    float tmr_pain = -1.0f;
    bool flg_ruskAttack = false;  ///< The flame is spraying, and its loop sound playing.
    TubeNotice notice;

    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void ParseINI() override;
    void ParseLinks() override;
    void SelfSetup() override;
    bool Respawn(const xVec3* pos, zMovePoint* mvptFirst, zMovePoint* mvptSecond) override;
    void LassoNotify(LassoEvent event) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    bool RoboHandleMail(NPCMsg* msg) override;
    int IsDying() const override;

    void ParseChild(xBase& object);
    /// Forms the band afresh: full hit points, and both slaves starting over.
    void PrepTheBand();
    void Bonk();
    void Unbonk();
    /// Whether the Tubelet is down, or the band is beaten. Deflates the band when all three are
    /// down together, and otherwise keeps a standing Tubelet whole.
    bool Chk_IsBonked();
    void PainInTheBand() { tmr_pain = painSeconds; }
    /// A calm band gets up again a while after the last blow.
    void Chk_NonAlertBonk(float dt);

    /// A missing slave counts as down.
    int slaveHitPoints(int index) const;
};

/// The places of a band member's chain.
enum class TubeAtomic : int { Body = 0, Deflated = 1, FloatDevice = 4 };

/// The body shown, the deflated body and the float device hidden.
void tubeletShowWhole(zNPCRobot& member);
/// The deflated body in place of the whole one.
void tubeletShowDeflated(zNPCRobot& member);
xModelInstance* tubeletAtomic(zNPCRobot& member, TubeAtomic which);

/// Alert: goes home and spins there, spraying its flame.
class zNPCGoalAlertTubelet : public zNPCGoalCommon {
public:
    float len_flame = 0.0f;  ///< How far the flame reaches before something stops it.
    s32 cnt_losCheck = 0;    ///< Frames until that is measured again.

    explicit zNPCGoalAlertTubelet(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    GoalRequest ChkPrelimTran();
    /// Whether it is home.
    bool MoveToHome(float dt);
    void RuskAttackParSys(float dt, bool atHome);
    void RuskAttackBegin();
    void EmitSteam();
};
