#pragma once

/// The bases of goals that last as long as an animation.

#include "npc/goals/zNPCGoalCommon.h"

#include <algorithm>

enum class AnimStateFlag : u32;
struct xAnimState;

enum class PushAnimFlag : u32 {
    Resumed = 0x1,
    FollowsFirstChange = 0x2,  ///< Each lets the animation lead on to another, once.
    FollowsSecondChange = 0x4,
    User = 0x10000,
};

/// Plays its start animation once, and pops.
class zNPCGoalPushAnim : public zNPCGoalCommon {
public:
    Flags<PushAnimFlag> flg_pushanim;

    explicit zNPCGoalPushAnim(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    bool isOver(float dt, float time);

    float tym_lastAnim = 0.0f;
};

/// Makes a state repeat for a while. The table is shared, so it repeats for every NPC of the model,
/// until the last who wants that has ended.
class RepeatingState : public xListItem<RepeatingState> {
public:
    RepeatingState() = default;
    RepeatingState(const RepeatingState&) = delete;
    ~RepeatingState() { Remove(); }

    /// Does nothing for a state that the table lacks.
    void begin(const zNPCCommon& npc, u32 stateID);
    void end();

private:
    static const RepeatingState* holderOf(const xAnimState* state);

    Flags<AnimStateFlag> flg_stashed;
    xAnimState* held = nullptr;
};

enum class LoopAnimFlag : u32 { Starting = 0x4, HasFinish = 0x8 };

/// Plays a start, a loop some number of times and a finish, and pops. Only the loop is needed.
class zNPCGoalLoopAnim : public zNPCGoalCommon {
public:
    static constexpr int mostLoops = 10000;

    // To be filled before entry by whoever sets `GoalInfo::AnimationsGiven`.
    Flags<LoopAnimFlag> flg_loopanim;
    u32 anid_start = 0;
    u32 anid_loop = 0;
    u32 anid_finish = 0;

    explicit zNPCGoalLoopAnim(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Holds for the next entry too.
    void LoopCountSet(int count);
    /// Makes this the last time round.
    void TriggerExit() { cnt_loop = 0; }
    /// Makes sure that this is not the last time round.
    void keepLooping() { cnt_loop = std::max(cnt_loop, 2); }
    /// Loops still to play.
    int loopsLeft() const { return cnt_loop; }

private:
    void UseDefaultAnims();
    void ValidateStages();
    void MolestLoopAnim();
    void UnmolestAnim();
    /// False when the last stage is over.
    bool advanceStages(bool wrapped);

    int cnt_loop = 0;
    float tym_lastAnim = 0.0f;
    RepeatingState repeating;
};
