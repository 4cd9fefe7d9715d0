/*
 * Collects detail levels and simple shadows per model, and writes each table to the package as a
 * count followed by its records.
 */
#include "authoring/objects/ModelTables.h"

#include "authoring/Error.h"

namespace authoring {
namespace {

template <class Record>
Bytes countedArray(const std::vector<Record>& records) {
    // An empty table still gives a valid count of 0.
    return Bytes::of(be<u32>(static_cast<u32>(records.size()))).addAll(records);
}

}  // namespace

DetailTable& DetailTable::add(const Name& model, float fadeDistance,
                              const std::vector<Level>& simpler) {
    // The check comes before the new entry is made, so a throw leaves the table as it was.
    if (simpler.size() > zLODLevelCount) {
        throw Error(model.text + " has too many detail levels");
    }
    zLODTableAsset& table = tables_.emplace_back();
    table.baseModelID = model.id;
    table.noRenderDist = fadeDistance;
    for (std::size_t level = 0; level < simpler.size(); ++level) {
        table.lodModelID[level] = simpler[level].model.id;
        // Level 0 takes the first simpler form: with {roughTree, 25} and {flatTree, 50}, distances
        // 25 and 50 land in slots 0 and 1.
        table.lodDist[level] = simpler[level].from;
    }
    return *this;
}

void DetailTable::addTo(Package& package) const {
    package.add(AssetType::DetailTable, package.code() + " DETAIL LEVELS", countedArray(tables_));
}

ShadowTable& ShadowTable::add(const Name& model, const Name& texture,
                              Flags<SimpleShadowFlag> flags) {
    // Entries are appended without a search, so a model given twice gets two.
    entries_.push_back({model.id, texture.id, {}, flags});
    return *this;
}

void ShadowTable::addTo(Package& package) const {
    package.add(AssetType::ShadowTable, package.code() + " SHADOWS", countedArray(entries_));
}

}  // namespace authoring
