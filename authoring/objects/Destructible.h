#pragma once

#include "authoring/objects/Entity.h"
#include "world/objects/zEntDestructObjAsset.h"

namespace authoring {

/// It sends itself Destroy at its last hit. Unless told otherwise it is solid, any one blow does
/// for it, and it vanishes in dust.
///
/// A persistent one comes back from a lost life hidden but still solid, so few should be.
class Destructible : public EntityOf<Destructible, zEntDestructObjAsset> {
public:
    Destructible(Name name, const Name& model);

    /// `damagedModel` shows from the first hit on.
    Destructible& takesHits(u32 count, const Name& damagedModel = {});
    Destructible& brokenBy(DestructHits hits);
    Destructible& leaves(const Name& wreckModel);
    Destructible& burstsInto(DestructEffect effect, const Name& shrapnel = {});

    /// The pickup waits unseen, and then jumps from here to where it was placed.
    Destructible& drops(Name pickup) {
        return on(Event::Destroy, std::move(pickup), Event::DropPickup);
    }

    int savedBits() const override { return 34; }
};

}  // namespace authoring
