// The input as a table of cutscenes, as a chunk and as blend shapes, and whatever of it is accepted
// put to use.

#include <array>

#include "foundation/math/xQuat.h"
#include "render/anim/iAnim.h"
#include "render/cinema/xCutsceneData.h"

// One buffer feeds all three parsers, and what each yields is then evaluated at a negative time,
// an early one and a very late one.
extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView toc(1, AssetType::CutsceneTable, bytes.data(), static_cast<u32>(size));
    const auto* first = toc.record<xCutsceneInfo>(sizeof(u32));
    // The identifier looked up comes from the input itself, so a table can match without the
    // fuzzer having to hit a fixed number; 0 stands in when there is no first record.
    const auto header = xCutsceneFindHeader(toc, first ? first->assetID.get() : 0);
    const auto chunk = xCutsceneParseChunk(bytes).value_or(CutsceneChunk());
    const std::vector<CutsceneShape> shapes = xCutsceneParseShapes(bytes);

    const be<float> one[] = {1.0f};
    std::array<xVec3, maxPoseBones> vertices;
    std::array<xQuat, maxPoseBones> rotations;
    for (const float time : {-1.0f, 0.4f, 1000.0f}) {
        for (std::size_t index = 0; header && index < header->visibility.size(); ++index) {
            vertices[0].x += header->visibility[index].shows(time);
        }
        for (const auto& animation : chunk.animations) {
            iAnimEval(animation.keys, time, {}, vertices.data(), rotations.data());
        }
        for (const auto& morph : chunk.morphs) {
            xCutsceneApplyMorph(morph, time, vertices);
        }
        for (const auto& weights : chunk.weights) {
            JDeltaEval(weights, shapes, time, vertices);
        }
        // Shapes are evaluated even when the chunk has no weights: the single key has time 1 and
        // weight 1, so -1 and 0.4 fall before it and 1000 after.
        JDeltaEval({.times = one, .weights = one, .channelCount = 1}, shapes, time, vertices);
    }
    return 0;
}
