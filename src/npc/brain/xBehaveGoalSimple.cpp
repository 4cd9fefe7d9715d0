#include "npc/brain/xBehaveGoalSimple.h"

bool xGoalGeneric::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                            EventWidget widget, bool* handled) {
    if (fun_sysevent) {
        return fun_sysevent(this, usrData, from, to, event, params, widget, handled);
    }
    return xGoal::SysEvent(from, to, event, params, widget, handled);
}

void xGoalSimple_RegisterTypes(xFactory* factory) {
    constexpr XGOFTypeInfo types[] = {
        factoryRow<xGoalGeneric>(GoalId::Generic),
        factoryRow<xGoalEmpty>(GoalId::Empty),
    };
    factory->RegItemType(types);
}
