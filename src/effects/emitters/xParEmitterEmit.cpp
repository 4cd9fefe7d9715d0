/// One emission: how many particles are due, where they come from, and what they start with.

#include <algorithm>

#include "collision/motion/xMovePoint.h"
#include "collision/surfaces/xVolume.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/xParEmitterShapes.h"
#include "effects/particles/xParCmdAsset.h"
#include "effects/particles/xParSys.h"
#include "foundation/math/xVec3.h"
#include "packages/xST.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"

namespace {

/// A source that moves farther than this between two emissions has jumped, not moved.
constexpr float maxSourceStep = 5.0f;

/// One place that particles start from.
struct Source {
    xVec3 pos;
    const xEnt* ent = nullptr;  ///< Only an entity that has a model.

    // For the bone shape.
    xMat4x3 bone;
    xVec3 boneVel;
};

// The move point is tried first, then an entity. An object of another kind, or an entity without a
// model, gives a default Source whose `ent` is null. Emission still goes on from that, but the
// bone and bound shapes skip their work.
Source sourceOf(xBase* object) {
    if (const xMovePoint* point = objectCast<xMovePoint>(object)) {
        return {point->pos};
    }
    const xEnt* const ent = entityCast(object);
    if (ent && xEntValidType(ent->baseType) && ent->model) {
        return {xEntGetPos(ent), ent};
    }
    return {};
}

/// Emits a number of particles from each source in turn, until there are no more to be had.
class Emission {
public:
    // The count holds for one source, not for the whole run: with a count of 4, a group of three
    // members tries for 12 particles.
    Emission(xParEmitter& emitter, s32 count, float scale)
        : emitter_(emitter), asset_(emitter.asset), count_(count), scale_(scale) {}

    /// Returns the last particle that was not culled.
    xPar* run() {
        // Without a source the asset's own position is used. A group is taken apart here because
        // `sourceOf` knows only single objects.
        if (!emitter_.source) {
            emitFrom({asset_->pos});
        } else if (xGroup* group = objectCast<xGroup>(emitter_.source)) {
            emitFromMembers(*group);
        } else {
            emitFrom(sourceOf(emitter_.source));
        }
        return last_;
    }

private:
    void emitFromMembers(xGroup& group) {
        const u32 members = xGroupGetCount(&group);
        // The test for members also keeps the modulo from dividing by zero. An empty group emits
        // nothing, although the emitter's clock and debt have already moved on.
        if (members > 0 && group.asset->groupFlags.has(GroupFlag::Random)) {
            emitFromMember(group, xrand() % members);
            return;
        }
        // Once the particle group has refused a particle, the remaining members are not tried.
        for (u32 index = 0; index < members && !exhausted_; ++index) {
            emitFromMember(group, index);
        }
    }

    void emitFromMember(xGroup& group, u32 index) {
        // A member that is no live object may still be a marker asset, which is looked up by its
        // id. One that is neither is skipped.
        if (xBase* object = xGroupGetItemPtr(&group, index)) {
            emitFrom(sourceOf(object));
        } else if (const auto* marker =
                       xSTFindAsset(xGroupGetItem(&group, index)).record<xMarkerAsset>()) {
            emitFrom({marker->pos});
        }
    }

    // The source is taken by value because the bone shape rewrites its position, matrix and
    // velocity.
    void emitFrom(Source source) {
        // Points and markers have no entity, so the visibility flag does not hold them back. A
        // hidden source returns before its motion is tracked, so `lastSourcePos` keeps the place
        // of the last emission that got past this test.
        if (source.ent && emitter_.flags.has(ParEmitterFlag::OnlyWhileSourceVisible) &&
            !xEntIsVisible(source.ent)) {
            return;
        }
        // The bone is worked out once for all particles of this source. This has to come before
        // the motion is tracked, so that the motion is that of the point on the bone and not of
        // the entity.
        if (source.ent && asset_->shape == EmitterShape::EntityBone) {
            source.bone =
                xParEmitterTransformEntBone(source.pos, source.boneVel, *asset_, *source.ent);
        }
        // Call this once per source and not per particle: it stores the new position, so a second
        // call would find a step of zero.
        const xVec3 motion = trackMotion(source.pos);
        for (s32 i = 0; i < count_ && !exhausted_; ++i) {
            emitOne(source, motion);
        }
    }

    xVec3 trackMotion(const xVec3& pos) {
        if (!emitter_.flags.has(ParEmitterFlag::AddSourceMotion)) {
            return {};
        }
        // The position is stored even when the step is thrown away as a jump, so the next step is
        // measured from the new place. The limit itself still counts as motion: a step of (3, 0,
        // 4) has a squared length of 25, which is not above 25.
        const xVec3 step = pos - emitter_.lastSourcePos;
        emitter_.lastSourcePos = pos;
        return step.length2() > SQ(maxSourceStep) ? g_O3 : step;
    }

    void emitOne(const Source& source, const xVec3& motion) {
        xParGroup* const group = emitter_.system->group;
        // A null particle means the group has no more to give, which ends the loops over particles
        // and over members alike.
        xPar* const particle = xParGroupAddPar(group);
        if (!particle) {
            exhausted_ = true;
            return;
        }
        xParEmitterGiveLook(&emitter_, particle);
        // The position must be set before the shape is applied, since many shapes add their offset
        // to it.
        particle->pos = source.pos;
        xParEmitterEmitSetTexIdxs(particle, emitter_.system);
        applyShape(particle, source);
        // This follows the shape because most shapes assign the velocity and would wipe it out.
        // The step is already a distance for one emission, so it is not multiplied by `scale_`.
        particle->vel += motion;

        // The distance can be judged only now that the shape has placed the particle. A culled one
        // still uses up its turn in the count, and `last_` keeps the one before it.
        if (xParEmitterCull(&emitter_, particle)) {
            xParGroupKillPar(group, particle);
        } else {
            last_ = particle;
        }
    }

    void applyShape(xPar* particle, const Source& source) const {
        using enum EmitterShape;
        // There is no default case: a shape number outside the enumeration leaves the particle
        // where the source is.
        switch (asset_->shape) {
            case Point:
                return xParEmitterEmitPoint(particle, asset_, scale_);
            case CircleEdge:
                return xParEmitterEmitCircleEdge(particle, asset_, scale_);
            case Circle:
                return xParEmitterEmitCircle(particle, asset_, scale_);
            case RectEdge:
                return xParEmitterEmitRectEdge(particle, asset_, scale_);
            case Rect:
                return xParEmitterEmitRect(particle, asset_, scale_);
            case Line:
                return xParEmitterEmitLine(particle, asset_, scale_);
            case SphereEdge:
            case UpperSphereEdge:
            case LowerSphereEdge:
                return xParEmitterEmitSphereEdge(particle, asset_, scale_);
            case Sphere:
                return xParEmitterEmitSphere(particle, asset_, scale_);
            case OffsetPoint:
                return xParEmitterEmitOffsetPoint(&emitter_, particle, asset_, source.ent);
            case CylinderEdge:
                return xParEmitterEmitVCylEdge(particle, asset_, scale_);
            case OrientedCircleEdge:
                return xParEmitterEmitOCircleEdge(particle, asset_, scale_);
            case OrientedCircle:
                return xParEmitterEmitOCircle(particle, asset_, scale_);
            case Object:
                return applyObjectShape(particle);
            case EntityBone:
                if (source.ent) {
                    // The velocity is assigned here because `xParEmitterEmitEntBone` only adds to
                    // it. `boneVel` is still unscaled at this point.
                    particle->vel = source.boneVel * scale_;
                    xParEmitterEmitEntBone(particle, asset_, scale_, source.bone);
                }
                return;
            case EntityBound:
                if (source.ent) {
                    xParEmitterEmitEntBound(particle, asset_, scale_, source.ent);
                }
                return;
        }
    }

    void applyObjectShape(xPar* particle) const {
        // When the object is neither a volume nor an entity, or is null, the particle is left as
        // it was.
        if (const xVolume* volume = objectCast<xVolume>(emitter_.shapeObject)) {
            xParEmitterEmitVolume(particle, asset_, scale_, volume);
        } else if (const xEnt* ent = entityCast(emitter_.shapeObject)) {
            xParEmitterEmitEntity(particle, asset_, scale_, ent);
        }
    }

    xParEmitter& emitter_;
    const xParEmitterAsset* asset_;
    s32 count_;
    float scale_;
    xPar* last_ = nullptr;
    bool exhausted_ = false;
};

/// A clock that has run for a whole number of periods stands at the end of one, not at 0.
float wrapClock(float clock, float period) {
    // A period of zero or less pins the clock at 0. With a period of 2, a clock of 2 stays 2, 4
    // becomes 2 and 5 becomes 1.
    if (period <= 0.0f) {
        return 0.0f;
    }
    if (clock <= period) {
        return clock;
    }
    const float rest = xfmod(clock, period);
    return rest > 0.0f ? rest : period;
}

}  // namespace

s32 xParEmitterAdvance(xParEmitter* emitter, float dt) {
    const xParInterp rate = emitter->prop->rate;
    // This must be worked out before the clock is overwritten. Landing exactly on the period is
    // not yet a wrap.
    const bool wrapped = emitter->clock + dt > rate.period;
    emitter->clock = wrapClock(emitter->clock + dt, rate.period);
    emitter->rate =
        xParInterpCompute(emitter->rateMode, rate, emitter->clock, wrapped, emitter->rate);

    // The fraction is carried over to the next call. At a steady rate of 10 and a `dt` of 0.25,
    // 2.5 are owed: 2 are due and 0.5 stays. The next call owes 3.0, so 3 are due and nothing
    // stays.
    emitter->owed += emitter->rate * dt;
    emitter->totalEmitted += emitter->rate * dt;
    const s32 due = saturate<s32>(std::floor(emitter->owed));
    // The debt is paid here, before any limit is applied, so particles that the limit cuts off are
    // dropped and not saved for later. A negative debt is kept and must be made up first.
    if (due > 0) {
        emitter->owed -= static_cast<float>(due);
    }
    return due;
}

s32 xParEmitterWithinLimit(const xParEmitter* emitter, s32 due) {
    const xParSys& system = *emitter->system;
    const s32 limit = system.asset->maxParticles;
    // A limit of 0 means none. With a limit of 100, 97 alive and 8 due, 3 are allowed. If more are
    // alive than the limit, the result is negative, which callers must take as none.
    return limit == 0 ? due : std::min(due, limit - system.group->liveCount);
}

void xParEmitterGiveLook(const xParEmitter* emitter, xPar* particle) {
    const xParEmitterPropsAsset& prop = *emitter->prop;
    // Values are drawn at the emitter's present clock, so `xParEmitterAdvance` should have run
    // first.
    const auto draw = [&](const xParInterp& value) {
        return xParInterpCompute(value.mode, value, emitter->clock);
    };
    const float life = draw(prop.life);
    // The change per unit of life that brings a value from birth to death just as life ends: from
    // 10 to 30 over a life of 2 gives 10. A life of zero or less gives 0 instead of a division by
    // zero.
    const auto rateToward = [&](const xParInterp& death, float birth) {
        const float change = draw(death) - birth;
        return life > 0.0f ? change / life : 0.0f;
    };

    particle->life = life;
    particle->totalLife = life;
    particle->size = draw(prop.sizeBirth);
    particle->sizeRate = rateToward(prop.sizeDeath, particle->size);
    particle->flag = 0;
    particle->rotation = emitter->rotation;

    std::array<float, 4>& color = particle->exactColor;
    for (std::size_t channel = 0; channel < color.size(); ++channel) {
        color[channel] = draw(prop.colorBirth[channel]);
        particle->colorRate[channel] = rateToward(prop.colorDeath[channel], color[channel]);
    }
    // The bytes are made from the exact channels, so those must be filled first.
    particle->color = {lowByte(color[0]), lowByte(color[1]), lowByte(color[2]), lowByte(color[3])};
}

void xParEmitterEmitSetTexIdxs(xPar* particle, const xParSys* system) {
    const xParCmdTex* const grid = system->group->textureGrid;
    // Without a grid, or with a first cell of `Untouched` or beyond, the particle's cell is left
    // alone.
    if (!grid || grid->firstCell >= FirstTexCell::Untouched) {
        return;
    }
    const bool random = grid->firstCell == FirstTexCell::Random;
    // A random cell needs a grid whose columns and rows are not zero, because both are divisors
    // here.
    particle->texColumn = random ? (xrand() >> 17) % grid->columns : 0;
    particle->texRow = random ? (xrand() >> 17) % grid->rows : 0;
}

bool xParEmitterCull(xParEmitter* emitter, const xPar* particle) {
    const xParEmitterAsset& asset = *emitter->asset;
    if (!asset.flags.has(ParEmitterFlag::CullByDistance)) {
        return false;
    }
    const float dist2 = xVec3Dist2(globals.camera.matrix.pos, particle->pos);
    // This is updated only for emitters that cull by distance; the others return above.
    emitter->lastCameraDist2 = dist2;
    // Both sides are squares, so a `cullDist2` of 400 stands for 20 units. A particle at exactly
    // that distance is kept in either mode.
    return asset.cullMode == ParCullMode::Farther ? dist2 > asset.cullDist2
                                                  : dist2 < asset.cullDist2;
}

xPar* xParEmitterEmit(xParEmitter* emitter, float dt) {
    // With `dt` as the scale, velocities per second become distances per step.
    return xParEmitterEmit(emitter, dt, dt);
}

xPar* xParEmitterEmit(xParEmitter* emitter, float dt, float scale) {
    if (!emitter || !emitter->system || !emitter->system->group) {
        return nullptr;
    }
    // The clock and the debt advance even when the limit leaves nothing to emit and the result is
    // null.
    const s32 count = xParEmitterWithinLimit(emitter, xParEmitterAdvance(emitter, dt));
    return count > 0 ? Emission(*emitter, count, scale).run() : nullptr;
}
