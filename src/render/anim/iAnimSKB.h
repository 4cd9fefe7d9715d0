#pragma once

/// Skeletal animation as compressed keys. A block is used where it was loaded:
///
///     header | keys, bone after bone | key times | for each interval, each bone's key
///
/// A block with a single time has no interval table, and bone b has key 2b.

#include <span>

#include "platform/base/endian.h"
#include "render/anim/iAnim.h"

enum class AnimKeysFlag : u32 {
    RootMotionTaken = 0x80000000,  ///< Set by whoever edits the keys, so that it happens once.
};

struct iAnimSKBKey {
    static constexpr float fullRange = 32767.0f;

    be<u16> timeIndex;
    be<s16> rotation[4];     ///< x, y, z, w, times `fullRange`.
    be<s16> translation[3];  ///< In units of the header's scale.
};
static_assert(sizeof(iAnimSKBKey) == 16);

struct iAnimSKBHeader {
    static constexpr u32 expectedMagic = 0x31424B53;

    be<u32> magic = expectedMagic;
    be<Flags<AnimKeysFlag>> flags;
    be<u16> boneCount;
    be<u16> timeCount;
    be<u32> keyCount;
    be<xVec3> scale;
};
static_assert(sizeof(iAnimSKBHeader) == 28);

/// The block that begins `bytes`, or null when it is short, inconsistent or has more bones than a
/// pose holds.
iAnimSKBHeader* iAnimSKBFromBytes(std::span<u8> bytes);

void iAnimEvalSKB(const iAnimSKBHeader* header, float time, Flags<AnimEvalFlag> flags,
                  xVec3* translations, xQuat* rotations);
float iAnimDurationSKB(const iAnimSKBHeader* header);

/// Adds to a bone's translations an offset that goes from `start` to `end` over the block.
void _iAnimSKBAdjustTranslate(iAnimSKBHeader* header, u32 bone, const xVec3& start,
                              const xVec3& end);

/// Takes a bone's translation out of the block, as 30 samples a second. Returns how many it wrote,
/// which is at most `capacity`.
u32 _iAnimSKBExtractTranslate(iAnimSKBHeader* header, u32 bone, xVec3* out, u32 capacity);
