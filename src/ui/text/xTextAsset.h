#pragma once

#include "platform/base/endian.h"

/// A `TEXT` asset. The Latin-1 characters and a zero byte follow.
struct xTextAsset {
    be<u32> len;

    const char* text() const { return reinterpret_cast<const char*>(this + 1); }
};
static_assert(sizeof(xTextAsset) == 4);

/// Null when there is no such text, or it does not end inside its asset.
const xTextAsset* xTextAssetFind(u32 id);

inline const char* xTextFind(u32 id) {
    const xTextAsset* asset = xTextAssetFind(id);
    return asset ? asset->text() : nullptr;
}
