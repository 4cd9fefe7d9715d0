/*
 * Builds the fragments that a Shrapnel collects and writes them out as one asset. Setters fill a
 * fragment's record in place and return the fragment; since Shrapnel holds fragments by pointer,
 * those references survive later additions. addTo() copies what the records hold at that moment,
 * so later changes don't reach an asset already added.
 */
#include "authoring/objects/Shrapnel.h"

namespace authoring {

zFragLocation onModel(const xVec3& offset) {
    return {.kindWord = static_cast<u32>(FragLocationKind::Model), .offset = offset};
}

zFragLocation onBone(u32 bone, const xVec3& offset) {
    return {.kindWord = static_cast<u32>(FragLocationKind::Bone), .bone = bone, .offset = offset};
}

zFragLocation onSkin(const xVec3& point) {
    zFragLocation location = {.kindWord = static_cast<u32>(FragLocationKind::Tag)};
    location.tagPoint() = point;
    return location;
}

// The bit shares a word with the kind, so it is OR-ed in and the kind survives.
zFragLocation tracked(zFragLocation location) {
    location.kindWord = location.kindWord | zFragLocation::tracksBit;
    return location;
}

Debris::Debris(const Name& model) {
    record.modelID = model.id;
    gravity(15.0f).scaled(1.0f, 1.0f);
}

// A location doubles as a direction here, with the velocity carried in its offset.
Debris& Debris::thrown(const xVec3& velocity) {
    record.direction = onModel(velocity);
    return with(ProjectileFlag::Aimed);
}

Debris& Debris::bouncing(float restitution, s32 maxBounces) {
    record.restitution = restitution;
    record.maxBounces = maxBounces;
    return with(ProjectileFlag::Bounces);
}

Debris& Debris::scaled(float atStart, float atEnd) {
    record.startScale = atStart;
    record.endScale = atEnd;
    return *this;
}

Debris& Debris::with(Flags<ProjectileFlag> flags) {
    record.flags.set(flags);
    return *this;
}

ParticleBurst::ParticleBurst(const Name& emitter) {
    record.emitterID = emitter.id;
    record.settings.flags = {ParCustomFlag::ThisCallOnly, ParCustomFlag::Position};
}

// The constructor enables only ThisCallOnly and Position, so a direction has to bring its own
// flag.
ParticleBurst& ParticleBurst::toward(const zFragLocation& velocity) {
    record.settings.flags.set(ParCustomFlag::Velocity);
    return set(record.direction, velocity);
}

LightningArc::LightningArc(const zFragLocation& start, const zFragLocation& end) {
    record.start = start;
    record.end = end;
}

BreakSound::BreakSound(const Name& sound) {
    record.soundID = sound.id;
    record.volume = 1.0f;
    record.innerRadius = 10.0f;
    record.outerRadius = 40.0f;
}

// Writes a header with the fragment count, then the fragments' bytes back to back in the order
// they were added.
Name Shrapnel::addTo(Package& package, Name name) const {
    Bytes data = Bytes::of(zShrapnelAsset{static_cast<u32>(fragments_.size()), routine_});
    for (const auto& fragment : fragments_) {
        data.add(fragment->bytes());
    }
    return package.add(AssetType::Shrapnel, std::move(name), std::move(data));
}

}  // namespace authoring
