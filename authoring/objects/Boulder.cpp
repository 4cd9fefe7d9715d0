/*
 * Fills the asset records of a boulder and of the generator that launches boulders. Setters write
 * straight into the record and return the object, so calls chain and a later call overrides an
 * earlier one. The generator reaches its spawn point through an id in its record, but its boulders
 * through a link.
 */
#include "authoring/objects/Boulder.h"

#include "authoring/Scene.h"

namespace authoring {

Boulder& Scene::boulder(Name name, Name model) {
    return place<Boulder>(std::move(name), model);
}

Boulder::Boulder(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Boulder, BaseType::Boulder) {
    // These chained setters are usable here because the Boulder part already exists; the base
    // constructor could not call them. Omitting the second argument of bounces also stores its
    // default of 1.5 as the least speed.
    gravity(20.0f).mass(1.0f).bounces(0.3f).friction(0.2f).topSpeed(25.0f).takesHits(1);
    record.maxSpin = 30.0f;
    record.spinBlend = 0.3f;
}

Boulder& Boulder::gravity(float acceleration) {
    record.gravity = acceleration;
    return *this;
}

Boulder& Boulder::mass(float mass) {
    record.mass = mass;
    return *this;
}

// A call with the share alone puts the least speed back to 1.5, even if an earlier call chose
// another.
Boulder& Boulder::bounces(float share, float leastSpeed) {
    record.bounce = share;
    record.minBounceSpeed = leastSpeed;
    return *this;
}

Boulder& Boulder::friction(float friction) {
    record.friction = friction;
    return *this;
}

Boulder& Boulder::topSpeed(float speed) {
    record.maxSpeed = speed;
    return *this;
}

Boulder& Boulder::lives(float seconds) {
    record.lifetime = seconds;
    // The time goes in together with its flag, so the two cannot disagree.
    record.boulderFlags.set(BoulderFlag::HasLifetime);
    return *this;
}

Boulder& Boulder::takesHits(s32 count) {
    record.hitPoints = count;
    return *this;
}

Boulder& Boulder::behaves(Flags<BoulderFlag> flags) {
    record.boulderFlags.set(flags);
    return *this;
}

Boulder& Boulder::thuds(const Name& sound, float leastSpeed, float fullSpeed) {
    record.soundID = sound.id;
    record.volume = 1.0f;
    record.minSoundSpeed = leastSpeed;
    record.fullSoundSpeed = fullSpeed;
    // The radii and the volume are fixed here, and no setter changes them.
    record.innerRadius = 8.0f;
    record.outerRadius = 30.0f;
    return *this;
}

BoulderGenerator::BoulderGenerator(Name name, const Name& spawnPoint)
    : ObjectOf(std::move(name), "game_object:BoulderGenerator", BaseType::BoulderGenerator) {
    record.spawnID = spawnPoint.id;
}

BoulderGenerator& BoulderGenerator::owns(Name boulders) {
    return on(Event::Unknown, std::move(boulders), Event::ConnectIOwnYou);
}

BoulderGenerator& BoulderGenerator::offset(const xVec3& offset, float spread) {
    record.offset = offset;
    record.positionSpread = spread;
    return *this;
}

BoulderGenerator& BoulderGenerator::launches(const xVec3& velocity, float coneDegrees,
                                             float speedSpread) {
    record.velocity = velocity;
    // The cone is stored in degrees, while the spin below is in radians per second; neither is
    // converted.
    record.coneAngle = coneDegrees;
    record.speedSpread = speedSpread;
    return *this;
}

BoulderGenerator& BoulderGenerator::spinning(const xVec3& axis, float radiansPerSecond) {
    record.rollAxis = axis;
    record.spin = radiansPerSecond;
    return *this;
}

}  // namespace authoring
