#pragma once

/// What a level leaves lying about for the player. Positions are on the ground: the pickups hover
/// above them.

#include "authoring/Scene.h"
#include "authoring/objects/Pickup.h"

namespace sample {

/// Any one kind. Like shinies, it is back after a lost life unless it is made persistent.
authoring::Pickup& pickup(authoring::Scene& scene, authoring::Name name, PickupKind kind,
                          const xVec3& ground);

/// The next three name theirs "NAME 0", "NAME 1" and so on.
void shinyRow(authoring::Scene& scene, const std::string& name, const xVec3& from, const xVec3& to,
              int count, ShinyColor color = ShinyColor::Red);

/// A row that rises by `height` in the middle, to show the way over a gap.
void shinyArc(authoring::Scene& scene, const std::string& name, const xVec3& from, const xVec3& to,
              float height, int count, ShinyColor color = ShinyColor::Red);

void shinyRing(authoring::Scene& scene, const std::string& name, const xVec3& center, float radius,
               int count, ShinyColor color = ShinyColor::Yellow);

/// These two stay collected. For a prize, add `withheld()` and send it Collision+Visible On.
authoring::Pickup& spatula(authoring::Scene& scene, authoring::Name name, const xVec3& ground);
authoring::Pickup& sock(authoring::Scene& scene, authoring::Name name, const xVec3& ground);

}  // namespace sample
