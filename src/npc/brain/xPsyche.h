#pragma once

#include "npc/brain/xGoal.h"
#include "world/events/xBase.h"

enum class en_psynote { Resumed, Entered };

/// Is told when a goal has finished entering or resuming.
class xPSYNote {
public:
    virtual void Notice(en_psynote, xGoal*, void* /*unused*/) {}

protected:
    ~xPSYNote() = default;
};

/// Sees the requests that name a goal. It may put another goal in its place, and it vetoes the
/// request by changing the kind.
using xPsycheRemapCB = void (*)(GoalId* goal, en_trantype* kind, bool forced);

/// A brain: the goals that an NPC can pursue, and a stack of those that it is pursuing. Only the
/// top one runs. Requests made during the brain's step are carried out within that step; those
/// from outside at once, or at the next step while immediate transitions are off.
class xPsyche {
public:
    static constexpr int stackSize = 5;
    /// Goals that keep handing over to each other go on in the next frame after this many passes.
    static constexpr int maxPassesPerStep = 64;

    // Building. Goals added between a beginning and its end lie side by side in memory.

    void BrainBegin();
    /// Right after this brain's `BrainEnd`, for a kind that adds to the goals of its base class.
    void BrainExtend();
    void BrainEnd();
    /// Null for a type that the goal factory lacks.
    xGoal* AddGoal(GoalId id, void* userData = nullptr);
    /// The same, for a goal whose step ends in a callback. That may be null.
    void addGoalWith(GoalId id, xGoalProcessCB process);
    /// The goal that stands in for any that is asked for but missing. It is the first goal to be
    /// set unless it has been named before.
    void SetSafety(GoalId id) { gid_safegoal = id; }
    void SetNotify(xPSYNote* listener) { cb_notice = listener; }
    void SetOwner(xBase* owner, void* context);
    void FreshWipe();
    void KillBrain(xFactory* factory);
    void Lobotomy(xFactory* factory);
    /// Clears the goals that are not on the stack, or all of them.
    void Amnesia(bool all);

    // Queries.

    xBase* GetClient() const { return clt_owner; }
    xGoal* GetCurGoal() const { return staktop < 0 ? nullptr : goalstak[staktop]; }
    GoalId GIDOfActive() const { return staktop < 0 ? GoalId::None : goalstak[staktop]->GetID(); }
    GoalId GIDOfPending() const { return pendgoal ? pendgoal->GetID() : GoalId::None; }
    GoalId GIDOfSafety() const { return gid_safegoal; }
    xGoal* GIDInStack(GoalId id) const;
    /// -1 when it is not on the stack.
    int IndexInStack(GoalId id) const;
    /// That very goal, or null. `Goal` must be its class or a base of that.
    template <class Goal = xGoal>
    Goal* getGoal(GoalId id) const {
        return static_cast<Goal*>(goalWithID(id));
    }
    bool HasGoal(GoalId id) const { return goalWithID(id) != nullptr; }
    /// The goal that a request for `id` leads to: that one, or else the safety goal. Never cast it.
    xGoal* FindGoal(GoalId id) const;
    /// The highest recovery goal on the stack, or the highest below the goal `above`. Below level 1
    /// none is looked for.
    xGoal* GetPrevRecovery(GoalId above = GoalId::None) const;
    /// Seconds spent in the top goal, or `offset` levels from it. -1 when there is no such level.
    float TimerGet(int offset = 0) const {
        const int level = staktop + offset;
        return staktop < 0 || level < 0 || level >= stackSize ? -1.0f : tmr_stack[level];
    }

    /// While explicit transitions are off, every request is refused.
    void ExpTranOn() { flg_psyche.clear(Flag::RefusesRequests); }
    void ExpTranOff() { flg_psyche.set(Flag::RefusesRequests); }
    bool ExpTranIsOn() const { return !flg_psyche.has(Flag::RefusesRequests); }
    void ImmTranOn() { flg_psyche.set(Flag::Immediate); }
    void ImmTranOff() { flg_psyche.clear(Flag::Immediate); }
    bool ImmTranIsOn() const { return flg_psyche.has(Flag::Immediate); }

    // Requests. False when refused. A new one replaces one that is pending. `forced` is handed to
    // the filter and has no other effect.

    /// Exits every goal, from the top down, and starts a new stack.
    bool GoalSet(GoalId id, bool forced = false);
    bool GoalPush(GoalId id, bool forced = false);
    /// Pops one level, or down to the goal `id`. The last goal cannot be popped.
    bool GoalPop(GoalId id = GoalId::None, bool forced = false);
    bool GoalPopToBase(bool forced = false);
    bool GoalPopRecover(bool forced = false);
    bool GoalSwap(GoalId id, bool forced = false);
    /// Empties the stack. With `locked`, the goals can request nothing as they exit.
    bool GoalNone(bool forced = false, bool locked = false);
    bool ParseTranRequest(GoalRequest request);

    // The step.

    void Timestep(float dt, void* context = nullptr);
    void ForceTran(float dt, void* context);
    void SetTopState(GoalState state);
    void TimerUpdate(float dt);
    void TimerClear();

private:
    enum class Flag : u32 { Immediate = 0x1, InForcedStep = 0x2, RefusesRequests = 0x4 };
    enum class BuildState { Fresh, Begun, Extended, Ended };
    enum class Pending {
        None,
        ReplaceAll,
        Push,
        PopOne,
        PopTo,
        Clear,
        ReplaceTop,
        Arrival,  ///< The stack is in place, and its top has yet to finish entering or resuming.
    };

    xGoal* goalWithID(GoalId id) const;
    xGoal* highestRecoveryBelow(int level) const;
    bool filterAllows(GoalId& id, en_trantype kind, bool forced) const;
    bool beginTransition(Pending kind, xGoal* goal);
    void runTopGoal(float dt, void* context);
    GoalStep TranGoal(float dt, void* context);
    GoalStep leaveTop(float dt, void* context);
    void rearrangeStack();
    void stackPendingGoal();
    GoalStep arriveAtTop(float dt, void* context, bool justStacked);

    xBase* clt_owner = nullptr;
    xPSYNote* cb_notice = nullptr;
    Flags<Flag> flg_psyche;
    xGoal* goallist = nullptr;
    xGoal* goalstak[stackSize] = {};
    float tmr_stack[stackSize] = {};
    int staktop = -1;
    xGoal* pendgoal = nullptr;
    Pending pendtype = Pending::None;
    GoalId gid_safegoal = GoalId::None;
    xPsycheRemapCB fun_remap = nullptr;
    void* userContext = nullptr;    ///< For steps that are forced without a context.
    int cnt_transLastTimestep = 0;  ///< Forced steps since the last ordinary one.
    BuildState psystat = BuildState::Fresh;
    xBase fakebase;  ///< Stands for the owner as the user of the goals' memory.
};
