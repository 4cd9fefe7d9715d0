#pragma once

/// Emitters feed particle systems: by themselves while they are on, or when code fires them.
///
///     xParEmitterCustomSettings puff;
///     puff.flags = ParCustomFlag::Position;
///     puff.pos = footPosition;
///     xParEmitterEmitCustom(zParEmitterFind("PAREMIT_CLOUD"), dt, &puff);

#include "effects/emitters/xParEmitterAsset.h"
#include "render/model/iModel.h"
#include "world/events/xBase.h"

struct xPar;
struct xParGroup;
struct xParSys;
struct xScene;

struct xParEmitter : xBase {
    static constexpr BaseType kind = BaseType::ParticleEmitter;

    xParEmitterAsset* asset = nullptr;
    xParGroup* group = nullptr;             ///< The target system's.
    xParEmitterPropsAsset* prop = nullptr;  ///< All zeros when the asset is missing.

    // A reset leaves these running.
    ParInterpMode rateMode = ParInterpMode::ConstA;
    float rate = 0.0f;
    float clock = 0.0f;  ///< Seconds. Wraps at the rate's period.
    float owed = 0.0f;   ///< The fraction of a particle that is still to be emitted.
    float totalEmitted = 0.0f;

    Flags<ParEmitterFlag> flags;
    std::array<u8, 3> rotation = {};  ///< Given to each new particle.
    xModelTag tag;                    ///< For `EmitterShape::OffsetPoint`.
    float inverseCullDist2 = 0.0f;
    float lastCameraDist2 = 0.0f;
    xBase* source = nullptr;
    xParSys* system = nullptr;
    xBase* shapeObject = nullptr;  ///< For `EmitterShape::Object`.
    xVec3 lastSourcePos;
};

/// Overrides for one emission. Only what `flags` names is read.
struct xParEmitterCustomSettings {
    xParInterp rate;
    xParInterp life;
    xParInterp sizeBirth;
    xParInterp sizeDeath;
    xParInterp colorBirth[4];
    xParInterp colorDeath[4];
    Flags<ParCustomFlag> flags;
    xVec3 pos;
    xVec3 vel;
    float velAngleVariation = 0.0f;
    float radius = 0.0f;
    xBase* emitObject = nullptr;

    static xParEmitterCustomSettings from(const xParEmitterCustomSettingsAsset& stored);
};

bool xParEmitterInit(xParEmitter* emitter, AssetView asset);
void xParEmitterSetup(xParEmitter* emitter);
void xParEmitterReset(xParEmitter* emitter);
void xParEmitterUpdate(xParEmitter* emitter, xScene* scene, float dt);
void xParEmitterDestroy();

/// Null when the current scene has no such emitter.
/// The stored radius of a shape that has one, or null.
be<float>* xParEmitterShapeRadius(xParEmitterAsset& asset);

xParEmitter* zParEmitterFind(u32 id);
xParEmitter* zParEmitterFind(const char* name);

/// These emit what the rate owes for `dt`, on or off, and return the last particle or null. A null
/// emitter does nothing. Velocities are multiplied by `scale`, which is `dt` unless given.
xPar* xParEmitterEmit(xParEmitter* emitter, float dt);
xPar* xParEmitterEmit(xParEmitter* emitter, float dt, float scale);
xPar* xParEmitterEmitCustom(xParEmitter* emitter, float dt,
                            const xParEmitterCustomSettings* settings);

/// Rewrites the rate in the property asset, for all who share that.
void xParEmitterSetRate(xParEmitter* emitter, float rate);

// The steps of an emission, for those who make particles of their own.

/// Advances the clock and the rate, and returns how many particles are due: 0 or less for none.
s32 xParEmitterAdvance(xParEmitter* emitter, float dt);

/// So many of those that are due as the emitter's system has room for below its particle limit, if
/// it has one. The system and its group must exist.
s32 xParEmitterWithinLimit(const xParEmitter* emitter, s32 due);

/// Gives a new particle its life, size, colour and rotation.
void xParEmitterGiveLook(const xParEmitter* emitter, xPar* particle);
void xParEmitterEmitSetTexIdxs(xPar* particle, const xParSys* system);

/// Whether the particle is at a distance from the camera at which it must be removed.
bool xParEmitterCull(xParEmitter* emitter, const xPar* particle);
