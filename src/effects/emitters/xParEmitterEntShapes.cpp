/// The shapes that lie on an entity: its vertices, a point of its skin, a bone and its bound.

#include <algorithm>

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/xParEmitterShapes.h"
#include "effects/particles/parRandom.h"
#include "effects/particles/xPar.h"
#include "foundation/math/xMatrix.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"

namespace {

xVec3 randomOnShell(float radius) {
    const float angle = randomAngle();
    const float z = randomWithin(1.0f);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - SQ(z)));
    return xVec3{ring * icos(angle), ring * isin(angle), z} * radius;
}

xVec3 randomInBall(float radius) {
    const xVec3 onShell = randomOnShell(radius);
    const float inward = xurand();
    // The cube crowds points toward the shell: a draw of 0.5 still lies at 0.875 of the radius.
    return onShell * (1.0f - inward * inward * inward);
}

// The axes must be perpendicular and of unit length for a true circle of this radius. Axes of a
// scaled bone stretch the ring with them.
xVec3 randomOnRing(const xVec3& cosineAxis, const xVec3& sineAxis, float radius) {
    const float angle = randomAngle();
    return (cosineAxis * icos(angle) + sineAxis * isin(angle)) * radius;
}

xVec3 randomInDisc(const xVec3& cosineAxis, const xVec3& sineAxis, float radius) {
    const xVec3 onRing = randomOnRing(cosineAxis, sineAxis, radius);
    // The root makes the spread even over the area: a quarter of the draws fall within half the
    // radius, which holds a quarter of the disc.
    return onRing * std::sqrt(xurand());
}

/// On a face of the cube from -1 to 1.
xVec3 randomOnCube() {
    constexpr u32 signBit = 0x8000;
    const u32 draw = xrand();
    // One draw serves twice: its upper bits choose the axis of the face, and `signBit` chooses
    // which of the two faces on that axis. The other two coordinates are drawn freely.
    const int faceAxis = static_cast<int>((draw >> 13) % 3);
    xVec3 point;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis == faceAxis) {
            point[axis] = (draw & signBit) != 0 ? 1.0f : -1.0f;
        } else {
            point[axis] = randomWithin(1.0f);
        }
    }
    return point;
}

// The result is measured from the middle of the box, and the expansion is added on every side. A
// box from 0 to 4 with an expansion of 1 gives offsets from -3 to 3. On the surface each face is
// chosen without regard to its size, so small faces are more densely covered.
xVec3 randomInBox(const xBox& box, float expansion, bool onSurface) {
    const xVec3 halfSize = (box.upper - box.lower) * 0.5f + xVec3::create(expansion);
    return onSurface ? halfSize * randomOnCube() : randomWithin(halfSize);
}

u32 pickableVertices(const xModelInstance* model) {
    return model->flags.has(ModelFlag::NoVertexPick) ? 0 : iModelVertCount(model->data);
}

// Treats the vertices of the whole chain as one numbered row: the first loop counts them, the
// second finds the model that holds the chosen one.
void moveToRandomVertex(xPar& particle, const xModelInstance* chain) {
    u32 total = 0;
    for (const xModelInstance* model = chain; model; model = model->next) {
        total += pickableVertices(model);
    }
    // A null chain, or one with nothing to pick, leaves the particle where it is and avoids a
    // modulo by zero.
    if (total == 0) {
        return;
    }
    u32 vertex = (xrand() >> 13) % total;
    const xModelInstance* model = chain;
    // With counts of 10, 0 and 5, vertex 12 becomes 2 at the first model, passes the second and
    // ends as vertex 2 of the third. No null check is needed because `vertex` starts below the
    // total, which holds only while both loops count alike.
    for (; vertex >= pickableVertices(model); model = model->next) {
        vertex -= pickableVertices(model);
    }
    iModelVertEval(model->data, vertex, 1, model->mat, nullptr, &particle.pos);
}

}  // namespace

// The offset is in the world's axes. The planes named after the bone use its present axes, so they
// turn with it, while the world disc and ring stay level.
xVec3 get_random_offset(const xPEEntBone& shape, const xMat4x3& bone) {
    using enum BoneScatter;
    const float radius = shape.radius;
    switch (shape.scatter) {
        case None:
            break;
        case Ball:
            return randomInBall(radius);
        case Shell:
            return randomOnShell(radius);
        case WorldDisc:
            return randomInDisc(g_Z3, g_X3, radius);
        case UpAtDisc:
            return randomInDisc(bone.at, bone.up, radius);
        case RightAtDisc:
            return randomInDisc(bone.at, bone.right, radius);
        case RightUpDisc:
            return randomInDisc(bone.up, bone.right, radius);
        case WorldRing:
            return randomOnRing(g_Z3, g_X3, radius);
        case UpAtRing:
            return randomOnRing(bone.at, bone.up, radius);
        case RightAtRing:
            return randomOnRing(bone.at, bone.right, radius);
        case RightUpRing:
            return randomOnRing(bone.up, bone.right, radius);
    }
    return {};
}

xVec3 get_random_offset(const xBound& bound, float expansion, bool onSurface) {
    switch (bound.kind) {
        case XBOUND_SPHERE: {
            const float radius = bound.sphere.r + expansion;
            return onSurface ? randomOnShell(radius) : randomInBall(radius);
        }
        case XBOUND_BOX:
            return randomInBox(bound.box, expansion, onSurface);
        case XBOUND_OBB:
            // The box is drawn in its own axes and then only turned. The matrix's position is left
            // out because the result is an offset.
            return xMat3x3RMulVec(*bound.mat, randomInBox(bound.box, expansion, onSurface));
        case XBOUND_NONE:
            break;
    }
    // Without a bound the offset is zero, so particles start at the origin of the entity's frame.
    return {};
}

void xParEmitterEmitEntity(xPar* particle, const xParEmitterAsset* asset, float scale,
                           const xEnt* ent) {
    // Only the position comes from the model; `xParEmitterEmitPoint` then sets the velocity and
    // leaves the position alone.
    moveToRandomVertex(*particle, ent->model);
    xParEmitterEmitPoint(particle, asset, scale);
}

void xParEmitterEmitOffsetPoint(const xParEmitter* emitter, xPar* particle,
                                const xParEmitterAsset* asset, const xEnt* source) {
    // Without an entity the offset is simply added in the world's axes. With one, the tag gives
    // the point on the posed model and replaces the position. A model with no vertices leaves the
    // particle at the source.
    if (!source) {
        particle->pos += asset->shapeAs<xPEOffsetPoint>().offset;
    } else if (iModelVertCount(source->model->data) > 0) {
        iModelTagEval(source->model->data, emitter->tag, source->model->mat, particle->pos);
    }
    xParEmitterAngleVariation(particle, asset);
}

void xParEmitterEmitEntBound(xPar* particle, const xParEmitterAsset* asset, float scale,
                             const xEnt* ent) {
    const auto& shape = asset->shapeAs<xPEEntBound>();
    const xMat4x3& frame = xEntGetFrame(ent);
    const xVec3 vel = shape.flags.has(EmitBoundFlag::TurnVelocity)
                          ? xMat3x3RMulVec(frame, asset->vel)
                          : asset->vel.get();
    const xVec3 offset = get_random_offset(ent->bound, shape.expansion, shape.onSurface != 0);
    // This replaces the source's position and does not add to it. The outward speed grows with
    // distance: an offset 2 long and an `outwardSpeed` of 3 give 6 per second. The angle variation
    // then turns the whole velocity, the outward part included.
    particle->pos = frame.pos + offset;
    particle->vel = (vel + offset * shape.outwardSpeed) * scale;
    xParEmitterAngleVariation(particle, asset);
}

// Overwrites both `pos` and `vel`. The matrix is returned as well because the scatter of each
// particle needs the bone's axes later.
xMat4x3 xParEmitterTransformEntBone(xVec3& pos, xVec3& vel, const xParEmitterAsset& asset,
                                    const xEnt& ent) {
    xMat4x3 bone;
    xModelGetBoneMat(bone, ent.model, asset.shapeAs<xPEEntBone>().bone);
    xParEmitterTransformEntBone(pos, vel, asset, bone);
    return bone;
}

void xParEmitterTransformEntBone(xVec3& pos, xVec3& vel, const xParEmitterAsset& asset,
                                 const xMat4x3& bone) {
    const auto& shape = asset.shapeAs<xPEEntBone>();
    // The velocity stays per second here; whoever uses it must multiply it by the scale.
    vel = asset.vel;
    if (shape.flags.has(EmitBoneFlag::TurnVelocity)) {
        vel = xMat3x3RMulVec(bone, vel);
    }

    const bool fixedHeight = shape.flags.has(EmitBoneFlag::FixedHeight);
    const xVec3 given = shape.offset;
    // The height is taken out before the offset is transformed, or a tilted bone would turn it
    // into sideways movement. It is put back below as a world height: with an offset y of 0.1, a
    // bone at height 7 still emits at 0.1.
    const xVec3 offset = fixedHeight ? given.horizontal() : given;
    pos = shape.flags.has(EmitBoneFlag::LocalOffset) ? xMat4x3Toworld(bone, offset)
                                                     : bone.pos + offset;
    if (fixedHeight) {
        pos.y = given.y;
    }
}

void xParEmitterEmitEntBone(xPar* particle, const xParEmitterAsset* asset, float scale,
                            const xMat4x3& bone) {
    const auto& shape = asset->shapeAs<xPEEntBone>();
    const xVec3 offset = get_random_offset(shape, bone);
    // Position and velocity are added to, so the caller must have set both from the transformed
    // bone.
    particle->pos += offset;
    particle->vel += offset * (shape.outwardSpeed * scale);
    xParEmitterAngleVariation(particle, asset);
}
