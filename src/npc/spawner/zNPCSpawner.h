#pragma once

/// Lets one NPC, its owner, bring its children into play in waves at a set of spawn points. The
/// owner takes a spawner from the scene's depot of 16 at its setup, lists its points and children,
/// and steps it from its own frame. The spawner respawns children one at a time at free points,
/// counts them, notices their deaths, and reports each wave's course to the owner as events.

#include <array>

#include "foundation/util/xOrderedArray.h"
#include "npc/brain/xRMemData.h"
#include "npc/common/zNPCCommon.h"

struct xBound;
struct zMovePoint;

enum class SpawnerFlag : u32 {
    InUse = 0x1,   ///< Taken from the depot.
    Ceased = 0x2,  ///< No further waves.
    Paused = 0x4,
    Heartbeat = 0x8,
    Cleanup = 0x10,   ///< The children are being got rid of.
    DoneSent = 0x20,  ///< The owner has been told that the waves are over.
};

enum class en_SM_WAVE_MODE : s32 {
    Continuous,  ///< Children are replaced as they die.
    Discrete,    ///< A wave ends when all its children are dead. Other values stop the waves.
};

enum class en_SM_NPC_STATUS : s32 {
    Dead,  ///< Or not yet available.
    Available,
    Pending,  ///< Waiting in `pendlist` for a spawn point.
    Active,   ///< Spawned and alive, in `actvlist`.
    Retired,  ///< Its owner said so.
};

/// The course of the waves.
enum class SpawnerState : s32 {
    StartWave,
    Spawning,
    MaxReached,
    AllSpawned,  ///< Discrete: waiting for the wave to die. Continuous: for children to come back.
    WavesOver,
};

struct SMSPStatus {
    zMovePoint* sp = nullptr;             ///< Null while the record is free.
    zNPCCommon* npc_preferred = nullptr;  ///< The child whose first move point this is.
};

struct SMNPCStatus {
    zNPCCommon* npc = nullptr;  ///< Null while the record is free.
    en_SM_NPC_STATUS status = en_SM_NPC_STATUS::Dead;
    zMovePoint* sp_preferred = nullptr;  ///< Its first move point, when that is a spawn point.
};

struct zNPCSpawner : VrzMemData {
    static constexpr int maxPoints = 16;
    static constexpr int maxChildren = 16;

    Flags<SpawnerFlag> flg_spawner;
    zNPCCommon* npc_owner = nullptr;  ///< Gets every event.
    float tym_delay = 0.0f;           ///< Seconds between two spawns, give or take an eighth.
    s32 max_spawn = 0;                ///< Spawns allowed in all; 0 or less is no limit.
    en_SM_WAVE_MODE wavemode = en_SM_WAVE_MODE::Continuous;
    SpawnerState state = SpawnerState::StartWave;
    float tmr_spawn = 0.0f;  ///< Until the next spawn.
    s32 cnt_spawned = 0;
    std::array<SMSPStatus, maxPoints> spawnpts;
    std::array<SMNPCStatus, maxChildren> npcstat;
    st_XORDEREDARRAY<SMNPCStatus> pendlist;
    st_XORDEREDARRAY<SMNPCStatus> actvlist;  ///< The living spawned children.
    s32 cnt_cleanup = 0;                     ///< Steps spent cleaning up.

    void Subscribe(zNPCCommon* owner);
    void SetWaveMode(en_SM_WAVE_MODE mode, float delay, s32 maxSpawn);
    /// False when all 16 are used.
    bool AddSpawnPoint(zMovePoint* mp);
    /// False when all 16 are used. The child is told its owner all the same.
    bool AddSpawnNPC(zNPCCommon* npc);
    /// Starts the first wave again.
    void Reset();
    void MapPreferred();

    /// The owner calls it from its frame.
    void Timestep(float dt);
    /// `data` is the child for the first three notices and a float for `SetDelay`.
    void Notify(en_SM_NOTICES notice, void* data);
    bool Receivable(en_SM_NOTICES notice, void* data) const;
    bool Owned(const zNPCCommon* npc) const;

    void ClearPending();
    void ClearActive();
    s32 FillPending();
    s32 ReFillPending();
    SMNPCStatus* NextPendingNPC();
    SMSPStatus* SelectSP(const SMNPCStatus* stat);
    void SpawnBeastie(SMNPCStatus* stat, SMSPStatus* sp);
    void ToastedBeastie(zNPCCommon* npc);
    bool IsSPLZClear(const zMovePoint* mp) const;
    /// Whether an NPC that can be bumped into overlaps `bound` or, with `xz`, stands within its
    /// sphere across. Spawning machines and tikis do not count.
    bool IsNearbyMover(const xBound& bound, bool xz, xCollis* coll = nullptr) const;
    SMSPStatus* StatForSP(const zMovePoint* mp);
    SMNPCStatus* StatForNPC(const zNPCCommon* npc);
    void SetNPCStatus(const zNPCCommon* npc, en_SM_NPC_STATUS status);

    void ChildHeartbeat(float dt);
    void ChildCleanup(float dt);
    void UpdateDiscreet(float dt);
    void UpdateContinuous(float dt);

private:
    bool spawnLimitReached() const { return max_spawn > 0 && cnt_spawned >= max_spawn; }
    void tellOwner(Event event) const;
    void spawnWhenDue();
    void beginWave();
    void endWaves(bool startsAgain);
};

void zNPCSpawner_Startup();
void zNPCSpawner_Shutdown();
void zNPCSpawner_ScenePrepare();
void zNPCSpawner_SceneFinish();

/// A free spawner of the depot, now in use, or null.
zNPCSpawner* zNPCSpawner_GetInstance();
