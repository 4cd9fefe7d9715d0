#pragma once

/// The shrapnel assets that the game launches by name: the routines' own, each robot's and
/// tiki's pieces, the hazards' splashes, the thrown fruit's pulp and the missile's droplets. The
/// resident scene writes them under these names.
namespace shrapnelName {

inline constexpr const char* destructObj = "destruct_obj_shrapnel";
inline constexpr const char* floor = "xn03_floor_shrapnel";
inline constexpr const char* floorChild = "xn03_floor_child_shrapnel";
inline constexpr const char* allRobots = "allrobots_shrapnel";
inline constexpr const char* corvel = "corvel_shrapnel";

inline constexpr const char* arfArf = "robot_arf_shrapnel";
inline constexpr const char* chomper = "robot_0a_chomper_shrapnel";
inline constexpr const char* chuck = "robot_chuck_shrapnel";
inline constexpr const char* doraro = "robot_doraro-zoru_shrapnel";
inline constexpr const char* duplotron = "duplicatotron1000_shrapnel";
inline constexpr const char* fodBzzt = "robot_0a_bzzt_shrapnel";
inline constexpr const char* fodder = "fodder_shrapnel";
inline constexpr const char* glove = "v-evuv_shrapnel";
inline constexpr const char* hammer = "hammer_shrapnel";
inline constexpr const char* monsoon = "robot_4a_monsoon_shrapnel";
inline constexpr const char* slick = "robot_9a_shrapnel";
inline constexpr const char* tartar = "tartar_shrapnel";
inline constexpr const char* tikiLovey = "tiki_lovey_dovey_shrapnel";
inline constexpr const char* tikiQuiet = "tiki_shhhh_shrapnel";
inline constexpr const char* tikiStone = "tiki_stone_shrapnel";
inline constexpr const char* tikiThunder = "tiki_thunder_shrapnel";
inline constexpr const char* tikiWood = "tiki_wooden_shrapnel";

inline constexpr const char* tartarGunshot = "tartar_gunshot";
inline constexpr const char* tartarSplatter = "tartar_splatter";
inline constexpr const char* oilSpill = "slick_oilspill";
inline constexpr const char* waterSplash = "shrapnel_splash_water";

inline constexpr const char* fruitFreezy = "fruit_freezy_shrapnel";
inline constexpr const char* fruitThrow = "fruit_throw_shrapnel";
inline constexpr const char* cruiseDroplet = "cruise_bubble_droplet_shrapnel";

/// Not shrapnel: the wrench model that the cinematic bursts and the hazards throw.
inline constexpr const char* wrenchModel = "frag_generic_wrench";

}  // namespace shrapnelName
