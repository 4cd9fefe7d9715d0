#pragma once

#include "authoring/objects/Entity.h"
#include "world/objects/zEntTriggerAsset.h"

namespace authoring {

/// An invisible region. It gets Enter Player and Exit Player by the centre of the player's bound.
///
///     scene.trigger("PORCH").box({-2, 0, 8}, {2, 3, 10}).on(Event::EnterPlayer, door, Event::Run);
class Trigger : public EntityOf<Trigger, xTriggerAsset> {
public:
    explicit Trigger(Name name)
        : EntityOf(std::move(name), {}, AssetType::Trigger, BaseType::Trigger) {}

    /// `facing` turns it about its middle.
    Trigger& box(const xVec3& lower, const xVec3& upper);
    Trigger& sphere(const xVec3& center, float radius);

    /// The player is inside it up to `halfHeight` above and below its centre.
    Trigger& cylinder(const xVec3& center, float radius, float halfHeight);

    /// A level hoop to the cruise bubble, and a sphere to everything else.
    Trigger& circle(const xVec3& center, float radius);

    /// It notices the player only while he does not face along `direction`.
    Trigger& oneSided(const xVec3& direction);

    /// For entities other than the player.
    Trigger& onEntering(Name entity, Name target, Event action, EventParams params = {});
    Trigger& onLeaving(Name entity, Name target, Event action, EventParams params = {});

private:
    Trigger& shaped(TriggerShape shape, const xVec3& first, const xVec3& second);
};

}  // namespace authoring
