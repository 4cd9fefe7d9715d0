#pragma once

/// The class on which every townsperson, enemy and boss is built. A kind overrides what it needs
/// and calls the common version for the rest; it builds its brain in `SelfSetup` and steps it in
/// `Process`. A row in zNPCTypes.cpp makes it available to levels.

#include "npc/brain/xGoal.h"
#include "npc/common/NPCConfig.h"
#include "npc/common/NpcDamage.h"
#include "npc/common/xNPCBasic.h"
#include "npc/common/zNPCLassoInfo.h"
#include "npc/common/zNPCSettings.h"
#include "npc/goals/GoalSpot.h"
#include "world/entity/zParam.h"

struct NPCMsg;
struct xAnimSingle;
struct xAnimTable;
struct xCollis;
struct xEntDrive;
struct xSFX;
struct xSpline3;
struct zAnimFxSound;
struct zMovePoint;

enum class NpcMoveFlag : u32 {
    Stationary = 0x1,
    Walks = 0x2,  ///< Feels gravity, and leaves its height to that and the floor.
    Flies = 0x4,
    FollowsSplines = 0x8,
};

enum class NpcMiscFlag : u32 {
    Scripted = 0x1,  ///< It has links on script events.
    SoundsQueued = 0x2,
    Scaled = 0x4,  ///< By the configuration's `ScaleModel`, every frame.
};

/// Asked for anew in each frame.
enum class ExtraRender : u32 { AfterScene = 0x1, AfterParticles = 0x2 };

/// What passes between a spawner, its owner and its children.
enum class en_SM_NOTICES {
    ChildDied,
    ChildAvailable,
    ChildRetired,
    Pause,
    Resume,
    SetDelay,
    Cease,
    CeaseAndCleanUp,
};
using SpawnerNotice = en_SM_NOTICES;

/// What `IsDying` answers. Only robots tell the last two apart.
enum NpcDying : int { npcAlive = 0, npcDead = 1, npcDying = 2 };

/// The short ones are for being sent again and again.
enum class NpcVibration { Soft, Normal, Hard, ShortSoft, ShortNormal, ShortHard, Other };

/// The reasons for NPCs to leave the player alone.
enum class Wonder : u32 {
    Cutscene = 0x1,
    PlayerDead = 0x2,
    PlayerWithoutControl = 0x4,
    Conversation = 0x8,
    PlayerInvisible = 0x20,
    MissileInFlight = 0x40,  ///< For townsfolk only.
    PlayerInTeleportBox = 0x80,
};

/// What a kind decides in the standard goals: their process callbacks.
struct BaselineCallbacks {
    xGoalProcessCB idle = nullptr;
    xGoalProcessCB patrol = nullptr;
    xGoalProcessCB wander = nullptr;
    xGoalProcessCB waiting = nullptr;
    xGoalProcessCB fidget = nullptr;
};

struct ScriptCallbacks {
    xGoalProcessCB script = nullptr;
    xGoalProcessCB anim = nullptr;
    xGoalProcessCB attack = nullptr;
    xGoalProcessCB move = nullptr;
    xGoalProcessCB follow = nullptr;
    xGoalProcessCB lead = nullptr;
    xGoalProcessCB wait = nullptr;
};

struct NPCSndQueue {
    NpcSound type = NpcSound::Any;  ///< `Any` marks an empty slot.
    u32 soundID = 0;
    float delay = 0.0f;
    float radius = 0.0f;
};

struct zNPCCommon : xNPCBasic {
    /// In place of a rate or an acceleration: the one that the configuration gives.
    static constexpr float configured = -1.0f;

    xEntAsset* entass = nullptr;
    const xEntNPCAsset* npcass = nullptr;
    const zNPCSettingsAsset* npcsetass = nullptr;
    zNPCSettings npcset;  ///< Events change it, and a reset restores it.
    NPCConfig* cfg_npc = nullptr;
    ModelParams parmdata;

    Flags<Vulnerable> flg_vuln;
    Flags<NpcMoveFlag> flg_move;
    Flags<NpcMiscFlag> flg_misc;
    Flags<ExtraRender> flg_xtrarend;

    zMovePoint* nav_past = nullptr;
    zMovePoint* nav_curr = nullptr;
    zMovePoint* nav_dest = nullptr;      ///< The point that it is walking to.
    zMovePoint* nav_lead = nullptr;      ///< The one after that.
    xSpline3* spl_mvptspline = nullptr;  ///< The way to `nav_dest`, if that is curved.
    float len_mvptspline = 0.0f;
    float dst_curspline = 0.0f;
    float spd_throttle = 0.0f;
    xEntDrive* drv_data = nullptr;  ///< For kinds that ride platforms.

    xPsyche* psy_instinct = nullptr;
    zNPCCommon* npc_duplodude = nullptr;  ///< The NPC that spawns this one.
    float tmr_fidget = 0.0f;              ///< Run by the goals.
    float tmr_invuln = 0.0f;              ///< It takes damage only while this is below 0.
    AssetView explosion;                  ///< The shrapnel that it leaves, if any.
    zNPCLassoInfo* lassdata = nullptr;
    NPCSndQueue sndQueue[npcSoundChannelCount];

    using xNPCBasic::xNPCBasic;

    // From asset to scene (zNPCCommon.cpp).

    void Init(xEntAsset* entAsset) override;
    void InitBounds();
    void Setup() override;
    virtual void ParseLinks();
    /// At every reset.
    virtual void ParseProps();
    virtual void SelfSetup() {}
    void Reset() override;
    virtual void Destroy() { SelfDestroy(); }
    virtual void SelfDestroy();

    void AddBaseline(xPsyche* psyche, const BaselineCallbacks& callbacks);
    /// Adds nothing unless the NPC is scripted.
    void AddScripting(xPsyche* psyche, const ScriptCallbacks& callbacks);
    void AddDEVGoals(xPsyche*) {}

    // Model parameters (zNPCCommonParams.cpp).

    /// Fills the configuration. It runs within `Init`, for the first NPC of each model only.
    virtual void ParseINI();
    /// The model's value, or else the default. `out` stays as it is when there is neither.
    void GetParm(NpcParm id, int& out) const;
    void GetParm(NpcParm id, float& out) const;
    void GetParm(NpcParm id, xVec3& out) const;
    void GetParm(NpcParm id, xVec4& out) const;
    void GetParm(NpcParm id, zMovePoint*& out) const;
    /// False for a parameter without one. Those of fewer numbers use the first.
    virtual bool GetParmDefault(NpcParm id, xVec4& out) const;
    void TagVerts();
    /// False, and nothing written, when the model does not name that vertex.
    bool GetVertPos(NpcVertex which, xVec3& out) const;
    /// Which window of a set of attacks, counting both from 1, holds an animation time; 0 for none.
    /// A negative time is that of the animation playing.
    int IsAttackFrame(float zoru, int set) const;

    // The frame, and movement (zNPCCommonMove.cpp).

    void Process(xScene* scene, float dt) override;
    void Move(xScene* scene, float dt, xEntFrame* motion) override;
    void BUpdate(const xVec3& pos) override;
    /// Gives the bound its configured shape around `pos`, and tells no one.
    void placeBound(const xVec3& pos);
    void NewZoru(xScene* scene, float dt) override;
    void CollideReview() override;
    virtual void RenderExtra() {}
    virtual void RenderExtraPostParticles() {}
    virtual float GenShadCacheRad() { return 2.4f; }
    virtual xEntDrive* PRIV_GetDriverData() { return nullptr; }
    static bool IsMountableType(BaseType type) { return type == BaseType::Platform; }

    void VelStop();
    /// These three return the speed.
    float ThrottleAdjust(float dt, float target, float accel = configured);
    /// `limit` is a share of the model's top speed.
    float ThrottleAccel(float dt, bool faster, float limit);
    /// Moves along `dir`, or straight on if that is zero. A walker follows its slope only if asked.
    float ThrottleApply(float dt, const xVec3& dir, bool keepHeight = false);
    /// Returns the angle turned.
    float TurnToFace(float dt, const xVec3& dir, float rate = configured);
    /// Turns the same way, and returns the direction on the ground that it will then face.
    xVec3 steerHeading(float dt, const xVec3& dir);
    /// These two replace what has been asked for earlier in this frame.
    void turnBy(float angle);
    void moveBy(const xVec3& step);
    /// A walker has no say in its height, so for one of those the offset is level.
    xVec3 travelVecToPos(const xVec3& pos) const;

    zMovePoint* FirstAssigned() const;
    /// Starts over at `point`, or else at the first assigned.
    void MvptReset(zMovePoint* point = nullptr);
    /// Takes the destination as reached and chooses the next. False when there is none.
    bool MvptCycle();
    bool CanDoSplines() const {
        return npcset.useNavSplines && flg_move.has(NpcMoveFlag::FollowsSplines);
    }

    // Places and distances (zNPCCommonSpace.cpp). `offset` gets the way from the NPC, and `dy` the
    // height that the XZ forms leave out.

    xVec3& Pos() const { return xEntGetPos(this); }
    const xVec3& Center() const { return bound.center(); }
    /// Places the model, if a position is given.
    xVec3& MatPosSet(const xVec3* pos);
    float BoundAsRadius(bool fromConfig) const;
    /// Too far from the camera to be updated, or to be drawn.
    bool isOutOfRange() const;

    xVec3 XYZVecToPos(const xVec3& pos) const { return pos - Pos(); }
    xVec3 XZVecToPos(const xVec3& pos, float* dy = nullptr) const;
    xVec3 XZVecToPlayer(float* dy = nullptr) const;
    float XYZDstSqToPos(const xVec3& pos, xVec3* offset = nullptr) const;
    float XYZDstSqToPlayer(xVec3* offset = nullptr) const;
    float XZDstSqToPos(const xVec3& pos, xVec3* offset = nullptr, float* dy = nullptr) const;
    float XZDstSqToPlayer(xVec3* offset = nullptr, float* dy = nullptr) const;
    /// From its eye. `target` may be null.
    bool HaveLOSToPos(const xVec3& pos, float range, xScene* scene, const xBase* target,
                      xCollis* contact = nullptr);

    // Events, messages and damage (zNPCCommonEvents.cpp).

    bool SysEvent(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget,
                  bool* handled) override;
    /// Whether it was taken. The common NPC takes all but the scene events that it does not know.
    virtual bool NPCMessage(NPCMsg* msg);
    /// If the NPC is open to it, the damage reaches it as a message. `who` may be null.
    virtual void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr);
    void ConvertHitEvent(xBase* from, EventParams params);
    /// Whether it agreed. Without a position it returns to where the level put it.
    virtual bool Respawn(const xVec3* pos, zMovePoint* mvptFirst, zMovePoint* mvptSecond);
    virtual void Stun(float /*seconds*/) {}
    virtual bool IsHealthy() const { return true; }
    virtual bool IsAlive() const { return true; }
    /// Beaten, or already gone. Only robots tell this from not being alive.
    virtual int IsDying() const { return npcAlive; }
    /// Whether the NPC accepts.
    virtual bool SetCarryState(CarryState) { return false; }
    virtual void DuploOwner(zNPCCommon* owner) { npc_duplodude = owner; }
    virtual void DuploNotice(SpawnerNotice, void* /*data*/) {}
    /// The player has slipped on this NPC's oil.
    virtual void YouOwnSlipFX() {}

    // What the player gets out of it (zNPCCommonFeedback.cpp).

    void GiveReward();
    /// These two may make the player comment.
    void PlayerKiltMe();
    void ISeePlayer();
    Flags<Wonder> SomethingWonderful() const;
    /// Rumbles the harder the smaller `distance` is, and not at all from `range` on.
    void Vibrate(float distance, float range);
    /// For the kind's own time, unless `zoru` is positive.
    void Vibrate(NpcVibration vibration, float zoru);

    /// Begins or ends a conversation, with `partner` or else with this NPC.
    void WonderOfTalking(bool on, xBase* partner = nullptr);
    /// The talk box calls these around a conversation, and the next two around each voiced line.
    virtual void SpeakBegin() {}
    virtual void SpeakEnd() {}
    virtual void SpeakStart(u32 /*soundID*/, u32 /*soundHandle*/, int /*talkAnim*/) {}
    virtual void SpeakStop() {}

    // Animation and the model (zNPCCommonAnim.cpp). All of it is safe without an animation player.

    /// The state that a goal should start at that moment; 0 for none.
    virtual u32 AnimPick(GoalId, GoalSpot, xGoal*) { return 0; }
    /// By the table's first transition into the state. Returns `stateID`, or 0 if there is none.
    u32 AnimStart(u32 stateID, bool forceRestart = false);
    /// Jumps there.
    void AnimSetState(u32 stateID, float zoru);
    xAnimTable* AnimGetTable() const;
    xAnimState* AnimFindState(u32 stateID) const;
    xAnimSingle* AnimCurSingle() const;
    xAnimState* AnimCurState() const;
    u32 AnimCurStateID() const;
    float AnimZoruCurrent() const;
    /// Of `state`, or else of the one playing.
    float AnimDuration(const xAnimState* state = nullptr) const;
    float AnimZoruRemain(const xAnimState* state = nullptr) const;

    /// Instance `index` of the chain, or null. A search can go on `from` instance number `start`.
    xModelInstance* ModelAtomicFind(int index, int start = -1,
                                    xModelInstance* from = nullptr) const;
    /// `instance`, or else the one at `index`. Both return it, or null when there is none.
    xModelInstance* ModelAtomicHide(int index, xModelInstance* instance = nullptr);
    xModelInstance* ModelAtomicShow(int index, xModelInstance* instance = nullptr);
    void ModelScaleSet(const xVec3& scale);
    void ModelScaleSet(float x, float y, float z) { ModelScaleSet({x, y, z}); }
    void ModelScaleSet(float factor) { ModelScaleSet(xVec3::create(factor)); }
    /// Matrix 0 is the model's own, and also stands in for bones that the model lacks.
    xMat4x3& BoneMat(int index) const;
    xVec3& BonePos(int index) const { return BoneMat(index).pos; }

    // Sound (zNPCCommonSound.cpp).

    /// Returns the handle, or 0 when nothing was started. `props` may be null.
    u32 SndStart(u32 soundID, const NPCSndProp* props, float radius);
    bool SndPlayRandom(NpcSound type);
    /// An animation's sound, or one like it. False when its type has been heard too recently.
    bool SndPlayFromAFX(const zAnimFxSound& effect, u32& handleOut);
    bool SndPlayFromSFX(const xSFX* sfx, u32* handleOut = nullptr);
    bool SndIsAnyPlaying() const;
    bool SndChanIsBusy(int channel) const;
    void SndKillSounds(int channel, bool all);
    void SndQueUpdate(float dt);

    // The lasso (zNPCCommonLasso.cpp).

    virtual zNPCLassoInfo* PRIV_GetLassoData() { return nullptr; }
    /// Whether the kind has a lasso record.
    bool LassoInit();
    /// Decides whether the NPC can be roped. A kind names its guides first.
    virtual bool LassoSetup();
    bool LassoUseGuides(int holdIndex, int grabIndex);
    bool LassoGetAnims(xModelInstance* holdModel, xModelInstance* grabModel);
    void LassoSyncAnims(LassoGuide which);
    virtual void LassoNotify(LassoEvent event);
    virtual bool CanRope() const { return flg_vuln.has(Vulnerable::Rope); }
    zNPCLassoInfo* GimmeLassInfo() const {
        return flg_vuln.has(Vulnerable::Rope) ? lassdata : nullptr;
    }
};
