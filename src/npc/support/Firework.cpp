/*
 * Steps the pool of rockets from Flying through Detonating to Finished and then frees them, one
 * state per step at most. Update changes velocity and emits exhaust but does not touch the
 * position.
 */
#include "npc/support/Firework.h"

#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/support/zNPCGeometry.h"

void Firework::Update(float dt) {
    if (fwstate == FireworkState::Flying) {
        FlyFlyFly(dt);
        // Sees the time left by the previous step, as the countdown comes last in Update.
        if (tmr_remain < 0.0f) {
            fwstate = FireworkState::Detonating;
        }
    } else if (fwstate == FireworkState::Detonating) {
        fwstate = FireworkState::Finished;
    }
    countDown(tmr_remain, dt);
}

void Firework::FlyFlyFly(float dt) {
    // Thrust lasts for the first three quarters of the flight: with a lifetime of 4 seconds it
    // stops when 1 is left.
    const bool burning = tmr_remain > 0.25f * tym_lifetime;
    if (burning) {
        vel += xVec3Normalized(vel) * (acc_thrust * dt);
    }
    vel += g_NY3 * (acc_gravity * dt);
    NPAR_EmitFWExhaust(pos, g_O3);
}

void Firework_ScenePrepare() {
    NPAR_PartySetup(en_nparptyp::Firework);
    Firework_SceneReset();
}

void Firework_SceneReset() {
    for (Firework& firework : g_fireworks) {
        Firework_Release(&firework);
    }
}

void Firework_SceneFinish() {
    Firework_SceneReset();
}

void Firework_Timestep(float dt) {
    for (Firework& firework : g_fireworks) {
        // Relies on Free and Held being the lowest states.
        if (firework.fwstate <= FireworkState::Held || !firework.fwflags.has(FireworkFlag::Live)) {
            continue;
        }
        // Finished is thus visible to the owner until the next step.
        if (firework.fwstate == FireworkState::Finished) {
            Firework_Release(&firework);
        } else {
            firework.Update(dt);
            firework.fwflags.clear(FireworkFlag::Fresh);
        }
    }
}

// Only the state changes; flags, times and vectors keep their old values until the next launch
// fills them in.
void Firework_Release(Firework* firework) {
    firework->fwstate = FireworkState::Free;
}
