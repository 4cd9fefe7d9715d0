/*
 * Reads the resident pickup table and writes a kind into each record whose name hash matches a
 * known name. The records are changed in place, so zPickupTableInit must run before the kinds are
 * relied on.
 */
#include "world/objects/zPickupTable.h"

#include <string>

#include "foundation/text/xStrHash.h"
#include "platform/base/report.h"
#include "world/flow/zGlobals.h"

std::span<zAssetPickup> zPickupTableRecords() {
    const AssetView& asset = globals.pickupTable;
    const auto* table = asset.record<const zAssetPickupTable>();
    const auto records =
        table ? asset.array<zAssetPickup>(sizeof *table, table->count) : std::nullopt;
    return records.value_or(std::span<zAssetPickup>());
}

namespace {

// Tests the causes in the order in which the lookup meets them, so the last message is left for a
// table with a whole head and a count above 0.
std::string whyNoRecords(const AssetView& asset) {
    const auto* table = asset.record<const zAssetPickupTable>();
    if (!table) {
        return "its " + std::to_string(asset.size()) + " bytes are fewer than its head's " +
               std::to_string(sizeof *table);
    }
    if (table->count == 0) {
        return "it lists no pickups";
    }
    return "its " + std::to_string(table->count) + " pickups run past its " +
           std::to_string(asset.size()) + " bytes";
}

}  // namespace

void zPickupTableInit() {
    const std::span<zAssetPickup> records = zPickupTableRecords();
    if (records.empty()) {
        reportProblem("pickup table %08X is left out: %s", globals.pickupTable.id(),
                      whyNoRecords(globals.pickupTable).c_str());
        globals.pickupTable = {};
    }
    for (zAssetPickup& record : records) {
        for (const NamedPickupKind& row : ptranstbl) {
            if (record.nameHash == xStrHash(row.name)) {
                // A record that matches no name keeps the kind it was loaded with.
                record.kind = row.kind;
            }
        }
    }
}
