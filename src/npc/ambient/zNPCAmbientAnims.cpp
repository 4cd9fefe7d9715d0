/*
 * Builds the animation tables of the ambient creatures from rows of state name, play flags and,
 * for some, a further number. The simplest table is built in one call; the others are created
 * empty and then given their states together with a blend time.
 */
#include "npc/ambient/zNPCAmbientAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

using enum AnimStateFlag;

xAnimTable* ZNPC_AnimTable_Ambient() {
    constexpr xAnimStateRow states[] = {{animState::idle01, {Loop, RandomStart}, 1}};
    return xAnimTableBuild("zNPCAmbient", states);
}

xAnimTable* ZNPC_AnimTable_Jelly() {
    constexpr xAnimStateRow states[] = {
        {animState::idle01, {Loop, RandomStart}, 1},
        {animState::move01, {Loop, RandomStart}, 1},
        {animState::fidget01, Once, 1},
        {animState::bumped01, Loop, 1},
        {animState::attack01, Loop, 1},
    };
    xAnimTable* table = xAnimTableNew("zNPCJelly");
    npcAddStandardStates(table, states, 0.2f);
    return table;
}

xAnimTable* ZNPC_AnimTable_Saltcrown() {
    constexpr float blend = 0.5f;
    constexpr xAnimStateRow states[] = {
        {animState::idle01, Loop},   {animState::idle02, Loop},   {animState::idle03, Loop},
        {animState::fidget01, Once}, {animState::fidget02, Once}, {animState::fidget03, Once},
    };
    xAnimTable* table = xAnimTableNew("zNPCSaltcrown");
    npcAddStandardStates(table, states, blend);
    // The fidgets play once, so each is paired with the looping idle of the same number. The
    // states go in before the follow-ups that name them.
    npcAddFollowUp(table, animState::fidget01, animState::idle01, blend);
    npcAddFollowUp(table, animState::fidget02, animState::idle02, blend);
    npcAddFollowUp(table, animState::fidget03, animState::idle03, blend);
    return table;
}
