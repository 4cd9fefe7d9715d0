#include "bosses/base/bossAnimTable.h"

#include "bosses/base/zNPCBoss.h"
#include "bosses/base/zNPCSubBoss.h"
#include "npc/common/zNPCAnimTables.h"

#include <vector>

namespace {

template <class Anim>
xAnimTable* buildTable(const char* name, std::span<const char* const> names,
                       std::span<const AnimStateRowOf<Anim>> states,
                       std::span<const AnimFollowUpOf<Anim>> followUps, AnimTableBlends blends) {
    const auto nameOf = [names](Anim anim) { return names[static_cast<int>(anim)]; };
    xAnimTable* table = xAnimTableNew(name);
    std::vector<int> standard;
    for (const AnimStateRowOf<Anim>& row : states) {
        xAnimTableNewState(table, nameOf(row.name), row.flags, row.userFlags);
        if (row.fromIdle) {
            standard.push_back(static_cast<int>(row.name));
        }
    }
    standard.push_back(0);
    NPCC_BuildStandardAnimTran(table, names, standard, static_cast<int>(Anim::Idle01),
                               blends.standard);
    for (const AnimFollowUpOf<Anim>& row : followUps) {
        xAnimTableNewTransition(table, {.from = nameOf(row.from),
                                        .to = nameOf(row.to),
                                        .blend = blends.followUp,
                                        .flags = row.atEnd ? AnimTransitionFlag::Default
                                                           : Flags<AnimTransitionFlag>()});
    }
    return table;
}

}  // namespace

xAnimTable* buildBossAnimTable(const char* name, std::span<const BossStateRow> states,
                               std::span<const BossTranRow> followUps, AnimTableBlends blends) {
    return buildTable(name, g_strz_bossanim, states, followUps, blends);
}

xAnimTable* buildSubBossAnimTable(const char* name, std::span<const SubBossStateRow> states,
                                  std::span<const SubBossTranRow> followUps,
                                  AnimTableBlends blends) {
    return buildTable(name, g_strz_subbanim, states, followUps, blends);
}
