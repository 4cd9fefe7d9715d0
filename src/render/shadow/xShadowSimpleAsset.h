#pragma once

#include "platform/base/endian.h"

enum class SimpleShadowFlag : u16 {
    TurnsWithEntity = 0x01,
    NeedsSearch = 0x04,  ///< The ground is searched at the next add.
    FallsOnNpcs = 0x08,  ///< NPCs and tikis count as ground.
};

/// A `SHDW` asset is a count followed by these: the models that have a shadow texture of their own.
struct xShadowSimpleEntry {
    be<u32> modelID;
    be<u32> textureID;
    be<u16> unused;
    be<Flags<SimpleShadowFlag>> flags;
};
static_assert(sizeof(xShadowSimpleEntry) == 12);
