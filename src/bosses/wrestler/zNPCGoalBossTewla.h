#pragma once

/// The ring wrestler's eleven goals. Each counts its own time; what comes next is decided by the
/// goal's process callback, which the boss installs (`idleCB` and the others).

#include "bosses/base/BossAnim.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct zNPCBTewla;

/// Stands, turned a little toward the player, while the round may advance.
class zNPCGoalBossTewlaIdle : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalBossTewlaTaunt : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Walks after the player, and picks the next big attack.
class zNPCGoalBossTewlaChase : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Chops at close range with its arms.
class zNPCGoalBossTewlaMelee : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class NoHeadStage : u32 { Off, Headless, Shocked, Returning, BackOn, HeadHit };

/// The headless boss of rounds 2 and 3.
class zNPCGoalBossTewlaNoHead : public zNPCGoalCommon {
public:
    float time = 0.0f;
    NoHeadStage stage = NoHeadStage::Off;
    float sinceCarried = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void headless2(zNPCBTewla& boss, float dt);
    void headless3(zNPCBTewla& boss);
    void shockedStep(zNPCBTewla& boss);
    void returningStep(zNPCBTewla& boss);
    void sendHeadHome(zNPCBTewla& boss);
    void followHead(zNPCBTewla& boss) const;
    void restart();
};

class zNPCGoalBossTewlaElbowDrop : public zNPCGoalCommon {
public:
    float time = 0.0f;
    bool shockwaveStarted = false;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class LeapStage : u32 { Crouch, Rise, Fall, Land };

class zNPCGoalBossTewlaLeap : public zNPCGoalCommon {
public:
    float time = 0.0f;
    LeapStage stage = LeapStage::Crouch;
    xVec2 startOffset;  ///< The boss's position minus the target.
    xVec2 target;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void start(zNPCBTewla& boss, BossAnim anim);
    void land(zNPCBTewla& boss);
};

enum class SitFlag : u32 { HeadOff = 0x1, ScoreboardHit = 0x2 };

/// The boss's opening, after a missed leap.
class zNPCGoalBossTewlaSit : public zNPCGoalCommon {
public:
    float time = 0.0f;
    float flightTime = 0.0f;
    Flags<SitFlag> flags;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void popHead(zNPCBTewla& boss);
    void hitScoreboard(zNPCBTewla& boss);
};

class zNPCGoalBossTewlaGetUp : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalBossTewlaRunToRope : public zNPCGoalCommon {
public:
    float time = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class ClotheslineStage : u32 { Begin, Slide, End };

/// Slides across the ring with its legs (and in round 3 its arms) stretched to the ropes.
class zNPCGoalBossTewlaClothesline : public zNPCGoalCommon {
public:
    float time = 0.0f;
    ClotheslineStage stage = ClotheslineStage::Begin;
    bool farRopesStarted = false;
    float crossingTime = 0.0f;
    xVec3 startPos;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void startFarRopes(zNPCBTewla& boss);
    void beginSlide(zNPCBTewla& boss);
    void endSlide(zNPCBTewla& boss);
};

/// Its own: the hero's double has callbacks of the same names.
namespace tewla {

GoalRequest idleCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest tauntCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest chaseCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest meleeCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest noHeadCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest elbowDropCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest leapCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest sitCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest getUpCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest runToRopeCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest clotheslineCB(xGoal* goal, void* data, float dt, void* ctxt);

}  // namespace tewla

/// The animations that depend on a goal's stage, for `AnimPick`. A null goal gives the first.
BossAnim noHeadAnim(const zNPCBTewla& boss, const xGoal* goal);
BossAnim sitAnim(const xGoal* goal);
BossAnim clotheslineAnim(const xGoal* goal);
