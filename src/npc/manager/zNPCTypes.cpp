#include "npc/manager/zNPCTypes.h"

#include "bosses/base/zNPCBoss.h"
#include "bosses/base/zNPCSubBoss.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "enemies/tiki/zNPCTiki.h"
#include "npc/ambient/zNPCTypeAmbient.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/common/zNPCTypeTest.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "npc/townsfolk/zNPCFish.h"
#include "npc/townsfolk/zNPCFrothling.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCVillagerKinds.h"

namespace {

constexpr XGOFTypeInfo robotRow(NpcType type) {
    return {static_cast<u32>(type), ZNPC_Create_Robot, ZNPC_Destroy_Robot};
}

constexpr XGOFTypeInfo tikiRow(NpcType type) {
    return {static_cast<u32>(type), ZNPC_Create_Tiki, ZNPC_Destroy_Tiki};
}

/// The class of each type. A level's NPC whose type has no row is left out.
constexpr XGOFTypeInfo npcTypes[] = {
    factoryRow<zNPCCommon>(NpcType::Common),
    factoryRow<zNPCAmbient>(NpcType::Ambient),
    robotRow(NpcType::Robot),
    factoryRow<zNPCTest>(NpcType::Test),

    factoryRow<zNPCVillager>(NpcType::Villager),
    factoryRow<zNPCFish>(NpcType::Fish),
    factoryRow<zNPCFish>(NpcType::FishMale),
    factoryRow<zNPCFish>(NpcType::FishFemale),
    factoryRow<zNPCFish>(NpcType::FishElder),
    factoryRow<zNPCFish>(NpcType::FishEldess),
    factoryRow<zNPCFish>(NpcType::FishBoy),
    factoryRow<zNPCFish>(NpcType::FishGirl),
    factoryRow<zNPCBalloonBoy>(NpcType::BalloonBoy),
    factoryRow<zNPCFish>(NpcType::Mewlet),
    factoryRow<zNPCFish>(NpcType::Orvane),
    factoryRow<zNPCFish>(NpcType::OrvaneMusic),
    factoryRow<zNPCFish>(NpcType::OrvaneBandaid),
    factoryRow<zNPCFish>(NpcType::GrimwakeNpc),
    factoryRow<zNPCFish>(NpcType::TewlaNpc),
    factoryRow<zNPCFish>(NpcType::GrumboNpc),
    factoryRow<zNPCFish>(NpcType::CorvelNpc),
    factoryRow<zNPCFish>(NpcType::DorrigNpc),
    factoryRow<zNPCFish>(NpcType::MrVellick),
    factoryRow<zNPCFish>(NpcType::MsQuennas),
    factoryRow<zNPCFish>(NpcType::Ulvaro),
    factoryRow<zNPCFish>(NpcType::Motorist),
    factoryRow<zNPCFish>(NpcType::Tidelord),
    factoryRow<zNPCFish>(NpcType::Reefling),
    factoryRow<zNPCFish>(NpcType::Worm),
    factoryRow<zNPCTewlaBikini>(NpcType::TewlaBikini),
    factoryRow<zNPCFrothling>(NpcType::Frothling),
    factoryRow<zNPCNewsFish>(NpcType::NewsFish),
    factoryRow<zNPCNewsFishTV>(NpcType::NewsFishTV),
    factoryRow<zNPCTidelordChair>(NpcType::TidelordChair),

    factoryRow<zNPCJelly>(NpcType::JellyPink),
    factoryRow<zNPCJelly>(NpcType::JellyBlue),
    factoryRow<zNPCSaltcrown>(NpcType::KingSaltcrown),
    factoryRow<zNPCMimeFish>(NpcType::MimeFish),
    factoryRow<zNPCMimeFish>(NpcType::Cow),

    tikiRow(NpcType::TikiWood),
    tikiRow(NpcType::TikiLovey),
    tikiRow(NpcType::TikiQuiet),
    tikiRow(NpcType::TikiThunder),
    tikiRow(NpcType::TikiStone),

    robotRow(NpcType::Hammer),
    robotRow(NpcType::HamSpin),
    robotRow(NpcType::ZivZiv),
    robotRow(NpcType::Glove),
    robotRow(NpcType::Monsoon),
    robotRow(NpcType::Doraro),
    robotRow(NpcType::ArfDog),
    robotRow(NpcType::ArfArf),
    robotRow(NpcType::Chuck),
    robotRow(NpcType::Tubelet),
    robotRow(NpcType::TubeSlave),
    robotRow(NpcType::Slick),
    robotRow(NpcType::Fodder),
    robotRow(NpcType::FodBomb),
    robotRow(NpcType::Chomper),
    robotRow(NpcType::FodBzzt),
    robotRow(NpcType::Critter),
    {static_cast<u32>(NpcType::Duplotron), ZNPC_Create_Duplotron, ZNPC_Destroy_Duplotron},
    {static_cast<u32>(NpcType::Medusor), ZNPC_Create_SubBoss, ZNPC_Destroy_SubBoss},
    {static_cast<u32>(NpcType::Grimwake), ZNPC_Create_SubBoss, ZNPC_Destroy_SubBoss},
    {static_cast<u32>(NpcType::Prawn), ZNPC_Create_SubBoss, ZNPC_Destroy_SubBoss},
    {static_cast<u32>(NpcType::BossTewla), ZNPC_Create_Boss, ZNPC_Destroy_Boss},
    {static_cast<u32>(NpcType::BossGrumbo), ZNPC_Create_Boss, ZNPC_Destroy_Boss},
    {static_cast<u32>(NpcType::BossQZ1), ZNPC_Create_Boss, ZNPC_Destroy_Boss},
    {static_cast<u32>(NpcType::BossQZ2), ZNPC_Create_Boss, ZNPC_Destroy_Boss},
    {static_cast<u32>(NpcType::BossDorrig), ZNPC_Create_Boss, ZNPC_Destroy_Boss},
};

struct FamilyModule {
    void (*startup)();
    void (*shutdown)();
};

constexpr FamilyModule families[] = {
    {ZNPC_Common_Startup, ZNPC_Common_Shutdown},
    {ZNPC_Robot_Startup, ZNPC_Robot_Shutdown},
    {ZNPC_Tiki_Startup, ZNPC_Tiki_Shutdown},
    {ZNPC_Duplotron_Startup, ZNPC_Duplotron_Shutdown},
    {ZNPC_Villager_Startup, ZNPC_Villager_Shutdown},
    {ZNPC_Ambient_Startup, ZNPC_Ambient_Shutdown},
    {ZNPC_SubBoss_Startup, ZNPC_SubBoss_Shutdown},
    {ZNPC_Boss_Startup, ZNPC_Boss_Shutdown},
    {ZNPC_Test_Startup, ZNPC_Test_Shutdown},
};

}  // namespace

void zNPCTypes_RegisterTypes(xFactory* factory) {
    factory->RegItemType(npcTypes);
}

void zNPCTypes_StartupTypes() {
    for (const FamilyModule& family : families) {
        family.startup();
    }
}

void zNPCTypes_ShutdownTypes() {
    for (auto family = std::rbegin(families); family != std::rend(families); ++family) {
        family->shutdown();
    }
}
