/*
 * Lets a goal be put together from function pointers instead of a subclass. The transitions of
 * xGoalGeneric go through one helper, which calls the matching pointer with the goal's user data,
 * or reports Done when that pointer is null. xGoalEmpty takes all its behaviour from xGoal.
 */
#pragma once

/// The two goals that need no class of their own: callbacks say all that they do.

#include "npc/brain/xGoal.h"

class xGoalGeneric : public xGoal {
public:
    using StepCB = GoalStep (*)(xGoal* goal, void* data, float dt, void* ctxt);
    using SysEventCB = bool (*)(xGoal* goal, void* data, xBase* from, xBase* to, Event event,
                                EventParams params, EventWidget widget, bool* handled);

    StepCB fun_enter = nullptr;
    StepCB fun_exit = nullptr;
    StepCB fun_suspend = nullptr;
    StepCB fun_resume = nullptr;
    SysEventCB fun_sysevent = nullptr;
    // Passed to each callback as `data`; this class neither reads nor frees it.
    void* usrData = nullptr;

    using xGoal::xGoal;

    // Leaves the callbacks and the user data in place, so clearing does not undo the goal's setup.
    void Clear() override {}
    GoalStep Enter(float dt, void* ctxt) override { return run(fun_enter, dt, ctxt); }
    GoalStep Exit(float dt, void* ctxt) override { return run(fun_exit, dt, ctxt); }
    GoalStep Suspend(float dt, void* ctxt) override { return run(fun_suspend, dt, ctxt); }
    GoalStep Resume(float dt, void* ctxt) override { return run(fun_resume, dt, ctxt); }
    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    const char* Name() const override { return "xGoalGeneric"; }

private:
    GoalStep run(StepCB callback, float dt, void* ctxt) {
        return callback ? callback(this, usrData, dt, ctxt) : GoalStep::Done;
    }
};

class xGoalEmpty : public xGoal {
public:
    using xGoal::xGoal;

    void Clear() override {}
    const char* Name() const override { return "xGoalEmpty"; }
};

/// Either of the two; null for any other code, or when there is no memory.
xFactoryInst* GOALCreate_Generic(u32 type, VrzMemGrow* grow, void* user);
void GOALDestroy_Generic(xFactoryInst* goal);
void xGoalSimple_RegisterTypes(xFactory* factory);
