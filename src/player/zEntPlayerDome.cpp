/*
 * Dresses the hero in the suit by swapping meshes on his model parts and overwriting key data
 * inside his own animation files. Each overwritten block is first saved in `patches`, and taking
 * the suit off replays that list backwards. Only the animation changes are recorded, and the part
 * instances keep their new meshes. The patches hold plain pointers, so the files must still exist
 * when they are undone.
 */
#include "player/zEntPlayerDome.h"

#include <vector>

#include "foundation/text/xStrHash.h"
#include "packages/xST.h"
#include "render/anim/xAnim.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "world/flow/zGlobals.h"

namespace {

/// One block of an animation file as it was before the patch.
struct Patch {
    xAnimFile* file;
    u32 block;
    xAnimRaw oldRaw;
    float oldDuration;
};

std::vector<Patch> patches;

xAnimTable* findTable(std::string_view name) {
    return xSTFindAsset(xStrHash(name)).object<xAnimTable>(AssetType::AnimTable);
}

u32 blockCount(const xAnimFile& file) {
    return file.gridSize[0] * file.gridSize[1];
}

void swapMeshes() {
    auto* atomic = xSTFindAsset(xStrHash(domeSuitModelName)).object<RpAtomic>(AssetType::Model);
    for (const HeroPart which : {HeroPart::ArmL, HeroPart::ArmR, HeroPart::Body}) {
        xModelInstance* part = globals.player.heroPart(which);
        // An instance has only as many matrices as its own mesh has bones.
        if (atomic && part && iModelNumBones(atomic) <= part->boneCount) {
            part->data = atomic;
            part->bucket = xModelBucket_GetBuckets(atomic);
        }
        // Steps on even when a part was skipped, so that the later meshes still match their parts.
        atomic = iModelFile_RWMultiAtomic(atomic);
    }
}

void patchFile(xAnimFile& file, const xAnimFile& dome) {
    // A file is patched whole or not at all. A 2 by 3 grid needs at least 6 blocks from the suit,
    // with the same number of bones.
    if (blockCount(dome) < blockCount(file) || dome.boneCount != file.boneCount) {
        return;
    }
    for (u32 block = 0; block < blockCount(file); ++block) {
        patches.push_back({&file, block, file.raw[block], file.duration});
        file.raw[block] = dome.raw[block];
    }
    // Changed only after the loop, so that every patch of this pass has saved the old duration.
    file.duration = dome.duration;
}

void swapAnimations() {
    const xAnimTable* normal = findTable(heroTableName);
    const xAnimTable* dome = findTable(domeSuitTableName);
    if (!normal || !dome) {
        return;
    }
    for (const xAnimState* state = dome->stateList; state; state = state->next) {
        const xAnimState* counterpart = xAnimTableGetStateID(normal, state->id);
        const bool borrowed = state->user<AnimStateOrigin>().has(AnimStateOrigin::BorrowedFile);
        // States are paired by identifier. One without a counterpart, or marked as borrowing its
        // file, changes nothing.
        if (!borrowed && state->file && counterpart && counterpart->file) {
            patchFile(*counterpart->file, *state->file);
        }
    }
}

}  // namespace

void zEntPlayerPutOnDomeSuit() {
    // Undoing first keeps a second call from stacking suit data on suit data.
    zEntPlayerTakeOffDomeSuit();
    swapMeshes();
    swapAnimations();
}

void zEntPlayerTakeOffDomeSuit() {
    // Newest first: where two states share a file, only the oldest patch knows the original.
    for (; !patches.empty(); patches.pop_back()) {
        const Patch& patch = patches.back();
        patch.file->raw[patch.block] = patch.oldRaw;
        patch.file->duration = patch.oldDuration;
    }
}
