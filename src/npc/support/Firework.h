#pragma once

/// Rockets that trail exhaust. An owner launches one by filling in a free record of the pool, and
/// moves it itself: the pool changes only its velocity.

#include "platform/base/Flags.h"
#include "platform/base/types.h"
#include "platform/base/vectors.h"

enum class FireworkState : u8 { Free, Held, Flying, Detonating, Finished };

enum class FireworkFlag : u16 {
    Fresh = 0x2,  ///< Until its next step.
    Live = 0x4,   ///< Only these are stepped.
};

struct Firework {
    static constexpr float acc_thrust = 15.0f;
    static constexpr float acc_gravity = -10.0f;  ///< Downward, so they are drawn up.

    FireworkState fwstate = FireworkState::Free;
    Flags<FireworkFlag> fwflags;
    float tym_lifetime = 0.0f;
    float tmr_remain = 0.0f;
    xVec3 pos;
    xVec3 vel;

    void Update(float dt);
    void FlyFlyFly(float dt);
};

inline Firework g_fireworks[32];

void Firework_ScenePrepare();
void Firework_SceneReset();
void Firework_SceneFinish();
void Firework_Timestep(float dt);
void Firework_Release(Firework* firework);
