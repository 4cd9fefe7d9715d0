#pragma once

#include <optional>

#include "packages/AssetView.h"
#include "world/entity/xModelInfoAsset.h"

/// The three parts of a model-information asset.
struct ModelInfo {
    const xModelAssetInfo* head;
    std::span<const xModelAssetInst> instances;
    std::span<const u8> params;

    /// Nothing when the asset is of another kind, or too short for the instances that it counts.
    static std::optional<ModelInfo> of(const AssetView& asset) {
        const auto* head = asset.ofType(AssetType::ModelInfo).record<xModelAssetInfo>();
        if (!head || head->magic != xModelAssetInfo::expectedMagic) {
            return std::nullopt;
        }
        const auto instances = asset.array<xModelAssetInst>(sizeof *head, head->instanceCount);
        if (!instances) {
            return std::nullopt;
        }
        return ModelInfo{head, *instances,
                         asset.bytes().subspan(sizeof *head + instances->size_bytes())};
    }
};
