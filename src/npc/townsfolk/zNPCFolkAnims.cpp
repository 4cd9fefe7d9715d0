#include "npc/townsfolk/zNPCFolkAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace {

using enum AnimStateFlag;

/// In the order of `FolkAnim`.
constexpr const char* g_strz_folkanim[] = {
    "Unknown",
    anim_state::idle01,
    anim_state::move01,
    anim_state::hurt01,
    anim_state::yawn01,
    anim_state::talk01,
    anim_state::flee01,
    anim_state::fear01,
    anim_state::pray01,
    anim_state::clap01,
    anim_state::special01,
    anim_state::ride01,
    anim_state::bump01,
    anim_state::fall01,
    anim_state::land01,
    anim_state::weep01,
    anim_state::swim01,
    anim_state::idle02,
    anim_state::idle03,
    anim_state::idle04,
    "Yawn02",
    anim_state::yawn03,
    "Yawn04",
    anim_state::talk02,
    anim_state::talk03,
    anim_state::talk04,
};
static_assert(std::size(g_strz_folkanim) == static_cast<int>(FolkAnim::Count));

constexpr float quickBlend = 0.2f;
constexpr float gentleBlend = 0.35f;

constexpr xAnimStateRow villagerStates[] = {
    {anim_state::idle01, Loop, 1},
    {anim_state::move01, Loop, 1},
    {anim_state::hurt01, Once, 1},
    {anim_state::yawn01, Once, 1},
    {anim_state::talk01, Loop, 1},
    {anim_state::flee01, Loop, 1},
    {anim_state::fear01, Loop, 1},
    {anim_state::pray01, Once, 1},
    {anim_state::clap01, {Once, RandomStart}, 1},
    {anim_state::special01, Loop, 1},
};

constexpr xAnimStateRow balloonStates[] = {
    {anim_state::ride01, Loop, 1}, {anim_state::bump01, Once, 1}, {anim_state::fall01, Loop, 1},
    {anim_state::land01, Once, 1}, {anim_state::weep01, Loop, 1}, {anim_state::swim01, Loop, 1},
};

constexpr xAnimStateRow superFriendStates[] = {
    {anim_state::idle02, Loop, 1}, {anim_state::idle03, Loop, 1}, {anim_state::idle04, Loop, 1},
    {"Yawn02", Once, 1},           {anim_state::yawn03, Once, 1}, {"Yawn04", Once, 1},
    {anim_state::talk02, Loop, 1}, {anim_state::talk03, Loop, 1}, {anim_state::talk04, Loop, 1},
};

xAnimTable* villagerTableNamed(const char* name) {
    xAnimTable* table = xAnimTableNew(name);
    NPCC_AddStandardStates(table, villagerStates, quickBlend);
    NPCC_AddFollowUp(table, anim_state::pray01, anim_state::fear01, gentleBlend);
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
    NPCC_AddFollowUp(table, anim_state::bump01, anim_state::ride01, gentleBlend);
    NPCC_AddFollowUp(table, anim_state::land01, anim_state::weep01, gentleBlend);
    return table;
}

xAnimTable* ZNPC_AnimTable_SuperFriend() {
    xAnimTable* table = villagerTableNamed(superFriendTableName);
    NPCC_AddStandardStates(table, superFriendStates, gentleBlend);
    NPCC_AddFollowUp(table, "Yawn02", anim_state::idle02, gentleBlend);
    NPCC_AddFollowUp(table, anim_state::yawn03, anim_state::idle03, gentleBlend);
    NPCC_AddFollowUp(table, "Yawn04", anim_state::idle04, gentleBlend);
    return table;
}
