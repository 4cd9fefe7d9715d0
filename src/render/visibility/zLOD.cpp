/*
 * Swaps models for simpler ones with distance and hides them when far away. `zLOD_Setup` resolves
 * the detail tables first and then lists the scene's models, because each list entry points into
 * `sTableList`. `zLOD_Update` goes round that list a share at a time, and `revisit` picks the
 * level and sets the hidden flags. Distances are compared squared and in the model's own scale.
 */
#include "render/visibility/zLOD.h"

#include <algorithm>
#include <vector>

#include "packages/CountedArray.h"
#include "packages/xST.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

constexpr std::size_t maxModels = 2048;
constexpr float fadeLength = 4.0f;

/// How far past the end of its fade a model is hidden: it may not be revisited for a while.
constexpr float hideMargin = 10.0f;

struct zLODManager {
    xModelInstance* model;  ///< The head of its chain.
    const zLODTable* lod;
    u32 numextra;  ///< How many instances followed it when it was listed.
    float noRenderDistSq;
};

std::vector<zLODTable> sTableList;
std::vector<zLODManager> sManagerList;
std::size_t sManagerIndex = 0;

// Null stands for a level or model that is not there: the ID is 0, or no such model is found.
xModelBucket** findBuckets(u32 modelID) {
    const RpAtomic* atomic =
        modelID != 0 ? xSTFindAsset(modelID).object<RpAtomic>(AssetType::Model) : nullptr;
    return atomic ? xModelBucket_GetBuckets(atomic) : nullptr;
}

RpAtomic* atomicOf(xModelBucket** buckets) {
    return buckets[0]->sourceAtomic;
}

zLODTable resolve(const zLODTableAsset& asset) {
    zLODTable table = {findBuckets(asset.baseModelID), SQ(asset.noRenderDist)};
    for (int level = 0; level < zLODLevelCount; ++level) {
        xModelBucket** simpler = findBuckets(asset.lodModelID[level]);

        // An instance has matrices only for the bones of the model that it was made from.
        if (simpler && table.baseBucket &&
            iModelNumBones(atomicOf(simpler)) > iModelNumBones(atomicOf(table.baseBucket))) {
            reportProblem("detail level %08X has more bones than its model and is left out",
                          asset.lodModelID[level].get());
            simpler = nullptr;
        }
        table.lodBucket[level] = simpler;
        table.lodDistSq[level] = SQ(asset.lodDist[level]);
    }
    return table;
}

// Tables whose base model was not found are passed over. If two tables share a base model, the
// first one loaded is used.
zLODTable* findTable(const RpAtomic* atomic) {
    const auto table = std::ranges::find_if(sTableList, [atomic](const zLODTable& candidate) {
        return candidate.baseBucket && atomicOf(candidate.baseBucket) == atomic;
    });
    return table != sTableList.end() ? &*table : nullptr;
}

zLODManager* findEntry(const xModelInstance* model) {
    const auto entry = std::ranges::find(sManagerList, model, &zLODManager::model);
    return entry != sManagerList.end() ? &*entry : nullptr;
}

// Takes the scale from one axis. A nearly zero scale counts as 1, so that `revisit` never divides
// by almost nothing.
float scaleSquared(const xModelInstance& model) {
    const float square = model.mat->right.length2();
    return square < 0.0001f ? 1.0f : square;
}

void listModelsOf(xEnt* ent) {
    AddToLODList(ent->model);
    if (const auto* destructible = objectCast<zEntDestructObj>(ent)) {
        AddToLODList(destructible->hitModel);
        AddToLODList(destructible->destroyedModel);
    }
}

void show(xModelInstance& model, xModelBucket** buckets) {
    if (buckets) {
        model.bucket = buckets;
        model.data = atomicOf(buckets);
    }
}

/// How many of the simpler models have taken over at that distance.
int levelAt(const zLODTable& table, float distanceSquared) {
    // Stops at the first empty level, so any levels after a gap are not reached. With squared
    // distances of 400 and 1600, 900 gives level 1, which is `lodBucket[0]`.
    int level = 0;
    while (level < zLODLevelCount && table.lodBucket[level] &&
           distanceSquared > table.lodDistSq[level]) {
        ++level;
    }
    return level;
}

void revisit(const zLODManager& entry) {
    xModelInstance& model = *entry.model;
    // A model at twice the size and 40 units away counts as 20 away: 1600 / 4 = 400. Without a
    // matrix the distance is 0, which shows the full model.
    const float distanceSquared =
        model.mat ? xVec3Dist2(globals.camera.matrix.pos, model.mat->pos) / scaleSquared(model)
                  : 0.0f;
    const bool hidden = distanceSquared >= entry.noRenderDistSq;
    const int level = levelAt(*entry.lod, distanceSquared);

    model.flags.set(ModelFlag::Hidden, hidden);
    if (!hidden) {
        show(model, level == 0 ? entry.lod->baseBucket : entry.lod->lodBucket[level - 1]);
    }

    // A simpler model stands for the whole chain.
    for (xModelInstance* part = entry.numextra != 0 ? model.next : nullptr; part;
         part = part->next) {
        part->flags.set(ModelFlag::Hidden, hidden || level != 0);
    }
}

}  // namespace

// The margin has to be added to the distance, not to its square: 50 gives 60 squared, 3600.
float zLODHideDistanceSquared(const zLODTable& table) {
    return SQ(xsqrt(table.noRenderDistSq) + hideMargin);
}

void zLOD_Setup() {
    zLOD_Setup(xSTAssetsByType(AssetType::DetailTable));
}

void zLOD_Setup(std::span<const AssetView> assets) {
    // Both lists go together, since the old entries point into the old tables.
    sTableList.clear();
    sManagerList.clear();
    for (const AssetView& asset : assets) {
        for (const zLODTableAsset& table : countedArray<const zLODTableAsset>(asset)) {
            sTableList.push_back(resolve(table));
        }
    }
    for (xEnt* ent : globals.sceneCur->allEnts) {
        listModelsOf(ent);
    }
}

void AddToLODList(xModelInstance* model) {
    const zLODTable* table = model ? findTable(model->data) : nullptr;
    // An instance is listed once, so `findEntry` has a single entry to find.
    if (!table || sManagerList.size() == maxModels || findEntry(model)) {
        return;
    }

    // Fades are in world units, so the scale is multiplied back in: at scale 2, a limit of 50 ends
    // the fade at 100 and starts it at 96. The hiding distance below stays unscaled, as `revisit`
    // divides by the scale.
    const float fadeEnd = xsqrt(scaleSquared(*model) * table->noRenderDistSq);
    u32 chainLength = 0;
    for (xModelInstance* part = model; part; part = part->next, ++chainLength) {
        part->fadeEnd = fadeEnd;
        part->fadeStart = fadeEnd - fadeLength;
    }
    sManagerList.push_back({model, table, chainLength - 1, zLODHideDistanceSquared(*table)});
}

void zLOD_Update(u32 percent) {
    const std::size_t count = sManagerList.size();
    if (count == 0) {
        return;
    }
    for (std::size_t left = std::max<std::size_t>(count * percent / 100, 1); left > 0; --left) {
        // Also brings the index back into range when a new setup has left a shorter list.
        sManagerIndex = sManagerIndex + 1 < count ? sManagerIndex + 1 : 0;
        revisit(sManagerList[sManagerIndex]);
    }
}

zLODTable* zLOD_Get(const xEnt* ent) {
    return ent->model ? findTable(ent->model->data) : nullptr;
}

// Searches by instance, so it works whichever level is showing. The entry keeps the pointer, so
// `table` must outlive it. The model is revisited at once instead of waiting for its turn.
void zLOD_UseCustomTable(xEnt* ent, const zLODTable* table) {
    if (zLODManager* entry = findEntry(ent->model)) {
        entry->lod = table;
        entry->noRenderDistSq = zLODHideDistanceSquared(*table);
        revisit(*entry);
    }
}
