#pragma once

#include "packages/AssetType.h"

/// What the package reader does with the assets of one type. Every callback is optional.
struct st_PACKER_ASSETTYPE {
    AssetType typetag = AssetType::None;

    /// Turns the loaded bytes into their run-time form and returns that. Leaving `outSize` at 0
    /// says that nothing was made. `data` is null for an empty asset.
    void* (*read)(void* userData, u32 assetId, void* data, u32 size, u32* outSize) = nullptr;

    /// Called when the package closes, with null for an asset that was not loaded.
    void (*unload)(void* data, u32 assetId) = nullptr;

    bool (*activate)(void* userData, u32 assetId, void* data, u32 size) = nullptr;

    /// What `read` makes lies in the game heap, so it cannot come from a layer that is dropped.
    bool readsIntoGameHeap = false;
};
