// The input is a block of skeletal keys. One that is accepted is sampled and edited.

#include <cstdlib>
#include <vector>

#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    // The input is read-only and the keys are edited below, so they are read from a copy, which
    // lives until the end.
    std::vector<u8> bytes(data, data + size);
    iAnimSKBHeader* const keys = iAnimSKBFromBytes(bytes);
    if (!keys) {
        return 0;
    }

    xAnimPose pose;
    // Samples before the start, at both ends and between: for keys lasting 2 seconds, at -2, 0,
    // 0.6, 1.4 and 2.
    for (const float share : {-1.0f, 0.0f, 0.3f, 0.7f, 1.0f}) {
        iAnimEval(keys, share * iAnimDuration(keys), {}, pose.translations, pose.rotations);
        for (u32 bone = 0; bone < iAnimBoneCount(keys); ++bone) {
            if (!std::isfinite(pose.translations[bone].x + xQuatLength2(pose.rotations[bone]))) {
                std::abort();
            }
        }
    }

    xVec3 samples[16];
    // Runs one past the last bone, so both calls also meet an index that names none.
    for (u32 bone = 0; bone <= iAnimBoneCount(keys); ++bone) {
        _iAnimSKBAdjustTranslate(keys, bone, {0.0f, 1.0f, -2.0f}, {0.0f, 3.0f, 0.0f});
        _iAnimSKBExtractTranslate(keys, bone, samples, std::size(samples));
    }
    return 0;
}
