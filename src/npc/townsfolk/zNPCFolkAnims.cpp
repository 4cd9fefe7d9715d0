/*
 * Builds the townsfolk's animation tables from rows of states, and hashes the state names for
 * lookup by `FolkAnim`. Each table starts from the villager's ten states, and the balloon kid and
 * the super friends add rows and follow-ups of their own. `stateIDOf` reads the array that
 * `folkHashAnimNames` fills, so the hashing has to come before any lookup: until then the IDs are
 * 0.
 */
#include "npc/townsfolk/zNPCFolkAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

namespace {

using enum AnimStateFlag;

/// In the order of `FolkAnim`.
constexpr const char* g_strz_folkanim[] = {
    animState::unknown,
    animState::idle01,
    animState::move01,
    animState::hurt01,
    animState::yawn01,
    animState::talk01,
    animState::flee01,
    animState::fear01,
    animState::pray01,
    animState::clap01,
    animState::special01,
    animState::ride01,
    animState::bump01,
    animState::fall01,
    animState::land01,
    animState::weep01,
    animState::swim01,
    animState::idle02,
    animState::idle03,
    animState::idle04,
    animState::yawn02,
    animState::yawn03,
    animState::yawn04,
    animState::talk02,
    animState::talk03,
    animState::talk04,
};
// Catches a list that is longer or shorter than the enum, but not two names in swapped places:
// those would compile and give each state the other's ID.
static_assert(std::size(g_strz_folkanim) == static_cast<int>(FolkAnim::Count));

constexpr float quickBlend = 0.2f;
constexpr float gentleBlend = 0.35f;

constexpr xAnimStateRow villagerStates[] = {
    {animState::idle01, Loop, 1},
    {animState::move01, Loop, 1},
    {animState::hurt01, Once, 1},
    {animState::yawn01, Once, 1},
    {animState::talk01, Loop, 1},
    {animState::flee01, Loop, 1},
    {animState::fear01, Loop, 1},
    {animState::pray01, Once, 1},
    {animState::clap01, {Once, RandomStart}, 1},
    {animState::special01, Loop, 1},
};

constexpr xAnimStateRow balloonStates[] = {
    {animState::ride01, Loop, 1}, {animState::bump01, Once, 1}, {animState::fall01, Loop, 1},
    {animState::land01, Once, 1}, {animState::weep01, Loop, 1}, {animState::swim01, Loop, 1},
};

constexpr xAnimStateRow superFriendStates[] = {
    {animState::idle02, Loop, 1}, {animState::idle03, Loop, 1}, {animState::idle04, Loop, 1},
    {animState::yawn02, Once, 1}, {animState::yawn03, Once, 1}, {animState::yawn04, Once, 1},
    {animState::talk02, Loop, 1}, {animState::talk03, Loop, 1}, {animState::talk04, Loop, 1},
};

// The part that the three tables share. The prayer plays once and then needs somewhere to go, so
// it leads into the fear loop.
xAnimTable* villagerTableNamed(const char* name) {
    xAnimTable* table = xAnimTableNew(name);
    npcAddStandardStates(table, villagerStates, quickBlend);
    npcAddFollowUp(table, animState::pray01, animState::fear01, gentleBlend);
    return table;
}

}  // namespace

// Slot i receives the hash of name i, so `FolkAnim::Idle01`, which is 1, finds the hash of the
// second name.
void folkHashAnimNames() {
    npcHashAnimNames(g_strz_folkanim, g_hash_folkanim);
    npcHashAnimNames(g_strz_platanim, g_hash_platanim);
}

xAnimTable* ZNPC_AnimTable_Villager() {
    return villagerTableNamed("zNPCVillager");
}

xAnimTable* ZNPC_AnimTable_BalloonBoy() {
    xAnimTable* table = villagerTableNamed("zNPCBallonBoy");
    // The bump returns to the ride, while the landing leads on into weeping: after a fall there is
    // no way back to the balloon here.
    npcAddStandardStates(table, balloonStates, quickBlend);
    npcAddFollowUp(table, animState::bump01, animState::ride01, gentleBlend);
    npcAddFollowUp(table, animState::land01, animState::weep01, gentleBlend);
    return table;
}

xAnimTable* ZNPC_AnimTable_SuperFriend() {
    xAnimTable* table = villagerTableNamed(superFriendTableName);
    // Blended at 0.35 like their follow-ups, not at the 0.2 of the villager rows. A numbered yawn
    // returns to the idle of the same number, yawn03 to idle03, so that a friend keeps his stance.
    npcAddStandardStates(table, superFriendStates, gentleBlend);
    npcAddFollowUp(table, animState::yawn02, animState::idle02, gentleBlend);
    npcAddFollowUp(table, animState::yawn03, animState::idle03, gentleBlend);
    npcAddFollowUp(table, animState::yawn04, animState::idle04, gentleBlend);
    return table;
}
