/*
 * Registers the generic and the empty goal with a factory, through one creator and one table of
 * classes, and routes system events to a callback.
 */
#include "npc/brain/xBehaveGoalSimple.h"

bool xGoalGeneric::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                            EventWidget widget, bool* handled) {
    if (fun_sysevent) {
        // The callback's answer is final: xGoal::SysEvent does not run as well.
        return fun_sysevent(this, usrData, from, to, event, params, widget, handled);
    }
    return xGoal::SysEvent(from, to, event, params, widget, handled);
}

namespace {

constexpr FactoryClass simpleGoalClasses[] = {
    classRow<xGoalGeneric>(GoalId::Generic),
    classRow<xGoalEmpty>(GoalId::Empty),
};

}  // namespace

xFactoryInst* GOALCreate_Generic(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(simpleGoalClasses, type, grow);
}

void GOALDestroy_Generic(xFactoryInst* goal) {
    delete goal;
}

void xGoalSimple_RegisterTypes(xFactory* factory) {
    // Both codes share one creator, which finds the class by the code it is given.
    for (const FactoryClass& goalClass : simpleGoalClasses) {
        factory->RegItemType(goalClass.tid, GOALCreate_Generic, GOALDestroy_Generic);
    }
}
