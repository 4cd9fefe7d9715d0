#pragma once

#include "world/entity/xEntAsset.h"

enum class GeneratorFlag : u8 {
    On = 0x1,
};

/// The `EGEN` asset. The links follow; those that send Arcto name the arc's possible targets.
struct zEGeneratorAsset : xEntAsset {
    be<xVec3> sourceOffset;  ///< In the model's frame.
    u8 unused2 = 0;
    Flags<GeneratorFlag> generatorFlags;
    u8 unused3[2] = {};
    be<float> onTime;  ///< Seconds until it switches itself off; 0 for never.
    be<u32> animID;
};
static_assert(sizeof(zEGeneratorAsset) == 108);
