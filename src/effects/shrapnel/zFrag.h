#pragma once

/// One live piece of shrapnel. It waits for its delay, runs for its lifetime, and is freed.

#include "collision/shapes/xParabola.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/shrapnel/zShrapnelAsset.h"

struct xCurveAsset;
struct xModelInstance;
struct zLightning;

/// An asset's location, bound to a model.
struct zFragAnchor {
    const zFragLocation* location = nullptr;
    const xModelInstance* model = nullptr;  ///< Null for a fragment without that parent.
    xModelTag tag;

    bool tracks() const { return model && location->tracks(); }
};

zFragAnchor zFragLocSetup(const zFragLocation& location, const xModelInstance* model);

/// An anchor without a model lies at the origin.
xVec3 zFragLoc_InitVec(const zFragAnchor& anchor);
xVec3 zFragLoc_InitDir(const zFragAnchor& anchor);
xMat4x3 zFragLoc_InitMat(const zFragAnchor& anchor);

struct zFragProjectile {
    zFragProjectileAsset* asset = nullptr;
    xModelInstance* model = nullptr;
    const xCurveAsset* scaleCurve = nullptr;
    AssetView impactShrapnel;
    xParabola path;  ///< Its span of time is what has been tested against the level.
    float spin = 0.0f;
    float pathTime = 0.0f;
    float hitTime = 0.0f;
    s32 bounceCount = 0;
    float scale = 1.0f;
    float launchScale = 1.0f;  ///< That of the model that it came from.
    float alpha = 1.0f;
    xVec3 hitNormal;
    xVec3 axis;  ///< What it tumbles about, or the way it faces.
};

struct zFragParticle {
    xParEmitter* emitter = nullptr;
    xParEmitterCustomSettings settings;
    zFragAnchor source;
    zFragAnchor direction;
};

struct zFragLightning {
    zLightning* bolt = nullptr;
    zFragAnchor start;
    zFragAnchor end;
    xVec3 startPos;
    xVec3 endPos;
};

struct zFragSound {
    zFragAnchor source;
    xVec3 pos;
    u32 handle = 0;
};

struct zFrag {
    FragType type = FragType::Free;
    zFragAsset* asset = nullptr;

    // Only the one for its type is in use.
    zFragProjectile projectile;
    zFragParticle particle;
    zFragLightning lightning;
    zFragSound sound;

    float delay = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;                  ///< Seconds left.
    void (*update)(zFrag* frag) = nullptr;  ///< Starts it, once the delay is over.
    xModelInstance* parent[2] = {};
    zFrag* prev = nullptr;
    zFrag* next = nullptr;
};

inline constexpr int fragPoolSize = 150;

/// How many fragments of the pool are in use, waiting or running.
extern int sNumActiveFrags;

/// A waiting fragment, or null when the pool is full.
zFrag* zFrag_Alloc(FragType type);
void zFrag_Free(zFrag* frag);
