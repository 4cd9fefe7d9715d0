/*
 * Runs the waves as a state machine that the owner's frame drives through Timestep. StartWave
 * lines the children up, Spawning lets them out one per delay, AllSpawned and MaxReached wait, and
 * WavesOver reports the end and may start again. Continuous mode borrows the first three states
 * from UpdateDiscreet and differs once all are out, when it lines up returning children instead of
 * waiting for the wave to die.
 */
#include "npc/spawner/zNPCSpawner.h"

#include <algorithm>

#include "npc/support/zNPCGeometry.h"

void zNPCSpawner::Timestep(float dt) {
    if (flg_spawner.has(SpawnerFlag::Heartbeat)) {
        ChildHeartbeat(dt);
    }
    if (flg_spawner.has(SpawnerFlag::Cleanup)) {
        ChildCleanup(dt);
    }
    // Cleanup comes before this test and so goes on during a pause, while the spawn timer stands
    // still.
    if (flg_spawner.has(SpawnerFlag::Paused)) {
        return;
    }
    tmr_spawn = std::max(-1.0f, tmr_spawn - dt);
    if (wavemode == en_SM_WAVE_MODE::Discrete) {
        UpdateDiscreet(dt);
    } else if (wavemode == en_SM_WAVE_MODE::Continuous) {
        UpdateContinuous(dt);
    }
}

void zNPCSpawner::ChildHeartbeat(float /*dt*/) {}

void zNPCSpawner::ChildCleanup(float /*dt*/) {
    if (state != SpawnerState::MaxReached && state != SpawnerState::WavesOver) {
        return;
    }
    // Runs from the back because a ChildDied notice takes the child out of actvlist; if that
    // happens during Damage, the entries still to be visited keep their places.
    for (s32 i = actvlist.cnt - 1; i >= 0; --i) {
        actvlist[i]->npc->Damage(NpcDamage::Instakill, nullptr, nullptr);
    }
    if (pendlist.cnt == 0 && actvlist.cnt == 0) {
        // Only the first child in use is asked whether it is back.
        const auto used = std::ranges::find_if(
            npcstat, [](const SMNPCStatus& stat) { return stat.npc != nullptr; });
        if (used == npcstat.end() || used->status == en_SM_NPC_STATUS::Available) {
            flg_spawner.clear(SpawnerFlag::Cleanup);
        }
    }
    ++cnt_cleanup;
}

void zNPCSpawner::beginWave() {
    // With nobody available the state stays StartWave, and the next step tries again.
    if (FillPending() > 0) {
        state = SpawnerState::Spawning;
        tellOwner(Event::DuplotronWaveBegin);
        flg_spawner.clear(SpawnerFlag::DoneSent);
    }
    // The first child thus comes a full delay after the wave begins.
    tmr_spawn = tym_delay;
}

void zNPCSpawner::spawnWhenDue() {
    if (tmr_spawn >= 0.0f) {
        return;
    }
    if (SMNPCStatus* const stat = NextPendingNPC()) {
        if (SMSPStatus* const point = SelectSP(stat)) {
            SpawnBeastie(stat, point);
        }
    }
    // A child with no clear point tries again one delay later.
    tmr_spawn = jittered(tym_delay);
}

void zNPCSpawner::UpdateDiscreet(float /*dt*/) {
    switch (state) {
        case SpawnerState::StartWave:
            beginWave();
            break;
        case SpawnerState::Spawning:
            // Tested before the limit, so a wave whose last child also uses up the limit passes
            // through AllSpawned first.
            if (pendlist.cnt == 0) {
                state = SpawnerState::AllSpawned;
            } else if (spawnLimitReached()) {
                // With max_spawn 3 and five children in line, this is reached after the third
                // spawn; MaxReached then makes the other two Available again.
                state = SpawnerState::MaxReached;
            } else {
                spawnWhenDue();
            }
            break;
        case SpawnerState::MaxReached:
            if (actvlist.cnt == 0) {
                state = SpawnerState::WavesOver;
            }
            ClearPending();
            break;
        case SpawnerState::AllSpawned:
            if (actvlist.cnt == 0) {
                state = SpawnerState::WavesOver;
            } else if (spawnLimitReached()) {
                state = SpawnerState::MaxReached;
            }
            break;
        case SpawnerState::WavesOver:
            endWaves(true);
            break;
    }
}

/// A discrete spawner below its limit starts the next wave; a continuous one stays over for good.
void zNPCSpawner::endWaves(bool startsAgain) {
    // Runs on each step spent in WavesOver, so DoneSent is what keeps the closing events from
    // being repeated. Both flags are read before the first event goes out.
    const bool ceased = flg_spawner.has(SpawnerFlag::Ceased);
    const bool told = flg_spawner.has(SpawnerFlag::DoneSent);
    if (!told) {
        tellOwner(Event::DuplotronWaveComplete);
    }
    if (spawnLimitReached()) {
        if (!told) {
            flg_spawner.set(SpawnerFlag::DoneSent);
            tellOwner(Event::DuplotronMaxNPCExpired);
            tellOwner(Event::DuplotronSuperDuperDone);
            if (ceased) {
                tellOwner(Event::DuplotronDuperIsDoner);
            }
        }
    } else if (ceased) {
        if (!told) {
            flg_spawner.set(SpawnerFlag::DoneSent);
            tellOwner(Event::DuplotronSuperDuperDone);
            tellOwner(Event::DuplotronDuperIsDoner);
        }
    } else if (startsAgain) {
        state = SpawnerState::StartWave;
    }
}

void zNPCSpawner::UpdateContinuous(float dt) {
    switch (state) {
        case SpawnerState::StartWave:
        case SpawnerState::Spawning:
        case SpawnerState::MaxReached:
            UpdateDiscreet(dt);
            break;
        case SpawnerState::AllSpawned:
            if (flg_spawner.has(SpawnerFlag::Ceased) || spawnLimitReached()) {
                state = SpawnerState::MaxReached;
            } else {
                if (tmr_spawn < 0.0f) {
                    // Returning children are looked for once per delay, and the timer starts anew
                    // before they are lined up. With a delay of about 5 seconds, a child that is
                    // back 1 second after a look waits about 4 for the next look and 5 more to
                    // spawn.
                    tmr_spawn = jittered(tym_delay);
                    ReFillPending();
                }
                if (pendlist.cnt > 0) {
                    state = SpawnerState::Spawning;
                }
            }
            break;
        case SpawnerState::WavesOver:
            endWaves(false);
            break;
    }
}
