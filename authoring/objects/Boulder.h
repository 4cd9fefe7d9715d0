#pragma once

#include "authoring/objects/Entity.h"
#include "collision/movers/xBoulderGeneratorAsset.h"
#include "collision/movers/xEntBoulderAsset.h"

namespace authoring {

/// A ball as large as its model's bounding sphere. It starts as a harmless stone that falls, rolls
/// and hardly bounces, and that one Hit kills.
class Boulder : public EntityOf<Boulder, xEntBoulderAsset> {
public:
    Boulder(Name name, const Name& model);

    Boulder& gravity(float acceleration);
    Boulder& mass(float mass);

    /// Keeps that share of the speed of an impact which is faster than `leastSpeed`.
    Boulder& bounces(float share, float leastSpeed = 1.5f);

    /// The share of its speed that a second of rolling takes.
    Boulder& friction(float friction);
    Boulder& topSpeed(float speed);
    Boulder& lives(float seconds);
    Boulder& takesHits(s32 count);
    Boulder& behaves(Flags<BoulderFlag> flags);

    /// Heard from impacts at the first speed on, and loudest from the second.
    Boulder& thuds(const Name& sound, float leastSpeed = 2.0f, float fullSpeed = 10.0f);

    int savedBits() const override { return 0; }
};

/// Launches its boulders from a marker or an entity, on Generate Boulder and the Launch events.
class BoulderGenerator : public ObjectOf<BoulderGenerator, xBoulderGeneratorAsset> {
public:
    BoulderGenerator(Name name, const Name& spawnPoint);

    /// A boulder, or a group of them.
    BoulderGenerator& owns(Name boulders);

    BoulderGenerator& offset(const xVec3& offset, float spread = 0.0f);

    /// Anywhere within the cone, and faster by up to the share `speedSpread`.
    BoulderGenerator& launches(const xVec3& velocity, float coneDegrees = 0.0f,
                               float speedSpread = 0.0f);
    BoulderGenerator& spinning(const xVec3& axis, float radiansPerSecond);

    int savedBits() const override { return 0; }
};

}  // namespace authoring
