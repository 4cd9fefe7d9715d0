#pragma once

/// The cellar's prawn: a rose-pink shrimp three units long, crouched in the middle of a dance floor
/// of seven by seven tiles with its tail curled up behind. It booms rings of sound from its mouth,
/// half a unit up on its upright axis, and faces +Z.
///
///     Npc& boss = cellarPrawn(scene, "PRAWN", {0, 0, 20}, {});
///     prawnFloor(scene, {0, 0, 20});
///     prawnScreen(scene, 0, {0, 4, 34}, 180);
///
/// The floor's lanes run from the four sides toward the middle: lane 0 from -Z, 1 from +X, 2 from
/// +Z and 3 from -X, each one tile wide and three long, ending at the floor's edge. Its rings rise as they
/// fly, and pass over a hero more than 15 units from it.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

struct PrawnArena {
    /// Tuning values of the prawn's model over its defaults, such as {"HitPoints", 3}.
    std::vector<std::pair<std::string, float>> tuning = {};
    bool withRing = true;     ///< The ring model, "glow_ring_add.dff".
    bool withEffects = true;  ///< Its exhaust emitter and its sounds.
};

inline constexpr int prawnFloorTiles = 7;
inline constexpr float prawnTileSize = 2.0f;
/// From the middle of the floor to its edge.
inline constexpr float prawnFloorReach = prawnFloorTiles * prawnTileSize / 2.0f;

/// Where lane `k` ends at the floor's edge, and the way from there toward the prawn.
xVec3 prawnLaneEnd(const xVec3& middle, int lane);
xVec3 prawnLaneWay(int lane);

/// Adds the prawn and its model, moves and, if asked, its effects. It waits for "NPC Fight On".
authoring::Npc& cellarPrawn(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& ground, const PrawnArena& arena);

/// The dance floor "DISCO_PRAWN", centred on `middle`, with the patterns that the prawn plays.
void prawnFloor(authoring::Scene& scene, const xVec3& middle);

/// A screen "JUMBOTRON_0n" standing at `at`, its picture facing `yaw`.
void prawnScreen(authoring::Scene& scene, int number, const xVec3& at, float yaw);

}  // namespace sample
