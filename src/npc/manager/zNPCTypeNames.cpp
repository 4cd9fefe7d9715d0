/// The names by which a level's data chooses the type of an NPC.

#include "foundation/text/xStrHash.h"
#include "npc/manager/zNPCTypes.h"

#include <array>
#include <span>

namespace {

using enum en_NPCTYPES;

struct NamedType {
    u32 hash = 0;
    NpcType type = Unknown;

    constexpr NamedType() = default;
    constexpr NamedType(u32 nameHash, NpcType named) : hash(nameHash), type(named) {}
    constexpr NamedType(std::string_view name, NpcType named) : hash(xStrHash(name)), type(named) {}
};

constexpr NamedType g_brainTable[] = {
    {"NPC_TYPE_UNKNOWN", Unknown},
    {"NPC_TYPE_BASIC", Basic},
    {"NPC_TYPE_COMMON", Common},
    {"NPC_TYPE_AMBIENT", Ambient},
    {"NPC_TYPE_VILLAGER", Villager},
    {"NPC_TYPE_ROBOT", Robot},
    {"NPC_TYPE_TEST", Test},
    {"NPC_TYPE_FISH", Fish},
    {"NPC_TYPE_BALLOONBOY", BalloonBoy},
    {"NPC_TYPE_MEWLET", Mewlet},
    {"NPC_TYPE_TEWLANPC", TewlaNpc},
    {"NPC_TYPE_GRUMNPC", GrumboNpc},
    {"NPC_TYPE_ZIBNPC", CorvelNpc},
    {"NPC_TYPE_DORRNPC", DorrigNpc},
    {"NPC_TYPE_TEWLABIKINI", TewlaBikini},
    {"NPC_TYPE_ORVANE", Orvane},
    {"NPC_TYPE_MRVELLICK", MrVellick},
    {"NPC_TYPE_MSQUENNAS", MsQuennas},
    {"NPC_TYPE_FROTHLING", Frothling},
    {"NPC_TYPE_NEWSFISH", NewsFish},
    {"NPC_TYPE_MOTORIST", Motorist},
    {"NPC_TYPE_TIDELORD", Tidelord},
    {"NPC_TYPE_TIDELORDCHAIR", TidelordChair},
    {"NPC_TYPE_WORM", Worm},
    {"NPC_TYPE_JELLYPINK", JellyPink},
    {"NPC_TYPE_JELLYBLUE", JellyBlue},
    {"NPC_TYPE_KINGSALTCROWN", KingSaltcrown},
    {"NPC_TYPE_TIKI_WOOD", TikiWood},
    {"NPC_TYPE_TIKI_LOVEY", TikiLovey},
    {"NPC_TYPE_TIKI_QUIET", TikiQuiet},
    {"NPC_TYPE_TIKI_THUNDER", TikiThunder},
    {"NPC_TYPE_TIKI_STONE", TikiStone},
    {"NPC_TYPE_HAMMER", Hammer},
    {"NPC_TYPE_HAMSPIN", HamSpin},
    {"NPC_TYPE_TARTAR", ZivZiv},
    {"NPC_TYPE_GLOVE", Glove},
    {"NPC_TYPE_MONSOON", Monsoon},
    {"NPC_TYPE_DORARO", Doraro},
    {"NPC_TYPE_ARFDOG", ArfDog},
    {"NPC_TYPE_ARFARF", ArfArf},
    {"NPC_TYPE_CHUCK", Chuck},
    {"NPC_TYPE_TUBELET", Tubelet},
    {"NPC_TYPE_TUBESLAVE", TubeSlave},
    {"NPC_TYPE_SLICK", Slick},
    {"NPC_TYPE_FODDER", Fodder},
    {"NPC_TYPE_FODBOMB", FodBomb},
    {"NPC_TYPE_CHOMPER", Chomper},
    {"NPC_TYPE_FODBZZT", FodBzzt},
    {"NPC_TYPE_CRITTER", Critter},
    {"NPC_TYPE_DUPLOTRON", Duplotron},
    {"NPC_TYPE_GRIMWAKE", Grimwake},
    {"NPC_TYPE_MEDUSOR", Medusor},
    {"NPC_TYPE_PRAWN", Prawn},
    {"NPC_TYPE_BOSSTEWLA", BossTewla},
    {"NPC_TYPE_BOSSGRUM", BossGrumbo},
    {"NPC_TYPE_BOSS_QZ1", BossQZ1},
    {"NPC_TYPE_BOSSCORVY", BossQZ2},
    {"NPC_TYPE_BOSSDORRIG", BossDorrig},
    {"NPC_TYPE_BOSS", Boss},
    {"NPC_TYPE_BADGUY", BadGuy},
    {"NPC_TYPE_BADGUYMEDIUM", BadGuyMedium},
    {"NPC_TYPE_NOMORE", NoMore},
    {"NPC_TYPE_FORCE", Force},
};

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
    {"medusor_bind", Medusor},
    {"prawn_bind", Prawn},
    {"boss_vk_bind", BossTewla},
    {"boss_grumbo_bind", BossGrumbo},
    {"boss_qz_muscle_bind", BossQZ1},
    {"boss_qz_body_bind", BossQZ2},
    {"dorrig_boss_bind", BossDorrig},
    {"tiki_wooden_bind", TikiWood},
    {"tiki_lovey_dovey_bind", TikiLovey},
    {"tiki_shhhh_bind", TikiQuiet},
    {"tiki_thunder_bind", TikiThunder},
    {"tiki_stone_bind", TikiStone},
    {"jellyfish_pink_bind", JellyPink},
    {"jellyfish_blue_bind", JellyBlue},
    {"king_saltcrown_bind", KingSaltcrown},
    {"mime_fish_bind", MimeFish},
    {"cow_bind", Cow},
    {"orvane_bind_01", Orvane},
    {"orvane_music_bind_01", OrvaneMusic},
    {"orvane_bandaid_bind_01", OrvaneBandaid},
    {"grimwake_notsubboss_bind", GrimwakeNpc},
    {"mr_vellick_bind", MrVellick},
    {"msquennas_bind", MsQuennas},
    {"mewlet_bind", Mewlet},
    {"frothling_bind", Frothling},
    {"tewla_bikini_bind", TewlaBikini},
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
    {"newscaster_tv_bind", NewsFishTV},
    {"ulvaro_lobster_bind", Ulvaro},
    {"oldfish_A_bind", FishElder},
    {"oldfish_B_bind", FishElder},
    {"oldfish_C_bind", FishEldess},
    {"fish_d_balloon_kid_bind", BalloonBoy},
    {"fish_h_fried_bind", Fish},
};

/// The crowd's models are "fish_a_bind", and three numbered ones for each outfit, such as
/// "fish_a_snow_bind02".
struct CrowdBody {
    std::string_view letters;
    NpcType type;
    std::array<std::string_view, 5> outfits;
};

constexpr std::array<std::string_view, 5> usualOutfits = {"", "_beach", "_camp", "_uy", "_snow"};

constexpr CrowdBody crowdBodies[] = {
    {"afij", FishMale, usualOutfits},
    {"h", FishMale, {"", "_beach", "_uy", "_uy02", "_snow"}},
    {"ceg", FishFemale, usualOutfits},
    {"bd", FishBoy, usualOutfits},
};

constexpr u32 hashOfJoined(std::initializer_list<std::string_view> pieces) {
    u32 hash = 0;
    for (const std::string_view piece : pieces) {
        hash = xStrHashCat(hash, piece);
    }
    return hash;
}

constexpr auto PrepTypeTable() {
    std::array<NamedType, 249> table;
    std::size_t count = 0;
    for (const NamedType& model : singleModels) {
        table[count++] = model;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        table[count++] = {hashOfJoined({"critter_", {&letter, 1}, "_bind"}), Critter};
    }
    for (const CrowdBody& body : crowdBodies) {
        for (const char& character : body.letters) {
            const std::string_view letter(&character, 1);
            table[count++] = {hashOfJoined({"fish_", letter, "_bind"}), body.type};
            for (const std::string_view outfit : body.outfits) {
                for (const std::string_view variant : {"_bind01", "_bind02", "_bind03"}) {
                    table[count++] = {hashOfJoined({"fish_", letter, outfit, variant}), body.type};
                }
            }
        }
    }
    table[count++] = {"fish_h_ranger_bind01", FishMale};
    return table;
}

constexpr auto g_tbltype = PrepTypeTable();
static_assert(g_tbltype.back().type != Unknown);

NpcType findType(std::span<const NamedType> table, u32 hash) {
    for (const NamedType& row : table) {
        if (row.hash == hash) {
            return row.type;
        }
    }
    return Unknown;
}

}  // namespace

NpcType NPCTypeForModel(u32 brainID, u32 modelID) {
    if (const NpcType named = findType(g_brainTable, brainID); named != Unknown) {
        return named;
    }
    const NpcType ofModel = findType(g_tbltype, modelID);
    return ofModel != Unknown ? ofModel : Common;
}
