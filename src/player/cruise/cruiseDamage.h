#pragma once

/// What the missile and its burst do to the entities, hazards and triggers that they touch.

#include "collision/grid/zGrid.h"
#include "collision/shapes/xBound.h"
#include "npc/hazard/zNPCHazard.h"
#include "world/entity/xEnt.h"

struct xScene;

namespace cruise_bubble {

/// The hazards that the overlay locks on to and the burst destroys.
inline constexpr Flags<HazardFlag> targetHazards = {HAZ_FLAG_PHYSICAL, HAZ_FLAG_SHOOTABLE};

enum class Blow { Direct, Burst };

/// Forgets what the last launch damaged.
void start_damaging();

/// False for null.
bool can_damage(xEnt* ent);

/// A launch damages 32 entities at most. `radius` is that of a burst.
void damage_entity(xEnt& ent, const xVec3& loc, const xVec3& dir, const xVec3& normal, float radius,
                   Blow blow);

/// The burst's, about `shared.impact_point`. Nothing is damaged twice in one launch.
void apply_damage(float radius);

/// Whether the missile has flown into one, which then becomes the impact.
bool collide_hazards();

/// Sends EnterCruise and ExitCruise to the triggers that have links for them.
void notify_triggers(xScene& scene, const xSphere& sphere, const xVec3& dir);
void exit_triggers(xScene& scene);

/// Calls `visit(xEnt&)` for what can be damaged and is filed near `bound`.
template <class Visitor>
void forEachTarget(const xBound& bound, Visitor visit) {
    for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xGridCheckBound(grid, bound, bound.cull, [&](xEnt* ent) {
            if (ent->gatheredBy.has(CollisionClass::Player) && can_damage(ent)) {
                visit(*ent);
            }
            return true;
        });
    }
}

}  // namespace cruise_bubble
