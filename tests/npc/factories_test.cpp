/*
 * Checks the create functions of the NPC and goal families against one table of function, code and
 * expected class. The single test walks the table, calls each row's function with null for its
 * other two arguments, and compares the dynamic type of the result with the row's. A row with a
 * null type expects no object, which is how a code belonging to one family is tried on another.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "foundation/memory/xMemMgr.h"
#include "npc/ambient/zNPCGoalAmbient.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/brain/xBehaveGoalSimple.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/common/zNPCTypeTest.h"
#include "npc/goals/zNPCGoalDev.h"
#include "npc/goals/zNPCGoalScript.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/townsfolk/zNPCFish.h"
#include "npc/townsfolk/zNPCFrothling.h"
#include "npc/townsfolk/zNPCGoalBalloon.h"
#include "npc/townsfolk/zNPCGoalVillager.h"
#include "npc/townsfolk/zNPCTypeVillager.h"

namespace {

// Holds a pointer because a type_info cannot be copied; what typeid refers to lasts until the
// program ends, so the pointers stay good.
struct Made {
    XGOFTypeInfo::Creator create;
    u32 code;
    const std::type_info* made;  ///< Null where the function must make nothing.
};

// Each family's create function makes the class of its own codes, and nothing for another
// family's; the townsfolk's alone make a plain villager of a code they do not know.
const Made families[] = {
    {ZNPC_Create_Common, fourCC("NT01"), &typeid(zNPCCommon)},
    {ZNPC_Create_Common, fourCC("NTS4"), nullptr},
    {ZNPC_Create_Test, fourCC("NTS4"), &typeid(zNPCTest)},
    {ZNPC_Create_Test, fourCC("NT01"), nullptr},
    {ZNPC_Create_Villager, fourCC("NTFE"), &typeid(zNPCFrothling)},
    {ZNPC_Create_Villager, fourCC("NTF3"), &typeid(zNPCFish)},
    {ZNPC_Create_Villager, fourCC("NTFZ"), &typeid(zNPCVillager)},
    {ZNPC_Create_Ambient, fourCC("NTA2"), &typeid(zNPCSaltcrown)},
    {ZNPC_Create_Ambient, fourCC("NTA4"), &typeid(zNPCMimeFish)},
    {ZNPC_Create_Ambient, fourCC("NTS1"), nullptr},
    {GOALCreate_Generic, fourCC("GSM\1"), &typeid(xGoalEmpty)},
    {GOALCreate_Generic, fourCC("NGN0"), nullptr},
    {GOALCreate_Standard, fourCC("NGX2"), &typeid(zNPCGoalDEVHero)},
    {GOALCreate_Standard, fourCC("NGN7"), &typeid(zNPCGoalLimbo)},
    {GOALCreate_Standard, fourCC("NGS0"), nullptr},
    {GOALCreate_Script, fourCC("NGS5"), &typeid(zNPCGoalScriptFollow)},
    {GOALCreate_Script, fourCC("NGS8"), nullptr},
    {GOALCreate_Villager, fourCC("NGSB"), &typeid(zNPCGoalBoySwim)},
    {GOALCreate_Villager, fourCC("NGS7"), nullptr},
    {GOALCreate_Ambient, fourCC("NGJ2"), &typeid(zNPCGoalJellyBirth)},
    {GOALCreate_Ambient, fourCC("NGR0"), nullptr},
    {GOALCreate_Robotic, fourCC("NGRk"), &typeid(zNPCGoalRespawn)},
    {GOALCreate_Robotic, fourCC("NGR0"), &typeid(zNPCGoalNotice)},
    {GOALCreate_Robotic, fourCC("NGRf"), nullptr},
    {GOALCreate_Robotic, fourCC("NGJ0"), nullptr},
};

TEST(NpcFactories, EachFamilyMakesItsOwnCodesOnly) {
    xMemInit();
    for (const Made& each : families) {
        xFactoryInst* item = each.create(each.code, nullptr, nullptr);
        if (!each.made) {
            EXPECT_EQ(item, nullptr) << std::hex << each.code;
            // Leaves before the code below, which dereferences the item.
            continue;
        }
        // Asserted rather than expected, since typeid of a dereferenced null pointer throws.
        ASSERT_NE(item, nullptr) << std::hex << each.code;
        // Compares exact classes: a class derived from the expected one would fail as well.
        EXPECT_EQ(typeid(*item), *each.made) << std::hex << each.code;
        delete item;
    }
}

}  // namespace
