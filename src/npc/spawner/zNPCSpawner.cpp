/*
 * Holds the scene's depot of spawners and the bookkeeping each spawner does on its children and
 * points. The records live in the fixed arrays npcstat and spawnpts, while pendlist and actvlist
 * only point into npcstat, so a record's status and its place in a list have to change together.
 * An owner takes a spawner with zNPCSpawner_GetInstance, calls Subscribe, then SetWaveMode and the
 * two Add methods, and lastly Reset, which links children to points and so needs both arrays
 * filled. After that, notices about the children change their statuses, and those decide who can
 * be put in line again.
 */
#include "npc/spawner/zNPCSpawner.h"

#include <algorithm>

#include "foundation/util/xUtil.h"
#include "world/events/zEvent.h"

namespace {

constexpr u32 depotTag = fourCC("SPWN");
constexpr int depotSize = 16;
constexpr float startingDelay = 5.0f;
constexpr s32 noLimit = -1;
constexpr float shortestDelay = 1.0f;

/// The scene's spawners, free or lent.
st_XORDEREDARRAY<zNPCSpawner> g_smdepot;

}  // namespace

void zNPCSpawner_Startup() {}
void zNPCSpawner_Shutdown() {}

void zNPCSpawner_ScenePrepare() {
    XOrdInit(&g_smdepot, depotSize, false);
    for (int i = 0; i < depotSize; ++i) {
        XOrdAppend(&g_smdepot, new (depotTag, nullptr) zNPCSpawner());
    }
}

// Deletes lent spawners as well as free ones, so a pointer got from zNPCSpawner_GetInstance must
// not be used after this.
void zNPCSpawner_SceneFinish() {
    for (zNPCSpawner* spawner : g_smdepot) {
        delete spawner;
    }
    XOrdDone(&g_smdepot, false);
}

zNPCSpawner* zNPCSpawner_GetInstance() {
    const auto free = std::ranges::find_if(g_smdepot, [](const zNPCSpawner* spawner) {
        return !spawner->flg_spawner.has(SpawnerFlag::InUse);
    });
    if (free == g_smdepot.end()) {
        return nullptr;
    }
    (*free)->flg_spawner.set(SpawnerFlag::InUse);
    return *free;
}

// Sets a delay of 5 seconds and no limit, so it has to come before SetWaveMode, whose values it
// would overwrite.
void zNPCSpawner::Subscribe(zNPCCommon* owner) {
    npc_owner = owner;
    tym_delay = startingDelay;
    max_spawn = noLimit;
    state = SpawnerState::StartWave;
    XOrdInit(&pendlist, maxChildren, false);
    XOrdInit(&actvlist, maxChildren, false);
}

void zNPCSpawner::SetWaveMode(en_SM_WAVE_MODE mode, float delay, s32 maxSpawn) {
    wavemode = mode;
    tym_delay = delay;
    max_spawn = maxSpawn;
}

bool zNPCSpawner::AddSpawnPoint(zMovePoint* mp) {
    const auto free = std::ranges::find(spawnpts, nullptr, &SMSPStatus::sp);
    if (free == spawnpts.end()) {
        return false;
    }
    *free = {.sp = mp, .npc_preferred = nullptr};
    return true;
}

bool zNPCSpawner::AddSpawnNPC(zNPCCommon* npc) {
    const auto free = std::ranges::find(npcstat, nullptr, &SMNPCStatus::npc);
    const bool added = free != npcstat.end();
    // A new child starts as Dead, and ReFillPending passes it over until a ChildAvailable notice
    // arrives.
    if (added) {
        *free = {.npc = npc, .status = en_SM_NPC_STATUS::Dead, .sp_preferred = nullptr};
    }
    npc->DuploOwner(npc_owner);
    return added;
}

void zNPCSpawner::Reset() {
    cnt_spawned = 0;
    state = SpawnerState::StartWave;
    cnt_cleanup = 0;
    // Only InUse survives, so the spawner stays lent, while Paused, Ceased, Cleanup and DoneSent
    // are dropped.
    flg_spawner = (flg_spawner & SpawnerFlag::InUse) | SpawnerFlag::Heartbeat;
    ClearPending();
    ClearActive();
    MapPreferred();
}

// Links both ways: the child will spawn only at this point, and SelectSP keeps other children off
// it. A child whose first move point is not a spawn point stays unlinked and takes whatever
// unreserved point is clear.
void zNPCSpawner::MapPreferred() {
    for (SMNPCStatus& stat : npcstat) {
        if (!stat.npc) {
            continue;
        }
        zMovePoint* const first = stat.npc->FirstAssigned();
        if (SMSPStatus* const point = first ? StatForSP(first) : nullptr) {
            stat.sp_preferred = first;
            point->npc_preferred = stat.npc;
        }
    }
}

void zNPCSpawner::Notify(en_SM_NOTICES notice, void* data) {
    // Meaningful only for the three child notices; for SetDelay the same pointer is read as a
    // float.
    auto* const child = static_cast<zNPCCommon*>(data);
    switch (notice) {
        case en_SM_NOTICES::ChildDied:
            ToastedBeastie(child);
            SetNPCStatus(child, en_SM_NPC_STATUS::Dead);
            break;
        case en_SM_NOTICES::ChildAvailable:
            SetNPCStatus(child, en_SM_NPC_STATUS::Available);
            break;
        case en_SM_NOTICES::ChildRetired:
            SetNPCStatus(child, en_SM_NPC_STATUS::Retired);
            break;
        case en_SM_NOTICES::Pause:
            flg_spawner.set(SpawnerFlag::Paused);
            break;
        case en_SM_NOTICES::Resume:
            // Once the spawner has ceased, Resume no longer lifts a pause; Reset does.
            if (!flg_spawner.has(SpawnerFlag::Ceased)) {
                flg_spawner.clear(SpawnerFlag::Paused);
            }
            break;
        case en_SM_NOTICES::SetDelay:
            if (data) {
                // A delay of 0.25 becomes 1 second. The countdown already running is left alone,
                // so the new delay counts from the next time the timer is set.
                tym_delay = std::max(*static_cast<const float*>(data), shortestDelay);
            }
            break;
        case en_SM_NOTICES::Cease:
            if (!flg_spawner.has(SpawnerFlag::Ceased)) {
                // Empties the line so that nobody else spawns; children already in play stay, and
                // the wave ends with them.
                ClearPending();
                flg_spawner.set(SpawnerFlag::Ceased);
                if (state == SpawnerState::WavesOver && !flg_spawner.has(SpawnerFlag::DoneSent)) {
                    tellOwner(Event::DuplotronDuperIsDoner);
                }
            }
            break;
        case en_SM_NOTICES::CeaseAndCleanUp:
            ClearPending();
            flg_spawner.set({SpawnerFlag::Ceased, SpawnerFlag::Cleanup});
            break;
    }
}

bool zNPCSpawner::Receivable(en_SM_NOTICES notice, void* data) const {
    switch (notice) {
        case en_SM_NOTICES::ChildDied:
        case en_SM_NOTICES::ChildAvailable:
        case en_SM_NOTICES::ChildRetired:
            return Owned(static_cast<const zNPCCommon*>(data));
        case en_SM_NOTICES::Pause:
        case en_SM_NOTICES::Resume:
        case en_SM_NOTICES::SetDelay:
        case en_SM_NOTICES::Cease:
            return true;
        default:
            return false;
    }
}

bool zNPCSpawner::Owned(const zNPCCommon* npc) const {
    // Free records hold null, so without the first test a null child would be found in one of
    // them.
    return npc && std::ranges::find(npcstat, npc, &SMNPCStatus::npc) != npcstat.end();
}

void zNPCSpawner::ClearPending() {
    for (SMNPCStatus* stat : pendlist) {
        stat->status = en_SM_NPC_STATUS::Available;
    }
    XOrdReset(&pendlist);
}

void zNPCSpawner::ClearActive() {
    for (SMNPCStatus* stat : actvlist) {
        stat->status = en_SM_NPC_STATUS::Available;
    }
    XOrdReset(&actvlist);
}

s32 zNPCSpawner::FillPending() {
    ClearPending();
    return ReFillPending();
}

// Adds to the line without emptying it. Only Available children are taken and they turn Pending at
// once, so nobody is lined up twice. The result is the whole line: two waiting and one newly added
// give 3.
s32 zNPCSpawner::ReFillPending() {
    for (SMNPCStatus& stat : npcstat) {
        if (stat.npc && stat.status == en_SM_NPC_STATUS::Available) {
            XOrdAppend(&pendlist, &stat);
            stat.status = en_SM_NPC_STATUS::Pending;
        }
    }
    return pendlist.cnt;
}

SMNPCStatus* zNPCSpawner::NextPendingNPC() {
    return xUtil_select(pendlist.list, pendlist.cnt);
}

// Takes the child off the living list but leaves its status to the caller. The owner hears of the
// death even when the child has no record here.
void zNPCSpawner::ToastedBeastie(zNPCCommon* npc) {
    if (SMNPCStatus* const stat = StatForNPC(npc)) {
        XOrdRemove(&actvlist, stat);
    }
    tellOwner(Event::DuplotronNPCKilled);
}

SMSPStatus* zNPCSpawner::StatForSP(const zMovePoint* mp) {
    const auto found = std::ranges::find(spawnpts, mp, &SMSPStatus::sp);
    return mp && found != spawnpts.end() ? &*found : nullptr;
}

SMNPCStatus* zNPCSpawner::StatForNPC(const zNPCCommon* npc) {
    const auto found = std::ranges::find(npcstat, npc, &SMNPCStatus::npc);
    return npc && found != npcstat.end() ? &*found : nullptr;
}

void zNPCSpawner::SetNPCStatus(const zNPCCommon* npc, en_SM_NPC_STATUS status) {
    if (SMNPCStatus* const stat = StatForNPC(npc)) {
        stat->status = status;
    }
}

void zNPCSpawner::tellOwner(Event event) const {
    if (npc_owner) {
        zEntEvent(npc_owner, event);
    }
}
