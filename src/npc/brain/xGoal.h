#pragma once

/// A goal is one thing that an NPC can be doing. Its psyche enters, suspends, resumes and exits it,
/// and steps it while it is on top of the stack. A step answers with what should happen next:
///
///     GoalRequest zNPCGoalNap::Process(float dt, void* ctxt) {
///         if (npc()->XZDstSqToPlayer() < SQ(wakeRadius)) {
///             return GoalRequest::swap(GoalId::Notice);
///         }
///         return zNPCGoalCommon::Process(dt, ctxt);
///     }

#include "npc/brain/GoalId.h"
#include "npc/brain/xFactory.h"
#include "npc/brain/xListItem.h"
#include "world/events/Event.h"
#include "world/events/EventArguments.h"

class xGoal;
class xPsyche;

enum class en_GOALSTATE {
    Idle,
    Active,
    Entering,
    Exiting,
    Suspending,
    Resuming,
    Suspended,
    Exited
};
using GoalState = en_GOALSTATE;

enum class en_trantype { None, Set, Push, Pop, PopTo, Clear, PopToBase, PopToRecovery, Swap };

/// A change to the goal stack. The empty request asks for none.
struct GoalRequest {
    en_trantype kind = en_trantype::None;
    GoalId goal = GoalId::None;

    static constexpr GoalRequest set(GoalId id) { return {en_trantype::Set, id}; }
    static constexpr GoalRequest push(GoalId id) { return {en_trantype::Push, id}; }
    static constexpr GoalRequest swap(GoalId id) { return {en_trantype::Swap, id}; }
    static constexpr GoalRequest pop() { return {en_trantype::Pop}; }
    static constexpr GoalRequest clear() { return {en_trantype::Clear}; }

    constexpr explicit operator bool() const { return kind != en_trantype::None; }
};

/// Entering, leaving and so on may take several frames. Nothing else in the brain runs meanwhile.
enum class GoalStep { Done, AskAgain };

enum class GoalFlag : u32 {
    Pushable = 0x2,
    Suspendable = 0x4,   ///< Others may be pushed over it.
    Recovery = 0x8,      ///< Can be popped back to, and is offered mail while suspended.
    WantsEvents = 0x10,  ///< Is offered its owner's scene events first.
    RunsPreCalc = 0x10000,
    RunsRules = 0x20000,
};

using xGoalProcessCB = GoalRequest (*)(xGoal* goal, void* data, float dt, void* ctxt);
using xGoalPreCalcCB = void (*)(xGoal* goal, void* data, float dt, void* ctxt);

class xGoal : public xListItem<xGoal>, public xFactoryInst {
public:
    explicit xGoal(GoalId id) : goalID(id) {}

    /// Forgets everything, at a scene reset.
    virtual void Clear() { stat = GoalState::Idle; }
    /// A request made to the psyche by a call to `Enter` or `Resume` that finishes is not carried
    /// out: make it from `Process`.
    virtual GoalStep Enter(float /*dt*/, void* /*ctxt*/) { return GoalStep::Done; }
    virtual GoalStep Exit(float /*dt*/, void* /*ctxt*/) { return GoalStep::Done; }
    virtual GoalStep Suspend(float /*dt*/, void* /*ctxt*/) { return GoalStep::Done; }
    virtual GoalStep Resume(float /*dt*/, void* /*ctxt*/) { return GoalStep::Done; }

    /// A step is these three, the first two only by flag. Each runs its callback by default.
    virtual void PreCalc(float dt, void* ctxt);
    virtual GoalRequest EvalRules(float dt, void* ctxt);
    virtual GoalRequest Process(float dt, void* ctxt);

    virtual bool SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                          EventWidget widget, bool* handled);
    virtual const char* Name() const { return nullptr; }

    void SetCallbacks(xGoalProcessCB process, xGoalProcessCB chkRule = nullptr,
                      xGoalPreCalcCB precalc = nullptr, void* data = nullptr);

    GoalId GetID() const { return goalID; }
    xBase* GetOwner() const;
    xPsyche* GetPsyche() const { return psyche; }
    void SetPsyche(xPsyche* brain) { psyche = brain; }
    GoalState GetState() const { return stat; }
    void SetState(GoalState state) { stat = state; }
    Flags<GoalFlag> GetFlags() const { return flg_able; }
    void SetFlags(Flags<GoalFlag> flags) { flg_able = flags; }
    void AddFlags(Flags<GoalFlag> flags) { flg_able.set(flags); }

protected:
    xPsyche* psyche = nullptr;

private:
    GoalId goalID;
    GoalState stat = GoalState::Idle;
    Flags<GoalFlag> flg_able;
    xGoalProcessCB fun_process = nullptr;
    xGoalPreCalcCB fun_precalc = nullptr;
    xGoalProcessCB fun_chkRule = nullptr;
    void* cbdata = nullptr;
};
