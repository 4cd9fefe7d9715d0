/*
 * Turns a preset number into a filled lightning request or a started streak. Both kinds work
 * alike: rowOf finds the preset's row in a constant table, and the fields are copied from it into
 * the caller's structure. Lightning then gets its turning speeds from twistBolt, partly by chance,
 * so two bolts of one preset can differ. Streaks start from StreakInfo::Defaults, which also
 * supplies the fields that the table lacks.
 */
#include <array>

#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zFrameClock.h"

namespace {

// Lightning.

/// How a preset turns its bolt. Only the jittering kinds are drawn at random.
enum class BoltTwist { Random, Prod, Fixed };

struct LightningPreset {
    s16 totalPoints;
    float thickness;
    iColor_tag color;
    float randRadius;
    float arcHeight;
    float rotRadius;
    Flags<LightningFlag> flags;
    BoltTwist twist;
};

using enum LightningFlag;

// The three flag sets differ in their tapers: arcing bolts have none, prodding ones taper at both
// ends and storming ones at the end only.
constexpr Flags<LightningFlag> arcing = {Reserved, RotScalar, Arc};
constexpr Flags<LightningFlag> prodding = {RotScalar, Arc, TaperAtEnd, TaperAtStart};
constexpr Flags<LightningFlag> storming = {RotScalar, Arc, TaperAtEnd};

// Indexed by en_npclyt, so the rows must keep the order of that enum. A preset added there without
// a row here leaves its request untouched.
constexpr std::array<LightningPreset, 8> lightningPresets = {{
    {4, 0.3f, {255, 255, 255, 255}, 1.0f, 0.2f, 0.5f, arcing, BoltTwist::Random},
    {10, 0.15f, {255, 0, 255, 255}, 1.0f, 0.2f, 0.5f, arcing, BoltTwist::Random},
    {10, 0.15f, {32, 32, 255, 255}, 1.0f, 0.2f, 0.5f, arcing, BoltTwist::Random},
    {4, 0.1f, {200, 200, 255, 255}, 0.15f, 0.1f, 0.1f, prodding, BoltTwist::Prod},
    {4, 1.0f, {255, 255, 255, 255}, 1.0f, 0.2f, 0.5f, arcing, BoltTwist::Random},
    {12, 0.4f, {150, 64, 128, 255}, 1.0f, 0.2f, 0.5f, storming, BoltTwist::Fixed},
    {8, 0.3f, {150, 64, 128, 255}, 1.0f, 0.2f, 0.5f, storming, BoltTwist::Fixed},
    {8, 0.1f, {32, 32, 255, 255}, 0.2f, 0.1f, 0.25f, arcing, BoltTwist::Random},
}};

constexpr float lightningSeconds = 1.0f;

// How far a bolt turns as it is set up and as it moves: the fixed turns are also the least of the
// random ones, which may go further by up to their spread.
constexpr float fixedSetupDegrees = 20.0f;
constexpr float fixedMoveDegrees = 1280.0f;
// A random bolt is thus set up with 20 to 110 degrees and moves with 1280 to 13640.
constexpr float setupSpreadDegrees = 90.0f;
constexpr float moveSpreadDegrees = 12360.0f;

/// The prod's turns, give or take an eighth.
constexpr float prodSetupDegrees = 100.0f;
constexpr float prodMoveDegrees = 8000.0f;

void twistBolt(BoltTwist twist, _tagLightningAdd& request) {
    switch (twist) {
        case BoltTwist::Random:
            request.setupDegrees = fixedSetupDegrees + setupSpreadDegrees * xurand();
            request.moveDegrees = fixedMoveDegrees + moveSpreadDegrees * xurand();
            break;
        case BoltTwist::Prod:
            request.setupDegrees = jittered(prodSetupDegrees);
            request.moveDegrees = jittered(prodMoveDegrees);
            break;
        case BoltTwist::Fixed:
            request.setupDegrees = fixedSetupDegrees;
            request.moveDegrees = fixedMoveDegrees;
            break;
    }
    constexpr u32 reverseBit = 0x800000;
    // One random bit picks the direction for every kind of twist, the fixed one included. Only the
    // motion is reversed; the set-up turn stays positive.
    if (xrand() & reverseBit) {
        request.moveDegrees = -request.moveDegrees;
    }
}

// Streaks.

struct StreakPreset {
    float segmentInterval;
    float fadeRate;
    float startIntensity;
    iColor_tag colorA;
    iColor_tag colorB;
};

// Indexed by en_npcstreak, in the order of that enum. The intervals of 0 and -1 both ask for a
// segment at every update.
constexpr std::array<StreakPreset, 8> streakPresets = {{
    {0.0f, 4.0f, 1.0f, {240, 240, 64, 255}, {240, 240, 64, 64}},
    {0.0f, 1.2f, 0.65f, {64, 64, 64, 128}, {0, 0, 0, 255}},
    {-1.0f, 4.0f, 1.0f, {0, 255, 0, 255}, {176, 48, 0, 204}},
    {-1.0f, 4.0f, 1.0f, {102, 32, 64, 170}, {102, 32, 64, 170}},
    {nominalFrameStep, 4.0f, 1.0f, {240, 240, 240, 240}, {255, 255, 255, 255}},
    {0.1f, 4.0f, 1.0f, {240, 240, 240, 240}, {255, 255, 255, 255}},
    {0.025f, 4.0f, 1.0f, {240, 64, 240, 240}, {255, 64, 255, 255}},
    {0.025f, 4.0f, 1.0f, {64, 64, 240, 240}, {64, 64, 255, 255}},
}};

/// Rewritten by every start.
StreakInfo startingStreak;

// The cast to an unsigned index makes a negative preset huge, so the one comparison turns away
// values off either end of the table.
template <class Table, class Preset>
const auto* rowOf(const Table& table, Preset preset) {
    const auto index = static_cast<std::size_t>(preset);
    return index < table.size() ? &table[index] : nullptr;
}

}  // namespace

// Fields not set here keep what the caller left in them, which is why the request must be cleared
// beforehand. The end points are among those fields.
void NPCC_MakeLightningInfo(en_npclyt preset, _tagLightningAdd* request) {
    const LightningPreset* row = rowOf(lightningPresets, preset);
    if (!row) {
        return;
    }
    request->type = LightningType::Func;
    request->time = lightningSeconds;
    request->totalPoints = row->totalPoints;
    request->thickness = row->thickness;
    request->color = row->color;
    request->randRadius = row->randRadius;
    request->arcHeight = row->arcHeight;
    request->rotRadius = row->rotRadius;
    request->flags = row->flags;
    twistBolt(row->twist, *request);
}

// These values are seen whole only for a preset outside the table. Each row replaces the interval,
// fade, intensity and colours, while textureID 0 and the pinch hold for all presets.
void StreakInfo::Defaults() {
    constexpr iColor_tag white = {255, 255, 255, 255};
    *this = {
        .segmentInterval = 0.25f,
        .fadeRate = 4.0f,
        .startIntensity = 1.0f,
        .textureID = 0,
        .colorA = white,
        .colorB = white,
        .pinch = 1,
    };
}

void NPCC_MakeStreakInfo(en_npcstreak preset, StreakInfo* info) {
    // Must come before the lookup, so that an unknown preset still leaves a complete, usable
    // streak.
    info->Defaults();
    const StreakPreset* row = rowOf(streakPresets, preset);
    if (!row) {
        return;
    }
    info->segmentInterval = row->segmentInterval;
    info->fadeRate = row->fadeRate;
    info->startIntensity = row->startIntensity;
    info->colorA = row->colorA;
    info->colorB = row->colorB;
}

// The colours are passed by address, and they point into startingStreak, which outlasts this call
// but is overwritten by the next start. An unknown preset still starts a streak, a white one with
// a segment every 0.25 s.
u32 NPCC_StreakCreate(en_npcstreak preset) {
    NPCC_MakeStreakInfo(preset, &startingStreak);
    const StreakInfo& info = startingStreak;
    return xFXStreakStart(info.segmentInterval, info.fadeRate, info.startIntensity, info.textureID,
                          &info.colorA, &info.colorB, info.pinch != 0);
}
