#pragma once

/// What flies apart when something breaks.
///
///     Shrapnel blast;
///     blast.debris(lid).named("LID").lasting(2).thrown({0, 8, 0}).bouncing(0.4f);
///     blast.particles("PAREMIT_FIRE").on("LID").from(tracked(onModel())).lasting(1);
///     blast.sound(bang);
///     blast.addTo(scene, "barrel shrapnel");

#include "authoring/Package.h"
#include "effects/shrapnel/zShrapnelAsset.h"

namespace authoring {

// Points and directions on a fragment's parent. Bone 1 is the rig's first.
zFragLocation onModel(const xVec3& offset = {});
zFragLocation onBone(u32 bone, const xVec3& offset = {});
zFragLocation onSkin(const xVec3& point);

/// The same, followed as the parent moves.
zFragLocation tracked(zFragLocation location);

class Fragment {
public:
    virtual ~Fragment() = default;
    virtual Bytes bytes() const = 0;
};

/// Starts at once on the breaking model, and lasts a second.
template <class Self, class Record, FragType type>
class FragmentOf : public Fragment {
public:
    /// The record that the game reads, for what no setter covers.
    Record record{};

    FragmentOf() {
        record.type = type;
        record.lifetime = 1.0f;
    }

    Self& named(const Name& name) { return set(record.id, name.id); }

    /// Hangs from a piece of debris that was added earlier.
    Self& on(const Name& parent) { return set(record.parentID[0], parent.id); }
    Self& after(float seconds) { return set(record.delay, seconds); }
    Self& lasting(float seconds) { return set(record.lifetime, seconds); }

    Bytes bytes() const override { return Bytes::of(record); }

protected:
    template <class Field, class Value>
    Self& set(Field& field, const Value& value) {
        field = value;
        return static_cast<Self&>(*this);
    }
};

/// A model that is tossed up at random, tumbles, and falls through the level.
class Debris : public FragmentOf<Debris, zFragProjectileAsset, FragType::Projectile> {
public:
    explicit Debris(const Name& model);

    Debris& from(const zFragLocation& launch) { return set(record.launch, launch); }

    /// With this velocity, in the parent's axes.
    Debris& thrown(const xVec3& velocity);
    Debris& gravity(float pull) { return set(record.gravity, pull); }

    /// A negative count is no limit.
    Debris& bouncing(float restitution, s32 maxBounces = -1);
    Debris& scaled(float atStart, float atEnd);
    Debris& endingIn(const Name& shrapnel) { return set(record.impactShrapnelID, shrapnel.id); }
    Debris& with(Flags<ProjectileFlag> flags);
};

/// Fires an emitter at a point for as long as it lasts.
class ParticleBurst : public FragmentOf<ParticleBurst, zFragParticleAsset, FragType::Particle> {
public:
    explicit ParticleBurst(const Name& emitter);

    ParticleBurst& from(const zFragLocation& source) { return set(record.source, source); }

    /// In place of the emitter's own velocity.
    ParticleBurst& toward(const zFragLocation& velocity);
};

class LightningArc : public FragmentOf<LightningArc, zFragLightningAsset, FragType::Lightning> {
public:
    LightningArc(const zFragLocation& start, const zFragLocation& end);

    /// The piece of debris that its end hangs from.
    LightningArc& to(const Name& parent) { return set(record.parentID[1], parent.id); }
};

class BreakSound : public FragmentOf<BreakSound, zFragSoundAsset, FragType::Sound> {
public:
    explicit BreakSound(const Name& sound);
};

class Shrapnel {
public:
    /// `routine` is one of the game's, such as "destruct_obj_shrapnel", or none for the default.
    explicit Shrapnel(const Name& routine = {}) : routine_(routine.id) {}

    Debris& debris(const Name& model) { return add<Debris>(model); }
    ParticleBurst& particles(const Name& emitter) { return add<ParticleBurst>(emitter); }
    BreakSound& sound(const Name& sound) { return add<BreakSound>(sound); }
    LightningArc& lightning(const zFragLocation& start, const zFragLocation& end) {
        return add<LightningArc>(start, end);
    }

    Name addTo(Package& package, Name name) const;

private:
    template <class Kind, class... Arguments>
    Kind& add(const Arguments&... arguments) {
        return static_cast<Kind&>(*fragments_.emplace_back(std::make_unique<Kind>(arguments...)));
    }

    u32 routine_;
    std::vector<std::unique_ptr<Fragment>> fragments_;
};

}  // namespace authoring
