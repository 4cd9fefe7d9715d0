#pragma once

/// Hazards: what NPCs throw, spray, spit or blow up. They are no scene objects: 64 records in one
/// pool, configured in code as one of the kinds below, stepped once a frame by the NPC step and
/// drawn in two passes of the world render, opaque and translucent.
///
///     NPCHazard* bomb = HAZ_Acquire();
///     if (bomb && bomb->ConfigHelper(NPC_HAZ_FODBOMB)) {
///         bomb->SetNPCOwner(robot);
///         bomb->Start(&robot->Pos(), -1.0f);  // -1 keeps the kind's own life
///     } else if (bomb) {
///         bomb->Discard();
///     }
///
/// A launcher may keep the pointer only until its listener hears `HAZ_NOTE_DISCARD` (or, with no
/// listener, until the hazard's life is surely over): the next `HAZ_Acquire` reuses the record.
/// Rules count steps, not seconds, where they say so; the game steps at 60 a second.

#include "collision/shapes/xParabola.h"
#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/base/vectors.h"

struct xBound;
struct xModelInstance;
struct xShadowCache;
struct xSweptSphere;
struct zLightning;
struct zNPCCommon;
class UVAModelInfo;

enum en_npchaz : u32 {
    NPC_HAZ_NONE,
    NPC_HAZ_BOOMSMOKE,
    NPC_HAZ_BOOMBUBBLE,
    NPC_HAZ_FODBOMB,
    NPC_HAZ_CATTLEPROD,
    NPC_HAZ_TUBELETBLAST,
    NPC_HAZ_PUPPYNUKE,
    NPC_HAZ_DUPLOBOOM,
    NPC_HAZ_MUSHROOM,
    NPC_HAZ_DECOY,  ///< An unseen target for the bubble missile.
    NPC_HAZ_TTFLIGHT,
    NPC_HAZ_TTSPILL,
    NPC_HAZ_TTSTINK,
    NPC_HAZ_CHUCKBOMB,
    NPC_HAZ_CHUCKBLAST,
    NPC_HAZ_CHUCKBLOOSH,
    NPC_HAZ_BONEFLIGHT,
    NPC_HAZ_BONEBLAST,
    NPC_HAZ_OILBUBBLE,
    NPC_HAZ_OILOOZE,
    NPC_HAZ_OILBURST,
    NPC_HAZ_OILGLOB,
    NPC_HAZ_MONCLOUD,
    NPC_HAZ_FUNFRAG,
    NPC_HAZ_TIKITHUNDER,
    NPC_HAZ_ROBOBITS,
    NPC_HAZ_VISSPLASH,
    NPC_HAZ_NOMORE,
};

/// The hazard models, found by name at scene start.
enum class en_hazmodel : u32 {
    BoomBubble,
    BoomSmoke,
    FodBomb,
    TubeletBlast,
    DuploBlast,
    CattleProd,
    TarShot,
    TarSplat,
    Steam,
    Missile,
    ChuckSplish,
    ChuckSplash,
    Bone,
    SlickBubble,
    OilPuddle,
    OilBurst,
    OilGlob,
    Cloud,
    FragWrench,
    FragJoystick,
    FragSink,
    FragDuck,
    FragBra,
    FragHeadphones,
    FragCellphone,
    FragShoe,
    TikiThunder,
    RoboBits,
    VisSplashWave,
    PuppyNuke,
    Count,
};

/// Callers pass masks built from these, so the values are fixed.
enum HazardFlag : u32 {
    HAZ_FLAG_INUSE = 0x1,
    HAZ_FLAG_STARTED = 0x2,  ///< Only started hazards are stepped and drawn.
    HAZ_FLAG_RECYCLE = 0x4,  ///< Discarded at the next chance in the step.
    HAZ_FLAG_FIRSTSTEP = 0x8,
    HAZ_FLAG_RESTARTED = 0x20,  ///< Changed kind this step: keeps `HAZ_FLAG_FIRSTSTEP` one more.
    HAZ_FLAG_UPDATE = 0x80,
    HAZ_FLAG_VISIBLE = 0x100,
    HAZ_FLAG_OPAQUE = 0x200,    ///< Drawn in the opaque pass, not the translucent one.
    HAZ_FLAG_ADDITIVE = 0x400,  ///< From the model's pipe flags.
    HAZ_FLAG_UNLIT = 0x800,     ///< From the model's pipe flags.
    HAZ_FLAG_EXPIRES = 0x1000,  ///< Recycled once `lifeLeft` is below 0.
    HAZ_FLAG_HURTS = 0x2000,
    HAZ_FLAG_SPINSET = 0x4000,
    HAZ_FLAG_PHYSICAL = 0x8000,    ///< Solid: it spins, and the bubble missile meets it.
    HAZ_FLAG_GROUNDHIT = 0x20000,  ///< The flight is predicted to meet the level.
    HAZ_FLAG_HITSOLID = 0x40000,   ///< A sweep met something other than simple scenery.
    HAZ_FLAG_UVANIM = 0x80000,
    HAZ_FLAG_SHOOTABLE = 0x200000,   ///< The bubble missile destroys it.
    HAZ_FLAG_HITNOTED = 0x40000000,  ///< A sphere test has found contact.
};

enum en_haznote : u32 {
    HAZ_NOTE_DISCARD,   ///< The hazard is ending, and its record is free.
    HAZ_NOTE_KILL,      ///< Ended from outside; the discard note follows.
    HAZ_NOTE_HIT,       ///< A sphere test found contact, for the first time.
    HAZ_NOTE_RECONFIG,  ///< It changed kind in place.
};

struct NPCHazard;

/// What a goal derives a member from to hear about its hazard.
class HAZNotify {
public:
    virtual ~HAZNotify() = default;
    /// The answer is not looked at.
    virtual s32 Notify(en_haznote /*note*/, NPCHazard* /*hazard*/) { return 0; }
};

/// What `streak` holds when there is none.
inline constexpr u32 HAZ_NOSTREAK = 0xDEAD;

/// Kinds that fly along a parabola.
struct HazArcData {
    xVec3 impactPos;     ///< Where a sweep found a hit.
    xVec3 impactNormal;  ///< At the predicted or found impact; up when there is none.
    xParabola path;
    u8 staggerMask = 0;  ///< `HazStagger` bits: what the staggered sweeps look for.
    s32 staggerCount = 0;
    s32 staggerPhase = 0;
    xVec3 velocity;
    xVec3 target;  ///< Where the launcher wants it to land.
    u32 streak = HAZ_NOSTREAK;
};

enum class HazStagger : u8 { Statics = 0x1, Dynamics = 0x2, Npcs = 0x4 };

/// Kinds that rise and drift.
struct HazDriftData {
    xVec3 driftVel;
    xVec3 driftAccel;
};

struct HazProdData {
    zLightning* bolt = nullptr;
    zLightning* boltMirror = nullptr;
};

struct HazCloudData {
    float speed = 0.0f;  ///< Units a second.
    xVec3 anchor;        ///< The middle of where it may be, with `leash` the radius.
    float leash = 0.0f;
    float underZoru = 0.0f;  ///< Seconds the player has stood under it.
    zLightning* strike = nullptr;
    zLightning* warn = nullptr;
    xVec3 warnTarget;  ///< The origin when there is no warning.
};

/// One record of the pool.
struct NPCHazard {
    en_npchaz kind = NPC_HAZ_NONE;
    Flags<HazardFlag> flags;
    xVec3 pos;                        ///< Copied into the model's frame at the end of every step.
    xModelInstance* model = nullptr;  ///< Its own instance of its kind's model, or null.
    UVAModelInfo* uvaInfo = nullptr;  ///< Shared by the kind's model; used while `UVANIM` is set.
    float lifeTotal = 1.0f;           ///< Seconds it started with, or its predicted flight time.
    float lifeLeft = -1.0f;           ///< Counts down, to -1 at the lowest.
    float progress = 0.0f;            ///< From 0 to 1 over its life.
    float kindTimer = 0.0f;
    s32 kindCount = 0;  ///< A blast-sent mark, or a countdown between emissions.

    // What each kind keeps. All kinds have the spin and the sizes.
    xMat3x3 spin;  ///< Turned by once a step, not a second.
    float scaleStart = 0.0f;
    float scaleEnd = 0.0f;
    float scaleNow = 0.0f;  ///< The drawn size, and its radius against the player and the missile.
    HazArcData arc;
    HazDriftData drift;
    HazProdData prod;
    HazCloudData cloud;

    HAZNotify* notify = nullptr;
    zNPCCommon* owner = nullptr;
    xShadowCache* shadowCache = nullptr;  ///< The storm cloud's, for its shadow.

    // Its life (zNPCHazard.cpp).

    /// Back to a blank record. The model, the shadow cache and `uvaInfo` stay for `Cleanup`.
    void WipeIt();
    /// False for no kind, and for a kind whose model is not loaded: the record is then marked for
    /// recycling, and the caller should discard it at once.
    bool ConfigHelper(en_npchaz newKind);
    /// Changes kind in place, keeping its slot, place, owner and listener. Start it again after.
    void Reconfigure(en_npchaz newKind);
    /// `life` above 0 replaces the kind's; `position` may be null.
    void Start(const xVec3* position, float life);
    void PosSet(const xVec3* position);
    void SetNPCOwner(zNPCCommon* npc) { owner = npc; }
    void NotifyCBSet(HAZNotify* listener) { notify = listener; }
    void MarkForRecycle() { flags.set(HAZ_FLAG_RECYCLE); }
    /// Frees the record. Nothing happens to a free one.
    void Discard();
    /// Tells the listener it is being ended, then discards it.
    void Kill();
    void Cleanup();
    bool GrabModel(en_hazmodel which);
    void FreeModel();
    UVAModelInfo* GetUVAInfo(en_hazmodel which, float u, float v);
    void SetAlpha(float alpha);

    // Its frame. Without a model the axes are the world's, and turning does nothing.

    /// Per-step Euler angles; without them, random ones.
    void TypData_RotMatStore(const xVec3* angles);
    void TypData_RotMatSet(const xMat3x3& m);
    void TypData_RotMatApply(const xMat3x3& m);
    /// Looks along `dir`; with `roll`, turns once a second about it besides.
    void OrientToDir(const xVec3& dir, bool roll);
    xVec3 At() const;
    xVec3 Right() const;
    xVec3 Up() const;
    /// Where the model is drawn, or `pos` without one.
    xVec3 framePos() const;
    /// Seconds since the start, at most `lifeTotal`.
    float lifeElapsed() const;

    // Contact (zNPCHazardCollide.cpp).

    /// Tells the listener of the first contact.
    bool ColTestSphere(const xBound* bound, float radius);
    /// Only while the bound's centre is 0.5 to 1.5 heights above the hazard. Tells no one.
    bool ColTestCyl(const xBound* bound, float radius, float height) const;
    bool ColPlyrSphere(float radius);
    bool ColPlyrCyl(float radius, float height) const;
    /// One point, pushed away from the hazard when it has an owner.
    void HurtThePlayer();
    /// Predicts where the flight meets the level, and ends the flight there or 5 seconds late.
    void PreCollide();
    /// A sweep every 5 or 6 steps, each time for another kind of obstacle.
    void StaggeredCollide();
    void CollideResponse(const xSweptSphere& sweep, float time);

    // Each frame.

    void Timestep(float dt);
    void Render();

    // The kinds' steps and drawing (zNPCHazardBlast.cpp, zNPCHazardTar.cpp, zNPCHazardWater.cpp,
    // zNPCHazardOil.cpp, zNPCHazardDebris.cpp, zNPCHazardCloud.cpp). See the kind table.

    en_hazmodel PickFunFrag() const;
    void Upd_Explode(float dt);
    void Upd_FodBomb(float dt);
    void Upd_CattleProd(float dt);
    void Upd_TubeletBlast(float dt);
    void Upd_PuppyNuke(float dt);
    void Upd_DuploBoom(float dt);
    void Upd_Mushroom(float dt);
    void Upd_TikiThunder(float dt);
    void Upd_VisSplash(float dt);
    void DeathStar();
    void FodBombBubbles();
    void VisSplashSparklies();

    void Upd_TTFlight(float dt);
    void ReconZivZiv();
    void Upd_TTSpill(float dt);
    s32 KickSteamyStinky();
    void Upd_TTStink(float dt);
    void ZivZivFalumpf();
    void ZivZivGunkTrail();
    void ZivZivSplash(const xVec3* dir);
    void ZivZivLinger();

    void Upd_ChuckBomb(float dt);
    void DisperseBubWake(float size, const xVec3& v);
    void ReconChuck();
    void Upd_ChuckBlast(float dt);
    void WaterSplash(const xVec3* dir);
    void WavesOfEvil();
    s32 KickBlooshBlob(const xVec3& v);
    void Upd_ChuckBloosh(float dt);

    void Upd_BoneFlight(float dt);
    void ReconArfBone();
    void Upd_BoneBlast(float dt);

    void Upd_OilBubble(float dt);
    void ReconSlickOil();
    void OilSplash(const xVec3* dir);
    void Upd_OilOoze(float dt);
    s32 KickOilBurst();
    s32 KickOilGlobby();
    void Upd_OilBurst(float dt);
    void Upd_OilGlob(float dt);
    void StreakUpdate(u32 streakID, float width);

    void Upd_FunFrag(float dt);
    void Upd_RoboBits(float dt);

    void Upd_MonCloud(float dt);
    void renderMonCloud();
};

inline constexpr int hazardPoolSize = 64;

/// The pool, in pool order.
extern NPCHazard g_hazards[hazardPoolSize];

/// The first free record, wiped and counted; null when all are in use.
NPCHazard* HAZ_Acquire();
int HAZ_AvailablePool();

/// Calls `visit` for each hazard past its first step and not marked for recycling, whose flags
/// share a bit with `anyOf`, in pool order, until a call answers false.
void HAZ_Iterate(bool (*visit)(NPCHazard&, void*), void* userData, Flags<HazardFlag> anyOf);

void zNPCHazard_Startup();
void zNPCHazard_Shutdown();
void zNPCHazard_ScenePrepare();
void zNPCHazard_ScenePostInit();
void zNPCHazard_InitEffects();
void zNPCHazard_KillEffects();
/// Kills every hazard: the listeners hear both notes.
void zNPCHazard_SceneReset();
void zNPCHazard_SceneFinish();
void zNPCHazard_Timestep(float dt);
void zNPCCommon_Hazards_RenderAll(bool opaque);
