/*
 * Holds the exact spellings of brain names and model names that the tables in zNPCTypeNames.cpp
 * turn into hashes. Each constant here feeds one row there, the first group in the brain table and
 * the second among the single models. Data is matched by hash alone, so changing one letter of a
 * text breaks the match with data that uses the old spelling, while renaming a constant has no
 * such effect. Names needed only by those tables are written there directly.
 */
#pragma once

/// The names by which a level's data chooses the type of an NPC, as the sample's models give them
/// and the tests' own scenes.
namespace npcTypeName {

// Easily confused with the next name, but the two lead to separate types, ArfArf and ArfDog.
inline constexpr const char* arfarf = "NPC_TYPE_ARFARF";
inline constexpr const char* arfdog = "NPC_TYPE_ARFDOG";
inline constexpr const char* badguy = "NPC_TYPE_BADGUY";
inline constexpr const char* badguymedium = "NPC_TYPE_BADGUYMEDIUM";
inline constexpr const char* balloonboy = "NPC_TYPE_BALLOONBOY";
// The table gives this name the type Basic, for which no class is registered, so an NPC that
// carries it is not made.
inline constexpr const char* basic = "NPC_TYPE_BASIC";
// Chooses BossQZ2, while bossQz1 below chooses BossQZ1; the two texts do not follow one pattern.
inline constexpr const char* bosscorvy = "NPC_TYPE_BOSSCORVY";
inline constexpr const char* bossdorrig = "NPC_TYPE_BOSSDORRIG";
inline constexpr const char* bossgrum = "NPC_TYPE_BOSSGRUM";
// Has an underscore after BOSS, unlike the other boss names here, and it counts towards the hash.
inline constexpr const char* bossQz1 = "NPC_TYPE_BOSS_QZ1";
inline constexpr const char* bosstewla = "NPC_TYPE_BOSSTEWLA";
inline constexpr const char* chomper = "NPC_TYPE_CHOMPER";
inline constexpr const char* chuck = "NPC_TYPE_CHUCK";
inline constexpr const char* critter = "NPC_TYPE_CRITTER";
inline constexpr const char* doraro = "NPC_TYPE_DORARO";
inline constexpr const char* duplotron = "NPC_TYPE_DUPLOTRON";
inline constexpr const char* fish = "NPC_TYPE_FISH";
inline constexpr const char* fodbomb = "NPC_TYPE_FODBOMB";
inline constexpr const char* fodbzzt = "NPC_TYPE_FODBZZT";
inline constexpr const char* fodder = "NPC_TYPE_FODDER";
inline constexpr const char* force = "NPC_TYPE_FORCE";
inline constexpr const char* frothling = "NPC_TYPE_FROTHLING";
inline constexpr const char* glove = "NPC_TYPE_GLOVE";
inline constexpr const char* grimwake = "NPC_TYPE_GRIMWAKE";
inline constexpr const char* hammer = "NPC_TYPE_HAMMER";
inline constexpr const char* jellyblue = "NPC_TYPE_JELLYBLUE";
inline constexpr const char* jellypink = "NPC_TYPE_JELLYPINK";
inline constexpr const char* kingsaltcrown = "NPC_TYPE_KINGSALTCROWN";
inline constexpr const char* medusor = "NPC_TYPE_MEDUSOR";
inline constexpr const char* monsoon = "NPC_TYPE_MONSOON";
inline constexpr const char* newsfish = "NPC_TYPE_NEWSFISH";
inline constexpr const char* prawn = "NPC_TYPE_PRAWN";
inline constexpr const char* robot = "NPC_TYPE_ROBOT";
inline constexpr const char* slick = "NPC_TYPE_SLICK";
// Chooses the type ZivZiv, the same one that the model "robot_ziv_bind" leads to.
inline constexpr const char* tartar = "NPC_TYPE_TARTAR";
inline constexpr const char* test = "NPC_TYPE_TEST";
inline constexpr const char* tidelordchair = "NPC_TYPE_TIDELORDCHAIR";
inline constexpr const char* tikiLovey = "NPC_TYPE_TIKI_LOVEY";
inline constexpr const char* tikiQuiet = "NPC_TYPE_TIKI_QUIET";
inline constexpr const char* tikiStone = "NPC_TYPE_TIKI_STONE";
inline constexpr const char* tikiThunder = "NPC_TYPE_TIKI_THUNDER";
inline constexpr const char* tikiWood = "NPC_TYPE_TIKI_WOOD";
inline constexpr const char* tubelet = "NPC_TYPE_TUBELET";
inline constexpr const char* tubeslave = "NPC_TYPE_TUBESLAVE";
// Has a row of its own, but its type is Unknown, so the search moves on to the model's name just
// as it does for a name that is not listed.
inline constexpr const char* unknown = "NPC_TYPE_UNKNOWN";

}  // namespace npcTypeName

/// The models whose name alone chooses the type of an NPC.
namespace npcModelName {

// These names count only when the brain name has not settled the type.
inline constexpr const char* bossGrumboBind = "boss_grumbo_bind";
// Body gives BossQZ2 and muscle, on the next line, gives BossQZ1, so the alphabetical order here
// is not the order of the types.
inline constexpr const char* bossQzBodyBind = "boss_qz_body_bind";
inline constexpr const char* bossQzMuscleBind = "boss_qz_muscle_bind";
// Leads to the type BossTewla.
inline constexpr const char* bossVkBind = "boss_vk_bind";
inline constexpr const char* cowBind = "cow_bind";
// Begins like the crowd's "fish_d_bind", which is a FishBoy, but whole names are hashed, so this
// one is a BalloonBoy.
inline constexpr const char* fishDBalloonKidBind = "fish_d_balloon_kid_bind";
inline constexpr const char* medusorBind = "medusor_bind";
inline constexpr const char* mimeFishBind = "mime_fish_bind";
inline constexpr const char* newscasterTvBind = "newscaster_tv_bind";
// Has an underscore before the number, whereas the crowd's models end in "_bind01" without one.
inline constexpr const char* orvaneBind01 = "orvane_bind_01";
inline constexpr const char* tewlaBikiniBind = "tewla_bikini_bind";
inline constexpr const char* tikiLoveyDoveyBind = "tiki_lovey_dovey_bind";
inline constexpr const char* tikiShhhhBind = "tiki_shhhh_bind";
inline constexpr const char* tikiStoneBind = "tiki_stone_bind";
inline constexpr const char* tikiThunderBind = "tiki_thunder_bind";
inline constexpr const char* tikiWoodenBind = "tiki_wooden_bind";

}  // namespace npcModelName
