/// Messages, stuns and explosions for all NPCs around a point.

#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCMgr.h"
#include "world/flow/zGlobals.h"

namespace {

// Used as the half height by the message overloads, so an NPC up to 2.0 above or below the centre
// is still reached, however wide the radius. The stun passes its radius instead.
constexpr float messageReachInHeight = 2.0f;

/// Keeps a handler from answering an area message with another, and so on for ever.
bool notifying = false;

// Works on squared distances across the ground, so no root is taken. With radius 5, an NPC 3 along
// x and 4 along z gives 9 + 16 = 25 and is just inside, as both limits are inclusive. The distance
// call also fills dy, so it has to stay to the left of the height test.
bool isInCylinder(const zNPCCommon& npc, const xVec3& center, float radius, float halfHeight) {
    float dy = 0.0f;
    return npc.XZDstSqToPos(center, nullptr, &dy) <= SQ(radius) && std::fabs(dy) <= halfHeight;
}

// Without AnyFamily, an NPC outside the three named families is refused. Flags that name no family
// at all therefore reach nobody.
bool isOfFamilyAsked(const zNPCCommon& npc, Flags<AreaFlag> flags) {
    if (flags.has(AreaFlag::AnyFamily)) {
        return true;
    }
    switch (npc.npcFamily()) {
        case NpcFamily::Tiki:
            return flags.has(AreaFlag::Tikis);
        case NpcFamily::Robot:
            return flags.has(AreaFlag::Robots);
        case NpcFamily::Townsfolk:
            return flags.has(AreaFlag::Townsfolk);
        default:
            return false;
    }
}

// Each test can only refuse, so an NPC has to pass them all. With no sender, the second and third
// tests refuse nobody. An empty types list means no limit by type.
bool isAddressed(const zNPCCommon& npc, const zNPCCommon* sender, Flags<AreaFlag> flags,
                 std::span<const NpcType> types) {
    if (npc.baseFlags.has(BaseFlag::UpdateCulled) && !flags.has(AreaFlag::IncludeCulled)) {
        return false;
    }
    if (&npc == sender && !flags.has(AreaFlag::IncludeSender)) {
        return false;
    }
    if (sender && flags.has(AreaFlag::SendersTypeOnly) && npc.SelfType() != sender->SelfType()) {
        return false;
    }
    if (!types.empty() && std::ranges::find(types, npc.SelfType()) == types.end()) {
        return false;
    }
    return isOfFamilyAsked(npc, flags) && (flags.has(AreaFlag::IncludeDead) || npc.IsAlive());
}

// AroundPlayer wins over the sender's own position. With neither, the centre is a default xVec3.
xVec3 centerOfArea(const zNPCCommon* sender, Flags<AreaFlag> flags) {
    if (flags.has(AreaFlag::AroundPlayer)) {
        return xEntGetPos(&globals.player.ent);
    }
    return sender ? sender->Pos() : xVec3();
}

/// One who stands right on the spot is thrown along an axis.
xVec3 directionToBlast(const xVec3& offset) {
    // An offset this short has no dependable direction to normalise. For (0, 0, 0) the x part is
    // not greater than the z part and z is not negative, so the result is g_Z3.
    if (offset.length() >= 0.00001f) {
        return offset.normal();
    }
    if (std::fabs(offset.x) > std::fabs(offset.z)) {
        return offset.x < 0.0f ? g_NX3 : g_X3;
    }
    return offset.z < 0.0f ? g_NZ3 : g_Z3;
}

}  // namespace

void zNPCMsg_AreaNotify(zNPCCommon* sender, NpcMsgId msgid, float radius, Flags<AreaFlag> flags,
                        NpcType type) {
    // Unknown becomes an empty list, which lifts the limit by type. The span points at the
    // parameter, which lasts until the call below returns.
    const std::span<const NpcType> types(&type, type == NpcType::Unknown ? 0 : 1);
    zNPCMsg_AreaNotify(sender, msgid, radius, flags, types);
}

void zNPCMsg_AreaNotify(zNPCCommon* sender, NpcMsgId msgid, float radius, Flags<AreaFlag> flags,
                        std::span<const NpcType> types) {
    // A handler that calls in here while an area message is being delivered has its own message
    // dropped, not queued.
    if (notifying) {
        return;
    }
    notifying = true;
    NPCMsg msg(msgid, 0, sender ? sender->id : NPCMsg::noSender);
    zNPCMsg_AreaNotify(sender, &msg, radius, flags, types);
    notifying = false;
}

void zNPCMsg_AreaNotify(zNPCCommon* sender, NPCMsg* msg, float radius, Flags<AreaFlag> flags,
                        std::span<const NpcType> types) {
    const xVec3 center = centerOfArea(sender, flags);
    // Details the caller has already put in the message are kept. Only a message without any is
    // given the sender and the centre.
    if (msg->infotype == NpcMsgInfo::None) {
        msg->with(NPCAreaInfo{sender, center});
    }
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (isAddressed(*npc, sender, flags, types) &&
            isInCylinder(*npc, center, radius, messageReachInHeight)) {
            // One message object serves all recipients, so its address is rewritten just before
            // each delivery. When it comes from the overload above it lives on that function's
            // stack, so a handler must not keep the pointer.
            msg->sendto = npc->id;
            npc->NPCMessage(msg);
        }
    }
}

void zNPCMsg_AreaPlayerStun(float stunTime, float radius, const xVec3* pos) {
    const xVec3 center = pos ? *pos : xEntGetPos(&globals.player.ent);
    for (zNPCCommon* npc : zNPCMgr_GetNPCList()) {
        if (npc->isOutOfRange() || !npc->flg_vuln.has(Vulnerable::Stun)) {
            continue;
        }
        // Robots are judged by IsDying and the others by IsAlive, so the two groups can drop out
        // of reach at different moments.
        const bool standing =
            npc->npcFamily() == NpcFamily::Robot ? !npc->IsDying() : npc->IsAlive();
        if (standing && isInCylinder(*npc, center, radius, radius)) {
            npc->Stun(stunTime);
        }
    }
}

// Reaches through a sphere, not the cylinder used above. Without pos the centre comes from npc,
// which must then not be null. The NPC that explodes is passed over, as are all robots.
void zNPCMsg_AreaNPCExplodeNoRobo(zNPCCommon* npc, float radius, const xVec3* pos) {
    const xVec3 center = pos ? *pos : npc->Center();
    for (zNPCCommon* victim : zNPCMgr_GetNPCList()) {
        if (victim == npc || victim->isOutOfRange() || victim->npcFamily() == NpcFamily::Robot) {
            continue;
        }
        xVec3 offset;
        if (victim->XYZDstSqToPos(center, &offset) <= SQ(radius) && victim->IsAlive()) {
            const xVec3 direction = directionToBlast(offset);
            victim->Damage(NpcDamage::Blast, npc, &direction);
        }
    }
}
