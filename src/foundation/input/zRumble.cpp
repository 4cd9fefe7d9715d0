/*
 * Turns game situations into timed effects on a pad's rumble queue. A situation is looked up in a
 * fixed table and its matching rows go to `xPadAddRumble`, while the near-entity case works out a
 * duration from the player's distance. The rumble setting is checked in `zRumbleStart`; the
 * distance forms and `zPadAddRumble` go straight to the pad.
 */
#include "foundation/input/zRumble.h"

#include <algorithm>

#include "platform/base/convert.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"

namespace {

using Situation = _tagTWRumbleType;
using Kind = _tagRumbleType;
using enum RumbleOrder;

// Row order matters for two-part effects: LightThenMedium first replaces with 0.05 s, then appends
// 0.15 s.
struct SituationEffect {
    Situation situation;
    Kind kind;
    float seconds;
    RumbleOrder order;
    u16 value;
};

/// A situation queues all of its rows, in order.
constexpr SituationEffect effects[] = {
    {Situation::LongHum, Kind::VeryLight, 0.5f, Replace, 1},
    {Situation::Thump, Kind::MediumSharp, 0.2f, Replace, 0},
    {Situation::QueuedJolt, Kind::HeavySharp, 0.06f, Append, 0},
    {Situation::LightShake, Kind::LightSharp, 0.35f, Replace, 1},
    {Situation::MediumShake, Kind::MediumSharp, 0.35f, Replace, 1},
    {Situation::HeavyShake, Kind::HeavySharp, 0.35f, Replace, 1},
    {Situation::LightThenMedium, Kind::LightSharp, 0.05f, Replace, 0},
    {Situation::LightThenMedium, Kind::MediumSharp, 0.15f, Append, 1},
    {Situation::MediumThenHeavy, Kind::MediumSharp, 0.1f, Replace, 0},
    {Situation::MediumThenHeavy, Kind::HeavySharp, 0.1f, Append, 1},
    {Situation::Tap, Kind::VeryLightSharp, 0.1f, Replace, 0},
    {Situation::QueuedKnock, Kind::HeavySharp, 0.06f, Append, 0},
    {Situation::Bump, Kind::Medium, 0.1f, Replace, 0},
    {Situation::QueuedBump, Kind::MediumSharp, 0.1f, Append, 0},
    {Situation::LongBuzz, Kind::VeryLightSharp, 0.5f, Replace, 1},
    {Situation::HumThenBlast, Kind::VeryLight, 0.1f, Replace, 0},
    {Situation::HumThenBlast, Kind::VeryHeavySharp, 0.3f, Append, 1},
    {Situation::LongerBuzz, Kind::VeryLightSharp, 0.6f, Replace, 0},
    {Situation::Tick, Kind::Medium, 0.04f, Replace, 0},
    {Situation::Slam, Kind::VeryHeavy, 0.09f, Replace, 0},
};

constexpr float nearEntityRange = 5.0f;
constexpr float nearEntitySeconds = 0.2f;

}  // namespace

void zRumbleStart(s32 port, Situation situation, const xEnt* ent) {
    if (!globals.rumbleOn) {
        return;
    }
    // NearEntity has no row in the table, so without an entity it queues nothing.
    if (situation == Situation::NearEntity && ent) {
        zRumbleStartEntDistance(ent, nearEntityRange, Kind::MediumSharp, nearEntitySeconds);
    }
    // The loop runs on after a match because a situation may own several rows. One without rows,
    // such as None, is silently ignored.
    for (const SituationEffect& effect : effects) {
        if (effect.situation == situation) {
            xPadAddRumble(port, effect.kind, effect.seconds, effect.order, effect.value);
        }
    }
}

void zRumbleStart(Situation situation, const xEnt* ent) {
    zRumbleStart(globals.padPort, situation, ent);
}

void zRumbleStartDistance(s32 port, float distance2, float range2, Kind kind, float seconds) {
    // Working with squares saves a root and makes the fade gentle close by: at 3 units of 5, 9 /
    // 25 leaves 0.64 of the time, so 0.2 s becomes 0.128 s. The fallback of 1 counts as fully
    // remote, hence no rumble.
    const float remoteness = std::clamp(divideOr(distance2, range2, 1.0f), 0.0f, 1.0f);
    const float duration = seconds * (1.0f - remoteness);
    if (duration > 0.0f) {
        xPadAddRumble(port, kind, duration, Replace, 1);
    }
}

void zRumbleStartEntDistance(const xEnt* ent, float range, Kind kind, float seconds) {
    const xVec3 offset = xEntGetPos(ent) - xEntGetPos(&globals.player.ent);
    zRumbleStartDistance(globals.padPort, offset.horizontal().length2(), range * range, kind,
                         seconds);
}

void zPadAddRumble(Kind kind, float seconds, RumbleOrder order, u16 value) {
    xPadAddRumble(globals.padPort, kind, seconds, order, value);
}
