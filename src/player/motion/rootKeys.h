#pragma once

/// For those who edit an animation's root motion in place.

#include "player/zPlayerRig.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimTable.h"

/// Null when there is no state, when it only borrows another's animation, and when that has no
/// root bone.
inline iAnimSKBHeader* ownRootKeys(const xAnimState* state) {
    if (!state || !state->file || !state->file->raw ||
        state->user<AnimStateOrigin>().has(AnimStateOrigin::BorrowedFile)) {
        return nullptr;
    }
    iAnimSKBHeader* keys = state->file->raw[0].keys;
    return keys && keys->boneCount > playerRig::rootMotionBone ? keys : nullptr;
}

/// True only the first time, since keys outlive the tables that are built on them.
inline bool claimRootMotion(iAnimSKBHeader* keys) {
    const Flags<AnimKeysFlag> flags = keys->flags;
    keys->flags = flags | AnimKeysFlag::RootMotionTaken;
    return !flags.has(AnimKeysFlag::RootMotionTaken);
}
