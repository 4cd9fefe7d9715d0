/*
 * Builds the animation table for hazard models, with two looping states, idle and active; the name
 * list opens with the unknown name, so 1 means idle and 2 active wherever the table code passes an
 * index.
 */
#include "npc/hazard/zNPCHazardAnims.h"

#include <iterator>

#include "npc/common/zNPCAnimTables.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"

xAnimTable* ZNPC_AnimTable_HazardStd() {
    constexpr const char* names[] = {animState::unknown, animState::idle01, animState::active01};
    constexpr int idle = 1;
    constexpr int standard[] = {1, 2, 0};
    constexpr xAnimStateRow states[] = {
        {.name = names[1], .flags = AnimStateFlag::Loop, .userFlags = 1},
        {.name = names[2], .flags = AnimStateFlag::Loop, .userFlags = 1},
    };
    xAnimTable* const table = xAnimTableBuild("HazardStandard", states);
    NPCC_BuildStandardAnimTran(table, names, standard, idle, 0.2f);
    return table;
}
