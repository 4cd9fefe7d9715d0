#pragma once

/// The codes of the sample's scenes. The first two letters give the level that a scene belongs
/// to, which names it in the world select and the HUD.

namespace sample::sceneCode {

inline constexpr char mossgate[] = "MD00";
inline constexpr char town[] = "MD01";
inline constexpr char danceHall[] = "MD02";
inline constexpr char cellar[] = "MD03";
inline constexpr char works[] = "MD09";
inline constexpr char stingmeadow[] = "SW01";
inline constexpr char mirelake[] = "QB01";
inline constexpr char bathhouse[] = "QB02";
inline constexpr char dream[] = "OJ01";
inline constexpr char duneridge[] = "DR01";
inline constexpr char graveyard[] = "GY01";
inline constexpr char westArena[] = "B101";
inline constexpr char conveyorHall[] = "B201";
inline constexpr char finalFight[] = "B302";
inline constexpr char villainsYard[] = "B303";

}  // namespace sample::sceneCode
