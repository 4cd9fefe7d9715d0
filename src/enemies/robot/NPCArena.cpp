/*
 * Chooses the circle a robot lives in from the move points it travels between, and answers whether
 * a position lies in it. `Refresh` drives the choice: `NeedToCycle` compares the stored points
 * with the robot's present ones, and `Cycle` takes a point or a linked one and copies its place
 * and radius. A radius of 0 or less means no arena, which the queries test first.
 */
#include "enemies/robot/NPCArena.h"

#include "collision/motion/zMovePoint.h"
#include "npc/common/zNPCCommon.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

/// A move point's radius must exceed this to make an arena by itself.
constexpr float smallestOwnRadius = 1.0f;
/// A linked point serves as home only with at least this radius, and this near in height.
constexpr float smallestLinkedRadius = 1.0f;
constexpr float mostLinkedHeight = 5.0f;

bool makesArena(const zMovePoint* point) {
    return point && point->RadiusArena() > smallestOwnRadius;
}

// The starting point must lie inside the linked point's circle, seen from above. With a linked
// radius of 6, a point 5 away passes (25 against 36) if the heights differ by at most 5.
bool qualifies(const zMovePoint& from, const zMovePoint& linked) {
    const float radius = linked.RadiusArena();
    return radius >= smallestLinkedRadius &&
           std::abs(from.pos.y - linked.pos.y) <= mostLinkedHeight &&
           (from.pos - linked.pos).horizontal().length2() <= SQ(radius);
}

}  // namespace

bool NPCArena::IncludesPos(const xVec3& position, float margin, xVec3* delta) const {
    if (!IsReady()) {
        return false;
    }
    const xVec3 way = position - pos;
    if (delta) {
        *delta = way;
    }
    // A margin wider than the radius must fail here, since squaring would hide the sign: radius 2
    // less margin 5 gives -3, whose square of 9 would admit positions.
    const float limit = rad - margin;
    return limit >= 0.0f && way.horizontal().length2() <= SQ(limit);
}

bool NPCArena::IncludesPlayer(float margin, xVec3* delta) const {
    return NPCC_LampStatus() && IncludesPos(xEntGetPos(&globals.player.ent), margin, delta);
}

bool NPCArena::IncludesNPC(const zNPCCommon& npc, float margin, xVec3* delta) const {
    return IncludesPos(npc.Pos(), margin, delta);
}

float NPCArena::PctFromHome(const xVec3& position) const {
    if (!IsReady()) {
        return -1.0f;
    }
    return (position - pos).horizontal().length2() / SQ(rad);
}

float NPCArena::DstSqFromHome(const xVec3& position, xVec3* delta) const {
    if (!IsReady()) {
        return -1.0f;
    }
    const xVec3 way = position - pos;
    if (delta) {
        *delta = way;
    }
    return way.horizontal().length2();
}

ArenaCycle NPCArena::NeedToCycle(const zNPCCommon& npc) const {
    // A robot that has left its arena asks for its destination's once. The flag then blocks a
    // repeat while it is still on its way, until a cycle from the current point clears it.
    if (IsReady() && !IncludesNPC(npc, 0.0f) && !flg_arena.has(ArenaFlag::PreferredDestination)) {
        return ArenaCycle::PreferDestination;
    }
    if (npc.nav_dest != nav_dest || npc.nav_curr != nav_curr) {
        return ArenaCycle::FromCurrent;
    }
    if (IsReady() || flg_arena.has(ArenaFlag::PreferredDestination)) {
        return ArenaCycle::Nothing;
    }
    return ArenaCycle::PreferDestination;
}

bool NPCArena::Cycle(const zNPCCommon& npc, bool preferDestination) {
    pos = {};
    rad = noRadius;
    flg_arena = {};
    nav = nullptr;
    // Recorded even if no arena comes of it, so that `NeedToCycle` sees a change only when the
    // robot's points really change.
    nav_dest = npc.nav_dest;
    nav_curr = npc.nav_curr;

    zMovePoint* from = preferDestination ? npc.nav_dest : npc.nav_curr;
    if (makesArena(from)) {
        nav = from;
    } else if (from) {
        nav = NextBestNav(npc, from);
    }
    if (nav) {
        SyncHomeFromNav();
    }
    if (preferDestination) {
        if (!IsReady()) {
            Cycle(npc, false);
        }
        // Set last, because the inner `Cycle` and `SyncHomeFromNav` both clear the flags. It is
        // set without an arena too, which keeps `Refresh` from searching again every time until a
        // point changes.
        flg_arena.set(ArenaFlag::PreferredDestination);
    }
    return IsReady();
}

bool NPCArena::Refresh(const zNPCCommon& npc) {
    switch (NeedToCycle(npc)) {
        case ArenaCycle::PreferDestination:
            return Cycle(npc, true);
        case ArenaCycle::FromCurrent:
            return Cycle(npc, false);
        case ArenaCycle::Nothing:
            break;
    }
    return IsReady();
}

// Levels depend on this choice: the scan ends at the first later point that is no larger, and
// takes that one.
zMovePoint* NPCArena::NextBestNav(const zNPCCommon&, const zMovePoint* point) const {
    zMovePoint* best = nullptr;
    for (int index = 0; index < point->NumNodes(); ++index) {
        zMovePoint* linked = point->NodeByIndex(index);
        if (!linked || !qualifies(*point, *linked)) {
            continue;
        }
        if (!best) {
            best = linked;
        } else if (linked->RadiusArena() > best->RadiusArena()) {
            best = linked;
        } else {
            return linked;
        }
    }
    return best;
}

void NPCArena::SetHome(const zNPCCommon& npc, zMovePoint* point) {
    flg_arena = {};
    if (point && point->RadiusArena() <= smallestOwnRadius) {
        point = NextBestNav(npc, point);
    }
    nav = point;
    nav_dest = npc.nav_dest;
    nav_curr = npc.nav_curr;
    SyncHomeFromNav();
}

void NPCArena::SyncHomeFromNav() {
    flg_arena = {};
    if (nav) {
        pos = nav->pos;
        rad = nav->RadiusArena();
    } else {
        pos = {};
        rad = noRadius;
    }
}

// A robot without an arena that rides a platform gets one of radius 1.
void NPCArena::AdjustHome(const zNPCCommon&, const xVec3* position, float radius) {
    flg_arena.set(ArenaFlag::Adjusted);
    if (position) {
        pos = *position;
    }
    if (radius > 0.0f) {
        rad = radius;
    }
    // This also turns `noRadius` into 1, so the robot has an arena afterwards whatever it had
    // before.
    rad = std::max(1.0f, rad);
}
