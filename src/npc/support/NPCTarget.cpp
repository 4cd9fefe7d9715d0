/*
 * Keeps one target for an NPC and answers where it is and whether it is dead. typ_target tells
 * which member counts: position for a plain place, object for the other kinds. TargetSet and
 * FindNearest choose the target, and the other methods only read it.
 */
#include "npc/support/NPCTarget.h"

#include "collision/motion/zMovePoint.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr Flags<TargetSearch> anyFamily = {TargetSearch::Robots, TargetSearch::Tikis,
                                           TargetSearch::Townsfolk, TargetSearch::Ambient};

bool counts(NpcFamily family, Flags<TargetSearch> who) {
    switch (family) {
        case NpcFamily::Robot:
            return who.has(TargetSearch::Robots);
        case NpcFamily::Tiki:
            return who.has(TargetSearch::Tikis);
        case NpcFamily::Townsfolk:
            return who.has(TargetSearch::Townsfolk);
        case NpcFamily::Ambient:
            return who.has(TargetSearch::Ambient);
        default:
            // Families without a flag of their own count in every search that gets as far as the
            // NPC list.
            return true;
    }
}

}  // namespace

void NPCTarget::TargetSet(xEnt* ent, bool isPlayer) {
    object = ent;
    typ_target = !ent ? TargetType::None : isPlayer ? TargetType::Player : TargetType::Entity;
}

void NPCTarget::PosGet(xVec3& out) const {
    switch (typ_target) {
        case TargetType::Player:
        case TargetType::Entity:
        case TargetType::Object:
            NPCC_pos_ofBase(object, out);
            break;
        case TargetType::Position:
            out = position;
            break;
        case TargetType::MovePoint:
            out = static_cast<const zMovePoint*>(object)->PosGet();
            break;
        case TargetType::None:
            // Without a target, out keeps what the caller put there.
            break;
    }
}

bool NPCTarget::InCylinder(const xVec3& pos, float radius, float height, float base) const {
    xVec3 place;
    PosGet(place);
    const xVec3 offset = place - pos;
    // The distance includes height, so the region is a ball of the given radius cut off below base
    // and above base + height.
    return offset.y >= base && offset.y <= base + height && offset.length2() <= SQ(radius);
}

bool NPCTarget::IsDead() const {
    if (typ_target == TargetType::Player) {
        return globals.player.health < 1;
    }
    const auto* npc = typ_target == TargetType::Entity ? objectCast<zNPCCommon>(object) : nullptr;
    // A target that is neither the player nor an NPC never counts as dead.
    return npc && !npc->IsAlive();
}

bool NPCTarget::FindNearest(Flags<TargetSearch> who, const zNPCCommon* except, const xVec3* from,
                            float range) {
    float limit2 = range < 0.0f ? hugeFloat : SQ(range);
    if (who.has(TargetSearch::Player)) {
        TargetSet(&globals.player.ent, true);
        // The player's distance replaces the range, so an NPC takes over only when it is at least
        // as near.
        limit2 = from ? NPCC_DstSqPlyrToPos(*from) : limit2;
    }
    if (!from || !who.hasAny(anyFamily)) {
        return false;
    }

    zNPCCommon* nearest = nullptr;
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (npc == except || !counts(npc->npcFamily(), who) || !npc->IsAlive()) {
            continue;
        }
        const bool level = who.has(TargetSearch::IgnoreHeight);
        const float distance2 = level ? npc->XZDstSqToPos(*from) : npc->XYZDstSqToPos(*from);
        // Of two NPCs equally far away, the later in the list wins.
        if (distance2 <= limit2) {
            nearest = npc;
            limit2 = distance2;
        }
    }
    if (nearest) {
        TargetSet(nearest, false);
    }
    // Tells whether an NPC was chosen; with only the player set as target it is false.
    return nearest != nullptr;
}
