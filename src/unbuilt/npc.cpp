// Declared by the NPC framework, and called by the player before there are any NPCs.

#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"

float zNPCCommon::XZDstSqToPlayer(xVec3*, float*) const {
    return 0.0f;
}

void zNPCMsg_AreaNotify(zNPCCommon*, NpcMsgId, float, Flags<AreaFlag>, NpcType) {}
void zNPCMsg_AreaPlayerStun(float, float, const xVec3*) {}
