/// The shapes that are plain geometry. Those that lie on entities are in xParEmitterEntShapes.cpp.

#include "effects/emitters/xParEmitterShapes.h"

#include "collision/surfaces/xVolume.h"
#include "effects/particles/parRandom.h"
#include "effects/particles/xPar.h"
#include "foundation/math/xMatrix.h"

namespace {

/// A fraction of a disc's radius, more often large than small.
float randomDiscFraction() {
    // A draw of 0.5 gives 0.75, so half of the particles start in the outer quarter of the radius.
    return 1.0f - SQ(xurand());
}

// An angle of 0 points along z and a quarter turn along x.
xVec3 levelDirection(float angle) {
    return {isin(angle), 0.0f, icos(angle)};
}

/// Not even: the directions crowd toward the x axis.
xVec3 randomDirection() {
    // The result has unit length. With `tilt` at a quarter turn it is (-1, 0, 0) whatever `turn`
    // is, which is why directions gather there.
    const float tilt = randomAngle();
    const float turn = randomAngle();
    return {-isin(tilt), icos(tilt) * isin(turn), icos(tilt) * icos(turn)};
}

void emitInCircle(xPar* particle, const xParEmitterAsset* asset, float scale, const xVec3& offset) {
    const auto& circle = asset->shapeAs<xPECircle>();
    particle->pos += offset;
    xParEmitterEmitPoint(particle, asset, scale);
    // This must follow `xParEmitterEmitPoint`, which assigns the velocity; the outward part
    // therefore escapes the angle variation. It uses the circle's full radius as a factor: with a
    // radius of 2 and a `radialSpeed` of 3, a particle on the edge gets 12 per second and one
    // halfway out gets 6.
    particle->vel += offset * (circle.radialSpeed * circle.radius * scale);
}

/// The asset's vertical speed is the speed along the axis.
void emitOnOrientedRing(xPar* particle, const xParEmitterAsset* asset, float scale, float radius) {
    // `right` and `up` of a frame that looks along the axis span the plane of the ring.
    const auto& circle = asset->shapeAs<xPECircle>();
    xMat3x3 frame;
    xMat3x3LookVec(frame, circle.axis);
    const float angle = randomAngle();
    const xVec3 offset = (frame.right * icos(angle) + frame.up * isin(angle)) * radius;

    particle->pos += offset;
    // The asset's x and z speeds are ignored, and an axis that is not of unit length changes the
    // speed.
    particle->vel = circle.axis.get() * asset->vel.get().y;
    xParEmitterAngleVariation(particle, asset);
    // Here the factor is the particle's own radius, so the outward speed grows with its square:
    // with a `radialSpeed` of 3, it is 12 at a radius of 2 but 3 at a radius of 1. The variation
    // has already been applied and turns only the speed along the axis.
    particle->vel = (particle->vel + offset * (radius * circle.radialSpeed)) * scale;
}

xVec3 randomSphereEdgeAngles(EmitterShape shape) {
    if (shape == EmitterShape::SphereEdge) {
        const float roll = randomAngle();
        const float pitch = randomAngle();
        return {randomAngle(), pitch, roll};
    }
    // A positive pitch looks down.
    const float pitch = pi * xurand() + (shape == EmitterShape::UpperSphereEdge ? pi : 0.0f);
    return {randomAngle(), pitch, 0.0f};
}

}  // namespace

// Turns the velocity that is already there, so it must be set first; its length is kept.
void xParEmitterAngleVariation(xPar* particle, const xParEmitterAsset* asset) {
    const float variation = asset->velAngleVariation;
    if (variation != 0.0f) {
        xMat3x3 turn;
        // Half the variation goes to either side of zero on each axis: 0.4 gives angles from -0.2
        // to 0.2.
        xMat3x3Euler(turn, randomWithin(xVec3::create(0.5f * variation)));
        particle->vel = xMat3x3LMulVec(turn, particle->vel);
    }
}

// Assigns the velocity and leaves the position alone. Shapes that add a speed of their own must do
// so after this call.
void xParEmitterEmitPoint(xPar* particle, const xParEmitterAsset* asset, float scale) {
    particle->vel = asset->vel.get() * scale;
    xParEmitterAngleVariation(particle, asset);
}

void xParEmitterEmitCircleEdge(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const float radius = asset->shapeAs<xPECircle>().radius;
    emitInCircle(particle, asset, scale, levelDirection(randomAngle()) * radius);
}

void xParEmitterEmitCircle(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const xVec3 direction = levelDirection(randomAngle());
    const float radius = asset->shapeAs<xPECircle>().radius * randomDiscFraction();
    emitInCircle(particle, asset, scale, direction * radius);
}

void xParEmitterEmitRectEdge(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const float halfWidth = asset->shapeAs<xPERect>().halfWidth;
    const float halfDepth = asset->shapeAs<xPERect>().halfDepth;
    // Each axis picks its side by itself, which gives the four corners and nothing between them.
    particle->pos.x += randomWithin(halfWidth) > 0.0f ? halfWidth : -halfWidth;
    particle->pos.z += randomWithin(halfDepth) >= 0.0f ? halfDepth : -halfDepth;
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitRect(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const auto& rect = asset->shapeAs<xPERect>();
    particle->pos.x += randomWithin(rect.halfWidth);
    particle->pos.z += randomWithin(rect.halfDepth);
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitLine(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const auto& line = asset->shapeAs<xPELine>();
    // The line's ends are world positions, so the source's position is replaced.
    particle->pos = xVec3Lerp(line.start, line.end, xurand());
    if (line.jitter > 0.0f) {
        const xVec3 direction = randomDirection();
        const float inward = xurand();
        // The jitter is the greatest distance from the line, and the cube favours large ones: a
        // draw of 0.5 gives 0.875 of it.
        particle->pos += direction * (line.jitter * (1.0f - inward * inward * inward));
    }
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitVolume(xPar* particle, const xParEmitterAsset* asset, float scale,
                           const xVolume* volume) {
    const xBound& bound = volume->GetBound();
    // A volume whose bound is not a box leaves the particle at the source's position.
    if (bound.kind == XBOUND_BOX) {
        particle->pos = bound.box.lower + randomUpTo(bound.box.upper - bound.box.lower);
    }
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitSphereEdge(xPar* particle, const xParEmitterAsset* asset, float scale) {
    xMat3x3 frame;
    xMat3x3Euler(frame, randomSphereEdgeAngles(asset->shape));
    particle->pos += frame.at * asset->shapeAs<xPESphere>().radius;
    // Only the length of the asset's velocity counts, and its direction is dropped: (3, 0, 4) at a
    // scale of 1 becomes a speed of 5 away from the centre.
    particle->vel = frame.at * xVec3Length(asset->vel.get() * scale);
    xParEmitterAngleVariation(particle, asset);
}

void xParEmitterEmitSphere(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const xVec3 direction = randomDirection();
    // The distance is drawn evenly, so particles crowd toward the centre: half of them lie within
    // half the radius, which is an eighth of the volume.
    particle->pos += direction * (asset->shapeAs<xPESphere>().radius * xurand());
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitVCylEdge(xPar* particle, const xParEmitterAsset* asset, float scale) {
    const auto& cylinder = asset->shapeAs<xPECylinder>();
    // This is as long as the radius, so the outward speed scales with it: a radius of 2 and a
    // `radialSpeed` of 3 give 6 per second.
    const xVec3 outward = levelDirection(randomAngle()) * cylinder.radius;
    particle->pos += outward;
    // The cylinder stands on the source and rises from it, not centred on it.
    particle->pos.y += cylinder.height * xurand();
    particle->vel = (asset->vel.get() + outward * cylinder.radialSpeed) * scale;
    xParEmitterAngleVariation(particle, asset);
}

void xParEmitterEmitOCircleEdge(xPar* particle, const xParEmitterAsset* asset, float scale) {
    emitOnOrientedRing(particle, asset, scale, asset->shapeAs<xPECircle>().radius);
}

void xParEmitterEmitOCircle(xPar* particle, const xParEmitterAsset* asset, float scale) {
    // The reduced radius sets both the place and the outward speed, so inner particles spread more
    // slowly.
    const float radius = asset->shapeAs<xPECircle>().radius * randomDiscFraction();
    emitOnOrientedRing(particle, asset, scale, radius);
}
