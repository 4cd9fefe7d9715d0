#include "npc/townsfolk/zNPCFolkAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimTable.h"

namespace {

using enum AnimStateFlag;

/// In the order of `FolkAnim`.
constexpr const char* g_strz_folkanim[] = {
    "Unknown", "Idle01",    "Move01", "Hurt01", "Yawn01", "Talk01", "Flee01", "Fear01", "Pray01",
    "Clap01",  "Special01", "Ride01", "Bump01", "Fall01", "Land01", "Weep01", "Swim01", "Idle02",
    "Idle03",  "Idle04",    "Yawn02", "Yawn03", "Yawn04", "Talk02", "Talk03", "Talk04",
};
static_assert(std::size(g_strz_folkanim) == static_cast<int>(FolkAnim::Count));

constexpr float quickBlend = 0.2f;
constexpr float gentleBlend = 0.35f;

constexpr xAnimStateRow villagerStates[] = {
    {"Idle01", Loop, 1},    {"Move01", Loop, 1}, {"Hurt01", Once, 1},
    {"Yawn01", Once, 1},    {"Talk01", Loop, 1}, {"Flee01", Loop, 1},
    {"Fear01", Loop, 1},    {"Pray01", Once, 1}, {"Clap01", {Once, RandomStart}, 1},
    {"Special01", Loop, 1},
};

constexpr xAnimStateRow balloonStates[] = {
    {"Ride01", Loop, 1}, {"Bump01", Once, 1}, {"Fall01", Loop, 1},
    {"Land01", Once, 1}, {"Weep01", Loop, 1}, {"Swim01", Loop, 1},
};

constexpr xAnimStateRow superFriendStates[] = {
    {"Idle02", Loop, 1}, {"Idle03", Loop, 1}, {"Idle04", Loop, 1},
    {"Yawn02", Once, 1}, {"Yawn03", Once, 1}, {"Yawn04", Once, 1},
    {"Talk02", Loop, 1}, {"Talk03", Loop, 1}, {"Talk04", Loop, 1},
};

xAnimTable* villagerTableNamed(const char* name) {
    xAnimTable* table = xAnimTableNew(name);
    NPCC_AddStandardStates(table, villagerStates, quickBlend);
    NPCC_AddFollowUp(table, "Pray01", "Fear01", gentleBlend);
    return table;
}

}  // namespace

void FOLK_HashAnimNames() {
    NPCC_HashAnimNames(g_strz_folkanim, g_hash_folkanim);
    NPCC_HashAnimNames(g_strz_platanim, g_hash_platanim);
}

xAnimTable* ZNPC_AnimTable_Villager() {
    return villagerTableNamed("zNPCVillager");
}

xAnimTable* ZNPC_AnimTable_BalloonBoy() {
    xAnimTable* table = villagerTableNamed("zNPCBallonBoy");
    NPCC_AddStandardStates(table, balloonStates, quickBlend);
    NPCC_AddFollowUp(table, "Bump01", "Ride01", gentleBlend);
    NPCC_AddFollowUp(table, "Land01", "Weep01", gentleBlend);
    return table;
}

xAnimTable* ZNPC_AnimTable_SuperFriend() {
    xAnimTable* table = villagerTableNamed(superFriendTableName);
    NPCC_AddStandardStates(table, superFriendStates, gentleBlend);
    NPCC_AddFollowUp(table, "Yawn02", "Idle02", gentleBlend);
    NPCC_AddFollowUp(table, "Yawn03", "Idle03", gentleBlend);
    NPCC_AddFollowUp(table, "Yawn04", "Idle04", gentleBlend);
    return table;
}
