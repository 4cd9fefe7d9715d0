#pragma once

/// Sharing a model's atomics out among the records of the `PIPT` tables.

#include <span>
#include <vector>

#include "packages/AssetView.h"
#include "world/scene/zPipeAsset.h"

using PipeTable = std::span<const zPipeRecord>;

/// Atomics of one model that are drawn alike.
struct PipeGroup {
    u32 pipeInfo = 0;
    u32 subObjects = 0;  ///< Bit i stands for the i-th atomic.

    bool operator==(const PipeGroup&) const = default;
};

/// The records that the asset counts, as far as it holds them.
PipeTable pipeTableOf(const AssetView& asset);

/// Each record takes the atomics that it names and no earlier record took. Those that are left
/// make a last group, with pipe information 0. Only the first 32 atomics can be named.
std::vector<PipeGroup> pipeGroupsOf(u32 modelID, u32 atomicCount,
                                    std::span<const PipeTable> tables);
