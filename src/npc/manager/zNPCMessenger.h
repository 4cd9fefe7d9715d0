#pragma once

/// The post office. Unlike scene events, messages to NPCs carry records, can be answered, can be
/// delayed and can go to everyone in an area.

#include "npc/common/NpcDamage.h"
#include "npc/manager/NpcType.h"
#include "platform/base/vectors.h"
#include "world/events/Event.h"
#include "world/events/EventArguments.h"

#include <new>
#include <span>

struct xScene;
struct zMovePoint;
struct zNPCCommon;

enum class en_NPC_MSG_ID : u32 {
    None = 0,
    SysEvent = 1,
    Respawn = 2,
    Damage = 3,
    Hit = 4,
    StopFalling = 5,
    TalkRequest = 14,
    TalkStarted = 15,
    TalkStopped = 16,
    NpcDied = 20,
    PlayerCollected = 21,  ///< A spatula, a sock or a level pickup.
    CowerStart = 22,
    CowerEnd = 23,
    Cheer = 24,
    Stun = 25,
    ScriptBegin = 26,
    ScriptEnd = 27,
    ScriptHalt = 28,
    DevAnimCycle = 29,
    DevAnimSpin = 30,
    DevHero = 31,
    DevDone = 32,
};
using NpcMsgId = en_NPC_MSG_ID;

struct NPCSysEvent {
    bool result = true;    ///< An answer.
    bool handled = false;  ///< An answer.
    xBase* from = nullptr;
    xBase* to = nullptr;
    Event event = Event::Unknown;
    EventParams params;
    EventWidget widget;
};

struct NPCSpawnInfo {
    xVec3 pos;
    zMovePoint* firstPoint = nullptr;
    zMovePoint* secondPoint = nullptr;
    bool accepted = false;  ///< An answer.
};

struct NPCDamageInfo {
    NpcDamage type = NpcDamage::Unspecified;
    xBase* source = nullptr;
    xVec3 direction;  ///< From the victim toward the source; zero when there is none.
};

struct NPCStunInfo {
    float seconds = 0.0f;
};

struct NPCAreaInfo {
    zNPCCommon* sender = nullptr;
    xVec3 center;
};

enum class NpcMsgInfo : u32 { None = 0, SysEvent = 1, Spawn = 4, Damage = 6, Stun = 7, Area = 10 };

/// Answers are written into the record. They can be read back only after a delivery at once.
struct NPCMsg {
    static constexpr u32 noSender = fourCC("FAKE");

    NpcMsgId msgid = NpcMsgId::None;
    u32 sendto = 0;
    u32 from = 0;
    NpcMsgInfo infotype = NpcMsgInfo::None;  ///< Which of these records it holds.
    union {
        NPCSysEvent sysevent;
        NPCSpawnInfo spawn;
        NPCDamageInfo damage;
        NPCStunInfo stun;
        NPCAreaInfo area;
    };
    NPCMsg* next = nullptr;  ///< The pool's.
    float tmr_delay = 0.0f;

    explicit NPCMsg(NpcMsgId id = NpcMsgId::None, u32 target = 0, u32 sender = 0)
        : msgid(id), sendto(target), from(sender), sysevent() {}

    /// Whether it forwards that scene event.
    bool isEvent(Event event) const {
        return msgid == NpcMsgId::SysEvent && sysevent.event == event;
    }

    NPCMsg& with(const NPCSysEvent& info) { return hold(sysevent, info, NpcMsgInfo::SysEvent); }
    NPCMsg& with(const NPCSpawnInfo& info) { return hold(spawn, info, NpcMsgInfo::Spawn); }
    NPCMsg& with(const NPCDamageInfo& info) { return hold(damage, info, NpcMsgInfo::Damage); }
    NPCMsg& with(const NPCStunInfo& info) { return hold(stun, info, NpcMsgInfo::Stun); }
    NPCMsg& with(const NPCAreaInfo& info) { return hold(area, info, NpcMsgInfo::Area); }

private:
    template <class Record>
    NPCMsg& hold(Record& slot, const Record& info, NpcMsgInfo type) {
        new (&slot) Record(info);
        infotype = type;
        return *this;
    }
};

/// Who gets an area message. By default: living, updated NPCs of the families named, other than
/// the sender.
enum class AreaFlag : u32 {
    Tikis = 0x1,
    Robots = 0x2,
    Townsfolk = 0x4,
    IncludeSender = 0x8,
    AnyFamily = 0x10,
    AroundPlayer = 0x100,  ///< Not around the sender.
    SendersTypeOnly = 0x200,
    IncludeDead = 0x400,
    IncludeCulled = 0x800,
};

void zNPCMsg_Startup();
inline void zNPCMsg_Shutdown() {}
inline void zNPCMsg_ScenePrepare() {}
/// Both drop the delayed messages and the subscriptions.
void zNPCMsg_SceneReset();
void zNPCMsg_SceneFinish();
void zNPCMsg_Timestep(xScene* scene, float dt);

/// To `npc`, or without one to the NPC that the message names. With a delay above 0 a copy goes to
/// the NPC that it names later, unless too many are waiting.
void zNPCMsg_SendMsg(NPCMsg* msg, float delay, zNPCCommon* npc);
void zNPCMsg_SendMsg(NPCMsg* msg, zNPCCommon* npc);
void zNPCMsg_SendMsg(NpcMsgId msgid, zNPCCommon* npc);
void zNPCMsg_SendMsg(NpcMsgId msgid, u32 sendto);

/// A client sees every message of its classes after the target has, except those sent by area.
/// The game subscribes none.
using NPCMsgClientCB = void (*)(void* userData, NPCMsg* msg);

/// To the NPCs within `radius` on the ground and 2 in height, and only those of `types` if any are
/// given. `sender` may be null. The first two do nothing while one of them is delivering.
void zNPCMsg_AreaNotify(zNPCCommon* sender, NpcMsgId msgid, float radius, Flags<AreaFlag> flags,
                        NpcType type = NpcType::Unknown);
void zNPCMsg_AreaNotify(zNPCCommon* sender, NpcMsgId msgid, float radius, Flags<AreaFlag> flags,
                        std::span<const NpcType> types);
void zNPCMsg_AreaNotify(zNPCCommon* sender, NPCMsg* msg, float radius, Flags<AreaFlag> flags,
                        std::span<const NpcType> types = {});

/// Around `pos`, or else around the player.
void zNPCMsg_AreaPlayerStun(float stunTime, float radius, const xVec3* pos = nullptr);
/// Around `pos`, or else around the centre of `npc`, which is spared like the robots.
void zNPCMsg_AreaNPCExplodeNoRobo(zNPCCommon* npc, float radius, const xVec3* pos = nullptr);
