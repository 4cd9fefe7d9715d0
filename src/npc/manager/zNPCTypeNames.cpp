/// The names by which a level's data chooses the type of an NPC.

#include "npc/manager/zNPCTypeNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/manager/zNPCTypes.h"

#include <array>
#include <span>

namespace {

using enum en_NPCTYPES;

// A row pairs a name's hash with a type. The text constructor hashes while compiling, so the
// tables hold no strings to compare at run time. The default one is needed to make the model table
// before its rows are filled in.
struct NamedType {
    u32 hash = 0;
    NpcType type = Unknown;

    constexpr NamedType() = default;
    constexpr NamedType(u32 nameHash, NpcType named) : hash(nameHash), type(named) {}
    constexpr NamedType(std::string_view name, NpcType named) : hash(xStrHash(name)), type(named) {}
};

// Searched before the models, so a brain name found here overrides what the model is called. The
// text and the enumerator need not agree: npcTypeName::tartar gives ZivZiv and "NPC_TYPE_ZIBNPC"
// gives CorvelNpc. Some of these types, such as Basic, Boss and Force, have no row in the table of
// zNPCTypes.cpp, so choosing one of them yields no NPC.
constexpr NamedType g_brainTable[] = {
    {npcTypeName::unknown, Unknown},
    {npcTypeName::basic, Basic},
    {"NPC_TYPE_COMMON", Common},
    {"NPC_TYPE_AMBIENT", Ambient},
    {"NPC_TYPE_VILLAGER", Villager},
    {npcTypeName::robot, Robot},
    {npcTypeName::test, Test},
    {npcTypeName::fish, Fish},
    {npcTypeName::balloonboy, BalloonBoy},
    {"NPC_TYPE_MEWLET", Mewlet},
    {"NPC_TYPE_TEWLANPC", TewlaNpc},
    {"NPC_TYPE_GRUMNPC", GrumboNpc},
    {"NPC_TYPE_ZIBNPC", CorvelNpc},
    {"NPC_TYPE_DORRNPC", DorrigNpc},
    {"NPC_TYPE_TEWLABIKINI", TewlaBikini},
    {"NPC_TYPE_ORVANE", Orvane},
    {"NPC_TYPE_MRVELLICK", MrVellick},
    {"NPC_TYPE_MSQUENNAS", MsQuennas},
    {npcTypeName::frothling, Frothling},
    {npcTypeName::newsfish, NewsFish},
    {"NPC_TYPE_MOTORIST", Motorist},
    {"NPC_TYPE_TIDELORD", Tidelord},
    {npcTypeName::tidelordchair, TidelordChair},
    {"NPC_TYPE_WORM", Worm},
    {npcTypeName::jellypink, JellyPink},
    {npcTypeName::jellyblue, JellyBlue},
    {npcTypeName::kingsaltcrown, KingSaltcrown},
    {npcTypeName::tikiWood, TikiWood},
    {npcTypeName::tikiLovey, TikiLovey},
    {npcTypeName::tikiQuiet, TikiQuiet},
    {npcTypeName::tikiThunder, TikiThunder},
    {npcTypeName::tikiStone, TikiStone},
    {npcTypeName::hammer, Hammer},
    {"NPC_TYPE_HAMSPIN", HamSpin},
    {npcTypeName::tartar, ZivZiv},
    {npcTypeName::glove, Glove},
    {npcTypeName::monsoon, Monsoon},
    {npcTypeName::doraro, Doraro},
    {npcTypeName::arfdog, ArfDog},
    {npcTypeName::arfarf, ArfArf},
    {npcTypeName::chuck, Chuck},
    {npcTypeName::tubelet, Tubelet},
    {npcTypeName::tubeslave, TubeSlave},
    {npcTypeName::slick, Slick},
    {npcTypeName::fodder, Fodder},
    {npcTypeName::fodbomb, FodBomb},
    {npcTypeName::chomper, Chomper},
    {npcTypeName::fodbzzt, FodBzzt},
    {npcTypeName::critter, Critter},
    {npcTypeName::duplotron, Duplotron},
    {npcTypeName::grimwake, Grimwake},
    {npcTypeName::medusor, Medusor},
    {npcTypeName::prawn, Prawn},
    {npcTypeName::bosstewla, BossTewla},
    {npcTypeName::bossgrum, BossGrumbo},
    {npcTypeName::bossQz1, BossQZ1},
    {npcTypeName::bosscorvy, BossQZ2},
    {npcTypeName::bossdorrig, BossDorrig},
    {"NPC_TYPE_BOSS", Boss},
    {npcTypeName::badguy, BadGuy},
    {npcTypeName::badguymedium, BadGuyMedium},
    {"NPC_TYPE_NOMORE", NoMore},
    {npcTypeName::force, Force},
};

// Models that follow no pattern, one row for each full name. Several names may share a type, as
// "dorrig_npc_bind" and "dorrig_bind" do. Close names can also differ in type: "grimwake_bind" is
// the enemy, while "grimwake_notsubboss_bind" is a villager. Adding or removing a row changes the
// size needed in PrepTypeTable.
constexpr NamedType singleModels[] = {
    {"robot_0a_fodder_bind", Fodder},
    {"robot_0a_bomb_bind", FodBomb},
    {"robot_0a_chomper_bind", Chomper},
    {"robot_0a_bzzt_bind", FodBzzt},
    {"ham_bind", Hammer},
    {"hamspin_bind", HamSpin},
    {"robot_ziv_bind", ZivZiv},
    {"g_rodo_bind", Glove},
    {"robot_4a_monsoon_bind", Monsoon},
    {"robot_doraro-zoru_bind", Doraro},
    {"robot_arf_dog_bind", ArfDog},
    {"robot_arf_bind", ArfArf},
    {"robot_chuck_bind", Chuck},
    {"tubelet_bind", Tubelet},
    {"tubelet_slave_bind", TubeSlave},
    {"robot_9a_bind", Slick},
    {"duplicatotron1000_bind", Duplotron},
    {"grimwake_bind", Grimwake},
    {npcModelName::medusorBind, Medusor},
    {"prawn_bind", Prawn},
    {npcModelName::bossVkBind, BossTewla},
    {npcModelName::bossGrumboBind, BossGrumbo},
    {npcModelName::bossQzMuscleBind, BossQZ1},
    {npcModelName::bossQzBodyBind, BossQZ2},
    {"dorrig_boss_bind", BossDorrig},
    {npcModelName::tikiWoodenBind, TikiWood},
    {npcModelName::tikiLoveyDoveyBind, TikiLovey},
    {npcModelName::tikiShhhhBind, TikiQuiet},
    {npcModelName::tikiThunderBind, TikiThunder},
    {npcModelName::tikiStoneBind, TikiStone},
    {"jellyfish_pink_bind", JellyPink},
    {"jellyfish_blue_bind", JellyBlue},
    {"king_saltcrown_bind", KingSaltcrown},
    {npcModelName::mimeFishBind, MimeFish},
    {npcModelName::cowBind, Cow},
    {npcModelName::orvaneBind01, Orvane},
    {"orvane_music_bind_01", OrvaneMusic},
    {"orvane_bandaid_bind_01", OrvaneBandaid},
    {"grimwake_notsubboss_bind", GrimwakeNpc},
    {"mr_vellick_bind", MrVellick},
    {"msquennas_bind", MsQuennas},
    {"mewlet_bind", Mewlet},
    {"frothling_bind", Frothling},
    {npcModelName::tewlaBikiniBind, TewlaBikini},
    {"tewla_npc_bind", TewlaNpc},
    {"grumbo_npc_bind", GrumboNpc},
    {"corvel_npc_bind", CorvelNpc},
    {"dorrig_npc_bind", DorrigNpc},
    {"dorrig_bind", DorrigNpc},
    {"motorist_bind", Motorist},
    {"worm_bind", Worm},
    {"tidelord_bind", Tidelord},
    {"tidelord_chair_bind", TidelordChair},
    {"reefling_bind", Reefling},
    {"newscaster_bind", NewsFish},
    {npcModelName::newscasterTvBind, NewsFishTV},
    {"ulvaro_lobster_bind", Ulvaro},
    {"oldfish_A_bind", FishElder},
    {"oldfish_B_bind", FishElder},
    {"oldfish_C_bind", FishEldess},
    {npcModelName::fishDBalloonKidBind, BalloonBoy},
    {"fish_h_fried_bind", Fish},
};

/// The crowd's models are "fish_a_bind", and three numbered ones for each outfit, such as
/// "fish_a_snow_bind02".
struct CrowdBody {
    // Each character is a body of its own, so "afij" stands for four bodies: a, f, i and j.
    std::string_view letters;
    NpcType type;
    // The empty entry gives the plain numbered models, such as "fish_a_bind01". All five places
    // have to be filled, because an omitted one would be empty too and repeat those names.
    std::array<std::string_view, 5> outfits;
};

constexpr std::array<std::string_view, 5> usualOutfits = {"", "_beach", "_camp", "_uy", "_snow"};

// Body h is kept apart because it has no "_camp" outfit and a second "_uy" one instead, which
// gives names such as "fish_h_uy02_bind03".
constexpr CrowdBody crowdBodies[] = {
    {"afij", FishMale, usualOutfits},
    {"h", FishMale, {"", "_beach", "_uy", "_uy02", "_snow"}},
    {"ceg", FishFemale, usualOutfits},
    {"bd", FishBoy, usualOutfits},
};

// Feeds the hash of the pieces so far into the next step, so the result stands for the joined name
// without building a string. The pieces "fish_", "a", "_snow" and "_bind02" give the row for
// "fish_a_snow_bind02".
constexpr u32 hashOfJoined(std::initializer_list<std::string_view> pieces) {
    u32 hash = 0;
    for (const std::string_view piece : pieces) {
        hash = xStrHashCat(hash, piece);
    }
    return hash;
}

constexpr auto PrepTypeTable() {
    // The size is the exact number of rows: 62 single models, 26 critters, 10 crowd bodies with 16
    // names each, and the ranger, which makes 249. A change to any of the lists has to change this
    // number as well.
    std::array<NamedType, 249> table;
    std::size_t count = 0;
    for (const NamedType& model : singleModels) {
        table[count++] = model;
    }
    // Makes one row for each letter, from "critter_a_bind" to "critter_z_bind".
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        table[count++] = {hashOfJoined({"critter_", {&letter, 1}, "_bind"}), Critter};
    }
    for (const CrowdBody& body : crowdBodies) {
        for (const char& character : body.letters) {
            const std::string_view letter(&character, 1);
            // The bare name has no number and no outfit, so the loops below do not produce it.
            // They add 5 outfits times 3 variants, which makes 16 names for each body.
            table[count++] = {hashOfJoined({"fish_", letter, "_bind"}), body.type};
            for (const std::string_view outfit : body.outfits) {
                for (const std::string_view variant : {"_bind01", "_bind02", "_bind03"}) {
                    table[count++] = {hashOfJoined({"fish_", letter, outfit, variant}), body.type};
                }
            }
        }
    }
    // This outfit has a single variant, so it does not fit the pattern of three. It also has to
    // stay the last row, for the check below the function.
    table[count++] = {"fish_h_ranger_bind01", FishMale};
    return table;
}

constexpr auto g_tbltype = PrepTypeTable();
// Catches a size that is too large, because the unused rows at the end would keep the default type
// Unknown. A size that is too small fails as well, since writing past the array is an error while
// compiling.
static_assert(g_tbltype.back().type != Unknown);

// Takes the first row with the hash, so if two names had the same hash the earlier one would win.
// Unknown can mean that no row matched or that the matching row says Unknown; the caller treats
// both alike.
NpcType findType(std::span<const NamedType> table, u32 hash) {
    for (const NamedType& row : table) {
        if (row.hash == hash) {
            return row.type;
        }
    }
    return Unknown;
}

}  // namespace

// Never returns Unknown. An absent brain name, or one that stands for Unknown, leaves the choice
// to the model, and a model not in the table becomes Common. A brain of "NPC_TYPE_UNKNOWN" on
// "cow_bind" therefore gives Cow, whereas "NPC_TYPE_FISH" on the same model gives Fish.
NpcType NPCTypeForModel(u32 brainID, u32 modelID) {
    if (const NpcType named = findType(g_brainTable, brainID); named != Unknown) {
        return named;
    }
    const NpcType ofModel = findType(g_tbltype, modelID);
    return ofModel != Unknown ? ofModel : Common;
}
