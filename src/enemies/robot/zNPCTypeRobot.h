#pragma once

/// The class of every robot enemy. A robot's life is carried by its goals: it is dying while a
/// damage, knock or bash goal is on top, dead in its afterlife or limbo, and alive otherwise.
///
/// The brain is in zNPCRobotBrain.cpp, the animations in zNPCRobotAnims.cpp, the goals in the
/// zNPCGoalRobo files and the home area in NPCArena.h. A kind derives from `zNPCRobot`, builds on
/// its brain in `SelfSetup`, picks its own animations in `AnimPick` and gets a row in the kinds
/// table of zNPCTypeRobot.cpp.

#include "collision/motion/xEntDrive.h"
#include "enemies/robot/NPCArena.h"
#include "npc/common/zNPCCommon.h"
#include "npc/hazard/zNPCHazard.h"

struct NPCGlyph;
struct SpotAnims;
struct RobotBrain;
struct xCollis;
class UVAModelInfo;

/// The fight that alert robots join. Joining and leaving change nothing yet.
struct NPCBattle {
    void JoinBattle(zNPCCommon*) {}
    void LeaveBattle(zNPCCommon*) {}
};

extern NPCBattle g_GlobalBattleData;

/// What a projectile is aimed with, for `LaunchProjectile`.
struct RobotShot {
    float speed = 0.0f;  ///< Units a second, along the ground.
    float minRange = 0.0f;
    NpcVertex vertex = NpcVertex::Attack;  ///< Where it leaves the model.
    float maxLead = 0.0f;  ///< Seconds of the player's movement that it leads him by, at most.
    float heightOffset = 0.0f;
};

/// The two lasso guides of a kind, by their places in the model chain. -1 for none.
struct LassoModels {
    int hold = -1;
    int grab = -1;
};

struct zNPCRobot : zNPCCommon {
    int hitpoints = 1;  ///< Never below 0 once pain has been inflicted.
    NPCArena arena;
    NPCBattle* battle = nullptr;  ///< While the Alert goal is active.
    int idx_headBone = -1;        ///< The bone that `TurnThemHeads` turns; -1 for none.
    float tmr_stunned = -1.0f;    ///< Seconds. Run by the stun goals.
    NPCGlyph* glyf_stun = nullptr;
    int cnt_wake = 0;  ///< Frames, for the wake bubbles.
    /// The robot's own lasso record. The common part's `lassdata` points at it, when the kind has
    /// one at all.
    zNPCLassoInfo lassdata;
    xEntDrive drvdata;
    bool standsInForKind = false;  ///< Made plain for a type code that has no class of its own.

    using zNPCCommon::zNPCCommon;

    // zNPCTypeRobot.cpp.

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    void ParseINI() override;

    // The brain (zNPCRobotBrain.cpp).

    void SelfSetup() override;
    /// A kind's `SelfSetup` runs the base one, then this.
    void extendBrain(const RobotBrain& brain);
    void AddStunThrow(xPsyche* psyche);
    /// Only while it can be roped.
    void AddLassoing(xPsyche* psyche);
    void AddDamage(xPsyche* psyche);
    void AddSpawning(xPsyche* psyche);
    void AddMiscTypical(xPsyche* psyche);

    bool IsHealthy() const override { return hitpoints > 0; }
    bool IsAlive() const override { return !IsDead(); }
    int IsDying() const override;
    bool IsDead() const { return IsDying() == npcDead; }
    /// How many hit points it has lost; 0 when dead.
    int IsWounded() const;
    /// A negative amount takes them all.
    void InflictPain(int amount, bool giveReward);
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
    /// A kind's pick: its own row for the goal, or else the robots'.
    u32 animPickFrom(std::span<const SpotAnims> rows, GoalId goal, GoalSpot spot, xGoal* which);
    /// A kind's own sounds, in place of the robots', for its `ParseINI`.
    void useSounds(NPCSndTable table);
    float GenShadCacheRad() override;
    xEntDrive* PRIV_GetDriverData() override { return &drvdata; }
    zNPCLassoInfo* PRIV_GetLassoData() override;
    virtual LassoModels LassoModelIndex() const;

    // Mail and the player's hands (zNPCRobotMail.cpp).

    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    bool NPCMessage(NPCMsg* msg) override;
    virtual bool RoboHandleMail(NPCMsg* msg);
    void DuploOwner(zNPCCommon* owner) override;
    void LassoNotify(LassoEvent event) override;
    bool LassoSetup() override;
    bool SetCarryState(CarryState state) override;
    void Stun(float seconds) override;

    // The frame (zNPCRobotFrame.cpp).

    void DoAliveStuff(float dt);
    void CheckFalling(float dt);
    void TurnThemHeads();
    void DoFX_Motorboat(float dt);
    void CollideReview() override;
    /// Whether a contact is one that hurts a robot: a damaging surface, or goo.
    static bool isHurtingContact(const xCollis& contact);
    /// At `height` above the robot, or over its bound when that is negative.
    void SyncStunGlyph(float dt, float timeLeft, float height);
    /// Stops a fall for this frame.
    void BunnyHopSet();

    CollisionMask ColChkFlags() const override;
    CollisionMask ColPenFlags() const override;
    CollisionMask ColChkByFlags() const override;
    CollisionMask ColPenByFlags() const override;
    Flags<PhysicsFlag> PhysicsFlags() const override;

    // Movement that the kinds' goals share. These return the distance.

    float FacePos(const xVec3& pos, float dt, float turnRate);
    float FacePlayer(float dt, float turnRate);
    float FaceAntiPlayer(float dt, float turnRate);
    float MoveTowardsArena(float dt, float speed);
    /// A point `distance` to one side of home, on the side away from the player.
    xVec3 CornerOfArena(float distance) const;
    /// The model's vertex, or else a little in front of the bound's centre and above it.
    xVec3 vertPosOrAhead(NpcVertex which) const;
    /// Lobs a hazard of `kind` at where the player will be. False when none could be launched.
    bool LaunchProjectile(en_npchaz kind, const RobotShot& shot);

    /// One line on standard error, for a model that lacks a bone or a vertex that the kind uses.
    /// "Its model has no `lacks`, so `consequence`."
    void complainOfModel(const char* lacks, const char* consequence) const;

    // Effects (zNPCRobotEffects.cpp).

    /// At the bound's centre without a position.
    void ShowerConfetti(const xVec3* pos);
    void VFXStarTrek(float dt, const xVec3& pos, const xVec3& velocity);

private:
    bool ropeable = false;  ///< What the lasso set-up decided.
    bool warnedNoArena = false;
};

/// The kinds factory, for every robot type code. An unlisted code makes a plain robot.
xFactoryInst* ZNPC_Create_Robot(u32 type, VrzMemGrow* grow, void* userData);
void ZNPC_Destroy_Robot(xFactoryInst* item);

/// What the robots set up once, after their animation names: there is nothing more to set up.
inline void PlayTheFiddle() {}
void ZNPC_Robot_Startup();
inline void ZNPC_Robot_Shutdown() {}
void zNPCRobot_ScenePrepare();
void zNPCRobot_ScenePostInit();
void zNPCRobot_SceneReset();
void zNPCRobot_SceneFinish();
void zNPCRobot_Timestep(xScene* scene, float dt);

/// Counted by the kinds that need a step of their own, at their `Init`.
extern int g_cnt_fodbzzt;
extern int g_cnt_doraro;
/// Set once a frame; the kind that scrolls its textures clears its flag.
extern bool g_needuvincr_tube;
extern bool g_needuvincr_bzzt;
extern bool g_needuvincr_nightlight;
extern bool g_needuvincr_slickshield;
/// The Dodav's shield, which scrolls its texture.
extern UVAModelInfo g_uvaShield;
