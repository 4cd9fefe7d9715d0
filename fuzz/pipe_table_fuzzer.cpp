// A table of pipe records, shared out among the atomics of the models that it names, alone and
// beside a second copy of itself.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "world/scene/zScenePipes.h"

namespace {

constexpr u32 maskBits = 32;
constexpr std::size_t modelsTried = 8;

/// Every atomic ends in one group, and in one only.
void shareOut(u32 modelID, u32 atomicCount, std::span<const PipeTable> tables) {
    const u32 all = atomicCount < maskBits ? (1u << atomicCount) - 1 : ~0u;
    u32 claimed = 0;
    for (const PipeGroup& group : pipeGroupsOf(modelID, atomicCount, tables)) {
        if (group.subObjects == 0 || (group.subObjects & claimed) != 0 ||
            (group.subObjects & ~all) != 0) {
            std::abort();
        }
        claimed |= group.subObjects;
    }
    if (claimed != all) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::PipeTable, bytes.data(), static_cast<u32>(size));
    const PipeTable table = pipeTableOf(asset);
    const PipeTable tables[] = {table, table};
    std::vector<u32> modelIDs = {0};
    for (const zPipeRecord& record : table.first(std::min(table.size(), modelsTried))) {
        modelIDs.push_back(record.modelID);
    }
    for (const u32 modelID : modelIDs) {
        for (const u32 atomicCount : {0u, 1u, 5u, maskBits - 1, maskBits, maskBits + 7}) {
            shareOut(modelID, atomicCount, std::span(tables).first(1));
            shareOut(modelID, atomicCount, tables);
        }
    }
    return 0;
}
