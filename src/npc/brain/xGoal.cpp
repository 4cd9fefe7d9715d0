/*
 * Gives a goal its default behaviour, in which each part of a step passes to an optional callback.
 * Without one the answer is the empty request, so the goal stays as it is. The owner is reached
 * through the psyche, which must be set first.
 */
#include "npc/brain/xGoal.h"

#include "npc/brain/xPsyche.h"

void xGoal::PreCalc(float dt, void* ctxt) {
    if (fun_precalc) {
        fun_precalc(this, cbdata, dt, ctxt);
    }
}

GoalRequest xGoal::EvalRules(float dt, void* ctxt) {
    return fun_chkRule ? fun_chkRule(this, cbdata, dt, ctxt) : GoalRequest();
}

GoalRequest xGoal::Process(float dt, void* ctxt) {
    return fun_process ? fun_process(this, cbdata, dt, ctxt) : GoalRequest();
}

bool xGoal::SysEvent(xBase*, xBase*, Event, EventParams, EventWidget, bool*) {
    return true;
}

void xGoal::SetCallbacks(xGoalProcessCB process, xGoalProcessCB chkRule, xGoalPreCalcCB precalc,
                         void* data) {
    fun_process = process;
    fun_chkRule = chkRule;
    fun_precalc = precalc;
    cbdata = data;
}

xBase* xGoal::GetOwner() const {
    return psyche->GetClient();
}
