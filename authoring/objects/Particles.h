#pragma once

/// Particle systems, which give particles their look and their motion, and the emitters that feed
/// them.
///
///     auto& smoke = scene.particleSystem("SMOKE").textured(puff).fading({0, 1, 0.6f, 0}).moving();
///     scene.emitter("CHIMNEY", smoke).at(top).rate(6).life({2, 3}).size(0.4f, 1.5f)
///         .velocity({0, 1, 0}, 20);

#include "authoring/Scene.h"
#include "authoring/art/Color.h"
#include "effects/emitters/xParEmitterAsset.h"
#include "effects/particles/xParCmdAsset.h"
#include "effects/particles/xParSysAsset.h"

namespace authoring {

/// Begins visible, as alpha-blended sprites. Commands run in the order in which they are added.
class ParticleSystem : public ObjectOf<ParticleSystem, xParSysAsset> {
public:
    explicit ParticleSystem(Name name);

    ParticleSystem& textured(const Name& texture);

    /// The part of the texture from `from` to `to`, cut into cells.
    ParticleSystem& cells(xVec2 from, xVec2 to, u8 columns, u8 rows = 1,
                          FirstTexCell first = FirstTexCell::Random);
    ParticleSystem& drawnAs(ParRenderType type);
    ParticleSystem& additive();
    ParticleSystem& with(Flags<ParSysFlag> flags);

    /// With the pool empty, it takes particles from systems of lower priority.
    ParticleSystem& priority(u8 priority);
    ParticleSystem& atMost(u16 particles);

    /// That system's commands run before its own.
    ParticleSystem& inherits(const Name& parent);

    // Commands, in units of the world at 60 frames a second.

    /// Without this, velocities move nothing.
    ParticleSystem& moving();
    ParticleSystem& accelerated(const xVec3& acceleration);
    ParticleSystem& drifting(const xVec3& velocity);

    /// Loses about that share of its speed a second, for a small share.
    ParticleSystem& slowed(float drag);

    /// Its direction changes at random.
    ParticleSystem& wandering(float degreesPerFrame);

    /// Degrees a second, up to these about each axis. Sprites do not show it.
    ParticleSystem& tumbling(const xVec3& fastest);
    ParticleSystem& bouncingAt(float height, float bounce, float stickiness = 0.0f);
    ParticleSystem& animated(float secondsPerCell, TexAnimWrap wrap = TexAnimWrap::Stay);

    /// Opacity from 0 to 1, in place of the emitter's.
    ParticleSystem& fading(ParLifeKeys opacity);

    // Commands as the game reads them.

    template <class Block>
    ParticleSystem& command(ParCmdType type, Block block) {
        block.type = type;
        commands_.add(block);
        ++record.commandCount;
        record.commandBytes = static_cast<u32>(commands_.size());
        return *this;
    }

    ParticleSystem& command(ParCmdType type, float value);
    ParticleSystem& command(ParCmdType type, const xVec3& value);

protected:
    Bytes beforeLinks() const override { return commands_; }

private:
    Bytes commands_;
};

/// A value that each particle draws at random, or a fixed one.
struct Range {
    float low;
    float high;

    constexpr Range(float value) : low(value), high(value) {}
    constexpr Range(float low, float high) : low(low), high(high) {}

    constexpr xParInterp interp() const { return {low, high, ParInterpMode::Random}; }
};

/// Begins on, as a point at the origin that gives one white particle a second.
class Emitter : public ObjectOf<Emitter, xParEmitterAsset> {
public:
    /// Its property asset, for what no setter covers.
    xParEmitterPropsAsset properties{};

    Emitter(Name name, const Name& system);

    Emitter& rate(float perSecond);
    Emitter& life(Range seconds);
    Emitter& size(Range width) { return size(width, width); }
    Emitter& size(Range atBirth, Range atDeath);
    Emitter& color(Color lifelong) { return color(lifelong, lifelong); }
    Emitter& color(Color atBirth, Color atDeath);

    /// Per second, varied by up to half of `spreadDegrees` each way.
    Emitter& velocity(const xVec3& velocity, float spreadDegrees = 0.0f);

    Emitter& at(const xVec3& position);

    /// An entity, a move point, or a group of those and of markers.
    Emitter& from(const Name& source);

    /// Idle until it is sent On or Emit, or the game fires it.
    Emitter& off();
    Emitter& with(Flags<ParEmitterFlag> flags);

    /// Makes no particles farther than this from the camera.
    Emitter& seenWithin(float distance);

    Emitter& inCircle(float radius, float radialSpeed = 0.0f);
    Emitter& inRect(float width, float depth);
    Emitter& inSphere(float radius);
    Emitter& along(const xVec3& start, const xVec3& end, float jitter = 0.0f);

    /// Outward in all directions, or with `UpperSphereEdge` in those above the level.
    Emitter& bursting(float radius, float speed, EmitterShape part = EmitterShape::SphereEdge);

    template <class Parameters>
    Emitter& shape(EmitterShape kind, const Parameters& parameters) {
        record.shape = kind;
        record.shapeAs<Parameters>() = parameters;
        return *this;
    }

    void finish(Scene& scene) override;

private:
    Name propertiesName() const { return name().text + " properties"; }
};

}  // namespace authoring
