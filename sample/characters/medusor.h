#pragma once

/// The giant jellyfish of the bathhouse: a great pink bell over seven long tentacles, in a shower
/// cap until it is disturbed. The level places it on the floor of its cubicle; its bell hovers
/// above that.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

struct MedusorLook {
    /// Tuning values of its model, over its defaults, such as {"spawn.cycles", 0}.
    std::vector<std::pair<std::string, float>> tuning = {};
    bool withEffects = true;  ///< Its four emitters and its sounds.
};

/// Adds the boss, its model and moves, and, if asked, its emitters and sounds. It waits, in its
/// shower cap, for "NPC Fight On".
authoring::Npc& bathhouseJellyfish(authoring::Scene& scene, const authoring::Name& name,
                                   const xVec3& home, const MedusorLook& look = {});

/// The names of its four emitters.
inline constexpr const char* medusorEmitterNames[] = {
    "PAREMIT_QM_SPAWN", "PAREMIT_QM_ZAP", "PAREMIT_QM_SHOCK_RING", "PAREMIT_QM_THUMP_RING"};

}  // namespace sample
