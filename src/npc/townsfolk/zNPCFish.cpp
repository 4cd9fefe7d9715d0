/*
 * Gives townsfolk their fear of robots, their cheering, their sounds and the parts of the model
 * they show. Two timers carry the fear: `tmr_cowerCheck` says when to look for a robot next, and
 * `tmr_fear`, while not negative, makes `AnimPick` swap the usual animations for frightened ones.
 * `Process` runs both down and calls `MonitorCowering`, which sets them anew. Good news arrives as
 * mail, pushes a cheer onto the goal stack and ends the fear.
 */
#include "npc/townsfolk/zNPCFish.h"

#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalAnim.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "npc/townsfolk/zNPCFolkAnims.h"

namespace {

constexpr float g_rad_cowercheck = 15.0f;
constexpr float latestFirstCowerCheck = 60.25f;
constexpr int clapsPerCheer = 3;

// In any other goal he takes the good news without clapping.
constexpr GoalId goalsWhichCheer[] = {GoalId::Idle, GoalId::Wander, GoalId::Patrol, GoalId::Waiting,
                                      GoalId::PlayerNear};

/// Some types share a model, and differ in which of its parts they show.
struct Costume {
    NpcType type;
    int part;
    bool shown;
};

// `Orvane` shows part 1 alone, `OrvaneMusic` parts 0 and 1, `OrvaneBandaid` parts 1 and 2. A part
// must be listed even when it is hidden, since `Reset` touches only the parts named here, and a
// type without rows keeps its model as it is.
constexpr Costume costumes[] = {
    {NpcType::Orvane, 0, false},        {NpcType::Orvane, 1, true},
    {NpcType::Orvane, 2, false},        {NpcType::OrvaneMusic, 0, true},
    {NpcType::OrvaneMusic, 1, true},    {NpcType::OrvaneMusic, 2, false},
    {NpcType::OrvaneBandaid, 0, false}, {NpcType::OrvaneBandaid, 1, true},
    {NpcType::OrvaneBandaid, 2, true},  {NpcType::Tidelord, 0, true},
    {NpcType::Tidelord, 1, false},
};

NPCSndTable soundsOf(NpcType type) {
    using enum en_NPCTYPES;
    switch (type) {
        case Fish:
        case FishMale:
            return g_sndTrax_VillagerMale;
        case FishFemale:
            return g_sndTrax_VillagerFemale;
        case FishElder:
            return g_sndTrax_VillagerElder;
        case FishEldess:
            return g_sndTrax_VillagerEldess;
        case FishBoy:
        case BalloonBoy:
            return g_sndTrax_VillagerBoy;
        case FishGirl:
            return g_sndTrax_VillagerGirl;
        case Orvane:
        case OrvaneMusic:
        case OrvaneBandaid:
            return g_sndTrax_Orvane;
        case Mewlet:
        case GrimwakeNpc:
        case DorrigNpc:
        case MrVellick:
        case MsQuennas:
        case Ulvaro:
        case Frothling:
        case Tidelord:
        case Reefling:
            return g_sndTrax_VillagerCoStar;
        default:
            // A type not listed gets an empty table, which can be prepared and searched like any
            // other.
            return {};
    }
}

bool isUpTo(const xPsyche& psyche, GoalId goal) {
    // Counts a goal that is about to start as well as one in the stack, so that two pieces of news
    // in quick succession do not bring two cheers.
    return psyche.GIDOfPending() == goal || psyche.GIDInStack(goal);
}

}  // namespace

void zNPCFish::Init(xEntAsset* entAsset) {
    zNPCVillager::Init(entAsset);
    if (folkSceneIsWeightless()) {
        // Replaces the whole set of flags and does not add to it, so it has to follow the base
        // class's `Init`.
        flg_move = {NpcMoveFlag::Flies, NpcMoveFlag::FollowsSplines};
    }
    flg_vuln = townsfolkVulnerabilities;
}

void zNPCFish::ParseINI() {
    zNPCVillager::ParseINI();
    FishSoundTables();
}

void zNPCFish::FishSoundTables() {
    // The table is chosen before it is prepared, as the ids go into the rows of the table just
    // assigned.
    cfg_npc->otherSounds = soundsOf(SelfType());
    NPCS_SndTablePrepare(cfg_npc->otherSounds);
}

void zNPCFish::addOwnGoals(xPsyche* psyche) {
    zNPCVillager::addOwnGoals(psyche);
    psyche->AddGoal(GoalId::Cheer);
}

void zNPCFish::Reset() {
    tgt_cower.TargetClear();
    tmr_fear = -1.0f;  // Before the idle goal picks its animation.
    zNPCVillager::Reset();
    // A random start keeps a crowd from searching for robots all in the same frame.
    tmr_cowerCheck = latestFirstCowerCheck * xurand();

    for (const Costume& costume : costumes) {
        if (costume.type == SelfType()) {
            costume.shown ? ModelAtomicShow(costume.part) : ModelAtomicHide(costume.part);
        }
    }
}

void zNPCFish::Process(xScene* scene, float dt) {
    CheckDoChat();
    // The test comes before the countdown, so a timer that runs out in this step leads to a check
    // in the next. The dead do not look for robots, but their timers run on.
    if (IsAlive() && tmr_cowerCheck < 0.0f) {
        MonitorCowering();
    }
    countDown(tmr_fear, dt);
    countDown(tmr_cowerCheck, dt);
    zNPCVillager::Process(scene, dt);
}

void zNPCFish::MonitorCowering() {
    const NPCConfig& config = *cfg_npc;
    // A robot that still lives and is in reach is kept, even if another has come nearer. Only when
    // it is lost is the nearest one sought.
    if (tgt_cower.IsDead() ||
        !tgt_cower.InCylinder(Pos(), g_rad_cowercheck, config.DetectHeight, config.DetectOffset)) {
        tgt_cower.TargetClear();
    }
    if (!tgt_cower.haveTarget()) {
        tgt_cower.FindNearest(TargetSearch::Robots, this, &Pos(), g_rad_cowercheck);
    }

    const bool afraid = tgt_cower.haveTarget();
    tmr_fear = afraid ? jittered(config.AlertZoru) : -1.0f;
    // Someone calm looks again after about pi times as long as someone afraid: with an `AlertZoru`
    // of 2, about 6.3 against 2, before the jitter.
    tmr_cowerCheck = jittered(afraid ? config.AlertZoru : pi * config.AlertZoru);
    // Sent to himself after every check, whether or not the answer has changed.
    zNPCMsg_SendMsg(afraid ? NpcMsgId::CowerStart : NpcMsgId::CowerEnd, id);
}

bool zNPCFish::FolkHandleMail(NPCMsg* msg) {
    switch (msg->msgid) {
        case NpcMsgId::NpcDied:
        case NpcMsgId::PlayerCollected:
        case NpcMsgId::Cheer:
            // The base class does not see these three messages, even when the news is refused.
            return cheerFor(*msg);
        default:
            return zNPCVillager::FolkHandleMail(msg);
    }
}

bool zNPCFish::cheerFor(const NPCMsg& news) {
    xPsyche* psyche = psy_instinct;
    // Refused while a cheer or an injury is active, pending or stacked, and then the fear timers
    // stay as they are.
    if (!psyche || isUpTo(*psyche, GoalId::Cheer) || isUpTo(*psyche, GoalId::Hurt)) {
        return false;
    }
    // News of a prize comes from no NPC. Any other news is good only if it is of a robot.
    if (news.msgid != NpcMsgId::PlayerCollected && news.infotype == NpcMsgInfo::Area &&
        !isNpcOfFamily(news.area.sender, NpcFamily::Robot)) {
        return false;
    }

    auto* cheer = psyche->getGoal<zNPCGoalLoopAnim>(GoalId::Cheer);
    if (cheer && std::ranges::count(goalsWhichCheer, psyche->GIDOfActive()) > 0) {
        // The count is set before the push, so that the goal starts with its three claps.
        cheer->LoopCountSet(clapsPerCheer);
        psyche->GoalPush(GoalId::Cheer);
    }
    // Done even if no cheer was pushed. With the check timer negative, the next `Process` looks
    // for robots at once, so fear returns quickly if one is still near.
    tmr_fear = tmr_cowerCheck = -1.0f;
    return true;
}

u32 zNPCFish::AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) {
    // Without fear the switch sees `None` and falls to the default, which still passes the real
    // `goal` on. A timer at exactly 0 counts as fear.
    switch (tmr_fear >= 0.0f ? goal : GoalId::None) {
        case GoalId::Idle:
        case GoalId::Waiting:
            return stateIDOf(FolkAnim::Fear01);
        case GoalId::Wander:
        case GoalId::Patrol:
            // On the move he flees, and he cowers only where the goal pauses.
            return stateIDOf(spot == GoalSpot::Pause ? FolkAnim::Fear01 : FolkAnim::Flee01);
        case GoalId::Fidget:
            return stateIDOf(FolkAnim::Pray01);
        default:
            return zNPCVillager::AnimPick(goal, spot, asker);
    }
}
