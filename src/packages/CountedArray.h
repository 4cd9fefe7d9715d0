#pragma once

#include "packages/AssetView.h"
#include "platform/base/endian.h"
#include "platform/base/report.h"

/// The records of an asset that is a 32-bit count followed by that many. One that is too short for
/// its count is reported, and has none.
template <class Record>
std::span<Record> countedArray(const AssetView& asset) {
    const auto* count = asset.record<const be<u32>>();
    const auto records = count ? asset.array<Record>(sizeof *count, *count) : std::nullopt;
    if (!records) {
        reportProblem("table %08X is too short and is left out", asset.id());
    }
    return records.value_or(std::span<Record>());
}
