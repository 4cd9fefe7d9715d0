#pragma once

/// The tikis' goals. Every tiki idles, dies and lies dead; the floating one also glides between
/// its move points, the quiet one hides, and the thunder one counts down once it is touched. What
/// a kind does in a goal is the goal's process callback, which the kind's brain gives it.
///
/// None of these goals starts an animation: a tiki plays only its own. Nor does a scene reset
/// wipe them: their `Clear` keeps what they hold.

#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct zNPCTiki;

class zNPCGoalTikiIdle : public zNPCGoalCommon {
public:
    float tmr_idle = 0.0f;  ///< Seconds until the floating tiki moves on; the thunder tiki's grace.

    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
};

class zNPCGoalTikiPatrol : public zNPCGoalCommon {
public:
    xVec3 pos_dest;
    xVec3 vel_move;  ///< Units a second.

    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
};

class zNPCGoalTikiHide : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
};

class zNPCGoalTikiCount : public zNPCGoalCommon {
public:
    float tmr_count = 0.0f;  ///< Seconds to the burst.
    s32 flg_carried = 0;     ///< The player has carried it during this count.

    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
};

class zNPCGoalTikiDying : public zNPCGoalCommon {
public:
    float tmr_dying = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
};

class zNPCGoalTikiDead : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
};

/// The goal of a tiki's id; an id outside the tikis' yields an idle goal with that id.
xFactoryInst* GOALCreate_Tiki(u32 type, VrzMemGrow* grow, void* userData);

/// The burst: a thunder tiki's glare, blast and chain first, then every kind's pieces and sound.
void zNPCTiki_ExplodeFX(zNPCTiki* tiki);

/// A thunder blast's victim waits this long, in seconds, for each squared unit of its distance.
inline constexpr float thunderChainDelay = 0.012f;
inline constexpr float thunderReach = 5.0f;
