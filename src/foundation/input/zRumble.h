#pragma once

/// Rumble by situation. The forms without a port use the active controller.

#include "foundation/input/xPad.h"

struct xEnt;

/// Named for how they feel. Level data gives them by number.
enum class _tagTWRumbleType : u32 {
    None = 0,
    LongHum = 1,
    Thump = 2,
    QueuedJolt = 3,
    LightShake = 4,
    MediumShake = 5,
    HeavyShake = 6,
    LightThenMedium = 7,
    MediumThenHeavy = 8,
    Tap = 9,
    NearEntity = 10,  ///< Longer the nearer the player is to the entity.
    QueuedKnock = 11,
    Bump = 12,
    QueuedBump = 13,
    LongBuzz = 14,
    HumThenBlast = 15,
    LongerBuzz = 16,
    Tick = 17,
    Slam = 18,
};

/// These do nothing while the rumble setting is off.
void zRumbleStart(s32 port, _tagTWRumbleType situation, const xEnt* ent = nullptr);
void zRumbleStart(_tagTWRumbleType situation, const xEnt* ent = nullptr);

/// The full `seconds` at distance 0, and nothing from the range on. Both are given squared.
void zRumbleStartDistance(s32 port, float distance2, float range2, _tagRumbleType kind,
                          float seconds);

/// By the player's horizontal distance from `ent`.
void zRumbleStartEntDistance(const xEnt* ent, float range, _tagRumbleType kind, float seconds);

void zPadAddRumble(_tagRumbleType kind, float seconds, RumbleOrder order, u16 value);
