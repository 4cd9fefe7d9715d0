// The input is a 16-bit length, a morph sequence of that length, and its targets. Model 1 is a
// triangle; any other identifier names the targets. A sequence that is accepted is drawn.

#include <algorithm>
#include <vector>

#include "packages/AssetView.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xMorph.h"

namespace {

AssetView modelAsset;
AssetView targetsAsset;

AssetView findAsset(u32 id, const char*) {
    return id == modelAsset.id() ? modelAsset : targetsAsset;
}

RpAtomic* makeTriangle() {
    RpAtomic* const atomic = rpAtomicCreate();
    RpAtomicSetFrame(atomic, RwFrameCreate());
    RpGeometry* const geometry =
        rpGeometryCreate(3, 0, {RpGeometryFlag::Positions, RpGeometryFlag::Normals});
    rpAtomicSetGeometry(atomic, rpGeometryUnlock(geometry));
    return atomic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    static RpAtomic* const atomic = makeTriangle();
    if (size < 2) {
        return 0;
    }
    const u8* const split = data + 2 + std::min<std::size_t>(data[0] << 8 | data[1], size - 2);
    std::vector<u8> sequenceBytes(data + 2, split);
    std::vector<u8> targetBytes(split, data + size);
    modelAsset = {1, AssetType::Model, atomic, sizeof *atomic};
    targetsAsset = AssetView(2, AssetType::MorphTarget, targetBytes.data(), targetBytes.size());
    atomic->geometry->userData.clear();

    const AssetView asset(3, AssetType::Animation, sequenceBytes.data(), sequenceBytes.size());
    if (const xMorphSeq* const sequence = xMorphSeqSetup(asset, findAsset)) {
        xMat4x3 frame = rwIdentityMatrix;
        for (const float share : {0.0f, 0.3f, 0.7f, 2.0f}) {
            xMorphRender(sequence, &frame, share * xMorphSeqDuration(sequence));
        }
        xMorphSeqRelease(sequenceBytes.data());
    }
    return 0;
}
