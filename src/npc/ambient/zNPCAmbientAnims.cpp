#include "npc/ambient/zNPCAmbientAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimTable.h"

using enum AnimStateFlag;

xAnimTable* ZNPC_AnimTable_Ambient() {
    constexpr xAnimStateRow states[] = {{"Idle01", {Loop, RandomStart}, 1}};
    return xAnimTableBuild("zNPCAmbient", states);
}

xAnimTable* ZNPC_AnimTable_Jelly() {
    constexpr xAnimStateRow states[] = {
        {"Idle01", {Loop, RandomStart}, 1},
        {"Move01", {Loop, RandomStart}, 1},
        {"Fidget01", Once, 1},
        {"Bumped01", Loop, 1},
        {"Attack01", Loop, 1},
    };
    xAnimTable* table = xAnimTableNew("zNPCJelly");
    NPCC_AddStandardStates(table, states, 0.2f);
    return table;
}

xAnimTable* ZNPC_AnimTable_Saltcrown() {
    constexpr float blend = 0.5f;
    constexpr xAnimStateRow states[] = {
        {"Idle01", Loop},   {"Idle02", Loop},   {"Idle03", Loop},
        {"Fidget01", Once}, {"Fidget02", Once}, {"Fidget03", Once},
    };
    xAnimTable* table = xAnimTableNew("zNPCSaltcrown");
    NPCC_AddStandardStates(table, states, blend);
    NPCC_AddFollowUp(table, "Fidget01", "Idle01", blend);
    NPCC_AddFollowUp(table, "Fidget02", "Idle02", blend);
    NPCC_AddFollowUp(table, "Fidget03", "Idle03", blend);
    return table;
}
