#pragma once

/// Emitter shapes. Each takes a new particle that stands at its source, moves it to a random point
/// of the shape, gives it its velocity and varies the direction of that. `scale` turns the asset's
/// speeds into displacements per update.

#include "effects/emitters/xParEmitterAsset.h"

struct xBound;
struct xEnt;
struct xPar;
struct xParEmitter;
struct xVolume;

void xParEmitterAngleVariation(xPar* particle, const xParEmitterAsset* asset);

void xParEmitterEmitPoint(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitCircleEdge(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitCircle(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitRectEdge(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitRect(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitLine(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitSphere(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitVCylEdge(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitOCircleEdge(xPar* particle, const xParEmitterAsset* asset, float scale);
void xParEmitterEmitOCircle(xPar* particle, const xParEmitterAsset* asset, float scale);

/// The asset's shape chooses the whole sphere or one of its halves.
void xParEmitterEmitSphereEdge(xPar* particle, const xParEmitterAsset* asset, float scale);

/// Only a box moves the particle.
void xParEmitterEmitVolume(xPar* particle, const xParEmitterAsset* asset, float scale,
                           const xVolume* volume);

/// An entity without vertices leaves the particle where it is.
void xParEmitterEmitEntity(xPar* particle, const xParEmitterAsset* asset, float scale,
                           const xEnt* ent);

/// Gives no velocity. `source` may be null.
void xParEmitterEmitOffsetPoint(const xParEmitter* emitter, xPar* particle,
                                const xParEmitterAsset* asset, const xEnt* source);

void xParEmitterEmitEntBound(xPar* particle, const xParEmitterAsset* asset, float scale,
                             const xEnt* ent);

/// Where a bone emitter's particles start, and their velocity per second. Returns the bone.
xMat4x3 xParEmitterTransformEntBone(xVec3& pos, xVec3& vel, const xParEmitterAsset& asset,
                                    const xEnt& ent);
void xParEmitterTransformEntBone(xVec3& pos, xVec3& vel, const xParEmitterAsset& asset,
                                 const xMat4x3& bone);

/// For a particle that has been given that position and velocity.
void xParEmitterEmitEntBone(xPar* particle, const xParEmitterAsset* asset, float scale,
                            const xMat4x3& bone);

xVec3 get_random_offset(const xPEEntBone& shape, const xMat4x3& bone);
xVec3 get_random_offset(const xBound& bound, float expansion, bool onSurface);
