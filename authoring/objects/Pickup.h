#pragma once

#include "authoring/Package.h"
#include "authoring/objects/Entity.h"
#include "world/objects/zEntPickupAsset.h"
#include "world/objects/zPickupTable.h"

namespace authoring {

/// The name by which the game knows a kind of pickup.
Name nameOf(PickupKind kind);

/// It sends itself Pickup when it has been collected.
///
///     scene.pickup("PRIZE", nameOf(PickupItem::Spatula)).at({0, 1, 9}).persistent();
class Pickup : public EntityOf<Pickup, xEntPickupAsset> {
public:
    Pickup(Name name, const Name& kind);

    /// Half a second after each collection.
    Pickup& respawns();

    /// Only a Pickup event collects it, until it is sent Collision+Visible On.
    Pickup& untouchable();

    /// Hidden and untouchable until it is sent Collision+Visible On.
    Pickup& withheld() { return hidden().untouchable(); }

    int savedBits() const override { return 10; }
};

/// How each kind looks. A disc has one, in a resident package; its first entry stands in for kinds
/// that it lacks.
class PickupTable : public Table {
public:
    /// One with a clip plays that, and does not spin.
    PickupTable& add(const Name& kind, const Name& model, const Name& clip = {});

    void addTo(Package& package) const override;

private:
    std::vector<zAssetPickup> records_;
};

}  // namespace authoring
