/*
 * Makes rain or snow by spawning particles around a point ahead of the camera on every update. The
 * level's asset picks the kind and the strength, and the setters can change both later through a
 * remembered pointer to the climate. Rain goes through an emitter that is switched off and fed by
 * hand, while snow goes straight to its particle tank.
 */
#include "effects/weather/xClimate.h"

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/particles/parRandom.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/math/xMatrix.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnvAsset.h"

_tagClimate gClimate;

namespace {

constexpr xVec3 snow_vel = {0.0f, -2.0f, 0.0f};
constexpr xVec3 snow_dvel = {0.1f, 0.1f, 0.1f};

/// As many flakes as the snow tank holds: more in one frame would only be dropped.
constexpr s32 maxFlakesPerFrame = 1024;

// Null until xClimateInitAsset runs, and until then setWeather does nothing.
_tagClimate* sClimate = nullptr;

// Switched off, the emitter adds nothing of its own to the drops that `rain` places. The result is
// null when the scene has no emitter of that name, which `rain` allows for.
xParEmitter* findAndSwitchOff(const char* name) {
    xParEmitter* const emitter = zParEmitterFind(name);
    if (emitter) {
        emitter->flags.clear(ParEmitterFlag::On);
    }
    return emitter;
}

void setWeather(ClimateType type, float strength) {
    if (sClimate) {
        sClimate->type = type;
        sClimate->strength = strength;
    }
}

/// The centre of the weather, ahead of the camera.
xVec3 GetPosBigDogWhattupFool() {
    const xMat4x3& view = globals.camera.matrix;
    return view.pos + view.at * 10.0f;
}

xVec3 randomInSquare(float halfWidth) {
    return {randomWithin(halfWidth), 0.0f, randomWithin(halfWidth)};
}

void rain(xParEmitter* emitter, s32 emissions, float dt) {
    constexpr xVec3 overhead = {0.0f, 8.0f, 0.0f};
    xParEmitterCustomSettings drop;
    drop.flags = ParCustomFlag::Position;
    for (s32 i = 0; emitter && i < emissions; ++i) {
        drop.pos = GetPosBigDogWhattupFool() + randomInSquare(12.5f) + overhead;
        xParEmitterEmitCustom(emitter, dt, &drop);
    }
}

/// Flakes start on a dome, highest in the middle.
void snow(s32 flakes) {
    constexpr float halfWidth = 22.5f;
    const xVec3 center = GetPosBigDogWhattupFool();
    for (s32 i = 0; i < flakes && i < maxFlakesPerFrame; ++i) {
        xVec3 offset = randomInSquare(halfWidth);
        // This is 1 in the middle, 0 at the middle of a side and -1 in a corner, so flakes start
        // 8, 4 or 0 above the centre. It has to be worked out while `offset.y` is still 0, or the
        // height would count as distance.
        const float centrality = 1.0f - offset.length2() / SQ(halfWidth);
        offset.y = 4.0f * centrality + 4.0f;

        const xVec3 pos = center + offset;
        const xVec3 vel = snow_vel + randomUpTo(snow_dvel);
        zParPTankSpawnSnow(&pos, &vel, 1);
    }
}

// Per frame, not per second.
void UpdateRain(const _tagClimate& climate, float dt) {
    // The division for snow drops the remainder: a strength of 1 gives 25 drops or 2 flakes, but
    // 0.2 gives 5 drops and no flake at all.
    const s32 amount = saturate<s32>(25.0f * climate.strength);
    if (climate.type == ClimateType::Rain) {
        rain(climate.rainEmitter, amount, dt);
    } else {
        snow(amount / 10);
    }
}

}  // namespace

void xClimateInit(_tagClimate* climate) {
    climate->strength = 0.0f;
    climate->rainEmitter = findAndSwitchOff(emitterName::rain);
    climate->snowEmitter = findAndSwitchOff(emitterName::snow);
}

void xClimateInitAsset(_tagClimate* climate, const xEnvAsset* asset) {
    // This comes before the setters below, which reach the climate only through this pointer.
    sClimate = climate;
    climate->windStrength = 0.0f;
    climate->windDirection = xClimateVecFromAngle(climate->windAngle);

    // Halfway between the asset's limits: 0.4 and 0.8 give 0.6. If the asset asks for both rain
    // and snow, rain wins.
    const float strength =
        LERP(0.5f, asset->climateStrengthMin.get(), asset->climateStrengthMax.get());
    if (asset->climateFlags.has(ClimateFlag::Rain)) {
        xClimateSetRain(strength);
    } else if (asset->climateFlags.has(ClimateFlag::Snow)) {
        xClimateSetSnow(strength);
    } else {
        climate->strength = 0.0f;
    }
}

void xClimateSetRain(float strength) {
    setWeather(ClimateType::Rain, strength);
}

void xClimateSetSnow(float strength) {
    setWeather(ClimateType::Snow, strength);
}

void xClimateUpdate(_tagClimate* climate, float dt) {
    UpdateRain(*climate, dt);
}

xVec3 xClimateVecFromAngle(float degrees) {
    xMat3x3 turn;
    xMat3x3Euler(turn, degreesToRadians(degrees), 0.0f, 0.0f);
    return xMat3x3LMulVec(turn, g_Z3);
}
