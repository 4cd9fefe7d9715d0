#pragma once

/// How townsfolk talk, cheer and flinch.

#include "npc/goals/zNPCGoalAnim.h"
#include "platform/base/vectors.h"

struct xJawTrack;
struct xSFX;

/// Stops the NPC and takes its weight off, so that it turns without sliding down a slope.
/// `RestoreColFlags` undoes it.
void standOnTheSpot(zNPCCommon& npc);

/// What the two ways of holding a conversation share: the villager stands, gestures and moves its
/// jaw to the lines, while all other NPCs leave the player alone.
class zNPCGoalOrate : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// `jaw` is null for a sound without a track.
    virtual void lineStarted(const xJawTrack* jaw);
    void lineStopped();

private:
    void gesture(float dt);
    void syncLips(float dt);

    float tmr_gesture = 0.0f;
    const xJawTrack* jaw_data = nullptr;
    float tmr_jaw = 0.0f;
};

/// Starts the conversation of the villager's task box, and ends with it. Without a task box it
/// lasts until another goal is set.
class zNPCGoalTalk : public zNPCGoalOrate {
public:
    explicit zNPCGoalTalk(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
    void lineStarted(const xJawTrack* jaw) override;

    /// Plays a sound object as the villager's own. Null does nothing.
    void StartSFX(const xSFX* effect);

private:
    GoalRequest leave();

    float tmr_lineCheck = 0.0f;  ///< The talk does not end before this has run out.
    bool flg_talkDone = false;
    bool flg_lineDone = false;  ///< The task box has nothing more to say.
    xVec3 pos_talk;
};

/// Takes part in a conversation that the level has started. The talk box sets it and ends it.
class zNPCGoalSpeak : public zNPCGoalOrate {
public:
    using zNPCGoalOrate::zNPCGoalOrate;

    xVec3 pos_speak;  ///< Where it stood when it began to speak.

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

/// Says one line: the sound given with `GoalInfo::InputGiven`, or else one of its kind's.
class zNPCGoalChatter : public zNPCGoalCommon {
public:
    u32 aid_oneLiner = 0;
    u32 snd_oneLiner = 0;  ///< The handle of that sound.

    explicit zNPCGoalChatter(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalCheer : public zNPCGoalLoopAnim {
public:
    using zNPCGoalLoopAnim::zNPCGoalLoopAnim;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalHurt : public zNPCGoalPushAnim {
public:
    explicit zNPCGoalHurt(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void ChkRewardCheat() const;
};

/// The townsfolk's goals, 'NGS8' to 'NGSB'; null for any other code, or when there is no memory.
xFactoryInst* GOALCreate_Villager(u32 type, VrzMemGrow* grow, void* user);
