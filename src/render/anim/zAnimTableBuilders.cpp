// The table builders that an `ATBL` asset can name. A null row is a builder that the game lacks.

#include <iterator>

#include "bosses/base/zNPCBoss.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/tiki/zNPCTiki.h"
#include "foundation/text/xStrHash.h"
#include "npc/ambient/zNPCAmbientAnims.h"
#include "npc/common/zNPCAnimTables.h"
#include "npc/hazard/zNPCHazardAnims.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"
#include "ui/hud/xHudModel.h"
#include "world/entity/zEnt.h"

namespace {

using enum AnimTableBuilder;

/// In the order of `AnimTableBuilder`.
constexpr xAnimTableBuilder tableFuncList[] = {
    zEntPlayer_AnimTable,
    ZNPC_AnimTable_Common,
    zGrumbo_AnimTable,
    zTewla_AnimTable,
    ZNPC_AnimTable_Villager,
    zCorvelTongue_AnimTable,
    ZNPC_AnimTable_LassoGuide,
    ZNPC_AnimTable_Hammer,
    ZNPC_AnimTable_ZivZiv,
    ZNPC_AnimTable_GRodo,
    ZNPC_AnimTable_Monsoon,
    ZNPC_AnimTable_DoraroZoru,
    ZNPC_AnimTable_ArfDog,
    ZNPC_AnimTable_ArfArf,
    ZNPC_AnimTable_Chuck,
    ZNPC_AnimTable_Tubelet,
    ZNPC_AnimTable_Slick,
    ZNPC_AnimTable_Ambient,
    ZNPC_AnimTable_Tiki,
    ZNPC_AnimTable_Fodder,
    ZNPC_AnimTable_Duplotron,
    ZNPC_AnimTable_Jelly,
    ZNPC_AnimTable_Test,
    ZNPC_AnimTable_Saltcrown,
    ZNPC_AnimTable_Medusor,
    ZNPC_AnimTable_Grimwake,
    ZNPC_AnimTable_Prawn,
    ZNPC_AnimTable_BossTewla,
    ZNPC_AnimTable_BossGrumbo,
    ZNPC_AnimTable_BossQZ1,
    ZNPC_AnimTable_BossQZ2,
    ZNPC_AnimTable_BossSCorvyArm,
    ZNPC_AnimTable_BossDorrig,
    zEntPlayer_BoulderVehicleAnimTable,
    ZNPC_AnimTable_BossTewlaHead,
    ZNPC_AnimTable_BalloonBoy,
    xEnt_AnimTable_AutoEventSmall,
    ZNPC_AnimTable_SlickShield,
    ZNPC_AnimTable_SuperFriend,
    ZNPC_AnimTable_ThunderCloud,
    XHUD_AnimTable_Idle,
    ZNPC_AnimTable_NightLight,
    ZNPC_AnimTable_HazardStd,
    ZNPC_AnimTable_FloatDevice,
    cruise_bubble::anim_table,
    ZNPC_AnimTable_BossTewlaScoreboard,
    zEntPlayer_AirholmQZAnimTable,
    nullptr,  // Unassigned
};
// Catches a row that was added or dropped, but not two rows that changed places. A new builder
// needs its enumerator and its row at the same position, before `Unassigned` and `nullptr`.
static_assert(std::size(tableFuncList) == static_cast<u32>(Count));

// Does not test its argument, which must be below `Count`. `Grumbo`, for example, is 2 and gives
// the third row, `zGrumbo_AnimTable`; `Unassigned` gives null.
constexpr xAnimTableBuilder numbered(AnimTableBuilder number) {
    return tableFuncList[static_cast<u32>(number)];
}

// Lets an asset select a builder by the hash of its name. The text is what counts, not the
// function behind it: a change to the spelling changes the hash, and assets that store the old one
// no longer find the row.
struct NamedBuilder {
    const char* name;
    xAnimTableBuilder builder;
    // Filled in by `ATBL_Init`. A row that still holds 0 cannot be matched by accident, because a
    // selector of 0 is `Hero` and is resolved by number.
    u32 hash = 0;
};

// Not constant, since the hashes are written into it at run time. Rows that use `numbered` share
// the function of the list above, so selecting by number or by name gives the same builder.
// `ZNPC_AnimTable_TTSauce` has no number and is given directly. Some numbered builders, such as
// `Hero`, have no row here and can be reached only by number.
NamedBuilder animTable[] = {
    {"ZNPC_AnimTable_Test", numbered(Test)},
    {"ZNPC_AnimTable_Grimwake", numbered(Grimwake)},
    {"ZNPC_AnimTable_Duplotron", numbered(Duplotron)},
    {"ZNPC_AnimTable_Common", numbered(Common)},
    {"ZNPC_AnimTable_BossDorrig", numbered(BossDorrig)},
    {"ZNPC_AnimTable_BossTewla", numbered(BossTewla)},
    {"ZNPC_AnimTable_DoraroZoru", numbered(DoraroZoru)},
    {"ZNPC_AnimTable_BossTewlaHead", numbered(BossTewlaHead)},
    {"ZNPC_AnimTable_Hammer", numbered(Hammer)},
    {sauceTableBuilder, ZNPC_AnimTable_TTSauce},
    {"ZNPC_AnimTable_Medusor", numbered(Medusor)},
    {"ZNPC_AnimTable_Slick", numbered(Slick)},
    {"ZNPC_AnimTable_ZivZiv", numbered(ZivZiv)},
    {"ZNPC_AnimTable_Villager", numbered(Villager)},
    {"ZNPC_AnimTable_BalloonBoy", numbered(BalloonBoy)},
    {"ZNPC_AnimTable_Fodder", numbered(Fodder)},
    {"ZNPC_AnimTable_Prawn", numbered(Prawn)},
    {"ZNPC_AnimTable_Saltcrown", numbered(Saltcrown)},
    {"ZNPC_AnimTable_BossQZ1", numbered(BossQZ1)},
    {"ZNPC_AnimTable_BossSCorvyArm", numbered(BossSCorvyArm)},
    {"ZNPC_AnimTable_Monsoon", numbered(Monsoon)},
    {"ZNPC_AnimTable_ArfDog", numbered(ArfDog)},
    {"ZNPC_AnimTable_ArfArf", numbered(ArfArf)},
    {"ZNPC_AnimTable_BossQZ2", numbered(BossQZ2)},
    {"ZNPC_AnimTable_Tiki", numbered(Tiki)},
    {"ZNPC_AnimTable_Tubelet", numbered(Tubelet)},
    {"ZNPC_AnimTable_Ambient", numbered(Ambient)},
    {"ZNPC_AnimTable_GRodo", numbered(GRodo)},
    {"ZNPC_AnimTable_LassoGuide", numbered(LassoGuide)},
    {"ZNPC_AnimTable_Chuck", numbered(Chuck)},
    {"ZNPC_AnimTable_Jelly", numbered(Jelly)},
    {"ZNPC_AnimTable_SuperFriend", numbered(SuperFriend)},
    {"ZNPC_AnimTable_BossGrumbo", numbered(BossGrumbo)},
};

}  // namespace

// Must run before a builder is looked up by name; until then such lookups give null, while numbers
// already work. Running it again only writes the same hashes.
void ATBL_Init() {
    for (NamedBuilder& row : animTable) {
        row.hash = xStrHash(row.name);
    }
}

xAnimTableBuilder zAnimFindTableBuilder(AnimTableBuilder selector) {
    // Numbers and hashes share one 32-bit field, and the value alone tells them apart: 2 is
    // `Grumbo`, 47 is `Unassigned` and gives null, and from 48 up it is compared with the hashes.
    // A name whose hash fell below 48 could therefore never be selected, and adding enumerators
    // raises that limit.
    if (selector < Count) {
        return numbered(selector);
    }
    // The first row with the hash wins, so two names with equal hashes would both give the earlier
    // builder.
    for (const NamedBuilder& row : animTable) {
        if (row.hash == static_cast<u32>(selector)) {
            return row.builder;
        }
    }
    // Means the same to a caller as the null row of `Unassigned`: `ATBL_Read` reports the asset
    // and builds no table.
    return nullptr;
}
