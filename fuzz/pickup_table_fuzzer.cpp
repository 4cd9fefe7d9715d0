// A pickup table's asset taken in place of the disc's, read as the game reads it at power-on, and
// one of the town's pickups built again from its own asset by it. The hero is set down on the
// pickup and it is collected; then the disc's own table is taken back.

#include <vector>

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "world/entity/xEnt.h"
#include "world/objects/zPickupTable.h"

namespace {

constexpr int collectFrames = 90;

/// The town is built anew with the disc's own table.
StandIn& town() {
    static StandIn standIn(sample::sceneCode::town, BaseType::Pickup);
    static const AssetView own = globals.pickupTable;
    standIn.beforeRebuilding([] { globals.pickupTable = own; });
    return standIn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn& pickup = town();
    std::vector<u8> bytes(data, data + size);
    const AssetView own = globals.pickupTable;
    globals.pickupTable = {own.id(), AssetType::PickupTable, bytes.data(), static_cast<u32>(size)};
    zPickupTableInit();
    // A scene builds no pickups without a table.
    if (globals.pickupTable && pickup.build(pickup.ownAsset().bytes())) {
        pickup.game().placePlayer(xEntGetPos(static_cast<xEnt*>(&pickup.object())));
        pickup.game().runFrames(collectFrames);
        pickup.putBack();
    }
    globals.pickupTable = own;
    return 0;
}
