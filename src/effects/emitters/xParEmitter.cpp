/// The emitter as a scene object. The emission itself is in xParEmitterEmit.cpp.

#include "effects/emitters/xParEmitter.h"

#include <algorithm>

#include "effects/particles/xParSys.h"
#include "foundation/math/xVec3.h"
#include "foundation/system/xDebug.h"
#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "render/model/xModel.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

using enum EmitterShape;

// Stands in for properties that are not found. All such emitters share it, so what is written
// through one of them shows in the others.
xParEmitterPropsAsset sDummyProp;

xBase* findObject(u32 id) {
    return id != 0 ? zSceneFindObject(id) : nullptr;
}

// Never null, so the rest of the code can use `prop` without a check.
xParEmitterPropsAsset* findProperties(u32 id) {
    auto* found =
        xSTFindAsset(id).ofType(AssetType::ParticleProperties).record<xParEmitterPropsAsset>();
    return found ? found : &sDummyProp;
}

// Works on a copy, since the stored value is in the package's byte order, and writes it back in
// place. Equal ends need no interpolation: a random value between 2 and 2 becomes the constant 2.
void normalise(be<xParInterp>& stored) {
    xParInterp value = stored;
    value.mode =
        value.a == value.b ? ParInterpMode::ConstA : xParInterpConvertInterpMode(value.mode);
    stored = value;
}

void normalise(xParEmitterPropsAsset& prop) {
    for (be<xParInterp>* value : {&prop.rate, &prop.life, &prop.sizeBirth, &prop.sizeDeath}) {
        normalise(*value);
    }
    for (int channel = 0; channel < 4; ++channel) {
        normalise(prop.colorBirth[channel]);
        normalise(prop.colorDeath[channel]);
    }
    for (be<xParInterp>& spare : prop.spare) {
        normalise(spare);
    }
}

// Gives the emitter its own copy of the rate's mode and a first value. That value is `a`, except
// in random mode, where it is drawn from the range.
void startRate(xParEmitter& emitter) {
    xParInterp rate = emitter.prop->rate;
    emitter.rateMode = rate.mode;
    emitter.rate = rate.a;
    if (rate.mode == ParInterpMode::Random) {
        rate.order();
        // The ordered range goes back into the record, so that later readers find it in order too.
        emitter.prop->rate = rate;
        emitter.rate = xParInterpCompute(rate.mode, rate, 0.0f);
    }
}

// An axis shorter than about 0.03 has no usable direction and gives way to straight up, which also
// avoids dividing by a length near 0. {0, 2, 0} becomes {0, 1, 0}.
void normaliseAxis(xPECircle& circle) {
    const xVec3 axis = circle.axis;
    circle.axis = axis.length2() < 0.001f ? g_Y3 : axis.normal();
}

void xParEmitterEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* emitter = static_cast<xParEmitter*>(to);
    switch (event) {
        case Event::Reset:
            xParEmitterReset(emitter);
            break;
        case Event::On:
        case Event::Off:
            // Only switches the flag; the emission follows in `xParEmitterUpdate`.
            emitter->flags.set(ParEmitterFlag::On, event == Event::On);
            break;
        case Event::Emit:
            // One burst, worth a thirtieth of a second whatever the frame time. The On flag is not
            // looked at here, so an emitter that is off can be asked for single bursts.
            xParEmitterEmit(emitter, 1.0f / 30.0f);
            break;
        default:
            break;
    }
}

// The shapes whose radius an override may replace. Cylinders and bones have one as well, which
// `xParEmitterShapeRadius` finds, but it is not replaced.
bool hasRadius(EmitterShape shape) {
    constexpr EmitterShape round[] = {
        CircleEdge,      Circle,          SphereEdge,         Sphere,
        UpperSphereEdge, LowerSphereEdge, OrientedCircleEdge, OrientedCircle,
    };
    return std::ranges::count(round, shape) > 0;
}

// Writes straight into the emitter's asset and properties, field by field, where the matching flag
// is set. A caller that wants the old values back must save both records first.
void applyOverrides(xParEmitter& emitter, const xParEmitterCustomSettings& settings) {
    xParEmitterAsset& asset = *emitter.asset;
    xParEmitterPropsAsset& prop = *emitter.prop;
    const auto replace = [&](ParCustomFlag flag, auto& field, const auto& value) {
        if (settings.flags.has(flag)) {
            field = value;
        }
    };
    replace(ParCustomFlag::Position, asset.pos, settings.pos);
    replace(ParCustomFlag::Velocity, asset.vel, settings.vel);
    // One flag covers both places that hold a velocity, so that they stay the same.
    replace(ParCustomFlag::Velocity, prop.vel, settings.vel);
    replace(ParCustomFlag::VelocityAngle, asset.velAngleVariation, settings.velAngleVariation);
    replace(ParCustomFlag::EmitObject, emitter.shapeObject, settings.emitObject);
    replace(ParCustomFlag::Rate, prop.rate, settings.rate);
    replace(ParCustomFlag::Life, prop.life, settings.life);
    replace(ParCustomFlag::SizeBirth, prop.sizeBirth, settings.sizeBirth);
    replace(ParCustomFlag::SizeDeath, prop.sizeDeath, settings.sizeDeath);
    // A single flag replaces all four channels of a colour together.
    for (int channel = 0; channel < 4; ++channel) {
        replace(ParCustomFlag::ColorBirth, prop.colorBirth[channel], settings.colorBirth[channel]);
        replace(ParCustomFlag::ColorDeath, prop.colorDeath[channel], settings.colorDeath[channel]);
    }
    if (hasRadius(asset.shape)) {
        // A circle has its radius where a sphere has.
        replace(ParCustomFlag::Radius, asset.shapeAs<xPESphere>().radius, settings.radius);
    }
}

}  // namespace

// Copies each setting whether or not its flag is set, since the flags decide later what is used.
// `emitObject` is not filled from the stored record and keeps its default.
xParEmitterCustomSettings xParEmitterCustomSettings::from(
    const xParEmitterCustomSettingsAsset& stored) {
    xParEmitterCustomSettings settings;
    settings.rate = stored.props.rate;
    settings.life = stored.props.life;
    settings.sizeBirth = stored.props.sizeBirth;
    settings.sizeDeath = stored.props.sizeDeath;
    std::ranges::copy(stored.props.colorBirth, settings.colorBirth);
    std::ranges::copy(stored.props.colorDeath, settings.colorDeath);
    settings.flags = stored.flags;
    settings.pos = stored.pos;
    settings.vel = stored.vel;
    settings.velAngleVariation = stored.velAngleVariation;
    settings.radius = stored.radius;
    return settings;
}

// The order matters: the properties lead to the system, and the rate can be started only once its
// mode has been normalised. On failure the emitter's own fields are left as they were.
bool xParEmitterInit(xParEmitter* emitter, AssetView asset) {
    auto* record = xBaseInitFromAsset<xParEmitterAsset>(emitter, asset, xParEmitterEventCB);
    if (!record) {
        return false;
    }
    emitter->asset = record;
    emitter->flags = record->flags;
    emitter->prop = findProperties(record->propID);
    emitter->system = objectCast<xParSys>(findObject(emitter->prop->systemID));
    normalise(*emitter->prop);
    startRate(*emitter);

    if (emitter->flags.has(ParEmitterFlag::CullByDistance)) {
        // Kept as an inverse, so that a squared distance can be scaled by a multiplication: 400 is
        // stored as 0.0025.
        emitter->inverseCullDist2 = divideOr(1.0f, record->cullDist2, 0.0f);
    }
    if (record->shape == OrientedCircleEdge || record->shape == OrientedCircle) {
        normaliseAxis(record->shapeAs<xPECircle>());
    }
    emitter->lastSourcePos = xVec3::create(hugeFloat);
    return true;
}

// Resolves what the emitter refers to in the scene: the group of its system, its source and the
// object that gives it its shape.
void xParEmitterSetup(xParEmitter* emitter) {
    const xParEmitterAsset& asset = *emitter->asset;
    if (emitter->system) {
        emitter->group = emitter->system->group;
    }
    emitter->source = findObject(asset.sourceID);

    const xEnt* const ent = entityCast(emitter->source);
    // The offset is tied to a point of the source's model, so without an entity that has a model
    // no tag is set up.
    if (asset.shape == OffsetPoint && ent && ent->model) {
        const xVec3 point = asset.shapeAs<xPEOffsetPoint>().offset;
        iModelTagSetup(emitter->tag, ent->model->data, point.x, point.y, point.z);
    } else if (asset.shape == Object) {
        emitter->shapeObject = findObject(asset.shapeAs<xPEObject>().id);
    }
}

// Puts the flags back to the asset's, which undoes earlier On and Off events. Overrides that were
// written into the records are not undone here.
void xParEmitterReset(xParEmitter* emitter) {
    xBaseReset(emitter, emitter->asset);
    emitter->flags = emitter->asset->flags;
}

void xParEmitterUpdate(xParEmitter* emitter, xScene*, float dt) {
    if (emitter->flags.has(ParEmitterFlag::On)) {
        xParEmitterEmit(emitter, dt);
    }
}

/// Emitters hold nothing that outlives their scene but the stand-in that overrides may have
/// written, and their tweaks.
void xParEmitterDestroy() {
    sDummyProp = {};
    xDebugRemoveTweak("Particle Emitters");
}

// Walks the scene's emitters one by one, so a caller that needs one often does better to keep the
// pointer, though not beyond the scene. Null when there is no scene or no match.
xParEmitter* zParEmitterFind(u32 id) {
    if (globals.sceneCur) {
        for (xParEmitter& emitter : globals.sceneCur->block<xParEmitter>()) {
            if (emitter.id == id) {
                return &emitter;
            }
        }
    }
    return nullptr;
}

xParEmitter* zParEmitterFind(const char* name) {
    return zParEmitterFind(xStrHash(name));
}

// Emits with some settings replaced. A null emitter is allowed, as for one that was not found, but
// `settings` must not be null.
xPar* xParEmitterEmitCustom(xParEmitter* emitter, float dt,
                            const xParEmitterCustomSettings* settings) {
    if (!emitter) {
        return nullptr;
    }
    // Both records are copied whole before the overrides touch them. If `life` is overridden for
    // this call only, the emission sees the new value and the record has its old one again on
    // return.
    const xParEmitterAsset savedAsset = *emitter->asset;
    const xParEmitterPropsAsset savedProp = *emitter->prop;
    applyOverrides(*emitter, *settings);
    xPar* const last = xParEmitterEmit(emitter, dt);
    // Without this flag the overrides stay in the records and apply to later emissions as well.
    if (settings->flags.has(ParCustomFlag::ThisCallOnly)) {
        *emitter->asset = savedAsset;
        *emitter->prop = savedProp;
    }
    return last;
}

// Replaces the rate in the properties, so it also reaches other emitters that use the same record.
// A null emitter is ignored.
void xParEmitterSetRate(xParEmitter* emitter, float rate) {
    if (emitter) {
        xParInterp constant;
        constant.set(rate);
        emitter->prop->rate = constant;
    }
}

// Points into the asset itself, so writing through the result changes the emitter's shape. The
// shape decides which layout the radius is read from, and callers must expect null for shapes that
// have none.
be<float>* xParEmitterShapeRadius(xParEmitterAsset& asset) {
    using enum EmitterShape;
    switch (asset.shape) {
        case CircleEdge:
        case Circle:
        case OrientedCircleEdge:
        case OrientedCircle:
            return &asset.shapeAs<xPECircle>().radius;
        case SphereEdge:
        case Sphere:
        case UpperSphereEdge:
        case LowerSphereEdge:
            return &asset.shapeAs<xPESphere>().radius;
        case CylinderEdge:
            return &asset.shapeAs<xPECylinder>().radius;
        case EntityBone:
            return &asset.shapeAs<xPEEntBone>().radius;
        default:
            return nullptr;
    }
}
