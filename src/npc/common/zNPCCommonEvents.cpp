/// What reaches an NPC from outside: scene events, messages and damage.

#include "collision/movers/xEntBoulder.h"
#include "effects/shrapnel/zShrapnel.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerMove.h"
#include "render/visibility/xUpdateCull.h"
#include "world/flow/zGlobals.h"

namespace {

// Turns scene events into actions or into messages to the NPC itself, and filters damage. SysEvent
// acts at once through actOnEvent or, for the forwarded events, sends a message and reads the
// answer back out of it; NPCMessage holds the common handling. ConvertHitEvent translates a hit
// into a damage type, and Damage checks the cooldown and the vulnerability flags before it sends
// anything. Respawn takes the same message path, with takeRespawn marking the message accepted.
constexpr float damageCooldown = 0.5f;

/// These reach the NPC's goals and its kind as a message.
constexpr Event forwardedEvents[] = {
    Event::PatrolOn,
    Event::PatrolOff,
    Event::WanderOn,
    Event::WanderOff,
    Event::DetectPlayerOn,
    Event::DetectPlayerOff,
    Event::ChasePlayerOn,
    Event::ChasePlayerOff,
    Event::NPCPatrolSplineOn,
    Event::NPCPatrolSplineOff,
    Event::GoToSleep,
    Event::WakeUpVillain,
    Event::NPCFightOn,
    Event::NPCFightOff,
    Event::NPCSpecialPlatformSnap,
    Event::NPCSpecialPlatformFall,
    Event::DuplotronWaveBegin,
    Event::DuplotronWaveComplete,
    Event::DuplotronNPCBorn,
    Event::DuplotronNPCKilled,
    Event::DuplotronMaxNPCExpired,
    Event::DuplotronPause,
    Event::DuplotronResume,
    Event::DuplotronKillKids,
    Event::NPCSetActiveOn,
    Event::NPCSetActiveOff,
    Event::NPCForceConversation,
};

/// These count as handled, though nothing comes of them.
constexpr Event ignoredEvents[] = {
    Event::Unknown,       Event::ScenePrepare, Event::RoomPrepare, Event::RoomFinish,
    Event::Mount,         Event::Dismount,     Event::Death,       Event::NPCScriptScriptReady,
    Event::NPCScriptHalt,
};

// The member pointer lets one loop in takeForwardedEvent write whichever setting a row names: true
// for on, false for off.
struct SettingSwitch {
    Event on;
    Event off;
    bool zNPCSettings::*setting;
};

// The wander and detect rows write the same setting, so the later event wins: WanderOff after
// DetectPlayerOn leaves allowDetect false.
constexpr SettingSwitch settingSwitches[] = {
    {Event::PatrolOn, Event::PatrolOff, &zNPCSettings::allowPatrol},
    {Event::WanderOn, Event::WanderOff, &zNPCSettings::allowDetect},  // Levels rely on it.
    {Event::DetectPlayerOn, Event::DetectPlayerOff, &zNPCSettings::allowDetect},
    {Event::ChasePlayerOn, Event::ChasePlayerOff, &zNPCSettings::allowChase},
    {Event::NPCPatrolSplineOn, Event::NPCPatrolSplineOff, &zNPCSettings::useNavSplines},
};

bool lists(std::span<const Event> events, Event event) {
    return std::ranges::find(events, event) != events.end();
}

// The range includes both ends and depends on the order of the Event enumerators. One inserted
// between them is ignored too, unless actOnEvent has a case for it.
bool isIgnored(Event event) {
    return lists(ignoredEvents, event) ||
           (event >= Event::NPCScriptLookNormal && event <= Event::NPCScriptLeadPlayer);
}

// Switching activity works by setting a goal, so it needs a psyche, and a forced conversation
// needs NPCC_ForceTalkOk. Other events pass.
bool mayForward(const zNPCCommon& npc, Event event) {
    if (event == Event::NPCSetActiveOn || event == Event::NPCSetActiveOff) {
        return npc.psy_instinct != nullptr;
    }
    return event != Event::NPCForceConversation || NPCC_ForceTalkOk();
}

/// Sends the NPC a message of its own, and returns the message with its answers.
template <class Record>
NPCMsg tell(zNPCCommon& npc, NpcMsgId id, const Record& record) {
    // The NPC is both sender and receiver. Handlers write their answers into this local through
    // the pointer, so they must not keep it after the call.
    NPCMsg msg(id, npc.id, npc.id);
    zNPCMsg_SendMsg(&msg.with(record), &npc);
    return msg;
}

void faceToward(zNPCCommon& npc, const xBase* object) {
    xVec3 pos;
    xVec3 offset;
    // The position has to be found before the distance is measured. The limit is a squared
    // distance, about 0.03 units in XZ; any closer and there is hardly a direction left to
    // normalise.
    if (!NPCC_pos_ofBase(object, pos) || npc.XZDstSqToPos(pos, &offset) <= 0.001f) {
        return;
    }
    xMat4x3& mat = xEntGetFrame(&npc);
    mat.at = offset.normal();
    mat.up = g_Y3;
    // Needs the new up and at: up (0, 1, 0) with at (0, 0, 1) gives right (1, 0, 0).
    mat.right = mat.up.cross(mat.at);
    // Keeps the frame's stored angle in step with the matrix just written.
    if (npc.frame) {
        npc.frame->rot.angle = NPCC_dir_toXZAng(mat.at);
    }
}

void launchShrapnel(zNPCCommon& npc, AssetView shrapnel) {
    if (!shrapnel) {
        return;
    }
    xVec3 velocity;
    // Velocity is the last movement divided by the frame's step: 0.5 units in a step of 0.05 gives
    // 10. The test on the step prevents a division by zero.
    if (npc.frame && globals.frameStep > 0.0f) {
        velocity = (npc.frame->mat.pos - npc.frame->oldMat.pos) / globals.frameStep;
    }
    zShrapnelLaunch(shrapnel, npc.model, &velocity);
}

/// False for an event that the common NPC does not know.
bool actOnEvent(zNPCCommon& npc, xBase* from, Event event, EventParams params, EventWidget widget) {
    switch (event) {
        case Event::Visible:
            xEntShow(&npc);
            break;
        case Event::Invisible:
            xEntHide(&npc);
            break;
        case Event::Reset:
            npc.Reset();
            break;
        case Event::Kill:
            // Instakill skips the cooldown in Damage, but not the vulnerability check.
            npc.Damage(NpcDamage::Instakill, from);
            break;
        case Event::NPCKillQuietly:
            npc.Damage(NpcDamage::QuietKill, from);
            break;
        case Event::Respawn:
            npc.Respawn(nullptr, nullptr, nullptr);
            break;
        case Event::Hit:
            npc.ConvertHitEvent(from, params);
            break;
        case Event::SceneFinish:
            if (npc.psy_instinct) {
                npc.psy_instinct->GoalNone(true, true);
            }
            break;
        case Event::NPCScriptScriptBegin:
            zNPCMsg_SendMsg(NpcMsgId::ScriptBegin, &npc);
            break;
        case Event::NPCScriptScriptEnd:
            zNPCMsg_SendMsg(NpcMsgId::ScriptEnd, &npc);
            break;
        case Event::NPCCheerForMe:
            zNPCMsg_SendMsg(NpcMsgId::Cheer, &npc);
            break;
        case Event::NPCScriptSetPos:
            NPCC_pos_ofBase(widget.object(), npc.Pos());
            break;
        case Event::NPCScriptSetDir:
            faceToward(npc, widget.object());
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, &npc, params[0]);
            break;
        case Event::LaunchShrapnel:
            launchShrapnel(npc, widget.asset(AssetType::Shrapnel));
            break;
        default:
            return isIgnored(event);
    }
    return true;
}

// Leaves the current goal alone when there is no psyche or it lacks this goal, so callers need not
// know which goals an NPC has.
void setGoalIfKnown(xPsyche* psyche, GoalId goal) {
    if (psyche && psyche->HasGoal(goal)) {
        psyche->GoalSet(goal, true);
    }
}

// Returns true only for events acted on here. Others from the forwarded list, such as GoToSleep,
// give false, which NPCMessage returns as its own result.
bool takeForwardedEvent(zNPCCommon& npc, Event event) {
    for (const SettingSwitch& row : settingSwitches) {
        if (event == row.on || event == row.off) {
            npc.npcset.*row.setting = event == row.on;
            return true;
        }
    }
    xPsyche* psyche = npc.psy_instinct;
    if (event == Event::NPCSetActiveOn) {
        setGoalIfKnown(psyche, psyche ? psyche->GIDOfSafety() : GoalId::None);
        return true;
    }
    if (event == Event::NPCSetActiveOff) {
        setGoalIfKnown(psyche, GoalId::Limbo);
        return true;
    }
    return false;
}

void takeRespawn(zNPCCommon& npc, NPCSpawnInfo& spawn) {
    npc.Pos() = spawn.pos;
    // The frame holds a position of its own, so both are written; otherwise the two would disagree
    // after the respawn.
    if (npc.frame) {
        npc.frame->mat.pos = spawn.pos;
    }
    zMovePoint* point = spawn.secondPoint ? spawn.secondPoint : spawn.firstPoint;
    // The second point is preferred over the first. All four navigation points start out equal, so
    // nothing of the old route remains; with neither point given, as for Event::Respawn, they
    // become null.
    npc.nav_past = npc.nav_curr = npc.nav_dest = npc.nav_lead = point;
    // Written into the message itself, which is how zNPCCommon::Respawn learns the outcome.
    spawn.accepted = true;
}

Vulnerable meleeOfCurrentCharacter() {
    switch (gCurrentPlayer) {
        case Character::Grumbo:
            return Vulnerable::GrumboMelee;
        case Character::Tewla:
            return Vulnerable::TewlaMelee;
        default:
            return Vulnerable::CorvelMelee;
    }
}

// A type without a case, such as Instakill, QuietKill or Unspecified, has no flag of its own, so
// isOpenTo then asks for AtAll alone.
Flags<Vulnerable> vulnerabilityFor(NpcDamage type) {
    switch (type) {
        case NpcDamage::FromAbove:
            return Vulnerable::FromAbove;
        case NpcDamage::FromBelow:
            return Vulnerable::FromBelow;
        case NpcDamage::Melee:
            return meleeOfCurrentCharacter();
        case NpcDamage::Blast:
            return Vulnerable::Blast;
        case NpcDamage::Beam:
        case NpcDamage::Projectile:
            return Vulnerable::Projectile;
        case NpcDamage::Rope:
            return Vulnerable::Rope;
        case NpcDamage::Missile:
            return Vulnerable::Missile;
        case NpcDamage::Boulder:
            return Vulnerable::Boulder;
        case NpcDamage::BubbleBowl:
            return Vulnerable::BubbleBowl;
        case NpcDamage::ThunderBlast:
            return Vulnerable::ThunderBlast;
        case NpcDamage::DamagingSurface:
        case NpcDamage::HarmfulContact:
            return Vulnerable::Surface;
        case NpcDamage::Bungee:
            return Vulnerable::Bungee;
        default:
            return {};
    }
}

bool isOpenTo(Flags<Vulnerable> vulnerabilities, NpcDamage type, const xBase* who) {
    const bool byPlayer = who && who->baseType == BaseType::Player;
    // The type's flag and AtAll must both be set: Beam needs Projectile and AtAll. If the player
    // is the source, at least one flag of vulnerableToPlayer is needed as well.
    return vulnerabilities.has(vulnerabilityFor(type) | Vulnerable::AtAll) &&
           (!byPlayer || vulnerabilities.hasAny(vulnerableToPlayer));
}

NpcDamage damageOfPlayersMove() {
    const Flags<MoveInfo> move = zEntPlayer_MoveInfo();
    // Bashing is tested first and so wins when both flags are set. With neither flag the hit
    // counts as melee.
    if (move.has(MoveInfo::Bashing)) {
        return NpcDamage::FromBelow;
    }
    return move.has(MoveInfo::Bouncing) ? NpcDamage::FromAbove : NpcDamage::Melee;
}

}  // namespace

bool zNPCCommon::SysEvent(xBase* from, xBase* to, Event event, EventParams params,
                          EventWidget widget, bool* handled) {
    // Stands as it is when mayForward refuses the event: the caller hears that it was handled and
    // gets the default result.
    NPCSysEvent answer = {.handled = true};
    if (!lists(forwardedEvents, event)) {
        answer.handled = actOnEvent(*this, from, event, params, widget);
    } else if (mayForward(*this, event)) {
        const NPCSysEvent mail = {
            .from = from, .to = to, .event = event, .params = params, .widget = widget};
        answer = tell(*this, NpcMsgId::SysEvent, mail).sysevent;
    }
    if (handled) {
        *handled = answer.handled;
    }
    return answer.result;
}

bool zNPCCommon::NPCMessage(NPCMsg* msg) {
    switch (msg->msgid) {
        case NpcMsgId::SysEvent:
            return takeForwardedEvent(*this, msg->sysevent.event);
        case NpcMsgId::Respawn:
            takeRespawn(*this, msg->spawn);
            break;
        case NpcMsgId::DevAnimCycle:
            setGoalIfKnown(psy_instinct, GoalId::DEVAnimCycle);
            break;
        case NpcMsgId::DevAnimSpin:
            setGoalIfKnown(psy_instinct, GoalId::DEVAnimSpin);
            break;
        case NpcMsgId::DevHero:
            setGoalIfKnown(psy_instinct, GoalId::DEVHero);
            break;
        default:
            break;
    }
    return true;
}

void zNPCCommon::Damage(NpcDamage type, xBase* who, const xVec3* dir) {
    // A timer at exactly 0 still blocks; it has to fall below 0 before the next hit counts.
    // Instakill is the one type that does not wait.
    const bool coolingDown = tmr_invuln >= 0.0f && type != NpcDamage::Instakill;
    if (coolingDown || !isOpenTo(flg_vuln, type, who)) {
        return;
    }
    // Set before the message goes out, so damage raised while it is being handled already meets
    // the cooldown.
    tmr_invuln = damageCooldown;
    tell(*this, NpcMsgId::Damage, NPCDamageInfo{type, who, dir ? *dir : g_O3});
}

void zNPCCommon::ConvertHitEvent(xBase* from, EventParams params) {
    // A hit without a sender ends in the default case as Unspecified.
    switch (from ? from->baseType : BaseType::Unknown) {
        case BaseType::Player: {
            const xVec3 toPlayer = XYZVecToPos(xEntGetPos(&globals.player.ent));
            Damage(damageOfPlayersMove(), from, &toPlayer);
            break;
        }
        case BaseType::ForeignAttacker:
            Damage(NpcDamage::Projectile, from);
            break;
        case BaseType::Boulder:
            // The player's bowled boulder is told from others by identity, since both have the
            // same base type.
            Damage(from == globals.player.bowlBoulder ? NpcDamage::BubbleBowl : NpcDamage::Boulder,
                   from);
            break;
        case BaseType::Hazard: {
            const xVec3 blast = {params[0], params[1], params[2]};
            const xVec3 toBlast = XYZVecToPos(blast).normal() * 2.0f;
            // A blast at the origin, as with parameters 0, 0, 0, counts as having no position, and
            // Damage then sends g_O3. Otherwise the vector is scaled to length 2, however far off
            // the blast was.
            Damage(NpcDamage::Missile, from, blast.length() > 0.001f ? &toBlast : nullptr);
            break;
        }
        default:
            Damage(NpcDamage::Unspecified, from);
            break;
    }
}

bool zNPCCommon::Respawn(const xVec3* pos, zMovePoint* mvptFirst, zMovePoint* mvptSecond) {
    // Without a position the NPC returns to the one in its asset.
    const NPCSpawnInfo spawn = {pos ? *pos : entass->pos.get(), mvptFirst, mvptSecond};
    return tell(*this, NpcMsgId::Respawn, spawn).spawn.accepted;
}
