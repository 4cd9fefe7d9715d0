/*
 * Ties each NPC type to the functions that create and destroy its class, and starts and stops the
 * modules of the families. The manager starts the modules first, then registers the table with its
 * factory, and later creates NPCs by type number from it. At shut-down it deletes the factory
 * before the modules are stopped. A new type needs a row in the table, and a new family also needs
 * an entry in the list of modules.
 */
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
#include "npc/townsfolk/zNPCTypeVillager.h"

namespace {

/// A row of the family whose create and destroy functions these are.
template <XGOFTypeInfo::Creator create, XGOFTypeInfo::Destroyer destroy>
constexpr XGOFTypeInfo familyRow(NpcType type) {
    // The number stored here is the key the factory is asked for. CreateNPC casts its NpcType to
    // u32 in the same way, so the two have to stay alike.
    return {static_cast<u32>(type), create, destroy};
}

// Each of these names is the row maker for one family, with its pair of functions fixed as
// template arguments. The table below then states only the type, and a row cannot pair one
// family's create function with another's destroy function.
constexpr auto commonRow = familyRow<ZNPC_Create_Common, ZNPC_Destroy_Common>;
constexpr auto testRow = familyRow<ZNPC_Create_Test, ZNPC_Destroy_Test>;
constexpr auto villagerRow = familyRow<ZNPC_Create_Villager, ZNPC_Destroy_Villager>;
constexpr auto ambientRow = familyRow<ZNPC_Create_Ambient, ZNPC_Destroy_Ambient>;
constexpr auto robotRow = familyRow<ZNPC_Create_Robot, ZNPC_Destroy_Robot>;
constexpr auto tikiRow = familyRow<ZNPC_Create_Tiki, ZNPC_Destroy_Tiki>;
constexpr auto duplotronRow = familyRow<ZNPC_Create_Duplotron, ZNPC_Destroy_Duplotron>;
constexpr auto subBossRow = familyRow<ZNPC_Create_SubBoss, ZNPC_Destroy_SubBoss>;
// Bosses and sub-bosses have separate pairs: Medusor, Grimwake and Prawn are made through the row
// above, and the five Boss types through this one.
constexpr auto bossRow = familyRow<ZNPC_Create_Boss, ZNPC_Destroy_Boss>;

/// The class of each type. A level's NPC whose type has no row is left out.
constexpr XGOFTypeInfo npcTypes[] = {
    commonRow(NpcType::Common),
    ambientRow(NpcType::Ambient),
    robotRow(NpcType::Robot),
    testRow(NpcType::Test),

    villagerRow(NpcType::Villager),
    villagerRow(NpcType::Fish),
    villagerRow(NpcType::FishMale),
    villagerRow(NpcType::FishFemale),
    villagerRow(NpcType::FishElder),
    villagerRow(NpcType::FishEldess),
    villagerRow(NpcType::FishBoy),
    villagerRow(NpcType::FishGirl),
    villagerRow(NpcType::BalloonBoy),
    villagerRow(NpcType::Mewlet),
    villagerRow(NpcType::Orvane),
    villagerRow(NpcType::OrvaneMusic),
    villagerRow(NpcType::OrvaneBandaid),
    villagerRow(NpcType::GrimwakeNpc),
    villagerRow(NpcType::TewlaNpc),
    villagerRow(NpcType::GrumboNpc),
    villagerRow(NpcType::CorvelNpc),
    villagerRow(NpcType::DorrigNpc),
    villagerRow(NpcType::MrVellick),
    villagerRow(NpcType::MsQuennas),
    villagerRow(NpcType::Ulvaro),
    villagerRow(NpcType::Motorist),
    villagerRow(NpcType::Tidelord),
    villagerRow(NpcType::Reefling),
    villagerRow(NpcType::Worm),
    villagerRow(NpcType::TewlaBikini),
    villagerRow(NpcType::Frothling),
    villagerRow(NpcType::NewsFish),
    villagerRow(NpcType::NewsFishTV),
    villagerRow(NpcType::TidelordChair),

    ambientRow(NpcType::JellyPink),
    ambientRow(NpcType::JellyBlue),
    ambientRow(NpcType::KingSaltcrown),
    ambientRow(NpcType::MimeFish),
    ambientRow(NpcType::Cow),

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
    duplotronRow(NpcType::Duplotron),
    subBossRow(NpcType::Medusor),
    subBossRow(NpcType::Grimwake),
    subBossRow(NpcType::Prawn),
    bossRow(NpcType::BossTewla),
    bossRow(NpcType::BossGrumbo),
    bossRow(NpcType::BossQZ1),
    bossRow(NpcType::BossQZ2),
    bossRow(NpcType::BossDorrig),
};

// The two functions are called as a pair over the life of the manager, once at its start-up and
// once at its shut-down, not for each scene.
struct FamilyModule {
    void (*startup)();
    void (*shutdown)();
};

// The order matters: start-up runs from top to bottom and shut-down from bottom to top. Common
// stays first so that it is up before the other families and is still there while they stop.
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
    // Hands over the whole table of 70 rows in one call. The factory has to exist by then, and it
    // was made for at most maxNpcTypes types, so the table must not outgrow that number.
    factory->RegItemType(npcTypes);
}

// Runs before the types are registered, so a family's start-up function cannot count on the
// factory knowing any type yet.
void zNPCTypes_StartupTypes() {
    for (const FamilyModule& family : families) {
        family.startup();
    }
}

void zNPCTypes_ShutdownTypes() {
    // Walks the list backwards, so Test is stopped first and Common last. A family can therefore
    // still use whatever was started before it.
    for (auto family = std::rbegin(families); family != std::rend(families); ++family) {
        family->shutdown();
    }
}
