#include "npc/ambient/zNPCAmbientAnims.h"

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

using enum AnimStateFlag;

xAnimTable* ZNPC_AnimTable_Ambient() {
    constexpr xAnimStateRow states[] = {{anim_state::idle01, {Loop, RandomStart}, 1}};
    return xAnimTableBuild("zNPCAmbient", states);
}

xAnimTable* ZNPC_AnimTable_Jelly() {
    constexpr xAnimStateRow states[] = {
        {anim_state::idle01, {Loop, RandomStart}, 1},
        {anim_state::move01, {Loop, RandomStart}, 1},
        {anim_state::fidget01, Once, 1},
        {anim_state::bumped01, Loop, 1},
        {anim_state::attack01, Loop, 1},
    };
    xAnimTable* table = xAnimTableNew("zNPCJelly");
    NPCC_AddStandardStates(table, states, 0.2f);
    return table;
}

xAnimTable* ZNPC_AnimTable_Saltcrown() {
    constexpr float blend = 0.5f;
    constexpr xAnimStateRow states[] = {
        {anim_state::idle01, Loop},   {anim_state::idle02, Loop},   {anim_state::idle03, Loop},
        {anim_state::fidget01, Once}, {anim_state::fidget02, Once}, {anim_state::fidget03, Once},
    };
    xAnimTable* table = xAnimTableNew("zNPCSaltcrown");
    NPCC_AddStandardStates(table, states, blend);
    NPCC_AddFollowUp(table, anim_state::fidget01, anim_state::idle01, blend);
    NPCC_AddFollowUp(table, anim_state::fidget02, anim_state::idle02, blend);
    NPCC_AddFollowUp(table, anim_state::fidget03, anim_state::idle03, blend);
    return table;
}
