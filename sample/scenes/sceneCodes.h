#pragma once

/// The codes of the sample's scenes. The first two letters give the level that a scene belongs
/// to, which names it in the world select and the HUD.

#include "world/scene/zSceneCode.h"

namespace sample::sceneCode {

inline constexpr const auto& mossgate = newGameSceneCode;
inline constexpr const auto& town = townSceneCode;
inline constexpr char danceHall[] = "MD02";
inline constexpr char cellar[] = "MD03";
inline constexpr char works[] = "MD09";
inline constexpr char stingmeadow[] = "SW01";
inline constexpr char mirelake[] = "QB01";
inline constexpr char bathhouse[] = "QB02";
inline constexpr char dream[] = "OJ01";
inline constexpr char duneridge[] = "DR01";
inline constexpr char graveyard[] = "GY01";
inline constexpr const auto& westArena = tewlaBossSceneCode;
inline constexpr const auto& conveyorHall = grumboBossSceneCode;
inline constexpr const auto& finalFight = finalBossSceneCode;
inline constexpr const auto& villainsYard = villainYardSceneCode;

}  // namespace sample::sceneCode
