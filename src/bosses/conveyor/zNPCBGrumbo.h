#pragma once

/// The conveyor-arena boss: a robot double of Grumbo on a works floor of conveyor belts round a
/// pool of goo. It smacks and spits goo globs that ride the belts, spins across the floor spraying
/// them until it sits dizzy, when a blow from behind costs it a point, and in the last round it
/// freezes the player with its breath. Eight swing hooks hang over the floor; holding one with the
/// lasso for half a second drops its three boxes. In round 2 every hit sends it to the fudge
/// machine, whose fudge raises the goo until the lower floor is flooded.
///
/// Three rounds: the hero, Tewla on the raised walk, the hero again. Each opens with the cutscene
/// of a manager "CSNMGR_ROUNDn"; the round's arena is set on that cutscene's first frame, or from
/// the pause hook when the game is paused instead.
///
/// Positions are world units, times seconds. The goals live in zNPCGoalBossGrum.h, the frame
/// update in grumboFrame.cpp, and the globs, boxes, camera and drawing in grumboGlobs.cpp.

#include <array>

#include "bosses/base/zNPCBoss.h"
#include "collision/shapes/xParabola.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "packages/AssetView.h"
#include "render/camera/xBinaryCamera.h"

struct RpAtomic;
struct xPar;
struct xParEmitter;
struct zPlatform;
struct zScene;

/// The boss's state flags.
enum class GrumFlag : u32 {
    Attacking = 0x1,      ///< Touching the boss or its bounds hurts the player (the spin).
    PlayerHurt = 0x2,     ///< By contact or a glob; leads to the taunt.
    Dizzy = 0x4,          ///< A blow from behind counts.
    HitFromBehind = 0x8,  ///< Set by `Damage` while dizzy.
    PlayerFrozen = 0x10,
    RoundMayAdvance = 0x20,  ///< Set by every goal's entry but Hit's and Spin's.
    StandingDizzy = 0x40,    ///< From the spin's stop to getting up: the back box drops behind it.
    InCutscene = 0x80,
    RoundChangePending =
        0x100,  ///< The round's arena is still to be applied; the next goal is Idle.
    RecenterCamera = 0x200,
};

/// The presenter lines already said, and one frame's memory.
enum class GrumComment : u32 {
    FirstDizzy = 0x1,
    FirstFreeze = 0x2,
    FirstDamage = 0x4,
    FullHealthDizzy1 = 0x8,
    FullHealthDizzy2 = 0x10,
    FullHealthDizzy3 = 0x20,
    Fudge = 0x40,
    LastRoundDizzy1 = 0x80,
    LastRoundDizzy2 = 0x100,
    LastRoundDizzy3 = 0x200,     ///< Also the dizzy sit's own comment.
    PlayerWasProtected = 0x400,  ///< The player's damage timer ran on the previous frame.
    FirstHit = 0x800,
    FirstSpin = 0x1000,
};

enum class GlobFlag : u32 {
    Active = 0x1,
    LandingFound = 0x2,  ///< The path's end time is the landing's.
    Landed = 0x4,
    OnBelt = 0x8,
};

enum class BoxFlag : u32 { Released = 0x1, Landed = 0x2 };

/// One goo glob: a path while it flies, a splat for a second once it lands.
struct bossGrumGlob {
    xParabola path;
    float age = 0.0f;  ///< Since launch, or since landing.
    xVec3 pos;         ///< A flying glob's is set when it is drawn.
    xVec3 norm;        ///< At the landing point; straight down marks a landing without a splat.
    xVec3 convVel;     ///< Of the belt it lies on.
    zPlatform* conv = nullptr;
    Flags<GlobFlag> flags;
};

/// One wooden box, which falls from out of sight when its hook is held.
struct bossGrumBox {
    xEnt* ent = nullptr;  ///< Null for a box that the scene lacks.
    float vel = 0.0f;     ///< Up positive.
    float height = 0.0f;
    float restHeight = 0.0f;
    Flags<BoxFlag> flags;
};

/// One of the shards that grow round a frozen player.
struct GrumIceShard {
    xVec3 axis;
    float angle = 0.0f;
    float scale = 0.0f;
    float targetScale = 0.0f;
};

inline constexpr int grumGlobCount = 50;
inline constexpr int grumHookCount = 8;
inline constexpr int grumBoxesPerHook = 3;
inline constexpr int grumBeltCount = 7;
inline constexpr int grumBoundCount = 4;
inline constexpr int grumChuckCount = 3;
/// The bit of a chuck's record that says it may be thrown out again.
inline constexpr u32 grumChuckReady = 0x1;
inline constexpr int grumBreathMarks = 4;
inline constexpr int grumShardCount = 10;
inline constexpr int grumHealthPickups = 2;
inline constexpr int grumSequenceRoom = 20;
inline constexpr int grumRoundCount = 3;
inline constexpr int grumCommentCount = 37;

/// The last round, which is the fight won.
inline constexpr s32 grumWonRound = 4;

/// The boss's bones, by what they are for (`sBone`).
enum class GrumBone {
    Facing,     ///< Its local -z is the boss's facing.
    MouthLeft,  ///< Bone points 1 and 2 are the mouth.
    MouthRight,
    SmackHand,
    Bone32,
    Bone34,
    Bound0,
    Bound1,
    Bound2,
    Bound3,
    ChuckSpawn = Bound3,
    Count,
};
inline constexpr std::array<int, static_cast<int>(GrumBone::Count)> sBone = {4,  19, 23, 42, 32,
                                                                             34, 39, 40, 45, 46};
/// The four body bounds: which `sBone` entry each follows, its radius, and its offset in that
/// bone's frame.
inline constexpr GrumBone sBoundBone[] = {GrumBone::Bound0, GrumBone::Bound1, GrumBone::Bound2,
                                          GrumBone::Bound3};
inline constexpr float sBoundRadius[] = {1.0f, 0.9f, 1.0f, 0.5f};
inline constexpr xVec3 sBoneOffset[] = {{-0.2f, 0, 0}, {0, 0, 0.5f}, {0.2f, 0, 0}, {0, 0, 0}};
static_assert(std::size(sBoundBone) == grumBoundCount &&
              std::size(sBoundRadius) == grumBoundCount &&
              std::size(sBoneOffset) == grumBoundCount);

/// The rig has these bones, from 0.
inline constexpr int grumBoneCount = 46;
/// The model chain has these.
inline constexpr int grumChainLength = 4;
/// Hidden at each reset.
inline constexpr int grumHiddenChainModel = 3;

struct zNPCBGrumbo : zNPCBoss {
    Flags<GrumFlag> bossFlags;
    s32 health = 0;
    s32 round = 1;
    float gooHeight = 0.0f;
    s32 gooLevel = 0;
    s32 noHookHeld = 1;
    xEnt* gooObj = nullptr;
    RpAtomic* spitModel = nullptr;
    RpAtomic* splatModel = nullptr;
    xVec3 arenaExtent;
    xVec3 fudgePos;
    xVec3 fudgeFacePos;
    s32 seqLength = 0;
    s32 seqIndex = 0;
    std::array<GoalId, grumSequenceRoom> goalSeq = {};
    std::array<bossGrumGlob, grumGlobCount> globs;
    s32 nextGlob = 0;
    float splatTimer = 0.0f;
    std::array<xEnt*, grumBoundCount>* boundEnts = nullptr;
    std::array<u32, grumChuckCount> chuckAvailable = {};
    std::array<zNPCCommon*, grumChuckCount> chucks = {};
    std::array<xBase*, grumChuckCount> chuckMovePoints = {};
    xParEmitterCustomSettings breathSettings;
    xParEmitter* breathEmitter = nullptr;
    std::array<xPar*, grumBreathMarks> breathPars = {};
    xPar* lastBreathPar = nullptr;
    s32 breathParCount = 0;
    float breathTime = 0.0f;
    float freezeTimer = -1.0f;
    xEnt* fudgeHandle = nullptr;
    xParEmitter* fudgeEmitter = nullptr;
    xParEmitter* steamEmitter = nullptr;
    std::array<std::array<bossGrumBox, grumBoxesPerHook>, grumHookCount> hookBoxes;
    bossGrumBox backBox;
    AssetView boxShrapnel;
    AssetView boxSplashShrapnel;
    float boxLandingTimer = 0.0f;
    float boxSplashTimer = 0.0f;
    std::array<xEnt*, grumHookCount> hooks = {};
    s32 heldHook = -1;
    float hookRestHeight = 0.0f;
    float hookHoldTime = 0.0f;
    xModelInstance* frozenPlayer = nullptr;
    xModelInstance* iceShell = nullptr;
    RpAtomic* iceShardModel = nullptr;
    /// Posed for each shard as it shatters. Kept for the scene, since its fragments read it.
    xModelInstance* shatterModel = nullptr;
    std::array<GrumIceShard, grumShardCount> shards;
    float shakeAmount = 0.0f;
    float shakePhase = 0.0f;
    AssetView iceBreakShrapnel;
    std::array<xBase*, grumRoundCount> roundManagers = {};
    float cutsceneTime = 0.0f;
    xBase* safeGroundPortal = nullptr;
    zNPCNewsFish* newsFish = nullptr;
    Flags<GrumComment> comments;
    float commentCooldown = 0.0f;
    s32 hurtCount = 0;
    s32 attacksSinceHurt = 0;
    s32 firstRound = 1;
    s32 roundStartDue = 0;
    std::array<xBase*, grumHealthPickups> healthPickups = {};
    std::array<zPlatform*, grumBeltCount> belts = {};
    xBinaryCamera bossCam;
    /// A required object, asset or part is missing: it stands there, harmless and without a camera.
    bool inert = false;

    using zNPCBoss::zNPCBoss;

    void Init(xEntAsset* entAsset) override;
    void Setup() override;
    void SelfSetup() override;
    void Reset() override;
    void Destroy() override;
    void Process(xScene* scene, float dt) override;
    void NewZoru(xScene* scene, float dt) override;
    void RenderExtra() override;
    void Damage(NpcDamage type, xBase* who, const xVec3* dir = nullptr) override;
    void DuploNotice(SpawnerNotice notice, void* data) override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;

    void gotoRound(s32 n);
    GoalId nextGoal();
    bool canSpawnChucks() const;
    /// The round's arena: who plays, where, and what is in place.
    void hiddenByCutscene();

    /// Says presenter line `line`, if there is a presenter.
    /// `line` is one of the presenter's lines in `sNFComment`.
    void say(const char* line);
    bool has(GrumFlag flag) const { return bossFlags.has(flag); }

    /// Bone point `which` (`sBone`), with an offset in the bone's frame.
    xVec3 bonePoint(GrumBone which, const xVec3* offset = nullptr) const;

    // The globs, boxes, camera and drawing (grumboGlobs.cpp).

    bossGrumGlob& getNextFreeGlob();
    void launchGlob(const xVec3& start, const xVec3& vel);
    void playSplat(const xVec3& point);
    void updateGlob(bossGrumGlob& glob, float dt);
    void RenderGlobs();
    void RenderFrozenPlayer();

    template <class Visit>
    void forEachBox(Visit visit) {
        for (auto& row : hookBoxes) {
            for (bossGrumBox& box : row) {
                visit(box);
            }
        }
        visit(backBox);
    }
};

/// The scene's boss; null when the scene has none.
extern zNPCBGrumbo* sGrum_Ptr;
extern bool sOthersHaventBeenAdded;
extern bool sUseBossCam;
/// The presenter's line that the tuning action "Speak" says.
extern s32 sCurrNFSound;

/// The tuning actions: the presenter says the selected line; the boss camera recentres.
void on_change_newsfish(zNPCBGrumbo& boss);
void onChangeRecenter(zNPCBGrumbo& boss);

/// The world point of bone `bone` of `matrices`, whose 0 is the model's frame, with an optional
/// local offset turned by the bone.
void GetBonePos(xVec3& out, const xMat4x3* matrices, int bone, const xVec3* offset);

void Grum_ResetGlobalStuff();

/// Turns the boss toward `target` by at most `rate` radians a second: 0 when it faces it, else -1
/// or 1 for the way it turned.
s32 Grum_FaceTarget(zNPCBGrumbo& boss, const xVec3& target, float rate, float dt);

/// The first landing of a path on a belt's top, by the boss's order of belts.
bool ParabolaHitsConveyors(const zNPCBGrumbo& boss, const xParabola& path, xCollis& contact);
/// Seconds until `belt` carries `point` to its far end.
float ConveyorZoruLeft(const zPlatform& belt, const xVec3& point);

void bossGrumBoxCheckCollide(zNPCBGrumbo& boss, bossGrumBox& box);
void bossGrumBoxUpdate(zNPCBGrumbo& boss, bossGrumBox& box, float dt);
void UpdateGrumboBossCam(zNPCBGrumbo& boss, float dt);

/// The freeze breath, of the scene's boss; without one they do nothing.
void StartFreezeBreath();
void EmitFreezeBreath(const xVec3& pos, const xVec3& direction, float dt, float elapsed,
                      float duration);
void StopFreezeBreath();

/// The scene's hooks: grid filing at set-up, and the pause step.
void zNPCBGrumbo_AddBoundEntsToGrid(zScene* scene);
void zNPCBGrumbo_GameIsPaused(zScene* scene);

xAnimTable* ZNPC_AnimTable_BossGrumbo();
