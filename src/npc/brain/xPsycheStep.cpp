/// The step of a brain: carrying out the pending transition, and running the goal on top.

#include "npc/brain/xPsyche.h"

void xPsyche::Timestep(float dt, void* context) {
    // What the goals ask for from here on is only noted, and then carried out by this loop.
    const bool wasImmediate = ImmTranIsOn();
    ImmTranOff();
    cnt_transLastTimestep = flg_psyche.has(Flag::InForcedStep) ? cnt_transLastTimestep + 1 : 0;
    // The time goes to the goal that is on top now, before any transition changes the stack.
    TimerUpdate(dt);

    for (int pass = 0; pass < maxPassesPerStep; ++pass) {
        // A goal that needs more time ends the step with `pendtype` still set, so the next step
        // takes up the same transition.
        if (pendtype != Pending::None && TranGoal(dt, context) == GoalStep::AskAgain) {
            break;
        }
        // The top goal runs only once the stack has settled. A set over three goals that finish at
        // once takes three passes: two exit one goal each, and the third exits the last, then
        // enters and runs the new one.
        if (pendtype == Pending::None && staktop >= 0) {
            runTopGoal(dt, context);
        }
        if (pendtype == Pending::None) {
            break;
        }
    }

    if (wasImmediate) {
        ImmTranOn();
    }
}

void xPsyche::ForceTran(float dt, void* context) {
    flg_psyche.set(Flag::InForcedStep);
    Timestep(dt, context ? context : userContext);
    flg_psyche.clear(Flag::InForcedStep);
}

/// Stops as soon as a transition is pending.
void xPsyche::runTopGoal(float dt, void* context) {
    xGoal* goal = GetCurGoal();
    if (goal->GetFlags().has(GoalFlag::RunsPreCalc)) {
        goal->PreCalc(dt, context);
    }
    if (pendtype == Pending::None && goal->GetFlags().has(GoalFlag::RunsRules)) {
        ParseTranRequest(goal->EvalRules(dt, context));
    }
    // A refused request leaves nothing pending, so `Process` still runs after rules whose answer
    // was turned down.
    if (pendtype == Pending::None) {
        ParseTranRequest(goal->Process(dt, context));
    }
}

/// Takes at most one goal off the stack. `Done` means that no goal is being waited for, though the
/// transition may need further calls.
GoalStep xPsyche::TranGoal(float dt, void* context) {
    if (staktop < 0 && pendgoal) {
        stackPendingGoal();
    }

    // In `Arrival` the stack has already been changed, so a goal that is still entering must not
    // be taken off again.
    const bool rearranges = staktop >= 0 && pendtype != Pending::Arrival;
    if (rearranges) {
        if (leaveTop(dt, context) == GoalStep::AskAgain) {
            return GoalStep::AskAgain;
        }
        rearrangeStack();
        if (pendtype != Pending::Arrival) {
            return GoalStep::Done;
        }
    }

    if (staktop >= 0 && arriveAtTop(dt, context, rearranges) == GoalStep::AskAgain) {
        return GoalStep::AskAgain;
    }
    // This also drops a request that was made during the call to `Enter` or `Resume` that has just
    // finished.
    pendtype = Pending::None;
    return GoalStep::Done;
}

GoalStep xPsyche::leaveTop(float dt, void* context) {
    xGoal* goal = GetCurGoal();
    const bool suspends = goal->GetState() == GoalState::Suspending;
    if (!suspends && goal->GetState() != GoalState::Exiting) {
        return GoalStep::Done;
    }

    const GoalStep step = suspends ? goal->Suspend(dt, context) : goal->Exit(dt, context);
    // The state changes only when the goal is done, so until then the same method is called again.
    if (step == GoalStep::Done) {
        goal->SetState(suspends ? GoalState::Suspended : GoalState::Exited);
    }
    return step;
}

void xPsyche::rearrangeStack() {
    // A push keeps the old top beneath the new goal. Every other kind drops it.
    if (pendtype != Pending::Push) {
        goalstak[staktop--] = nullptr;
    }

    const bool stacksGoal = pendtype == Pending::Push || pendtype == Pending::ReplaceTop ||
                            (pendtype == Pending::ReplaceAll && staktop < 0);
    // Popping to level 0 from level 2 takes two calls: the first drops level 2 and marks level 1
    // as exiting, and the second drops level 1, finds `pendgoal` on top and resumes it.
    const bool unwound = pendtype == Pending::PopOne || staktop < 0 ||
                         (pendtype == Pending::PopTo && GetCurGoal() == pendgoal);
    if (stacksGoal) {
        stackPendingGoal();
    } else if (unwound) {
        SetTopState(GoalState::Resuming);
        pendgoal = nullptr;
        pendtype = Pending::Arrival;
    } else {
        SetTopState(GoalState::Exiting);
    }
}

void xPsyche::stackPendingGoal() {
    // There is room, since `GoalPush` refuses a full stack and the other kinds have removed a goal
    // or start from an empty one.
    goalstak[++staktop] = pendgoal;
    SetTopState(GoalState::Entering);
    pendgoal = nullptr;
    pendtype = Pending::Arrival;
}

GoalStep xPsyche::arriveAtTop(float dt, void* context, bool justStacked) {
    xGoal* goal = GetCurGoal();
    const bool enters = goal->GetState() == GoalState::Entering;
    if (!enters && goal->GetState() != GoalState::Resuming) {
        return GoalStep::Done;
    }
    // On a repeated call `justStacked` is false, so the seconds already spent entering are kept.
    if (enters && justStacked) {
        TimerClear();
    }

    const GoalStep step = enters ? goal->Enter(dt, context) : goal->Resume(dt, context);
    if (step == GoalStep::Done) {
        goal->SetState(GoalState::Active);
        if (cb_notice) {
            cb_notice->Notice(enters ? en_psynote::Entered : en_psynote::Resumed, goal, nullptr);
        }
    }
    return step;
}

void xPsyche::SetTopState(GoalState state) {
    if (xGoal* top = GetCurGoal()) {
        top->SetState(state);
    }
}

void xPsyche::TimerUpdate(float dt) {
    // Only the top goal's timer runs. Those of the goals beneath it stand still.
    if (staktop >= 0) {
        tmr_stack[staktop] += dt;
    }
}

void xPsyche::TimerClear() {
    if (staktop >= 0) {
        tmr_stack[staktop] = 0.0f;
    }
}
