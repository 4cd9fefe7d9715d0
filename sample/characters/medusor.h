#pragma once

/// The giant jellyfish of the bathhouse: a great pink bell over seven long tentacles, in a shower
/// cap until it is disturbed. The level places it on the floor of its cubicle; its bell hovers
/// above that.

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"

namespace sample {

/// Whether the rig has its bell and tentacles, or only a root.
enum class MedusorSkeleton { Whole, RootOnly };

struct MedusorLook {
    /// Tuning values of its model, over its defaults, such as {"spawn.cycles", 0}.
    std::vector<std::pair<std::string, float>> tuning = {};
    bool withEffects = true;  ///< Its four emitters and its sounds.
    /// Of its chain: the resting body, its shower cap, the fighting body and the tentacles. Fewer
    /// leave out the last ones.
    int modelParts = 4;
    MedusorSkeleton skeleton = MedusorSkeleton::Whole;
};

/// Adds the boss, its model and moves, and, if asked, its emitters and sounds. It waits, in its
/// shower cap, for "NPC Fight On".
authoring::Npc& bathhouseJellyfish(authoring::Scene& scene, const authoring::Name& name,
                                   const xVec3& home, const MedusorLook& look = {});

inline constexpr int medusorCurtainPanels = 5;

/// The curtain round its cubicle, which it fades in the fight: a prop of `panels` models, at most
/// 5, hung in a circle of `radius` round `centre`, with a gap at the south (-Z). Models 2 and 4,
/// counted from 0, hang either side of the gap.
void showerCurtain(authoring::Scene& scene, const xVec3& centre, float radius,
                   int panels = medusorCurtainPanels);

}  // namespace sample
