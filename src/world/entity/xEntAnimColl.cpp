/*
 * Moves an entity by its animation's root bone and makes its collision volumes large enough for
 * the poses. A reset builds the record. In each update the before-move step strips the root motion
 * from model and frame, the after-move step puts the last known offset back, and the refresh takes
 * a new offset from the evaluated pose. Enlarged spheres belong to shared atomics, so they are
 * listed here until the scene exit restores them.
 */
#include "world/entity/xEntAnimColl.h"

#include <algorithm>
#include <vector>

#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"

namespace {

constexpr int rootBone = 1;  ///< Among a model's matrices.

struct EnlargedAtomic {
    RpAtomic* atomic;
    float restRadius;
};

/// Entities share their atomics, and each atomic is to be enlarged once.
std::vector<EnlargedAtomic> enlargedAtomics;

void enlargeSphere(RpAtomic* atomic) {
    // A second entry would save the enlarged radius as the one to restore: 2 becomes 6, then 18,
    // and the exit would have both 2 and 6 to choose from.
    if (std::ranges::count(enlargedAtomics, atomic, &EnlargedAtomic::atomic) == 0) {
        enlargedAtomics.push_back({atomic, atomic->boundingSphere.radius});
        atomic->boundingSphere.radius *= 3.0f;
    }
}

void growBox(xEntAnimColl& record, xBox& box) {
    // A box that still equals the grown one is not taken as a new rest box, so repeated resets do
    // not keep inflating it. A box changed since then is.
    const bool grownBefore = record.flags.has(AnimCollFlag::Deforming) &&
                             box.upper == record.grownBox.upper &&
                             box.lower == record.grownBox.lower;
    if (!grownBefore) {
        record.restBox = box;
    }
    // A box from (0, 0, 0) to (2, 4, 1) has a longest edge of 4, so each side moves out by 5,
    // giving (-5, -5, -5) to (7, 9, 6).
    const xVec3 edges = record.restBox.upper - record.restBox.lower;
    const xVec3 margin = xVec3::create(std::max({edges.x, edges.y, edges.z}) + 1.0f);
    record.grownBox = {record.restBox.upper + margin, record.restBox.lower - margin};
    box = record.grownBox;
}

/// Null also for a model without bones, which has no root motion to take.
xEntAnimColl* activeRecord(const xEnt& ent) {
    const bool active =
        ent.moreFlags.has(MoreFlag::AnimatedCollision) && ent.animColl &&
        ent.animColl->flags.hasAny({AnimCollFlag::Rigid, AnimCollFlag::Deforming}) && ent.model &&
        ent.model->boneCount > 0;
    return active ? ent.animColl : nullptr;
}

}  // namespace

void xEntAnimateCollision(xEnt& ent, bool on) {
    ent.moreFlags.set(MoreFlag::AnimatedCollision, on);
    if (!on) {
        return;
    }
    // The steps around a move write to the frame without testing it.
    if (!ent.frame) {
        ent.frame = xMemNew<xEntFrame>();
    }
    xEntAnimCollReset(ent);
}

void xEntAnimCollReset(xEnt& ent) {
    if (!ent.animColl) {
        ent.animColl = xMemNew<xEntAnimColl>();
    }
    xEntAnimColl& record = *ent.animColl;
    xModelInstance* model = ent.model;
    if (record.flags.has(AnimCollFlag::Frozen) || !model || model->boneCount == 0) {
        return;
    }
    record.mat = xModelGetFrame(model);
    // Until the first refresh the offset is the identity, so the after-move step adds nothing.
    record.rootOffset = g_I3;
    if (model->boneCount == 1) {
        record.flags.set(AnimCollFlag::Rigid);
        return;
    }
    xModelAnimCollStart(model);
    growBox(record, ent.bound.box);
    enlargeSphere(model->data);
    // Set only after growBox, which reads this flag to tell a first growth from a repeated one.
    record.flags.set(AnimCollFlag::Deforming);
}

void xEntAnimCollBeforeMove(xEnt& ent) {
    if (const xEntAnimColl* record = activeRecord(ent)) {
        xModelSetFrame(ent.model, record->mat);
        ent.frame->mat = record->mat;
    }
}

void xEntAnimCollAfterMove(xEnt& ent) {
    if (xEntAnimColl* record = activeRecord(ent)) {
        // Saved before the next line multiplies the root offset into the frame; otherwise the
        // offset would pile up with every move.
        record->mat = ent.frame->mat;
        xMat4x3Mul(ent.frame->mat, record->rootOffset, record->mat);
        xModelSetFrame(ent.model, ent.frame->mat);
    }
}

void xEntAnimCollRefresh(xEnt& ent) {
    if (xEntAnimColl* record = activeRecord(ent)) {
        xMat4x3& root = ent.model->mat[rootBone];
        xMat4x3Mul(xModelGetFrame(ent.model), root, record->mat);
        record->rootOffset = root;
        // The root's motion now sits in the model's matrix. Left in the bone as well, it would be
        // applied twice.
        root = g_I3;
    }
}

void xEntAnimCollSceneExit() {
    for (const auto& [atomic, restRadius] : enlargedAtomics) {
        atomic->boundingSphere.radius = restRadius;
    }
    enlargedAtomics.clear();
}
