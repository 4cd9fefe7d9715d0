/// Messages to one NPC, at once or later.

#include "npc/manager/zNPCMessenger.h"

#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "npc/support/zNPCGeometry.h"

namespace {

constexpr s32 maxClients = 32;
constexpr s32 maxDelayedMessages = 64;
constexpr float noDelay = -1.0f;

struct NPCPSClt {
    NPCMsgClientCB callback = nullptr;
    void* userData = nullptr;
    u32 flg_filter = 0;
};

struct NPCPSData {
    NPCPSClt cltList[maxClients];
    s32 clientCount = 0;
    NPCMsg msgPool[maxDelayedMessages];
    NPCMsg* msgFree = nullptr;
    st_XORDEREDARRAY<NPCMsg> quelist;  ///< Oldest first.
};

NPCPSData postOffice;

/// Every message is of all three classes.
u32 NPCPS_flagForMID(NpcMsgId) {
    return 0x7;
}

NPCMsg* NPCPS_grabMsg() {
    NPCMsg* msg = postOffice.msgFree;
    if (msg) {
        postOffice.msgFree = msg->next;
    }
    return msg;
}

void NPCPS_freeMsg(NPCMsg* msg) {
    msg->next = postOffice.msgFree;
    postOffice.msgFree = msg;
}

void NPCPS_MsgPoolReset() {
    XOrdReset(&postOffice.quelist);
    postOffice.msgFree = nullptr;
    for (NPCMsg& msg : postOffice.msgPool) {
        msg = NPCMsg();
        NPCPS_freeMsg(&msg);
    }
}

void NPCPS_copyMsgInfo(NPCMsg* copy, const NPCMsg& msg, float delay) {
    *copy = msg;
    copy->next = nullptr;
    copy->tmr_delay = delay;
}

/// Queues a copy. False when the pool is empty.
bool NPCPS_queMessage(const NPCMsg& msg, float delay) {
    NPCMsg* copy = NPCPS_grabMsg();
    if (!copy) {
        return false;
    }
    NPCPS_copyMsgInfo(copy, msg, delay);
    XOrdAppend(&postOffice.quelist, copy);
    return true;
}

void tellClients(NPCMsg* msg) {
    for (const NPCPSClt& client : std::span(postOffice.cltList, postOffice.clientCount)) {
        if (client.flg_filter & NPCPS_flagForMID(msg->msgid)) {
            client.callback(client.userData, msg);
        }
    }
}

}  // namespace

void zNPCMsg_Startup() {
    XOrdInit(&postOffice.quelist, maxDelayedMessages, false);
    zNPCMsg_SceneReset();
}

void zNPCMsg_SceneReset() {
    postOffice.clientCount = 0;
    NPCPS_MsgPoolReset();
}

void zNPCMsg_SceneFinish() {
    zNPCMsg_SceneReset();
}

void zNPCMsg_Timestep(xScene*, float dt) {
    // From the back, so that what the handlers queue waits for the next frame.
    for (s32 index = postOffice.quelist.cnt - 1; index >= 0; --index) {
        NPCMsg* msg = postOffice.quelist[index];
        countDown(msg->tmr_delay, dt);
        if (msg->tmr_delay < 0.0f) {
            zNPCMsg_SendMsg(msg, nullptr);
            XOrdRemove(&postOffice.quelist, msg, index);
            NPCPS_freeMsg(msg);
        }
    }
}

void zNPCMsg_SendMsg(NPCMsg* msg, float delay, zNPCCommon* npc) {
    if (delay > 0.0f && NPCPS_queMessage(*msg, delay)) {
        return;
    }
    if (zNPCCommon* target = npc ? npc : zNPCMgr_FindNPC(msg->sendto)) {
        target->NPCMessage(msg);
    }
    tellClients(msg);
}

void zNPCMsg_SendMsg(NPCMsg* msg, zNPCCommon* npc) {
    zNPCMsg_SendMsg(msg, noDelay, npc);
}

void zNPCMsg_SendMsg(NpcMsgId msgid, zNPCCommon* npc) {
    NPCMsg msg(msgid, npc->id);
    zNPCMsg_SendMsg(&msg, npc);
}

void zNPCMsg_SendMsg(NpcMsgId msgid, u32 sendto) {
    NPCMsg msg(msgid, sendto);
    zNPCMsg_SendMsg(&msg, nullptr);
}

bool zNPCMsg_Subscribe(NPCMsgClientCB callback, void* userData, u32 classMask) {
    if (postOffice.clientCount == maxClients) {
        return false;
    }
    postOffice.cltList[postOffice.clientCount++] = {callback, userData, classMask};
    return true;
}
