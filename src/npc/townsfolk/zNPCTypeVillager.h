#pragma once

/// The base of all friendly characters. A villager goes about the standard goals until the player
/// comes near, then greets him, and talks from a task box if its asset names one.

#include "npc/common/zNPCCommon.h"
#include "ui/talk/zTaskBox.h"

/// Passes the start and the end of a task box's conversation on to a villager, as messages.
struct HiThere final : ztaskbox::callback {
    zNPCCommon* npc = nullptr;

    void on_talk_start() override;
    void on_talk_stop() override;
};

struct TalkCallbacks {
    xGoalProcessCB playerNear = nullptr;
    xGoalProcessCB talk = nullptr;
    xGoalProcessCB chatter = nullptr;
    xGoalProcessCB speak = nullptr;
};

struct zNPCVillager : zNPCCommon {
    static constexpr int talkAnimCount = 4;

    HiThere hithere;
    ztaskbox* converse = nullptr;  ///< Known only while the player is near or being talked to.
    int idx_talkAnim = 0;  ///< Asked for by the last line. Out of range leaves it to chance.

    using zNPCCommon::zNPCCommon;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void SelfSetup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void CollideReview() override;
    float GenShadCacheRad() override { return 1.5f; }

    CollisionMask ColChkFlags() const override;
    CollisionMask ColPenFlags() const override { return zNPCVillager::ColChkFlags(); }
    CollisionMask ColChkByFlags() const override { return characterClasses; }
    CollisionMask ColPenByFlags() const override { return characterClasses; }
    Flags<PhysicsFlag> PhysicsFlags() const override;

    /// Offers it to the goals, then to `FolkHandleMail`, then to the common NPC.
    bool NPCMessage(NPCMsg* msg) override;
    virtual bool FolkHandleMail(NPCMsg* msg);

    void SpeakBegin() override;
    void SpeakEnd() override;
    void SpeakStart(u32 soundID, u32 soundHandle, int talkAnim) override;
    void SpeakStop() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal*) override;

    /// Whether the player is near enough to be greeted. Where he looks makes no difference.
    bool PlayerIsStaring() const;
    /// Whether its asset names a task box, for any of the three characters.
    bool hasSomethingToSay() const;
    /// Looks up the task box for the character being played.
    void FindMyConverse();
    void TossMyConverse() { converse = nullptr; }

protected:
    /// Builds the brain around the goals that `addOwnGoals` adds.
    virtual void addOwnGoals(xPsyche* psyche);
    void AddTalking(xPsyche* psyche, const TalkCallbacks& callbacks);
    bool wasAskedForTalkAnim() const { return idx_talkAnim >= 0 && idx_talkAnim < talkAnimCount; }

private:
    void ChkCheatSize();
    void ParseNonRandTalk();
};

/// The one level in which townsfolk float, and touch nothing.
bool folkSceneIsWeightless();
/// The baseline goals' callback: breaks off to greet the player.
GoalRequest FOLK_grul_goAlert(xGoal* goal, void* data, float dt, void* ctxt);

/// The class of a townsfolk code ('NTS1', 'NTF0' to 'NTFL'); any other code makes a plain villager.
/// Null when there is no memory.
xFactoryInst* ZNPC_Create_Villager(u32 type, VrzMemGrow* grow, void* user);
void ZNPC_Destroy_Villager(xFactoryInst* item);
void ZNPC_Villager_Startup();
inline void ZNPC_Villager_Shutdown() {}
inline void zNPCVillager_ScenePrepare() {}
void zNPCVillager_ScenePostInit();
inline void zNPCVillager_SceneReset() {}
void zNPCVillager_SceneFinish();
void zNPCVillager_SceneTimestep(xScene* scene, float dt);
