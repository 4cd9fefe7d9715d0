/*
 * Looks up a model's tuning values by name in a block of records, where each value is stored as
 * text. zParamGetString finds the text, and the other readers go through it and turn what they get
 * into numbers. The block is only viewed, never copied, so it must outlive both the ModelParams
 * and any text returned from it.
 */
#include "world/entity/zParam.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "foundation/text/xString.h"
#include "packages/xST.h"
#include "world/entity/ModelInfo.h"

ModelParams zEntGetModelParams(u32 modelID) {
    const std::optional<ModelInfo> info = ModelInfo::of(xSTFindAsset(modelID));
    return info ? ModelParams{info->params} : ModelParams{};
}

const char* zParamGetString(ModelParams params, std::string_view name, const char* fallback) {
    const u32 hash = xStrHash(name);
    for (std::span<const u8> rest = params.bytes; rest.size() > sizeof(xModelAssetParam);) {
        const auto& head = *reinterpret_cast<const xModelAssetParam*>(rest.data());
        // A record that claims more bytes than are left is cut to what there is, so the walk stays
        // inside the block.
        const std::size_t size = std::min<std::size_t>(head.recordSize(), rest.size());
        if (head.nameHash == hash) {
            const std::span<const u8> text = rest.first(size).subspan(sizeof head);
            const bool ended = std::ranges::find(text, 0) != text.end();
            // Text without a closing zero cannot be handed out as a C string. The search ends here
            // all the same, and a later record of that name is not tried.
            return ended ? reinterpret_cast<const char*>(text.data()) : fallback;
        }
        rest = rest.subspan(size);
    }
    return fallback;
}

int zParamGetInt(ModelParams params, std::string_view name, int fallback) {
    const char* text = zParamGetString(params, name, nullptr);
    if (!text) {
        return fallback;
    }
    // Text that does not start with a number gives 0, not the fallback, and "0.75" gives 0 too.
    // Where long is wider than int, 3000000000 is held at 2147483647 instead of wrapping.
    return static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX));
}

float zParamGetFloat(ModelParams params, std::string_view name, float fallback) {
    const char* text = zParamGetString(params, name, nullptr);
    return text ? xatof(text) : fallback;
}

int zParamGetFloatList(ModelParams params, std::string_view name, std::span<const float> defaults,
                       std::span<float> out) {
    // Stops at the shorter of the two, so places in `out` beyond the defaults keep what the caller
    // had put there.
    for (std::size_t index = 0; index < defaults.size() && index < out.size(); ++index) {
        out[index] = defaults[index];
    }
    const char* text = zParamGetString(params, name, nullptr);
    return xStrParseFloatList(out.data(), text, static_cast<s32>(out.size()));
}

int zParamGetVector(ModelParams params, std::string_view name, xVec3 fallback, xVec3& out) {
    float numbers[] = {fallback.x, fallback.y, fallback.z};
    // The defaults are left empty because the array already holds the fallback. A parameter with
    // two numbers thus replaces x and y and keeps the fallback's z.
    const int count = zParamGetFloatList(params, name, {}, numbers);
    out = {numbers[0], numbers[1], numbers[2]};
    return count;
}
