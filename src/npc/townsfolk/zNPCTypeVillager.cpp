/*
 * Supplies what the villagers share: a psyche with goals for idling, talking and being hurt, the
 * animations that go with them, and the answers to messages, collisions and size cheats.
 * `SelfSetup` builds the psyche, and `Process` steps it before the common NPC step. A message goes
 * to the goals first, then to the villager and last to the common NPC. Speech runs from
 * `SpeakBegin` to `SpeakEnd`, and in between the lines reach whichever goal is speaking.
 */
#include "npc/townsfolk/zNPCTypeVillager.h"

#include "foundation/math/xVec3.h"
#include "foundation/util/xUtil.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCSndLists.h"
#include "npc/support/zNPCSndTable.h"
#include "npc/townsfolk/zNPCFolkAnims.h"
#include "npc/townsfolk/zNPCFrothling.h"
#include "npc/townsfolk/zNPCGoalVillager.h"
#include "npc/townsfolk/zNPCVillagerKinds.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/xJaw.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using enum FolkAnim;

/// Squared. One with something to say notices the player from twice as far.
constexpr float g_vilg_ds2_playernear = 25.0f;

using Variants = FolkAnim[zNPCVillager::talkAnimCount];
constexpr Variants idleAnims = {Idle01, Idle02, Idle03, Idle04};
constexpr Variants yawnAnims = {Yawn01, Yawn02, Yawn03, Yawn04};
// A talk animation's number, whether from a line or from `talk_anims`, is its place in this list,
// so the order matters.
constexpr Variants talkAnims = {Talk01, Talk02, Talk03, Talk04};

constexpr NpcType bigOnes[] = {NpcType::DorrigNpc};
constexpr NpcType grownUps[] = {NpcType::Villager,   NpcType::Fish,      NpcType::FishMale,
                                NpcType::FishFemale, NpcType::FishElder, NpcType::FishEldess};
constexpr NpcType coStars[] = {
    NpcType::Orvane,    NpcType::OrvaneMusic, NpcType::OrvaneBandaid, NpcType::TewlaNpc,
    NpcType::GrumboNpc, NpcType::CorvelNpc,   NpcType::MrVellick,     NpcType::MsQuennas,
    NpcType::Ulvaro,    NpcType::Frothling,   NpcType::Tidelord,      NpcType::Reefling,
};

struct SizeCheat {
    CheatFlag cheat;
    std::span<const NpcType> types;
    float scale;
};

// No type stands in two of these lists, so at most one row fits an NPC. If two rows did fit, the
// later would win, as `ChkCheatSize` goes through them all.
constexpr SizeCheat sizeCheats[] = {
    {CheatFlag::BigDorrig, bigOnes, 2.5f},
    {CheatFlag::SmallTownsfolk, grownUps, 0.7f},
    {CheatFlag::SmallCoStars, coStars, 0.6f},
};

// Decided by the text of the animation table's name, not by the NPC's type. Without a table the
// answer is no.
bool isSuperFriend(const zNPCVillager& npc) {
    const xAnimTable* table = npc.AnimGetTable();
    return table && std::string_view(table->name) == superFriendTableName;
}

FolkAnim anyOf(const Variants& variants, const zNPCVillager& npc) {
    return isSuperFriend(npc) ? xUtil_choose(variants, std::size(variants)) : variants[0];
}

FolkAnim pickTalk(const zNPCVillager& npc, bool asked) {
    if (!isSuperFriend(npc)) {
        return Talk01;
    }
    if (asked) {
        return talkAnims[npc.idx_talkAnim];
    }
    // `talk_anims` holds the animations that `ParseNonRandTalk` left free for chance. The `max`
    // prevents a division by zero should the count be 0.
    const NPCConfig& config = *npc.cfg_npc;
    return talkAnims[config.talk_anims[(xrand() >> 13) % std::max<u32>(config.cnt_talkAnims, 1)]];
}

// Relies on the order of `GoalId`: a goal added between `Fidget` and `Cheer` gets the idle
// animations without further ado.
bool standsAtEase(GoalId goal) {
    return goal == GoalId::Idle ||
           (goal > GoalId::Fidget && goal < GoalId::Cheer && goal != GoalId::Dead);
}

zNPCGoalCommon* currentGoal(const zNPCVillager& npc) {
    return npc.psy_instinct ? static_cast<zNPCGoalCommon*>(npc.psy_instinct->GetCurGoal())
                            : nullptr;
}

// The cast holds only for these two goals. `zNPCGoalChatter` is no `zNPCGoalOrate`, so its
// identifier must not be added to the test.
zNPCGoalOrate* goalThatSpeaks(const zNPCVillager& npc) {
    zNPCGoalCommon* goal = currentGoal(npc);
    const bool speaks = goal && (goal->GetID() == GoalId::Talk || goal->GetID() == GoalId::Speak);
    return speaks ? static_cast<zNPCGoalOrate*>(goal) : nullptr;
}

bool goalsTake(const zNPCVillager& npc, NPCMsg* msg) {
    zNPCGoalCommon* current = currentGoal(npc);
    if (!current) {
        return false;
    }
    if (current->NPCMessage(msg)) {
        return true;
    }
    // The goal to which the psyche would return gets its chance next, but not when it is the
    // current one, which has just declined.
    auto* recovery = static_cast<zNPCGoalCommon*>(npc.psy_instinct->GetPrevRecovery());
    return recovery && recovery != current && recovery->NPCMessage(msg);
}

}  // namespace

void HiThere::on_talk_start() {
    if (npc) {
        zNPCMsg_SendMsg(NpcMsgId::TalkStarted, npc);
    }
}

void HiThere::on_talk_stop() {
    if (npc) {
        zNPCMsg_SendMsg(NpcMsgId::TalkStopped, npc);
    }
}

void zNPCVillager::Init(xEntAsset* entAsset) {
    zNPCCommon::Init(entAsset);
    flg_move = {NpcMoveFlag::Walks, NpcMoveFlag::FollowsSplines};
    flg_vuln = {};
}

void zNPCVillager::ParseINI() {
    zNPCCommon::ParseINI();
    cfg_npc->ownSounds = g_sndTrax_Villager;
    NPCS_SndTablePrepare(g_sndTrax_Villager);
    ParseNonRandTalk();
}

/// The parameter lists, counting from 1, the talk animations that a line has to ask for.
void zNPCVillager::ParseNonRandTalk() {
    // Places that the parameter does not fill stay 0 and reserve nothing, since the numbers
    // compared start at 1.
    float reserved[talkAnimCount] = {};
    zParamGetFloatList(parmdata, npcTuningKey::nonRandomTalkAnims, {}, reserved);

    int count = 0;
    // Reserving 2 and 4 leaves {0, 2} and a count of 2. If all four are reserved, this 0 and the
    // minimum count of 1 still leave `Talk01`.
    cfg_npc->talk_anims[0] = 0;
    for (u8 anim = 0; anim < talkAnimCount; ++anim) {
        const auto namesIt = [anim](float number) { return saturate<int>(number) == anim + 1; };
        if (std::ranges::none_of(reserved, namesIt)) {
            cfg_npc->talk_anims[count++] = anim;
        }
    }
    cfg_npc->cnt_talkAnims = static_cast<u8>(std::max(count, 1));
}

// Goals are added between `BrainBegin` and `BrainEnd`. `zNPCNewsFish` overrides this with nothing
// and so gets no psyche here, which is why the other methods test `psy_instinct` before they use
// it.
void zNPCVillager::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    psy_instinct->BrainBegin();
    addOwnGoals(psy_instinct);
    psy_instinct->BrainEnd();
    psy_instinct->SetSafety(GoalId::Idle);
}

void zNPCVillager::addOwnGoals(xPsyche* psyche) {
    AddBaseline(psyche, {.idle = FOLK_grul_goAlert,
                         .patrol = FOLK_grul_goAlert,
                         .wander = FOLK_grul_goAlert,
                         .waiting = FOLK_grul_goAlert});
    AddScripting(psyche, {});
    AddTalking(psyche, {});
    psyche->AddGoal(GoalId::Hurt);
}

// `SpeakBegin` and a forced conversation set `Speak` and `Talk` by identifier, so a psyche that is
// to take part in them needs these goals.
void zNPCVillager::AddTalking(xPsyche* psyche, const TalkCallbacks& callbacks) {
    psyche->addGoalWith(GoalId::PlayerNear, callbacks.playerNear);
    psyche->addGoalWith(GoalId::Talk, callbacks.talk);
    psyche->addGoalWith(GoalId::Chatter, callbacks.chatter);
    psyche->addGoalWith(GoalId::Speak, callbacks.speak);
}

void zNPCVillager::Reset() {
    // The common reset hands these two to the shadow.
    if (cfg_npc->DistShadowCast < 0.0f) {
        cfg_npc->DistShadowCast = 0.25f;
    }
    if (cfg_npc->ShadowCacheRadius < 0.0f) {
        cfg_npc->ShadowCacheRadius = GenShadCacheRad();
    }
    zNPCCommon::Reset();
    if (psy_instinct) {
        psy_instinct->GoalSet(GoalId::Idle, true);
    }
}

void zNPCVillager::Process(xScene* scene, float dt) {
    ChkCheatSize();
    if (psy_instinct) {
        // The goals go first, so that the common step already works with what they decided in this
        // frame.
        psy_instinct->Timestep(dt);
    }
    zNPCCommon::Process(scene, dt);
}

void zNPCVillager::ChkCheatSize() {
    const Flags<CheatFlag> cheats = zGameExtras_CheatFlags();
    for (const SizeCheat& row : sizeCheats) {
        if (cheats.has(row.cheat) && std::ranges::count(row.types, SelfType()) > 0) {
            cfg_npc->ScaleModel = xVec3::create(row.scale);
            flg_misc.set(NpcMiscFlag::Scaled);
        }
    }
}

void zNPCVillager::CollideReview() {
    zNPCGoalCommon* goal = currentGoal(*this);
    const bool reviews = goal && goal->flg_npcgable.has(GoalAbility::ReviewsCollisions);
    // The common review is skipped only when the goal both declares that it reviews collisions and
    // returns true from its own review.
    if (!reviews || !goal->CollReview(nullptr)) {
        zNPCCommon::CollideReview();
    }
}

// In the weightless scene he checks against nothing at all. Elsewhere the player and the level
// always count, and props only for one who neither flies nor has `reduceCollide` set.
CollisionMask zNPCVillager::ColChkFlags() const {
    if (folkSceneIsWeightless()) {
        return {};
    }
    constexpr CollisionMask essentials = {CollisionClass::Player, CollisionClass::Level};
    const bool passesProps = npcset.reduceCollide || flg_move.has(NpcMoveFlag::Flies);
    return passesProps ? essentials : essentials | propClasses;
}

// Walking is tested first, so an NPC with both flags gets gravity. `Init` sets `Walks`, so a flier
// has to have it cleared afterwards.
Flags<PhysicsFlag> zNPCVillager::PhysicsFlags() const {
    using enum PhysicsFlag;
    if (flg_move.has(NpcMoveFlag::Walks)) {
        return {Moves, Simulated, Gravity};
    }
    if (flg_move.has(NpcMoveFlag::Flies)) {
        return {Moves, Friction, StandOnTop, ShadowOnRootOnly, Sliding};
    }
    return {};
}

bool zNPCVillager::NPCMessage(NPCMsg* msg) {
    return goalsTake(*this, msg) || FolkHandleMail(msg) || zNPCCommon::NPCMessage(msg);
}

bool zNPCVillager::FolkHandleMail(NPCMsg* msg) {
    if (!psy_instinct) {
        return false;
    }
    // Comes before the branch for system events, which hands them to the common NPC.
    if (msg->isEvent(Event::NPCForceConversation)) {
        psy_instinct->GoalSet(GoalId::Talk);
        return true;
    }
    if (msg->msgid == NpcMsgId::SysEvent) {
        return zNPCCommon::NPCMessage(msg);
    }
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    // Pushed, not set, so that the goal below stays on the stack. While he cheers or is already
    // hurt, a further blow starts nothing, but the message still counts as handled and goes no
    // further.
    if (!psy_instinct->GIDInStack(GoalId::Cheer) && !psy_instinct->GIDInStack(GoalId::Hurt)) {
        psy_instinct->GoalPush(GoalId::Hurt);
    }
    return true;
}

void zNPCVillager::SpeakBegin() {
    if (psy_instinct) {
        psy_instinct->GoalSet(GoalId::Speak, true);
    }
}

void zNPCVillager::SpeakEnd() {
    // `Limbo` anywhere in the stack is left alone; setting the safety goal would pull him out of
    // it. Otherwise he returns to `Idle`, which `SelfSetup` named as that goal.
    if (psy_instinct && !psy_instinct->GIDInStack(GoalId::Limbo)) {
        psy_instinct->GoalSet(psy_instinct->GIDOfSafety(), true);
    }
}

void zNPCVillager::SpeakStart(u32 soundID, u32, int talkAnim) {
    // Stored before the goal hears of the line, so that an animation picked from then on can use
    // it. A null track is allowed.
    idx_talkAnim = talkAnim;
    if (zNPCGoalOrate* goal = goalThatSpeaks(*this)) {
        goal->lineStarted(xJaw_FindData(soundID));
    }
}

void zNPCVillager::SpeakStop() {
    if (zNPCGoalOrate* goal = goalThatSpeaks(*this)) {
        goal->lineStopped();
    }
}

u32 zNPCVillager::AnimPick(GoalId goal, GoalSpot spot, xGoal*) {
    switch (goal) {
        case GoalId::Wander:
        case GoalId::Patrol:
            return stateIDOf(spot == GoalSpot::Pause ? Yawn01 : Move01);
        case GoalId::Fidget:
            return stateIDOf(anyOf(yawnAnims, *this));
        case GoalId::PlayerNear:
            return stateIDOf(spot == GoalSpot::FirstCue ? anyOf(yawnAnims, *this) : Idle01);
        case GoalId::Talk:
        case GoalId::Chatter:
        case GoalId::Speak:
            return stateIDOf(pickTalk(*this, wasAskedForTalkAnim()));
        case GoalId::Cheer:
            return stateIDOf(Clap01);
        case GoalId::Hurt:
            return stateIDOf(Hurt01);
        default:
            // Goals without a case of their own end here. `Dead`, for one, is not at ease and so
            // gets plain `Idle01`.
            return stateIDOf(standsAtEase(goal) ? anyOf(idleAnims, *this) : Idle01);
    }
}

// Tests nearness, not where the player looks. At 7 units the squared distance is 49: too far for
// the plain limit of 25, but within the 100 of a villager with something to say. The height limits
// keep him from noticing a player on another floor.
bool zNPCVillager::PlayerIsStaring() const {
    if (!globals.player.inControl() || !npcset.allowDetect) {
        return false;
    }
    float height = 0.0f;
    const float distance2 = XZDstSqToPlayer(nullptr, &height);
    const float range2 = g_vilg_ds2_playernear * (hasSomethingToSay() ? 4.0f : 1.0f);
    return height >= -2.0f && height <= 5.0f && distance2 <= range2;
}

bool zNPCVillager::hasSomethingToSay() const {
    return npcass->taskBoxID != 0 || npcass->otherTaskBoxID != 0;
}

/// Some levels store the identifier with its bytes the other way round.
void zNPCVillager::FindMyConverse() {
    const u32 id = gCurrentPlayer == Character::Corvel ? npcass->taskBoxID : npcass->otherTaskBoxID;
    // Cleared first, so that no earlier conversation remains when the identifier is 0.
    converse = nullptr;
    if (id != 0) {
        xBase* named = zSceneFindObject(id);
        // The swapped form is tried only if the stored one finds nothing: 0x12345678 is then
        // looked up as 0x78563412.
        converse = objectCast<ztaskbox>(named ? named : zSceneFindObject(__builtin_bswap32(id)));
    }
}

bool folkSceneIsWeightless() {
    return globals.sceneCur->sceneID == tewlaBossScene;
}

// Serves as the callback of all four baseline goals. The cast requires the goal's owner to be a
// villager. If he notices nobody, the empty request names no new goal.
GoalRequest FOLK_grul_goAlert(xGoal* goal, void*, float, void*) {
    const auto* npc = static_cast<zNPCVillager*>(goal->GetOwner());
    const bool notices = npc->PlayerIsStaring() && npc->SomethingWonderful().none();
    return notices ? GoalRequest::set(GoalId::PlayerNear) : GoalRequest();
}

void ZNPC_Villager_Startup() {
    folkHashAnimNames();
}

void zNPCVillager_ScenePostInit() {
    FOLK_InitEffects();
}

// The counterpart of `zNPCVillager_ScenePostInit`; the effects set up there are released here.
void zNPCVillager_SceneFinish() {
    FOLK_KillEffects();
}

// Belongs to the scene, not to a single villager: called from each one's `Process`, the update
// would advance by `dt` several times a frame.
void zNPCVillager_SceneTimestep(xScene*, float dt) {
    zNPCFrothling_AlphaUpdate(dt);
}
