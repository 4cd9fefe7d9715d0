/*
 * Fills in the records for particle systems and for the emitters that feed them. A system's look
 * goes into record fields, while its motion and fading are appended as command blocks, so the
 * order of those calls is the order of the blocks. An emitter is split in two: place, shape and
 * culling sit in its record, while rate, life, size and colour sit in a separate properties asset.
 * The two are joined by an ID derived from the emitter's name, and finish writes the properties
 * out.
 */
#include "authoring/objects/Particles.h"

#include "authoring/objects/Entity.h"
#include "platform/kit/types.h"
#include "world/flow/zFrameClock.h"

namespace authoring {
namespace {

// The record counts blend functions from zero and RenderWare's enumeration from one, so SrcAlpha,
// 5 in RenderWare, is stored as 4.
constexpr u8 blendIndex(RwBlendFunction function) {
    return static_cast<u8>(function) - 1;
}

void setChannels(be<xParInterp> (&channels)[4], Color color) {
    const auto [r, g, b, a] = color.bytes();
    const u8 values[] = {r, g, b, a};
    for (int i = 0; i < 4; ++i) {
        // A Range made from one value has equal ends, so the random draw between them gives
        // exactly this channel.
        channels[i] = Range(values[i]).interp();
    }
}

}  // namespace

ParticleSystem& Scene::particleSystem(Name name) {
    return place<ParticleSystem>(std::move(name));
}

ParticleSystem::ParticleSystem(Name name)
    : ObjectOf(std::move(name), AssetType::ParticleSystem, BaseType::ParticleSystem) {
    record.flags = ParSysFlag::Visible;
    record.srcBlend = blendIndex(RwBlendFunction::SrcAlpha);
    record.destBlend = blendIndex(RwBlendFunction::InvSrcAlpha);
}

ParticleSystem& ParticleSystem::textured(const Name& texture) {
    record.textureID = texture.id;
    return *this;
}

ParticleSystem& ParticleSystem::cells(xVec2 from, xVec2 to, u8 columns, u8 rows,
                                      FirstTexCell first) {
    return command(ParCmdType::Tex,
                   xParCmdTex{{}, from.x, from.y, to.x, to.y, first, rows, columns});
}

ParticleSystem& ParticleSystem::drawnAs(ParRenderType type) {
    record.renderType = type;
    return *this;
}

ParticleSystem& ParticleSystem::additive() {
    // Only the destination factor changes. The source is still scaled by its alpha, so fading
    // particles add less and less light.
    record.destBlend = blendIndex(RwBlendFunction::One);
    return *this;
}

ParticleSystem& ParticleSystem::with(Flags<ParSysFlag> flags) {
    // Adds to the flags already set, so the system stays visible.
    record.flags.set(flags);
    return *this;
}

ParticleSystem& ParticleSystem::priority(u8 priority) {
    record.priority = priority;
    return *this;
}

ParticleSystem& ParticleSystem::atMost(u16 particles) {
    record.maxParticles = particles;
    return *this;
}

ParticleSystem& ParticleSystem::inherits(const Name& parent) {
    record.parentID = parent.id;
    return *this;
}

ParticleSystem& ParticleSystem::moving() {
    return command(ParCmdType::VelocityApply, xParCmdAsset{});
}

ParticleSystem& ParticleSystem::accelerated(const xVec3& acceleration) {
    // Turns a rate per second into a step per frame: at 60 frames a second, 30 becomes 0.5.
    return command(ParCmdType::Accelerate, acceleration / framesPerSecond);
}

ParticleSystem& ParticleSystem::drifting(const xVec3& velocity) {
    return command(ParCmdType::Move, velocity);
}

ParticleSystem& ParticleSystem::slowed(float drag) {
    // The sign is flipped because the command takes a change in speed, and a positive drag has to
    // reduce it.
    return command(ParCmdType::DampenSpeed, -drag);
}

ParticleSystem& ParticleSystem::wandering(float degreesPerFrame) {
    // Converts degrees a frame to radians a second: at 60 frames a second, 1 degree becomes about
    // 1.05 radians.
    return command(ParCmdType::RandomVelocityPar,
                   xVec3::create(radians(degreesPerFrame) * framesPerSecond));
}

ParticleSystem& ParticleSystem::tumbling(const xVec3& fastest) {
    return command(ParCmdType::RotPar, xParCmdRotPar{{}, {}, fastest});
}

ParticleSystem& ParticleSystem::bouncingAt(float height, float bounce, float stickiness) {
    return command(ParCmdType::CollideFallSticky,
                   xParCmdCollideFallSticky{{{}, height, bounce}, stickiness});
}

ParticleSystem& ParticleSystem::animated(float secondsPerCell, TexAnimWrap wrap) {
    xParCmdTexAnim anim;
    anim.mode = TexAnimMode::NextColumn;
    anim.wrap = wrap;
    anim.period = secondsPerCell;
    return command(ParCmdType::TexAnim, anim);
}

ParticleSystem& ParticleSystem::fading(ParLifeKeys opacity) {
    for (float& key : opacity.at) {
        // Opacity is scaled to the 0 to 255 range of colour channels, so {0, 1, 0.6, 0} becomes
        // {0, 255, 153, 0}. The keys were passed by value, so the caller's are unchanged.
        key *= 255.0f;
    }
    return command(ParCmdType::AlphaInOut, xParCmdLifeCurve{{}, opacity});
}

// A plain float has no type field for the template to set, so it is wrapped in a block first. The
// argument must be a float: an int would match the template better and fail to compile.
ParticleSystem& ParticleSystem::command(ParCmdType type, float value) {
    return command(type, xParCmdScalar{{}, value});
}

ParticleSystem& ParticleSystem::command(ParCmdType type, const xVec3& value) {
    return command(type, xParCmdVector{{}, value});
}

Emitter& Scene::emitter(Name name, const Name& system) {
    return place<Emitter>(std::move(name), system);
}

Emitter::Emitter(Name name, const Name& system)
    : ObjectOf(std::move(name), AssetType::ParticleEmitter, BaseType::ParticleEmitter) {
    record.flags = ParEmitterFlag::On;
    // The record and the properties must carry the same ID, and finish must add the asset under
    // the same name, or the link would lead nowhere. All three use propertiesName().
    record.propID = propertiesName().id;
    properties.id = propertiesName().id;
    properties.systemID = system.id;
    rate(1.0f).life(1.0f).size(1.0f).color({});
}

Emitter& Emitter::rate(float perSecond) {
    properties.rate = Range(perSecond).interp();
    return *this;
}

Emitter& Emitter::life(Range seconds) {
    properties.life = seconds.interp();
    return *this;
}

Emitter& Emitter::size(Range atBirth, Range atDeath) {
    properties.sizeBirth = atBirth.interp();
    properties.sizeDeath = atDeath.interp();
    return *this;
}

Emitter& Emitter::color(Color atBirth, Color atDeath) {
    setChannels(properties.colorBirth, atBirth);
    setChannels(properties.colorDeath, atDeath);
    return *this;
}

Emitter& Emitter::velocity(const xVec3& velocity, float spreadDegrees) {
    record.vel = velocity;
    record.velAngleVariation = radians(spreadDegrees);
    return *this;
}

Emitter& Emitter::at(const xVec3& position) {
    record.pos = position;
    return *this;
}

Emitter& Emitter::from(const Name& source) {
    record.sourceID = source.id;
    return *this;
}

Emitter& Emitter::off() {
    record.flags.clear(ParEmitterFlag::On);
    return *this;
}

Emitter& Emitter::with(Flags<ParEmitterFlag> flags) {
    record.flags.set(flags);
    return *this;
}

Emitter& Emitter::seenWithin(float distance) {
    record.cullMode = ParCullMode::Farther;
    // The limit is stored squared: a distance of 20 becomes 400. The mode and distance are paired
    // with the CullByDistance flag set below.
    record.cullDist2 = distance * distance;
    return with(ParEmitterFlag::CullByDistance);
}

Emitter& Emitter::inCircle(float radius, float radialSpeed) {
    return shape(EmitterShape::Circle, xPECircle{radius, radialSpeed});
}

Emitter& Emitter::inRect(float width, float depth) {
    // The shape holds half sizes, so a width of 4 is stored as 2.
    return shape(EmitterShape::Rect, xPERect{width / 2, depth / 2});
}

Emitter& Emitter::inSphere(float radius) {
    return shape(EmitterShape::Sphere, xPESphere{radius});
}

Emitter& Emitter::along(const xVec3& start, const xVec3& end, float jitter) {
    return shape(EmitterShape::Line, xPELine{start, end, jitter});
}

Emitter& Emitter::bursting(float radius, float speed, EmitterShape part) {
    // Replaces the direction and speed given to velocity(), but leaves its spread. A later
    // velocity() call would in turn replace this speed.
    record.vel = xVec3{0.0f, speed, 0.0f};
    return shape(part, xPESphere{radius});
}

void Emitter::finish(Scene& scene) {
    // The properties are copied out here, so changes made to the public member up to this point
    // are included.
    scene.add(AssetType::ParticleProperties, propertiesName(), Bytes::of(properties));
}

}  // namespace authoring
