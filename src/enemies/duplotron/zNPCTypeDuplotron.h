#pragma once

/// The robot-spawning machine. It stands still and keeps releasing robots through a spawner, whose
/// spawn points and children it takes from its links, while it clanks, smokes in bursts and chases
/// its five lamps, and it shivers when the player comes near. One hit presses its own big red
/// button: spawning stops, it overheats for 120 frames under alarms and steam, and it blows up
/// into hazards, debris and its reward.

#include "npc/common/zNPCCommon.h"
#include "npc/goals/zNPCGoalStd.h"

struct xAnimTable;
struct zNPCSpawner;

/// In the order of `g_strz_dupoanim`.
enum class DupoAnim { Unknown, Idle01, Spawn01, Shiver01, Hurt01, Count };

struct zNPCDuplotron : zNPCCommon {
    static constexpr int lampCount = 5;

    float tmr_smoke = 0.0f;  ///< The smokestack's phase, over a second.
    zNPCSpawner* spawner = nullptr;
    float tmr_lights = 0.0f;
    s32 idx_light = 0;  ///< The lit lamp, 0 to 4.

    using zNPCCommon::zNPCCommon;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void Move(xScene*, float, xEntFrame*) override {}
    CollisionMask ColChkFlags() const override { return {}; }
    CollisionMask ColPenFlags() const override { return {}; }
    CollisionMask ColChkByFlags() const override;
    CollisionMask ColPenByFlags() const override;
    Flags<PhysicsFlag> PhysicsFlags() const override { return {}; }
    bool NPCMessage(NPCMsg* msg) override;
    void ParseLinks() override;
    void SelfSetup() override;
    bool IsAlive() const override;
    void DuploNotice(SpawnerNotice notice, void* data) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    void ParseChild(xBase& object);
    bool DupoHandleMail(NPCMsg* msg);
    /// Tells the spawner, when there is one.
    void tellSpawner(SpawnerNotice notice, void* data);

    // Effects.

    void VFXSmokeStack(float dt);
    void VFXOverheat(float dt);
    /// Faster, and flickering, when `urgency` is above 0.
    void VFXCycleLights(float dt, int urgency);
};

/// Working: spawning, and when hit, counting down to its end.
class zNPCGoalDuploLive : public zNPCGoalCommon {
public:
    static constexpr s32 countdownFrames = 120;

    enum Mode : s32 { Working, SelfDestructing };

    float tmr_check = 0.0f;  ///< Until the player's distance is looked at again.
    s32 cnt_countdown = 0;   ///< Frames.
    s32 mode_destruct = Working;

    explicit zNPCGoalDuploLive(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    void CheckPlayer();
    void SDS_BigRedButton();
    /// Whether the countdown is over.
    bool SDS_Countdown(float dt);
    void SDS_StartExplode();
};

class zNPCGoalDuploDead : public zNPCGoalDead {
public:
    explicit zNPCGoalDuploDead(GoalId id);
};

xFactoryInst* ZNPC_Create_Duplotron(u32 type, VrzMemGrow* grow, void* userData);
void ZNPC_Destroy_Duplotron(xFactoryInst* item);
xFactoryInst* GOALCreate_Duplotron(u32 type, VrzMemGrow* grow, void* userData);

void ZNPC_Duplotron_Startup();
inline void ZNPC_Duplotron_Shutdown() {}
inline void zNPCDuplotron_ScenePrepare() {}
void zNPCDuplotron_ScenePostInit();
void zNPCDuplotron_SceneFinish();

xAnimTable* ZNPC_AnimTable_Duplotron();
