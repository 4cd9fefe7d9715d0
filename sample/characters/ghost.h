#pragma once

/// Grimwake, the graveyard ghost: a hooded wisp with long arms, lantern eyes and a warty nose,
/// which the level places at the middle of its orbit, at the height at which it floats.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

struct GhostArena {
    xVec3 orbitCentre;     ///< Where the ghost is placed, at the height it floats.
    float groundY = 0.0f;  ///< The arena's floor, a disc of radius at least 12 below the centre.
    authoring::Name firstMovePoint;  ///< Where it rises from when the fight starts, if anywhere.
    /// Tuning values of the ghost's model, over its defaults, such as {"beam.end_dist", 0}.
    std::vector<std::pair<std::string, float>> tuning = {};
    bool withEffects = true;  ///< Its sixteen emitters, its beam texture and its sounds.
    bool withGuide = true;    ///< The lasso's guide model, second in its chain.
};

/// Adds the ghost, its model, its moves and, if asked, its effects. It waits, invisible, for
/// "NPC Fight On".
authoring::Npc& graveyardGhost(authoring::Scene& scene, const authoring::Name& name,
                               const GhostArena& arena);

}  // namespace sample
