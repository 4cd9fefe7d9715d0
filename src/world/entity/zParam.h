#pragma once

/// The named tuning values of a model-information asset. Of two with one name, the first counts.

#include <span>
#include <string_view>

#include "platform/base/vectors.h"

/// A run of `xModelAssetParam` records together with its size in bytes.
struct ModelParams {
    std::span<const u8> bytes;

    explicit operator bool() const { return !bytes.empty(); }
};

/// Empty when the asset is missing, is no model information or has no parameters. Every lookup in
/// an empty block gives its default.
ModelParams zEntGetModelParams(u32 modelID);

const char* zParamGetString(ModelParams params, std::string_view name, const char* fallback);
int zParamGetInt(ModelParams params, std::string_view name, int fallback);
float zParamGetFloat(ModelParams params, std::string_view name, float fallback);

/// Copies `defaults`, which may be empty, to `out` and reads the parameter's numbers over them.
/// Returns how many it read.
int zParamGetFloatList(ModelParams params, std::string_view name, std::span<const float> defaults,
                       std::span<float> out);
int zParamGetVector(ModelParams params, std::string_view name, xVec3 fallback, xVec3& out);
