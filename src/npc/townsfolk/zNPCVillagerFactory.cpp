/*
 * Turns a townsfolk type code into a character of the matching class, and deletes it again. The
 * table decides the class for the codes it lists and the plain villager takes the rest, so an
 * unlisted code is no reason for creation to fail.
 */
#include "npc/brain/xFactory.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "npc/townsfolk/zNPCFish.h"
#include "npc/townsfolk/zNPCFrothling.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCTypeVillager.h"
#include "npc/townsfolk/zNPCVillagerKinds.h"

namespace {

// Many codes share zNPCFish, so the code handed on to the new character is what tells those apart.
// The search stops at the first match: a code listed twice would get the class of its upper row.
constexpr FactoryClass villagerClasses[] = {
    classRow<zNPCVillager>(NpcType::Villager),
    classRow<zNPCFish>(NpcType::Fish),
    classRow<zNPCFish>(NpcType::FishMale),
    classRow<zNPCFish>(NpcType::FishFemale),
    classRow<zNPCFish>(NpcType::FishElder),
    classRow<zNPCFish>(NpcType::FishEldess),
    classRow<zNPCFish>(NpcType::FishBoy),
    classRow<zNPCFish>(NpcType::FishGirl),
    classRow<zNPCBalloonBoy>(NpcType::BalloonBoy),
    classRow<zNPCFish>(NpcType::Mewlet),
    classRow<zNPCFish>(NpcType::Orvane),
    classRow<zNPCFish>(NpcType::OrvaneMusic),
    classRow<zNPCFish>(NpcType::OrvaneBandaid),
    classRow<zNPCFish>(NpcType::GrimwakeNpc),
    classRow<zNPCTewlaBikini>(NpcType::TewlaBikini),
    classRow<zNPCFish>(NpcType::TewlaNpc),
    classRow<zNPCFish>(NpcType::GrumboNpc),
    classRow<zNPCFish>(NpcType::CorvelNpc),
    classRow<zNPCFish>(NpcType::DorrigNpc),
    classRow<zNPCFish>(NpcType::MrVellick),
    classRow<zNPCFish>(NpcType::MsQuennas),
    classRow<zNPCFish>(NpcType::Ulvaro),
    classRow<zNPCFrothling>(NpcType::Frothling),
    classRow<zNPCNewsFish>(NpcType::NewsFish),
    classRow<zNPCNewsFishTV>(NpcType::NewsFishTV),
    classRow<zNPCFish>(NpcType::Motorist),
    classRow<zNPCTidelordChair>(NpcType::TidelordChair),
    classRow<zNPCFish>(NpcType::Tidelord),
    classRow<zNPCFish>(NpcType::Reefling),
    classRow<zNPCFish>(NpcType::Worm),
};

}  // namespace

xFactoryInst* ZNPC_Create_Villager(u32 type, VrzMemGrow* grow, void*) {
    for (const FactoryClass& row : villagerClasses) {
        if (row.tid == type) {
            return row.make(type, grow);
        }
    }
    // Keeps the unlisted code as its type, rather than turning it into NpcType::Villager.
    return new (type, grow) zNPCVillager(NpcType{type});
}

// Null is allowed, as for any delete.
void ZNPC_Destroy_Villager(xFactoryInst* item) {
    delete item;
}
