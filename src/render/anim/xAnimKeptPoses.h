#pragma once

/// Poses kept from earlier evaluations: the bone matrices of poses that one or two blocks of keys
/// make alone, and the samples of states that hold still.
///
/// Players enter their states at time 0 and step them by the same frame time, so models that play
/// the same clip sample it at the same times, however far apart they started: most poses of a
/// crowd of one kind have been made before, for another of them or an earlier frame. So have many
/// of its cross-fades, which mostly begin where a state ends. An entry is found by its recipe and
/// holds for the push and pop flags of one skeleton, which it compares whole. What it gives back
/// is what `iModelAnimMatrices` would write, bit for bit.
///
/// The old state of a cross-fade does not move while it fades out, so its pose is the same sample
/// in every frame of the fade. The few that are fading at a time are kept.
///
/// Keys change only as a block is checked after loading and when its root motion is edited. Either
/// forgets every entry, so that a block loaded where another lay never meets the other's poses.

#include <span>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "platform/kit/skin.h"

struct iAnimSKBHeader;
struct xQuat;

/// A block sampled at one time, without its root.
struct xAnimSample {
    const iAnimSKBHeader* keys = nullptr;
    float rawTime = 0.0f;  ///< Seconds into the block, as it is sampled.
};

/// A pose with its root at rest, made from one sample, or blended from a held sample to it by a
/// cross-fade without a curve.
/// Each sample fills the bones of the pose up to its count, root included, and leaves the rest at
/// rest.
struct xAnimPoseRecipe {
    xAnimSample clip;
    u32 clipBones = 0;
    xAnimSample fadingFrom;  ///< Without keys when there is no cross-fade.
    u32 fadingBones = 0;
    float fadeElapsed = 0.0f;  ///< Seconds into the cross-fade.
    float fadeRecip = 0.0f;    ///< Per second.
    std::span<const Flags<RpNodeFlag>> skeleton;
};

/// Writes the bone matrices kept for the recipe into `bones`, one a node of the skeleton, and says
/// whether there were any.
bool xAnimKeptPoseRecall(const xAnimPoseRecipe& recipe, xMat4x3* bones);

/// Keeps the matrices that `iModelAnimMatrices` has just written for the recipe, perhaps in place
/// of another's.
void xAnimKeptPoseStore(const xAnimPoseRecipe& recipe, const xMat4x3* bones);

/// Writes the sample kept, as `iAnimEval` with `AnimEvalFlag::SkipRoot` would, and says whether
/// there was one.
bool xAnimHeldPoseRecall(const xAnimSample& sample, xVec3* translations, xQuat* rotations);
void xAnimHeldPoseStore(const xAnimSample& sample, const xVec3* translations,
                        const xQuat* rotations);

/// After keys have changed.
void xAnimKeptPosesForget();
