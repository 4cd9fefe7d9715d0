/*
 * Looks up the names of pickup kinds, fills in placed pickups and builds the table of how kinds
 * look. Both a pickup and a table row refer to a kind by the ID of its name, which is how they are
 * matched.
 */
#include "authoring/objects/Pickup.h"

#include "authoring/Error.h"
#include "authoring/Scene.h"

namespace authoring {

Name nameOf(PickupKind kind) {
    for (const NamedPickupKind& row : ptranstbl) {
        if (row.kind == kind) {
            return row.name;
        }
    }
    // Reached when no row of the table has this kind.
    throw Error("a kind of pickup has no name");
}

Pickup& Scene::pickup(Name name, Name kind) {
    return place<Pickup>(std::move(name), kind);
}

Pickup::Pickup(Name name, const Name& kind)
    : EntityOf(std::move(name), {}, AssetType::Pickup, BaseType::Pickup) {
    record.nameHash = kind.id;
    record.pickupFlags.set(PickupFlag::CollectedByTouch);
}

Pickup& Pickup::respawns() {
    record.pickupFlags.set(PickupFlag::Respawns);
    return *this;
}

Pickup& Pickup::untouchable() {
    record.pickupFlags.clear(PickupFlag::CollectedByTouch);
    return *this;
}

PickupTable& PickupTable::add(const Name& kind, const Name& model, const Name& clip) {
    records_.push_back({.nameHash = kind.id, .modelID = model.id, .animID = clip.id});
    return *this;
}

void PickupTable::addTo(Package& package) const {
    // The count comes first and the rows follow in the order they were added.
    const zAssetPickupTable head = {.count = static_cast<u32>(records_.size())};
    package.add(AssetType::PickupTable, "PICKUP TABLE", Bytes::of(head).addAll(records_));
}

}  // namespace authoring
