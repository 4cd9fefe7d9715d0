#pragma once

/// The checksum of saved games, four-character codes as text, and random choices.

#include "platform/base/types.h"

/// Counted; each returns the new count.
s32 xUtilStartup();
s32 xUtilShutdown();

/// The value that a CRC starts from.
constexpr u32 xUtil_crc_init() {
    return 0xFFFFFFFF;
}

/// CRC-32/MPEG-2: not reflected and not inverted at the end. Saved games depend on that.
u32 xUtil_crc_update(u32 crc, const void* data, s32 length);

/// A four-character code as text, with "?" for what cannot be printed. Formats 0 to 3 give "ABCD",
/// 4 and 5 "DCBA", and 6 "ABCD/DCBA". The text lasts until the next call with the same format.
const char* xUtil_idtag2string(u32 code, s32 format = 0);

/// Draws no random number for a probability of exactly 0 or 1.
bool xUtil_yesno(float probability);

/// Makes the weights positive and scales them to add up to `total`.
void xUtil_wtadjust(float* weights, s32 count, float total);

/// A random index below `count`: evenly without weights, and otherwise by weights that add up to
/// 1. What they fall short of that goes to index 0.
s32 chooseIndex(s32 count, const float* weights);

/// One of the values, or zero when there are none.
template <class T>
T xUtil_choose(const T* values, s32 count, const float* weights = nullptr) {
    return values && count > 0 ? values[chooseIndex(count, weights)] : T{};
}

/// One of the records, or null when there are none.
template <class T>
T* xUtil_select(T* const* records, s32 count, const float* weights = nullptr) {
    return xUtil_choose(records, count, weights);
}
