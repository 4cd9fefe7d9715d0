/*
 * Looks up a text asset and scans the bytes after its header for a zero, ignoring the stored
 * length.
 */
#include "ui/text/xTextAsset.h"

#include <cstring>

#include "packages/xST.h"

const xTextAsset* xTextAssetFind(u32 id) {
    const AssetView asset = xSTFindAsset(id).ofType(AssetType::Text);
    const auto* record = asset.record<xTextAsset>();
    const bool ends = record && std::memchr(record->text(), 0, asset.size() - sizeof(xTextAsset));
    return ends ? record : nullptr;
}
