#pragma once

/// Baron Sputterwick, the villain of the arenas: a pot-bellied schemer in a purple coat who rides a
/// hovering brass saucer and points a long ray gun from his right hand. The level places him where
/// he first hovers; the saucer's middle is his origin.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"
#include "effects/emitters/zEmitterNames.h"

namespace sample {

struct VillainLook {
    /// Tuning values of his model, over the defaults, such as {"idle_zoru", 1}.
    std::vector<std::pair<std::string, float>> tuning = {};
    /// The centre of the arena that he circles beside the final robot.
    xVec3 arenaCentre = {};
    bool withEffects = true;  ///< His three emitters, his bolt texture and his sounds.
    /// The whole rig has the gun as matrix 21 and its muzzle as 22; a short one stops before them.
    bool wholeRig = true;
};

/// The names of his emitters.
inline constexpr const char* villainEmitterNames[] = {
    emitterName::bdorrCharge, emitterName::bdorrSparks, emitterName::bdorrPlasma};

/// Adds the villain, his model, his moves and, if asked, his effects.
authoring::Npc& villainBoss(authoring::Scene& scene, const authoring::Name& name,
                            const xVec3& position, const VillainLook& look = {});

}  // namespace sample
