/*
 * Holds the villagers' goals for talking, chattering, cheering and being hurt, and the factory
 * that creates them along with the balloon goals. `zNPCGoalOrate` is the base of the talk and
 * speak goals: it times the gestures and moves the jaw along a track while a line is on. The talk
 * goal learns from messages whether its line has ended, and leaves once that is so and its
 * shortest time is over. A `Process` that asks for no other goal ends in that of its base.
 */
#include "npc/townsfolk/zNPCGoalVillager.h"

#include "npc/brain/xFactory.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "npc/townsfolk/zNPCGoalBalloon.h"
#include "npc/townsfolk/zNPCGoalPlayerNear.h"
#include "npc/townsfolk/zNPCTypeVillager.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xJaw.h"
#include "world/flow/zGameExtras.h"
#include "world/objects/zEntPickupRewards.h"

namespace {

constexpr float shortestTalk = 0.25f;
constexpr float firstGestureDelay = 5.0f;

constexpr ShinyColor pocketChange[] = {ShinyColor::Red, ShinyColor::Green, ShinyColor::Blue};

void stopAndFace(zNPCCommon& npc, const xVec3& toPlayer, float dt) {
    npc.VelStop();
    // The length is squared, so this is a distance of about 0.03. Any closer, there is no useful
    // direction to turn to.
    if (toPlayer.length2() > 0.001f) {
        npc.TurnToFace(dt, toPlayer);
    }
}

void stopAndFacePlayer(zNPCCommon& npc, float dt) {
    xVec3 toPlayer;
    npc.XYZDstSqToPlayer(&toPlayer);
    stopAndFace(npc, toPlayer, dt);
}

float threeOrSix() {
    constexpr u32 coin = 0x800000;
    // A single bit of the random number decides between the two.
    return xrand() & coin ? 3.0f : 6.0f;
}

}  // namespace

void standOnTheSpot(zNPCCommon& npc) {
    npc.physicsFlags.clear(PhysicsFlag::Gravity);
    npc.VelStop();
}

GoalStep zNPCGoalOrate::Enter(float dt, void* ctxt) {
    // Has to be taken back in `Exit`, or the villager would go on counting as talking.
    npc()->WonderOfTalking(true);
    tmr_gesture = jittered(firstGestureDelay);
    standOnTheSpot(*npc());
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalOrate::Exit(float dt, void* ctxt) {
    npc()->WonderOfTalking(false);
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest zNPCGoalOrate::Process(float dt, void* ctxt) {
    gesture(dt);
    syncLips(dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

void zNPCGoalOrate::lineStarted(const xJawTrack* jaw) {
    jaw_data = jaw;
    tmr_jaw = 0.0f;
    // Below 0, so the next step gestures at once and the speaker moves as the line begins.
    tmr_gesture = -1.0f;
}

void zNPCGoalOrate::lineStopped() {
    // Without a track the next `syncLips` sets the jaw to 0, so the mouth does not stay open as
    // the line left it.
    jaw_data = nullptr;
    tmr_jaw = 0.0f;
}

void zNPCGoalOrate::gesture(float dt) {
    if (tmr_gesture < 0.0f) {
        DoAutoAnim(GoalSpot::SecondCue);
        const float spread = threeOrSix();
        tmr_gesture = threeOrSix();
        // Only the deviation of the second draw is added. With a base of 3 and a spread of 6 that
        // came out as 6.5, the wait is 3.5 seconds.
        tmr_gesture += jittered(spread) - spread;
    }
    countDown(tmr_gesture, dt);
}

void zNPCGoalOrate::syncLips(float dt) {
    if (jaw_data) {
        tmr_jaw += dt;
    }
    // There may be no animation playing. The jaw's clock runs on regardless, so it stays in step
    // with the sound.
    if (xAnimSingle* single = npc()->AnimCurSingle()) {
        single->bilinear[0] = jaw_data ? xJaw_EvalData(jaw_data, tmr_jaw) : 0.0f;
    }
}

zNPCGoalTalk::zNPCGoalTalk(GoalId id) : zNPCGoalOrate(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalTalk::Enter(float dt, void* ctxt) {
    auto* self = npc<zNPCVillager>();
    if (!self->converse) {
        self->FindMyConverse();
    }

    // A task box with nothing left to say never answers, so it counts as done until it does.
    flg_talkDone = false;
    // The flags are set before `start_talk`, so that a `TalkStarted` arriving during that call is
    // not overwritten. Without a conversation the line counts as unfinished, and the goal waits
    // for `TalkStopped`.
    flg_lineDone = self->converse != nullptr;
    if (self->converse) {
        self->hithere.npc = self;
        self->converse->set_callback(&self->hithere);
        self->converse->start_talk(self);
    }
    tmr_lineCheck = shortestTalk;
    pos_talk = self->Pos();
    return zNPCGoalOrate::Enter(dt, ctxt);
}

GoalRequest zNPCGoalTalk::Process(float dt, void* ctxt) {
    // Set at the end of an earlier step, which leaves a new line time to clear it again through
    // `TalkStarted`.
    if (flg_talkDone) {
        return leave();
    }

    zNPCCommon& self = *npc();
    stopAndFacePlayer(self, dt);
    // Held to the spot where the talk began, whatever has pushed the villager since. The height is
    // left alone.
    self.frame->mat.pos.x = pos_talk.x;
    self.frame->mat.pos.z = pos_talk.z;
    self.frame->mode.set(FrameMode::PositionSet);

    // Both are needed: the flag may be true from the start, and the quarter second gives the
    // conversation time to begin a line.
    if (tmr_lineCheck < 0.0f && flg_lineDone) {
        self.SndKillSounds(npcTalkChannel, false);
        flg_talkDone = true;
    }
    countDown(tmr_lineCheck, dt);
    return zNPCGoalOrate::Process(dt, ctxt);
}

bool zNPCGoalTalk::NPCMessage(NPCMsg* msg) {
    switch (msg->msgid) {
        case NpcMsgId::TalkStarted:
            // Clears both, so a line that follows closely on the last keeps the talk open.
            flg_lineDone = flg_talkDone = false;
            return true;
        case NpcMsgId::TalkStopped:
            flg_lineDone = true;
            return true;
        default:
            // A blow is claimed but does nothing, so it does not break off the conversation.
            return msg->msgid == NpcMsgId::Damage;
    }
}

void zNPCGoalTalk::lineStarted(const xJawTrack* jaw) {
    zNPCGoalOrate::lineStarted(jaw);
    // The line is under way, so the shortest time is waived and only its end is awaited.
    tmr_lineCheck = -1.0f;
}

void zNPCGoalTalk::StartSFX(const xSFX* effect) {
    if (effect) {
        npc()->SndPlayFromSFX(effect);
    }
}

/// A conversation that the level has forced has no goal below it.
GoalRequest zNPCGoalTalk::leave() {
    // Above another goal, it pops back and leaves the conversation in place, as
    // `zNPCGoalPlayerNear` looks for it on resuming. At the bottom there is nothing to return to,
    // so it lets go of the conversation and sets the safe goal instead.
    if (psyche->IndexInStack(GetID()) > 0) {
        return GoalRequest::pop();
    }
    npc<zNPCVillager>()->TossMyConverse();
    return GoalRequest::set(psyche->GIDOfSafety());
}

GoalStep zNPCGoalSpeak::Enter(float dt, void* ctxt) {
    pos_speak = npc()->Pos();
    return zNPCGoalOrate::Enter(dt, ctxt);
}

GoalRequest zNPCGoalSpeak::Process(float dt, void* ctxt) {
    stopAndFace(*npc(), npc()->XZVecToPlayer(), dt);
    return zNPCGoalOrate::Process(dt, ctxt);
}

bool zNPCGoalSpeak::NPCMessage(NPCMsg* msg) {
    // Claims every message but the order to switch off, so nothing else gets past it to interrupt
    // the speech.
    return !msg->isEvent(Event::NPCSetActiveOff);
}

zNPCGoalChatter::zNPCGoalChatter(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalChatter::Enter(float dt, void* ctxt) {
    zNPCCommon& self = *npc();
    // A particular line plays only if it was handed over for this entry. Both marks are wiped
    // below, so the next chatter picks at random unless it is given a new one.
    if (flg_info.has(GoalInfo::InputGiven) && aid_oneLiner != 0) {
        snd_oneLiner = self.SndStart(aid_oneLiner, NPCS_SndFindProps(NpcSound::OneLiner),
                                     self.cfg_npc->SoundRadius);
    } else {
        self.SndPlayRandom(NpcSound::OneLiner);
    }
    aid_oneLiner = 0;
    flg_info = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalChatter::Process(float dt, void* ctxt) {
    zNPCCommon& self = *npc();
    stopAndFacePlayer(self, dt);
    // The quarter second keeps the goal from ending before the sound is reported as playing. After
    // that, a free talk channel or complete silence ends it.
    if (psyche->TimerGet() > shortestTalk &&
        (!self.SndChanIsBusy(npcTalkChannel) || !self.SndIsAnyPlaying())) {
        return GoalRequest::set(GoalId::Idle);
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

GoalStep zNPCGoalCheer::Enter(float dt, void* ctxt) {
    npc()->SndPlayRandom(NpcSound::Cheering);
    return zNPCGoalLoopAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalCheer::Process(float dt, void* ctxt) {
    stopAndFacePlayer(*npc(), dt);
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

zNPCGoalHurt::zNPCGoalHurt(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalHurt::Enter(float dt, void* ctxt) {
    npc()->SndPlayRandom(NpcSound::Exclaim);
    // Paid on entry, so once for each time the goal starts and not for each frame of the pain.
    ChkRewardCheat();
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalHurt::Process(float dt, void* ctxt) {
    // Repeated in each step, so that he does not slide while the animation plays.
    npc()->VelStop();
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

void zNPCGoalHurt::ChkRewardCheat() const {
    if (zGameExtras_CheatFlags().has(CheatFlag::RichTownsfolk)) {
        zEntPickup_SpawnNRewards(pocketChange, npc()->Center());
    }
}

namespace {

// Pairs each goal's ID with its class. A goal without a row here cannot be made by
// `GOALCreate_Villager`, so a new one needs its row as well as its class.
constexpr FactoryClass villagerGoalClasses[] = {
    classRow<zNPCGoalCheer>(GoalId::Cheer),           classRow<zNPCGoalHurt>(GoalId::Hurt),
    classRow<zNPCGoalPlayerNear>(GoalId::PlayerNear), classRow<zNPCGoalTalk>(GoalId::Talk),
    classRow<zNPCGoalChatter>(GoalId::Chatter),       classRow<zNPCGoalSpeak>(GoalId::Speak),
    classRow<zNPCGoalBalloon>(GoalId::Balloon),       classRow<zNPCGoalBoyRide>(GoalId::BoyRide),
    classRow<zNPCGoalBoyFall>(GoalId::BoyFall),       classRow<zNPCGoalBoyWeep>(GoalId::BoyWeep),
    classRow<zNPCGoalBoySwim>(GoalId::BoySwim),
};

}  // namespace

xFactoryInst* GOALCreate_Villager(u32 type, VrzMemGrow* grow, void*) {
    return createFromClasses(villagerGoalClasses, type, grow);
}
