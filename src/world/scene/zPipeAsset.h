#pragma once

/// A `PIPT` asset says how models are drawn: a 32-bit count, then that many of these records.

#include "platform/base/endian.h"

struct zPipeRecord {
    be<u32> modelID;
    be<u32> subObjects;  ///< Bit i stands for the model's i-th atomic.
    be<u32> pipeInfo;    ///< The pipe flags that instances of those atomics start with.
};
static_assert(sizeof(zPipeRecord) == 12);
