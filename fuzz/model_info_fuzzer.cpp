// A model-information asset: its parts, and the tuning that the bosses and the cruise bubble read
// from its parameters.

#include <vector>

#include "bosses/finalRobot/qz2Tweak.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "bosses/jellyfish/medusorTweak.h"
#include "bosses/prawn/prawnTweak.h"
#include "bosses/villain/dorrigTweak.h"
#include "player/cruise/cruiseTweak.h"
#include "world/entity/ModelInfo.h"

namespace {

volatile float sink = 0.0f;

void readNamedValues(ModelParams params) {
    float numbers[4] = {};
    xVec3 vector;
    for (const char* name : {"", "a", "tweak.beam.delay[0]", "sound[0].volume"}) {
        sink = sink + static_cast<float>(zParamGetInt(params, name, 1));
        sink = sink + zParamGetFloat(params, name, 1.0f);
        sink = sink + static_cast<float>(zParamGetFloatList(params, name, numbers, numbers));
        sink = sink + static_cast<float>(zParamGetVector(params, name, {}, vector));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::ModelInfo, bytes.data(), static_cast<u32>(size));
    const std::optional<ModelInfo> info = ModelInfo::of(asset);
    if (!info) {
        return 0;
    }
    for (const xModelAssetInst& part : info->instances) {
        sink = sink + static_cast<float>(part.parent + part.bone);
    }

    // A block of its own, so that a read past the parameters shows.
    const std::vector<u8> block(info->params.begin(), info->params.end());
    const ModelParams params{block};
    readNamedValues(params);
    prawn::tweak.load(params);
    medusor::tweak.load(params);
    grimwake::tweak.load(params);
    qz2::tweak.load(params);
    dorrig::tweak.load(params);
    cruise_bubble::normal_tweak.load(params);
    return 0;
}
