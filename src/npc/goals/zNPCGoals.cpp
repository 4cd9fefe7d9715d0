#include "npc/goals/zNPCGoals.h"

#include "npc/brain/GoalId.h"
#include "npc/brain/xFactory.h"

namespace {

/// A row for each goal that brains can add, as in `factoryRow<zNPCGoalIdle>(GoalId::Idle)`.
constexpr XGOFTypeInfo goalTypes[] = {
    {},
};

}  // namespace

void zNPCGoals_RegisterTypes(xFactory* factory) {
    factory->RegItemType(goalTypes);
}
