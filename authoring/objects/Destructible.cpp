/*
 * Fills the record of a breakable object: how many hits it takes, which kinds count, and what is
 * shown or left behind. The constructor sets working defaults through the same setters that
 * callers use to replace them.
 */
#include "authoring/objects/Destructible.h"

#include "authoring/Scene.h"

namespace authoring {

Destructible& Scene::destructible(Name name, Name model) {
    return place<Destructible>(std::move(name), model);
}

Destructible::Destructible(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Destructible, BaseType::Destructible) {
    using enum DestructHit;
    record.collision = PropCollision::Solid;
    takesHits(1).burstsInto(DestructEffect::Dust);
    brokenBy({Melee, BubbleBounce, BubbleBash, GrumboSlam, Throwable, Boulder, CruiseBubble,
              PlayerBody});
}

// Without `damagedModel` this also drops one set earlier, as the empty name's id overwrites it.
// The shrapnel of burstsInto behaves alike.
Destructible& Destructible::takesHits(u32 count, const Name& damagedModel) {
    record.hitPoints = count;
    record.hitModelID = damagedModel.id;
    return *this;
}

Destructible& Destructible::brokenBy(DestructHits hits) {
    // The mask is replaced rather than added to.
    record.hitMask = hits;
    return *this;
}

Destructible& Destructible::leaves(const Name& wreckModel) {
    record.destroyedModelID = wreckModel.id;
    return *this;
}

Destructible& Destructible::burstsInto(DestructEffect effect, const Name& shrapnel) {
    record.effect = effect;
    record.shrapnelID = shrapnel.id;
    return *this;
}

}  // namespace authoring
