#pragma once

/// Something that hangs from a pivot and swings, such as a lamp. Nothing collides with it, and
/// it can be carried along by an entity that it follows. It sends itself StartMoving and
/// StopMoving.

#include "player/hangable/zEntHangableAsset.h"
#include "world/entity/zEnt.h"

enum class CandleState : s32 { Burning, Smoking, Out };

struct zEntHangable : zEnt {
    static constexpr BaseType kind = BaseType::Hangable;

    // Values of `grabState`. A negative one counts the updates until it is `grabbable` again.
    static constexpr int notGrabbable = 0;
    static constexpr int grabbable = 1;
    static constexpr int justReleased = -2;

    zEntHangableAsset* hangInfo = nullptr;
    xVec3 pivot;
    xVec3 endpos;  ///< The hang point.
    xVec3 vel;     ///< Of the hang point.
    float regrabTimer = 0.0f;
    float twist = 0.0f;  ///< About the rope.
    xEnt* rider = nullptr;
    xEnt* follow = nullptr;
    int grabState = grabbable;
    bool moving = false;

    // For the chandelier only.
    float candleTimer = 0.0f;
    CandleState candleState = CandleState::Burning;
};

bool zEntHangable_Init(zEntHangable* hangable, AssetView asset);
void zEntHangable_Reset(zEntHangable* hangable);
void zEntHangable_Save(const zEntHangable* hangable, xSerial* serial);
void zEntHangable_Load(zEntHangable* hangable, xSerial* serial);
void zEntHangable_Update(xEnt* ent, xScene* scene, float dt);
void zEntHangableEventCB(xBase* from, xBase* to, Event event, EventParams params,
                         EventWidget widget);

/// The origin that it would have at rest keeps to the entity's position. Null lets go.
void zEntHangable_SetFollow(zEntHangable* hangable, xEnt* ent);

/// Gives it a rider, which must have a frame, unless it has one. Null takes the rider off.
void zEntHangable_SetBrindo(zEntHangable* hangable, xEnt* ent);

/// Hangs the model along the line from the pivot to the hang point.
void zEntHangable_SetMatrix(zEntHangable* hangable, float dt);

/// The player has been knocked off it.
inline void zEntHangableKnockOff(zEntHangable* hangable) {
    hangable->regrabTimer = hangable->hangInfo->regrabDelay;
}

// Effects.

/// Finds the scene's emitters.
void zEntHangable_SetupFX();
void zEntHangableMountFX(const zEntHangable* hangable);

/// The chandelier's flames or smoke.
void zEntHangable_UpdateFX(const zEntHangable* hangable);

/// A hard swing blows the chandelier's candles out. They light again when it has calmed down.
void zEntHangableUpdateCandles(zEntHangable* hangable, float dt);

/// Keeps candles that burn safe from that for a few seconds.
void zEntHangableShieldCandles(zEntHangable* hangable);
