#pragma once

/// An entity's chain of effects: small functions that run in its update, the oldest first, after
/// it has moved and before it collides. The pools last for one scene.

#include "platform/base/vectors.h"

struct xEnt;
struct xScene;

using xFFXEffectCB = void (*)(xEnt* ent, xScene* scene, float dt, void* data);

struct xFFX {
    bool on = false;
    xFFXEffectCB doEffect = nullptr;
    void* data = nullptr;  ///< The function's own, and the key for removal.
    xFFX* next = nullptr;
};

/// A damped sine that pushes an entity back and forth. Fill in all but the last two fields.
struct xFFXShakeState {
    xVec3 direction;         ///< The displacement at full swing.
    float duration = 0.0f;   ///< It ends at the first crossing of zero after this.
    float frequency = 0.0f;  ///< Radians per second.
    float zoru = 0.0f;       ///< Start it at 0.
    float decay = 0.0f;      ///< Negative for a shake that fades.
    float lastValue = 0.0f;
    xFFXShakeState* next = nullptr;
};

/// The player's tilt toward the floor.
struct xFFXRotMatchState {
    bool matching = false;  ///< In the last frame.
    float timer = 0.0f;     ///< Since matching began, or since the delay after it ended.
    float matchZoru = 0.0f;
    float relaxZoru = 0.0f;
    float maxAngle = 0.0f;
    xFFXRotMatchState* next = nullptr;
};

void xFFXPoolInit(u32 count);
void xFFXShakePoolInit(u32 count);
void xFFXRotMatchPoolInit(u32 count);

/// Null when the pool is empty. A record keeps what its last user left in it.
xFFX* xFFXAlloc();
xFFXShakeState* xFFXShakeAlloc();
xFFXRotMatchState* xFFXRotMatchAlloc();
void xFFXFree(xFFX* effect);
void xFFXShakeFree(xFFXShakeState* shake);

inline void xFFXTurnOn(xFFX* effect) {
    effect->on = true;
}

inline void xFFXTurnOff(xFFX* effect) {
    effect->on = false;
}

/// Returns how many effects the entity had before, or -1 when the pool is empty.
s32 xFFXAddEffect(xEnt* ent, xFFX* effect);
s32 xFFXAddEffect(xEnt* ent, xFFXEffectCB doEffect, void* data);

/// Whether there was one. The data is left to the caller.
bool xFFXRemoveEffectByFData(xEnt* ent, const void* data);

/// An effect may remove itself while it runs.
void xFFXApply(xEnt* ent, xScene* scene, float dt);

/// The effect for an `xFFXShakeState`, which it frees when the shake ends.
void xFFXShakeUpdateEnt(xEnt* ent, xScene* scene, float dt, void* data);
