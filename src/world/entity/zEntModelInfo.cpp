/// Building an entity's chain of model instances from its assets.

#include <vector>

#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/entity/ModelInfo.h"
#include "world/entity/zEnt.h"
#include "world/scene/xScene.h"

namespace {

/// In one tree, with those of nested assets. It also ends an asset that holds itself.
constexpr int mostInstances = 256;

bool isModelInfo(const AssetView& asset) {
    return asset.type() == AssetType::ModelInfo;
}

/// Whether each part hangs from an earlier one, and the whole tree, nested assets included, keeps
/// within `instancesLeft`.
bool isWellFormedTree(const AssetView& asset, int& instancesLeft) {
    // The count is passed by reference, so a nested asset draws on the same allowance as the asset
    // that holds it. Each refusal records its reason where it is found, and the outer levels only
    // pass the failure on.
    const std::optional<ModelInfo> info = ModelInfo::of(asset);
    if (!info) {
        return refuseAsset("its model information %08X is shorter than its head and parts",
                           asset.id());
    }
    if (info->instances.empty()) {
        return refuseAsset("its model information %08X has no parts", asset.id());
    }
    for (std::size_t index = 0; index < info->instances.size(); ++index) {
        const xModelAssetInst& record = info->instances[index];
        // Counted before the descent into a nested asset, which is what ends the recursion when an
        // asset holds itself. With 256 allowed, the 257th part is refused.
        if (--instancesLeft < 0) {
            return refuseAsset("its model information %08X holds more than %d parts in all",
                               asset.id(), mostInstances);
        }
        // buildTree uses the parent number as an index into the parts built so far, so part 3 may
        // name 0, 1 or 2. The first part is the root, and its parent number is not looked at.
        if (index > 0 && record.parent >= index) {
            return refuseAsset(
                "part %zu of its model information %08X hangs from part %u, "
                "which is not an earlier one",
                index, asset.id(), unsigned{record.parent});
        }
        // A part that cannot be found is no reason to refuse the tree here. Whether it can be done
        // without is decided while building.
        const AssetView part = xSTFindAsset(record.modelID);
        if (isModelInfo(part) && !isWellFormedTree(part, instancesLeft)) {
            return false;
        }
    }
    return true;
}

xModelInstance* buildTree(const ModelInfo& info, xEnt* owner);

/// What a record names, hung from `parent`, or as a root without one. Null when it is missing.
xModelInstance* buildPart(const xModelAssetInst& record, xModelInstance* parent, xEnt* owner) {
    const AssetView asset = xSTFindAsset(record.modelID);
    // A root hangs from nothing, so the flags and the bone in its record are ignored.
    const auto flags = Flags<ModelFlag>::fromRaw(parent ? record.flags.get() : 0);
    const u8 bone = parent ? record.bone : 0;

    const std::optional<ModelInfo> nested = ModelInfo::of(asset);
    RpAtomic* atomic = asset.object<RpAtomic>(AssetType::Model);
    xModelInstance* part = nested   ? buildTree(*nested, owner)
                           : atomic ? xModelInstanceAlloc(atomic, owner, flags, bone)
                                    : nullptr;
    if (!part) {
        return nullptr;
    }

    if (parent) {
        // A nested tree's root was built without a parent and so with neither flags nor bone.
        // Setting them here gives it the same as a single model, which already got them when it
        // was allocated.
        part->flags.set(flags);
        part->boneIndex = bone;
        xModelInstanceAttach(part, parent);
    } else if (atomic) {
        part->modelID = record.modelID;
    }
    // For a nested asset the inner call has already done this for its own root model, so it is not
    // repeated.
    if (atomic) {
        xEntAttachFurtherAtomics(owner, part, ModelFlag::ShareParent);
    }
    return part;
}

/// Only the root is needed. Another part that is missing is left out with all that hangs from it.
xModelInstance* buildTree(const ModelInfo& info, xEnt* owner) {
    xModelInstance* root = buildPart(info.instances.front(), nullptr, owner);
    if (!root) {
        return nullptr;
    }
    std::vector<xModelInstance*> parts = {root};
    for (const xModelAssetInst& record : info.instances.subspan(1)) {
        xModelInstance* parent = parts[record.parent];
        // A missing part still takes its place in the list as null, because later records count on
        // the positions. If part 2 is missing and part 4 hangs from it, part 4 finds null and is
        // left out as well.
        parts.push_back(parent ? buildPart(record, parent, owner) : nullptr);
    }

    // Zero means that the asset has no animation. A nested asset with a table of its own gets a
    // player on its own root in the same way. The player comes from the current scene's pool, so a
    // scene must be set by then.
    if (const u32 tableID = info.head->animTableID) {
        if (auto* table = xSTFindAsset(tableID).object<xAnimTable>(AssetType::AnimTable)) {
            xAnimPoolAlloc(&g_xSceneCur->animPool, owner, table, root);
        }
    }
    return root;
}

}  // namespace

xModelInstance* zEntRecurseModelInfo(const AssetView& info, xEnt* ent) {
    // The whole tree is checked before the first instance is allocated, so a malformed asset
    // leaves nothing half built. The check also proves that ModelInfo::of has a value to give.
    int instancesLeft = mostInstances;
    return isWellFormedTree(info, instancesLeft) ? buildTree(*ModelInfo::of(info), ent) : nullptr;
}

bool zEntParseModelInfo(xEnt* ent, u32 modelID) {
    const AssetView asset = xSTFindAsset(modelID);
    if (isModelInfo(asset)) {
        ent->model = zEntRecurseModelInfo(asset, ent);
    } else if (xEntLoadModel(ent, asset.object<RpAtomic>(AssetType::Model))) {
        ent->model->modelID = modelID;
    }
    // The tests after this one only look for the reason of a failure, from a missing asset to one
    // of the wrong type.
    if (ent->model) {
        return true;
    }
    if (!asset) {
        return refuseAsset("its model %08X is in no open package", modelID);
    }
    if (!isModelInfo(asset) && asset.type() != AssetType::Model) {
        return refuseAsset("its model %08X is neither a model nor model information", modelID);
    }
    // A malformed tree has already recorded a more exact reason, which must not be replaced by
    // this general one.
    if (!assetRefusal()) {
        refuseAsset("the root part of its model %08X is missing", modelID);
    }
    return false;
}
