#pragma once

#include "platform/base/endian.h"

struct zAnimListAsset {
    static constexpr u32 capacity = 10;

    be<u32> ids[capacity];  ///< `ANIM` assets, the idle animation first; 0 for none.
};
static_assert(sizeof(zAnimListAsset) == 40);
