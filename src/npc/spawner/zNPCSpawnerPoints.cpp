/*
 * Picks a point for a child and puts the child into play there. The wave code asks SelectSP for a
 * point that is switched on and has a clear landing zone, and calls SpawnBeastie only if it gets
 * one. A null answer is normal and leaves the child in pendlist for a later try.
 */
#include "npc/spawner/zNPCSpawner.h"

#include "collision/motion/zMovePoint.h"
#include "collision/shapes/xBound.h"
#include "foundation/util/xUtil.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xScene.h"

namespace {

/// Of the landing zone around a spawn point, which must be free of the player and of NPCs.
constexpr float landingRadius = 3.5f;

/// What stands on a point is no obstacle when it is a spawning machine or a tiki.
bool ignoredMover(NpcType type) {
    return type == NpcType::Duplotron || familyOf(type) == NpcFamily::Tiki;
}

}  // namespace

SMSPStatus* zNPCSpawner::SelectSP(const SMNPCStatus* stat) {
    if (stat->sp_preferred) {
        // A child with a point of its own waits for that one and is never sent to another.
        SMSPStatus* const own = StatForSP(stat->sp_preferred);
        return own && own->sp->IsOn() && IsSPLZClear(own->sp) ? own : nullptr;
    }
    SMSPStatus* candidates[maxPoints];
    s32 count = 0;
    for (SMSPStatus& point : spawnpts) {
        // A point reserved for a child is passed over even while that child is dead or not in
        // line.
        if (point.sp && point.sp->IsOn() && !point.npc_preferred && IsSPLZClear(point.sp)) {
            candidates[count++] = &point;
        }
    }
    return xUtil_select(candidates, count);
}

bool zNPCSpawner::IsSPLZClear(const zMovePoint* mp) const {
    xBound zone;
    zone.kind = XBOUND_SPHERE;
    zone.sphere = {mp->pos, landingRadius};
    xBoundUpdate(zone);
    if (NPCC_chk_hitPlyr(zone)) {
        return false;
    }
    // Height is ignored here: a player 10 above the point and 3 to the side still blocks it, since
    // 9 is below 12.25.
    const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - mp->pos;
    if (toPlayer.horizontal().length2() < SQ(landingRadius)) {
        return false;
    }
    return !IsNearbyMover(zone, true);
}

bool zNPCSpawner::IsNearbyMover(const xBound& bound, bool xz, xCollis* coll) const {
    const xScene* const scene = g_xSceneCur;
    if (!scene) {
        return false;
    }
    for (xEnt* const ent : scene->npcs) {
        if (!ent->gatheredBy.has(CollisionClass::Npc)) {
            continue;
        }
        if (ignoredMover(static_cast<const xNPCBasic*>(ent)->SelfType())) {
            continue;
        }
        const bool touches =
            coll ? xBoundHitsBound(ent->bound, bound, *coll) : xBoundHitsBound(ent->bound, bound);
        // Reads the sphere of the bound, so a caller that passes xz must give a sphere.
        const xVec3 across = (xEntGetPos(ent) - bound.sphere.center).horizontal();
        if (touches || (xz && across.length2() < SQ(bound.sphere.r))) {
            return true;
        }
    }
    return false;
}

void zNPCSpawner::SpawnBeastie(SMNPCStatus* stat, SMSPStatus* sp) {
    zMovePoint* next = nullptr;
    zMovePointGetNext(sp->sp, sp->sp, &next, nullptr);
    // A point that leads nowhere serves as its own next point.
    if (!next) {
        next = sp->sp;
    }
    // Status and lists are settled before Respawn, so whatever it sets off already finds the child
    // among the living.
    stat->status = en_SM_NPC_STATUS::Active;
    XOrdRemove(&pendlist, stat);
    XOrdAppend(&actvlist, stat);
    stat->npc->Respawn(&sp->sp->pos, next, sp->sp);
    // Deaths do not lower this count, so max_spawn limits spawns in total and not children alive
    // at once.
    ++cnt_spawned;
    tellOwner(Event::DuplotronNPCBorn);
}
