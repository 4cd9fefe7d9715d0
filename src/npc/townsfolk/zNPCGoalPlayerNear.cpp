/*
 * Keeps a villager busy with a nearby player. Each step first asks `reasonToLeave`, and only if
 * there is none handles the prompt, the glyph, the greeting and the turning. `Enter` finds the
 * conversation and puts up the markers that `Exit` takes down, while `Suspend` merely hides them
 * for `Resume`. A button press reaches the talk goal by a detour: `offerToTalk` sends a message,
 * `NPCMessage` turns it into a flag, and a later step pushes the goal.
 */
#include "npc/townsfolk/zNPCGoalPlayerNear.h"

#include "foundation/input/xPad.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/NPCWidget.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCGlyph.h"
#include "npc/townsfolk/zNPCGoalVillager.h"
#include "npc/townsfolk/zNPCTypeVillager.h"
#include "player/zEntPlayerDamage.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/xModel.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"

namespace {

constexpr float firstGreetingDelay = 4.0f;
// Per frame, not per second: a full turn takes 120 frames.
constexpr float glyphTurnPerFrame = degreesToRadians(3.0f);

/// The prompt comes on inside `near` and stays until the player is beyond `far`.
struct PromptRange {
    float near;
    float far;
};

/// Townsfolk turn their backs on a player who has helped himself to treasure.
constexpr auto frownedUponCheats = Flags<CheatFlag>::fromRaw(0xFF);

constexpr std::string_view corvelTricks[] = {animState::dJumpStart01, animState::dJumpApex01,
                                             "BBounceStrike01"};
constexpr std::string_view grumboTricks[] = {animState::dJumpStart01, animState::dJumpApex01,
                                             animState::stunLand};
constexpr std::string_view tewlaTricks[] = {
    animState::lassoSwing,           animState::slipIdle01,      animState::lCopter01,
    animState::lCopterHeadUp01,      animState::tailSlide01,     animState::tailSlideJumpStart01,
    animState::tailSlideJumpApex01,  animState::tailSlideFall01, animState::tailSlideLand01,
    animState::tailSlideDJumpApex01,
};
constexpr ShinyColor trickRewards[] = {ShinyColor::Red, ShinyColor::Yellow, ShinyColor::Green,
                                       ShinyColor::Blue, ShinyColor::Red};

// Shared by all villagers. It starts at 0, so the first one to notice the player under the cheat
// heals him.
int cnt_nextMedic = 0;

bool cheating(CheatFlag cheat) {
    return zGameExtras_CheatFlags().has(cheat);
}

PromptRange promptRangeOf(const zNPCCommon& npc) {
    const bool petIndoors =
        npc.SelfType() == NpcType::Mewlet && globals.sceneCur->sceneID == fourCC("MD02");
    // The gap keeps the prompt from flickering at the edge: 4.5 away from an ordinary villager, it
    // stays as it was.
    return petIndoors ? PromptRange{2.75f, 3.25f} : PromptRange{4.0f, 5.0f};
}

float glyphHeightOf(const zNPCCommon& npc) {
    const NPCConfig& config = *npc.cfg_npc;
    const xVec3& extent = config.BoundMainExtent;
    // A box adds its y extent to the height of its centre, and any other shape twice its x extent:
    // a centre at 0.5 with an x extent of 0.5 gives 1.5.
    const float height =
        config.BoundMainCenter.y + (config.BoundMainIsBox ? extent.y : 2.0f * extent.x);
    switch (npc.SelfType()) {
        case NpcType::DorrigNpc:
            return height + (cheating(CheatFlag::BigDorrig) ? 1.0f : 0.5f);
        case NpcType::GrimwakeNpc:
            return height - 2.2f;
        default:
            return height;
    }
}

NPCGlyph* spinningGlyph(en_npcglyph kind, float turnPerFrame) {
    NPCGlyph* glyph = GLYF_Acquire(kind);
    // There may be no glyph to be had. The villager then goes without, which is why each later use
    // tests the pointer.
    if (glyph) {
        glyph->Enable(true);
        glyph->RotSet(xVec3{turnPerFrame, 0.0f, 0.0f}, false);
    }
    return glyph;
}

std::span<const std::string_view> tricksOf(Character character) {
    switch (character) {
        case Character::Grumbo:
            return grumboTricks;
        case Character::Tewla:
            return tewlaTricks;
        // Anyone but Grumbo and Tewla is judged by Corvel's tricks.
        default:
            return corvelTricks;
    }
}

bool playerIsDoingTrick() {
    const xAnimPlay* play = globals.player.ent.model->anim;
    // Either pointer may be null, which counts as no trick. Otherwise the state's whole name has
    // to match, not just its beginning.
    const xAnimState* state = play ? play->singles->state : nullptr;
    return state && std::ranges::count(tricksOf(gCurrentPlayer), std::string_view(state->name)) > 0;
}

}  // namespace

zNPCGoalPlayerNear::zNPCGoalPlayerNear(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

GoalStep zNPCGoalPlayerNear::Enter(float dt, void* ctxt) {
    // The order matters: the flags are emptied before `showMarkers` sets them, and the
    // conversation is sought before `showMarkers` looks at it.
    flg_playernear = {};
    npc<zNPCVillager>()->FindMyConverse();
    showMarkers();
    standOnTheSpot(*npc());
    tmr_greet = jittered(firstGreetingDelay);
    if (cheating(CheatFlag::Medics)) {
        ChkCheatMedic();
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPlayerNear::Exit(float dt, void* ctxt) {
    dropMarkers();
    npc<zNPCVillager>()->TossMyConverse();
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalStep zNPCGoalPlayerNear::Suspend(float dt, void* ctxt) {
    // Hidden but kept, since this goal comes back when the one pushed over it is done.
    if (glyph) {
        glyph->Enable(false);
    }
    if (widget) {
        widget->Off(npc());
    }
    return zNPCGoalCommon::Suspend(dt, ctxt);
}

GoalStep zNPCGoalPlayerNear::Resume(float dt, void* ctxt) {
    // The conversation may have gone in the meantime, and its markers go with it. A villager who
    // talks only to others never had one, so the flag saves its glyph.
    if (!npc<zNPCVillager>()->converse && !flg_playernear.has(Flag::TalksToOthers)) {
        dropMarkers();
    } else if (glyph) {
        glyph->Enable(true);
    }
    // A fresh delay, so that a greeting which was nearly due does not follow right upon the talk.
    tmr_greet = jittered(firstGreetingDelay);
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalPlayerNear::Process(float dt, void* ctxt) {
    // Comes first so that a villager who is leaving does not put the prompt up again in the same
    // step.
    if (const GoalRequest request = reasonToLeave()) {
        return request;
    }
    offerToTalk();
    placeGlyph();
    greet(dt);
    watchPlayer(dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

bool zNPCGoalPlayerNear::NPCMessage(NPCMsg* msg) {
    // A request that arrives while the goal is suspended is neither kept nor claimed, or it would
    // reopen the talk on return.
    const bool asked = msg->msgid == NpcMsgId::TalkRequest && GetState() == GoalState::Active;
    if (asked) {
        flg_playernear.set(Flag::TalkRequested);
    }
    return asked;
}

GoalRequest zNPCGoalPlayerNear::reasonToLeave() {
    if (flg_playernear.has(Flag::TalkRequested)) {
        // Cleared before the push. Left set, it would push the talk again as soon as this goal
        // resumed.
        flg_playernear.clear(Flag::TalkRequested);
        return GoalRequest::push(GoalId::Talk);
    }
    // Comes after the request, so a player who has asked gets his talk even if he looks away in
    // the same moment.
    if (npc()->SomethingWonderful().any() || !npc<zNPCVillager>()->PlayerIsStaring()) {
        return GoalRequest::set(GoalId::Idle);
    }
    return cheating(CheatFlag::DogTricks) ? ChkCheatDogTrix() : GoalRequest();
}

void zNPCGoalPlayerNear::showMarkers() {
    const zNPCVillager& self = *npc<zNPCVillager>();
    if (self.converse) {
        flg_playernear.set(Flag::CanTalk);
        glyph = spinningGlyph(NPCGLYPH_TALK, glyphTurnPerFrame);
        widget = NPCWidget_Find(en_NPC_UI_WIDGETS::Talk);
    } else if (self.hasSomethingToSay()) {
        flg_playernear.set(Flag::TalksToOthers);
        // Spins the other way from the talk glyph and comes without a widget, so `offerToTalk` has
        // nothing to do for this villager.
        glyph = spinningGlyph(NPCGLYPH_TALKOTHER, -glyphTurnPerFrame);
    }
}

void zNPCGoalPlayerNear::dropMarkers() {
    if (glyph) {
        glyph->Discard();
    }
    if (widget) {
        widget->Off(npc());
    }
    // A discarded glyph must not be touched again, and the nulls also make a second call harmless,
    // as when `Exit` follows a `Resume` that has already dropped the markers.
    glyph = nullptr;
    widget = nullptr;
    flg_playernear = {};
}

void zNPCGoalPlayerNear::offerToTalk() {
    if (!widget) {
        return;
    }
    zNPCCommon* self = npc();
    const PromptRange range = promptRangeOf(*self);
    // Squared, so the ranges are squared as well: the prompt goes beyond 25 and comes on below 16
    // for the ordinary 5 and 4.
    const float distance2 = self->XZDstSqToPlayer();
    if (distance2 > SQ(range.far)) {
        widget->Off(self);
    } else if (distance2 < SQ(range.near)) {
        widget->On(self);
    }

    // Only the villager who holds the prompt listens to the button. Otherwise one press could
    // start a talk with two who stand close together.
    const bool prompting = widget->NPCIsTheLocker(self) && widget->IsVisible();
    if (prompting && globals.pad->pressed.has(PadButton::R)) {
        zNPCMsg_SendMsg(NpcMsgId::TalkRequest, self);
    }
}

void zNPCGoalPlayerNear::placeGlyph() {
    if (glyph) {
        // Worked out afresh in each step, so the glyph follows the villager and rises as soon as
        // the cheat for Dorrig is switched on.
        glyph->PosSet(npc()->Pos() + g_Y3 * glyphHeightOf(*npc()));
        glyph->RotAddDelta();
    }
}

void zNPCGoalPlayerNear::greet(float dt) {
    if (tmr_greet >= 0.0f) {
        countDown(tmr_greet, dt);
        return;
    }
    tmr_greet = jittered(8.0f);
    // About 8 seconds plus a random share of 4. A separate statement fixes the order of the calls,
    // which a single sum would leave to the compiler.
    tmr_greet += 4.0f * xurand();
    DoAutoAnim(GoalSpot::FirstCue);
    if (cheating(CheatFlag::Panhandle)) {
        DoCheatPanHandle();
    }
}

void zNPCGoalPlayerNear::watchPlayer(float dt) {
    zNPCCommon& self = *npc();
    self.VelStop();
    xVec3 toPlayer;
    // Closer than 1 there is no turning, as small movements of the player would swing the
    // direction about.
    if (self.XYZDstSqToPlayer(&toPlayer) > 1.0f) {
        // One of the eight lowest cheat bits is enough. The reversed direction makes the villager
        // show its back.
        const bool snubs = zGameExtras_CheatFlags().hasAny(frownedUponCheats);
        self.TurnToFace(dt, snubs ? -toPlayer : toPlayer);
    }
}

void zNPCGoalPlayerNear::ChkCheatMedic() {
    // Counts the times a villager notices the player, not seconds. A new count of 5 to 9 means
    // that the fifth to ninth time from here heals again.
    if (--cnt_nextMedic <= 0) {
        cnt_nextMedic = 5 + xRandomIndex(5);
        zEntPlayer_GiveHealth(1);
    }
}

void zNPCGoalPlayerNear::DoCheatPanHandle() {
    // Takes 500 at each greeting, but only above 75000: 75001 becomes 74501, and exactly 75000
    // stays untouched.
    if (globals.player.shinies > 75000) {
        globals.player.shinies -= 500;
    }
}

/// Only one who can cheer pays up: the cheer is what keeps it from paying in every frame.
GoalRequest zNPCGoalPlayerNear::ChkCheatDogTrix() const {
    if (!playerIsDoingTrick() || !psyche->HasGoal(GoalId::Cheer)) {
        return {};
    }
    zEntPickup_SpawnNRewards(trickRewards, npc()->Center());
    return GoalRequest::push(GoalId::Cheer);
}
