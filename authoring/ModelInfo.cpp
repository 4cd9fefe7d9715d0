/*
 * Turns descriptions of models into stored assets: a chain of parts becomes an asset at once,
 * while draw flags gather in a table until the package is finished.
 */
#include "authoring/ModelInfo.h"

#include "world/entity/xModelInfoAsset.h"
#include "world/scene/zPipeAsset.h"

namespace authoring {
namespace {

struct PipeTable : Table {
    std::vector<zPipeRecord> records;

    void addTo(Package& package) const override {
        package.add(AssetType::PipeTable, package.code() + " PIPES",
                    Bytes::of(be<u32>(static_cast<u32>(records.size()))).addAll(records));
    }
};

Bytes parameterBytes(std::string_view name, std::string_view value) {
    // The count rises by one for every four characters: "10" gives (2 + 1) / 4 = 0 and "1.5" gives
    // (3 + 1) / 4 = 1.
    const xModelAssetParam head = {xStrHash(name), static_cast<u8>((value.size() + 1) / 4)};
    Bytes bytes = Bytes::of(head).addText(value);
    bytes.resize(head.recordSize());
    return bytes;
}

}  // namespace

Name addModelInfo(Package& package, Name name, const ModelInfo& info) {
    Bytes bytes = Bytes::of(xModelAssetInfo{.instanceCount = static_cast<u32>(info.parts.size()),
                                            .animTableID = info.animationTable.id,
                                            .brainID = info.npcType.id});
    // Parts come right after the header, whose instance count covers them but not the parameters
    // behind them.
    for (const ModelInfo::Part& part : info.parts) {
        bytes.add(xModelAssetInst{part.model.id, part.flags.raw(), part.parent, part.bone});
    }
    for (const auto& [parameter, value] : info.parameters) {
        bytes.add(parameterBytes(parameter, value));
    }
    return package.add(AssetType::ModelInfo, std::move(name), std::move(bytes));
}

// Each call appends a record, so a second call for a model does not replace the first.
void setPipeFlags(Package& package, const Name& model, PipeFlags flags, u32 atomics) {
    package.table<PipeTable>().records.push_back({model.id, atomics, flags.raw()});
}

}  // namespace authoring
