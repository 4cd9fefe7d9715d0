/*
 * Swaps the models that entities and the camera collide with for those listed in the scene's
 * tables. zCollGeom_Init turns the tables' identifiers into model pointers in one shared list, and
 * zCollGeom_EntSetup searches that list for each entity and gives it instances of the substitutes.
 * An entity set up before the list is filled finds no substitutes.
 */
#include "collision/shapes/zCollGeom.h"

#include <vector>

#include "collision/shapes/zCollGeomAsset.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"

namespace {

struct Substitution {
    const RpAtomic* model;
    RpAtomic* collisionModel;
    RpAtomic* cameraModel;
};

/// The entries of all the scene's tables, in their order.
std::vector<Substitution> sSubstitutions;

RpAtomic* findModel(u32 id) {
    return id != 0 ? xSTFindAsset(id).object<RpAtomic>(AssetType::Model) : nullptr;
}

void addTable(const AssetView& asset) {
    const auto* table = asset.record<zCollGeomTableAsset>();
    if (!table) {
        reportProblem(
            "collision table %08X is left out: its %u bytes are fewer than its head's %zu",
            asset.id(), asset.size(), sizeof *table);
        return;
    }
    // A table whose entries do not all fit is dropped whole.
    const auto entries = asset.array<zCollGeomEntryAsset>(sizeof *table, table->count);
    if (!entries) {
        reportProblem("collision table %08X is left out: its %u entries run past its %u bytes",
                      asset.id(), u32{table->count}, asset.size());
        return;
    }
    for (const zCollGeomEntryAsset& entry : *entries) {
        sSubstitutions.push_back({findModel(entry.modelID), findModel(entry.collisionModelID),
                                  findModel(entry.cameraModelID)});
    }
}

/// A chain of instances, one for each atomic, that move with the entity's own model.
xModelInstance* instanceFor(xEnt* ent, RpAtomic* first) {
    xModelInstance* chain = xModelInstanceAlloc(first, ent, ModelFlag::ShareParent);
    if (!chain) {
        return nullptr;
    }
    // Shares the matrix of the entity's own model, so ent->model must not be null here.
    chain->mat = ent->model->mat;
    for (RpAtomic* atomic = first; (atomic = iModelFile_RWMultiAtomic(atomic));) {
        // A part that cannot be allocated is left out, and the rest of the chain is still used.
        if (xModelInstance* part = xModelInstanceAlloc(atomic, ent, ModelFlag::ShareParent)) {
            xModelInstanceAttach(part, chain);
        }
    }
    return chain;
}

}  // namespace

void zCollGeom_Init() {
    zCollGeom_Init(xSTAssetsByType(AssetType::CollisionTable));
}

void zCollGeom_Init(std::span<const AssetView> tables) {
    sSubstitutions.clear();
    for (const AssetView& table : tables) {
        addTable(table);
    }
}

bool zCollGeom_EntSetup(xEnt* ent) {
    ent->collisionModel = nullptr;
    ent->cameraCollisionModel = nullptr;
    bool blocksCamera = ent->baseType == BaseType::SimpleObject;
    // The search does not stop at a match, so a later entry for the same model replaces the
    // instance an earlier one gave.
    for (const Substitution& entry : sSubstitutions) {
        if (!ent->model || entry.model != ent->model->data) {
            continue;
        }
        if (entry.collisionModel) {
            ent->collisionModel = instanceFor(ent, entry.collisionModel);
        } else if (entry.cameraModel) {
            ent->cameraCollisionModel = instanceFor(ent, entry.cameraModel);
        } else {
            blocksCamera = false;
        }
    }
    // Fills the camera's model only if it is still null, so a substitute from the loop stays.
    if (blocksCamera) {
        zCollGeom_CamEnable(ent);
    }
    // Must be read before the next line, which falls back to another model and would hide whether
    // a substitute was found.
    const bool substituted = ent->collisionModel != nullptr;
    ent->collisionModel = ent->modelForCollision();
    return substituted;
}

void zCollGeom_CamEnable(xEnt* ent) {
    if (!ent->cameraCollisionModel) {
        ent->cameraCollisionModel = ent->model;
    }
}

void zCollGeom_CamDisable(xEnt* ent) {
    ent->cameraCollisionModel = nullptr;
}
