#pragma once

/// Everything that hurts the player, and everything that the player is given.

#include "platform/base/vectors.h"

struct xBase;
struct xEnt;

/// As an amount of damage: one point that ignores the cool-downs, unless it would be the last.
inline constexpr u32 unblockableDamage = 666;

/// How fast, and for how many seconds, a knock-back pushes.
inline constexpr float sPlayerNPC_KnockBackVel = 11.5f;
inline constexpr float sPlayerNPC_KnockBackZoru = 0.5f;

/// Bosses ask this before they hurt or push the player. No move sets it.
inline bool gPlayerDamageImmune = false;

/// Whether the damage was taken. If it was, a given `velocity` becomes the player's.
bool zEntPlayer_Damage(xBase* source, u32 amount, const xVec3* velocity = nullptr);

/// The same, with a push along the ground away from `from`.
bool zEntPlayer_DamageNPCKnockBack(xBase* source, u32 amount, const xVec3& from);
void zEntPlayer_DamageKnockIntoAir(float height);

/// Throws the player back to the last firm floor. False when dead, or when that is out of reach.
bool zEntPlayerKnockToSafety(xEnt* ent);

/// A negative count takes away, down to 0.
void zEntPlayer_GiveHealth(s32 count);
void zEntPlayer_GiveShinyObject(s32 count);
void zEntPlayer_GiveGrumsSocksCurrentLevel(s32 count);
void zEntPlayer_GiveLevelPickupCurrentLevel(s32 count);

/// Starts the celebration. The pickup raises the count itself.
void zEntPlayer_GiveSpatula(s32 count);

/// Something thrown has landed on the seesaw `launcher`, which is to throw the player.
void zEntPlayer_GrumboLaunch(xEnt* launcher);
