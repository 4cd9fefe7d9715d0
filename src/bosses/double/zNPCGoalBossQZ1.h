#pragma once

/// The hero's double's five goals. Each counts its own time; what comes next is decided by the
/// goal's process callback, which the boss installs (`idleCB` and the others).

#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct RpGeometry;
enum class QZ1Side;

/// Stands and faces the player, then taunts or smashes.
class zNPCGoalBossQZ1Idle : public zNPCGoalCommon {
public:
    float timer = 0.0f;  ///< Counts only while "Idle01" plays.

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalBossQZ1Taunt : public zNPCGoalCommon {
public:
    float timer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Stamps, and each stamp sends a ring out from each foot.
class zNPCGoalBossQZ1Stomp : public zNPCGoalCommon {
public:
    float timer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Brings both arms down onto the floor. While they are down, their targets follow them.
class zNPCGoalBossQZ1Smash : public zNPCGoalCommon {
public:
    float timer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// The hit arm reels, and its mesh flattens into the deflated arm's over the hit animation. At the
/// end the deflated model takes its place.
class zNPCGoalBossQZ1Deflate : public zNPCGoalCommon {
public:
    /// The most vertices that are morphed.
    static constexpr u32 vertexRoom = 600;

    float timer = 0.0f;
    RpGeometry* armGeometry = nullptr;
    u32 vertexCount = 0;  ///< Those that both meshes have, up to `vertexRoom`.
    xVec3* armVertices = nullptr;
    const xVec3* deflatedVertices = nullptr;
    float morphRate = 0.0f;  ///< Of the blend, a second. 0 blends at once.
    xVec3 startVertices[vertexRoom];
    QZ1Side side{};

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

GoalRequest idleCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest tauntCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest stompCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest smashCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest deflateCB(xGoal* goal, void* data, float dt, void* ctxt);
