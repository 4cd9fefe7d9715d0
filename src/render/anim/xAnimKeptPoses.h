#pragma once

/// Poses kept from earlier evaluations: bone matrices for poses that one block of keys makes
/// alone, and the samples of states that hold still.
///
/// Players enter their states at time 0 and step them by the same frame time, so models that play
/// the same clip sample it at the same times, however far apart they started: most poses of a
/// crowd of one kind have been made before, for another of them or an earlier frame. An entry is
/// found by the block and the time, and holds for the push and pop flags of one skeleton, which it
/// compares whole. What it gives back is what `iModelAnimMatrices` would write, bit for bit.
///
/// The old state of a cross-fade does not move while it fades out, so its pose is the same sample
/// in every frame of the fade. The few that are fading at a time are kept.
///
/// Keys change only as a block is checked after loading and when its root motion is edited. Either
/// forgets every entry, so that a block loaded where another lay never meets the other's matrices.

#include <span>

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "platform/kit/skin.h"

struct iAnimSKBHeader;
struct xQuat;

/// A pose sampled from one block with the root at rest: the bones from 1 up to `sampledBones`
/// from the keys and the rest of the skeleton without translation or rotation.
struct xAnimSoleClip {
    const iAnimSKBHeader* keys = nullptr;
    float rawTime = 0.0f;  ///< Seconds into the block, as it is sampled.
    u32 sampledBones = 0;  ///< Root included.
    std::span<const Flags<RpNodeFlag>> skeleton;
};

/// Writes the bone matrices kept for the clip into `bones`, one a node of the skeleton, and says
/// whether there were any.
bool xAnimKeptPoseRecall(const xAnimSoleClip& clip, xMat4x3* bones);

/// Keeps the matrices that `iModelAnimMatrices` has just written for the clip, perhaps in place of
/// another clip's.
void xAnimKeptPoseStore(const xAnimSoleClip& clip, const xMat4x3* bones);

/// A block sampled at one time, without its root.
struct xAnimSample {
    const iAnimSKBHeader* keys = nullptr;
    float rawTime = 0.0f;
};

/// Writes the sample kept, as `iAnimEval` with `AnimEvalFlag::SkipRoot` would, and says whether
/// there was one.
bool xAnimHeldPoseRecall(const xAnimSample& sample, xVec3* translations, xQuat* rotations);
void xAnimHeldPoseStore(const xAnimSample& sample, const xVec3* translations,
                        const xQuat* rotations);

/// After keys have changed.
void xAnimKeptPosesForget();
