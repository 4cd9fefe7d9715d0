// The particles of hangable objects, and the chandelier's candles.

#include <algorithm>

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "player/hangable/zEntHangable.h"

namespace {

constexpr u32 chandelierModelID = xStrHash("rlii0006");
// Handed to each emission as a fixed step; the frame's dt is not used.
constexpr float emissionTime = 1.0f / 30.0f;
constexpr float shieldedTime = 3.0f;

// 0.613 times the cosine of 45 degrees, which puts the four corner candles on the same circle as
// the other four.
constexpr float diagonal = 0.43345639f;
constexpr xVec3 candles[] = {
    {0.0f, 0.561f, 0.613f},        {diagonal, 0.432f, diagonal}, {0.613f, 0.543f, 0.0f},
    {diagonal, 0.526f, -diagonal}, {0.0f, 0.526f, -0.613f},      {-diagonal, 0.505f, -diagonal},
    {-0.613f, 0.543f, 0.0f},       {-diagonal, 0.48f, diagonal},
};

// These three stay null until zEntHangable_SetupFX has run.
xParEmitter* sCandleEmitter = nullptr;
xParEmitter* sCandleSmokeEmitter = nullptr;
xParEmitter* sMountEmitter = nullptr;

bool isChandelier(const zEntHangable& hangable) {
    return hangable.asset->modelID == chandelierModelID;
}

/// Measured from the world's origin, so the farther out it hangs, the less it takes.
bool isMovingTooMuch(const zEntHangable& hangable) {
    // The squares are compared, not the distance moved. Going from 100 to 100.1 along x changes
    // the square by 20.01 and counts, while going from 10 to 10.9 changes it by 18.81 and does
    // not.
    const float change = xEntGetPos(&hangable).length2() - hangable.frame->oldMat.pos.length2();
    return std::fabs(change) > 20.0f;
}

void setCandles(zEntHangable& hangable, CandleState state, float seconds) {
    hangable.candleState = state;
    hangable.candleTimer = seconds;
}

}  // namespace

void zEntHangable_SetupFX() {
    sCandleEmitter = zParEmitterFind(emitterName::chandCandle);
    sCandleSmokeEmitter = zParEmitterFind(emitterName::chandCandleSmoke);
    sMountEmitter = zParEmitterFind(emitterName::hangableMount);
}

void zEntHangableMountFX(const zEntHangable* hangable) {
    xParEmitterCustomSettings settings;
    settings.flags = {ParCustomFlag::Position, ParCustomFlag::Velocity};
    settings.pos = hangable->pivot;
    for (int particle = 0; particle < 10; ++particle) {
        // Straight down from the pivot; an xurand of 0.5 gives a speed of 3.
        settings.vel = g_NY3 * (2.0f + 2.0f * xurand());
        xParEmitterEmitCustom(sMountEmitter, emissionTime, &settings);
    }
}

void zEntHangable_UpdateFX(const zEntHangable* hangable) {
    const CandleState state = hangable->candleState;
    xParEmitter* emitter = state == CandleState::Burning ? sCandleEmitter : sCandleSmokeEmitter;
    // Out would have picked the smoke emitter above, so it has to be turned away here.
    if (state == CandleState::Out || !isChandelier(*hangable) || !xEntIsVisible(hangable)) {
        return;
    }
    xParEmitterCustomSettings settings;
    settings.flags = ParCustomFlag::Position;
    for (const xVec3& candle : candles) {
        // The offset is turned by frame->mat, which setup fills in, and added to the present
        // position.
        settings.pos = xMat3x3RMulVec(hangable->frame->mat, candle) + xEntGetPos(hangable);
        xParEmitterEmitCustom(emitter, emissionTime, &settings);
    }
}

// Runs a cycle of burning, smoking and out. The timer holds the present state until it reaches
// zero: for burning candles it is the shield, for the others the least time they last. With an
// xurand of 0.5, they smoke for 15 seconds and stay out for at least 12.5.
void zEntHangableUpdateCandles(zEntHangable* hangable, float dt) {
    if (!isChandelier(*hangable)) {
        return;
    }
    hangable->candleTimer = std::max(hangable->candleTimer - dt, 0.0f);
    if (hangable->candleTimer > 0.0f) {
        return;
    }
    switch (hangable->candleState) {
        case CandleState::Burning:
            if (isMovingTooMuch(*hangable)) {
                setCandles(*hangable, CandleState::Smoking, 10.0f + 10.0f * xurand());
            }
            break;
        case CandleState::Smoking:
            setCandles(*hangable, CandleState::Out, 10.0f + 5.0f * xurand());
            break;
        case CandleState::Out:
            // The timer rests at zero here, so this is tried again each update until the swing has
            // calmed.
            if (!isMovingTooMuch(*hangable)) {
                setCandles(*hangable, CandleState::Burning, shieldedTime);
            }
            break;
    }
}

void zEntHangableShieldCandles(zEntHangable* hangable) {
    // In the other states the timer measures smoke or darkness, which must not be cut short.
    // Repeated calls start the three seconds again and do not add up.
    if (hangable->candleState == CandleState::Burning) {
        hangable->candleTimer = shieldedTime;
    }
}
