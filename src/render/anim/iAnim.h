#pragma once

/// Poses: sampling them from keys and blending them. A pose is two arrays, a translation and a
/// rotation for each bone in the frame of its parent, with the root first.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

class AssetView;
struct iAnimSKBHeader;
struct xQuat;

/// The most bones that a pose holds, root included.
inline constexpr u32 maxPoseBones = 65;

enum class AnimEvalFlag : u32 {
    RootOnly = 0x1,
    SkipRoot = 0x2,  ///< The output then starts with bone 1.
};

/// When and how fast one bone takes part in a blend. A curve has an entry for every bone but the
/// root, and then `xAnimBoneBlend::end()`.
struct xAnimBoneBlend {
    static constexpr float unit = 1.0f / 1024.0f;

    u16 delay;  ///< In units of a second.
    u16 rate;   ///< Units of weight gained a second; 0 switches the bone at once.

    static constexpr xAnimBoneBlend end() { return {0xFFFF, 0}; }
    constexpr bool isEnd() const { return delay == end().delay; }
};

/// Working storage of one matrix a bone, for use within one call. Skinning overwrites it.
extern xMat4x3 giAnimScratch[256];

void iAnimInit();

/// The keys of an `ANIM` asset. Null for no asset or a morph sequence, and, with a report, for
/// damaged keys. They fit a pose, and the functions below trust them.
iAnimSKBHeader* iAnimFromAsset(const AssetView& asset);

void iAnimEval(const iAnimSKBHeader* keys, float time, Flags<AnimEvalFlag> flags,
               xVec3* translations, xQuat* rotations);
float iAnimDuration(const iAnimSKBHeader* keys);
u32 iAnimBoneCount(const iAnimSKBHeader* keys);

/// Blends `count` bones toward a second pose by `elapsed * recip`, or bone by bone along `curve`,
/// times `boneWeights` where given. A negative `elapsed` counts down from the second pose.
///
/// Without a second pose the weight says how much of the first is kept, and the rest is identity.
/// A null `fromT` or `fromQ` leaves that half alone. The output may be either input.
void iAnimBlend(float elapsed, float recip, const xAnimBoneBlend* curve, const float* boneWeights,
                u32 count, const xVec3* fromT, const xQuat* fromQ, const xVec3* toT,
                const xQuat* toQ, xVec3* outT, xQuat* outQ);
