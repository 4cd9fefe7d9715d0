#include "world/objects/zPickupTable.h"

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

void zPickupTableInit() {
    const std::span<zAssetPickup> records = zPickupTableRecords();
    if (records.empty()) {
        reportProblem("pickup table %08X is empty or too short", globals.pickupTable.id());
        globals.pickupTable = {};
    }
    for (zAssetPickup& record : records) {
        for (const NamedPickupKind& row : ptranstbl) {
            if (record.nameHash == xStrHash(row.name)) {
                record.kind = row.kind;
            }
        }
    }
}
