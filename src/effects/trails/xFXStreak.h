#pragma once

/// Streaks: the swoosh behind a moving edge, such as a weapon's. The owner hands in the edge every
/// frame, and the last 50 are drawn as a fading band.

#include "platform/base/vectors.h"

/// What a start gives when all streaks are in use. It and all higher handles are ignored.
inline constexpr u32 noStreak = 10;
inline constexpr u32 noShine = 2;

void xFXStreakInit();

/// An edge is kept every `interval` seconds. It starts with `life` (1 is opaque) and loses
/// `fadeRate` of it a second. Texture 0 is the usual one, and a null colour is white.
u32 xFXStreakStart(float interval, float fadeRate, float life, u32 textureID,
                   const iColor_tag* colorA, const iColor_tag* colorB, bool shrink);
void xFXStreakUpdate(u32 streak, const xVec3& a, const xVec3& b);

/// The streak frees itself once it has faded.
void xFXStreakStop(u32 streak);

void xFXStreakUpdate(float dt);
void xFXStreakRender();

// Hits ask for a shine, but none is ever started, so there is none to update or draw.

inline void xFXShineInit() {}
inline u32 xFXShineStart(const xVec3& /*pos*/, float, float, float, float, u32, const iColor_tag*,
                         const iColor_tag*, float, s32) {
    return noShine;
}
inline void xFXShineUpdate(float /*dt*/) {}
inline void xFXShineRender() {}
