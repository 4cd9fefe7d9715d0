/*
 * Tells the goal factory which create function serves each goal code. Most families come from one
 * table of code ranges, and the bosses are registered by a function of their own.
 */
#include "npc/goals/zNPCGoals.h"

#include "bosses/base/zNPCGoalBoss.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/tiki/zNPCGoalTiki.h"
#include "npc/ambient/zNPCGoalAmbient.h"
#include "npc/goals/zNPCGoalScript.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/townsfolk/zNPCGoalVillager.h"

namespace {

/// The goals of each family that brains can add, and the family's create function.
constexpr GoalRange goalFamilies[] = {
    {GoalId::Idle, GoalId::Limbo, GOALCreate_Standard},
    {GoalId::DEVAnimCycle, GoalId::DEVHero, GOALCreate_Standard},
    {GoalId::Script, GoalId::ScriptWait, GOALCreate_Script},
    {GoalId::Cheer, GoalId::BoySwim, GOALCreate_Villager},
    {GoalId::Notice, GoalId::Respawn, GOALCreate_Robotic},
    {GoalId::TikiIdle, GoalId::TikiDead, GOALCreate_Tiki},
    {GoalId::DuploLive, GoalId::DuploDead, GOALCreate_Duplotron},
    {GoalId::JellyAttack, GoalId::JellyBirth, GOALCreate_Ambient},
};

}  // namespace

void registerGoalRanges(xFactory* factory, std::span<const GoalRange> ranges) {
    for (const GoalRange& range : ranges) {
        const u32 last = static_cast<u32>(range.last);
        // The codes are stepped through as plain integers and the last one is included, so 'NGN0'
        // to 'NGN7' makes eight entries. Every code in between is registered, so a range must not
        // span codes that belong to another family.
        for (u32 type = static_cast<u32>(range.first); type <= last; ++type) {
            factory->RegItemType(type, range.create, GOALDestroy_Goal);
        }
    }
}

void zNPCGoals_RegisterTypes(xFactory* factory) {
    registerGoalRanges(factory, goalFamilies);
    zNPCBossGoalsRegisterTypes(factory);
}

void GOALDestroy_Goal(xFactoryInst* goal) {
    delete goal;
}
