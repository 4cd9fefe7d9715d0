#pragma once

/// What the conveyor boss finds in its level by name: the objects of its arena and the models and
/// shrapnel that it throws and leaves.
namespace grumboObject {

inline constexpr const char* arenaExtent = "MK ARENA EXTENT";
inline constexpr const char* goo = "GOO OBJ";
inline constexpr const char* steamEmitter = "STEAM PAR EMIT";
/// The belts that carry its globs, in the order of the boss's own.
inline constexpr const char* belts[] = {
    "CONVEYOR BELT 01", "CONVEYOR BELT 02", "CONVEYOR BELT 03", "CONVEYOR BELT 04",
    "CONVEYOR BELT 08", "CONVEYOR BELT 09", "CONVEYOR BELT 10",
};
inline constexpr const char* backBox = "WOODEN_PLAT_BACK";
inline constexpr const char* fudgeHandle = "FUDGE_HANDLE";
inline constexpr const char* fudgePos = "FUDGE_POS";
inline constexpr const char* newsFish = "NEWSFISH";
inline constexpr const char* safeGround = "SAFEGROUND_PORTAL";

inline constexpr const char* boxShrapnel = "b2_box_shrapnel";
inline constexpr const char* boxSplash = "b2_box_splash_shrapnel";
inline constexpr const char* frozenPlayer = "b2_QZ_frozen";
inline constexpr const char* iceBreak = "qz_ice_break";
inline constexpr const char* iceShard = "b2_ice_shard";
inline constexpr const char* iceShell = "b2_QZ_frozen_ice";
inline constexpr const char* spitModel = "fx_boss_gr_spit";
inline constexpr const char* splatModel = "fx_boss_gr_splat";

}  // namespace grumboObject
