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
    NPCPSClt* next = nullptr;  ///< The next free record.
};

/// The post office: pools with free lists, so that nothing is allocated after start-up.
struct NPCPSData {
    NPCPSClt cltPool[maxClients];
    NPCPSClt* cltFree = nullptr;
    st_XORDEREDARRAY<NPCPSClt> cltList;  ///< In order of subscription.
    NPCMsg msgPool[maxDelayedMessages];
    NPCMsg* msgFree = nullptr;
    st_XORDEREDARRAY<NPCMsg> quelist;  ///< Oldest first.
};

NPCPSData* NPCPS_postOffice() {
    static NPCPSData postOffice;
    return &postOffice;
}

/// Every message is of all three classes.
u32 NPCPS_flagForMID(NpcMsgId) {
    return 0x7;
}

NPCMsg* NPCPS_grabMsg() {
    NPCPSData* office = NPCPS_postOffice();
    NPCMsg* msg = office->msgFree;
    if (msg) {
        office->msgFree = msg->next;
    }
    return msg;
}

void NPCPS_freeMsg(NPCMsg* msg) {
    NPCPSData* office = NPCPS_postOffice();
    msg->next = office->msgFree;
    office->msgFree = msg;
}

/// Drops what is queued, and puts every message back on the free list.
void NPCPS_MsgPoolReset() {
    NPCPSData* office = NPCPS_postOffice();
    XOrdReset(&office->quelist);
    office->msgFree = nullptr;
    for (NPCMsg& msg : office->msgPool) {
        msg = NPCMsg();
        NPCPS_freeMsg(&msg);
    }
}

void NPCPS_MsgPoolInit() {
    XOrdInit(&NPCPS_postOffice()->quelist, maxDelayedMessages, false);
    NPCPS_MsgPoolReset();
}

/// Unsubscribes every client.
void NPCPS_CltPoolReset() {
    NPCPSData* office = NPCPS_postOffice();
    XOrdReset(&office->cltList);
    office->cltFree = nullptr;
    for (NPCPSClt& client : office->cltPool) {
        client = NPCPSClt{.next = office->cltFree};
        office->cltFree = &client;
    }
}

void NPCPS_CltPoolInit() {
    XOrdInit(&NPCPS_postOffice()->cltList, maxClients, false);
    NPCPS_CltPoolReset();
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
    XOrdAppend(&NPCPS_postOffice()->quelist, copy);
    return true;
}

void tellClients(NPCMsg* msg) {
    for (const NPCPSClt* client : NPCPS_postOffice()->cltList) {
        if (client->flg_filter & NPCPS_flagForMID(msg->msgid)) {
            client->callback(client->userData, msg);
        }
    }
}

}  // namespace

void zNPCMsg_Startup() {
    NPCPS_CltPoolInit();
    NPCPS_MsgPoolInit();
}

void zNPCMsg_SceneReset() {
    NPCPS_CltPoolReset();
    NPCPS_MsgPoolReset();
}

void zNPCMsg_SceneFinish() {
    zNPCMsg_SceneReset();
}

void zNPCMsg_Timestep(xScene*, float dt) {
    st_XORDEREDARRAY<NPCMsg>& quelist = NPCPS_postOffice()->quelist;
    // From the back, so that what the handlers queue waits for the next frame.
    for (s32 index = quelist.cnt - 1; index >= 0; --index) {
        NPCMsg* msg = quelist[index];
        countDown(msg->tmr_delay, dt);
        if (msg->tmr_delay < 0.0f) {
            zNPCMsg_SendMsg(msg, nullptr);
            XOrdRemove(&quelist, msg, index);
            NPCPS_freeMsg(msg);
        }
    }
}

void zNPCMsg_SendMsg(NPCMsg* msg, float delay, zNPCCommon* npc) {
    if (delay > 0.0f && NPCPS_queMessage(*msg, delay)) {
        return;
    }
    if (zNPCCommon* target = npc ? npc : zNPCMgrFindNPC(msg->sendto)) {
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
