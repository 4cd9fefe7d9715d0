/*
 * Keeps a start-up count, computes a table-driven checksum, spells out four-character codes, and
 * turns random draws into decisions. The checksum carries its whole state in the value passed in
 * and returned, so data may be fed in pieces, in order, with the same result as in one go.
 */
#include "foundation/util/xUtil.h"

#include <array>

#include "foundation/math/xMath.h"

namespace {

// Each entry is what eight shifts make of one byte placed in the top bits. For byte 1 the set bit
// leaves only on the eighth shift, so entry 1 is the polynomial itself.
constexpr std::array<u32, 256> g_crc32_table = [] {
    constexpr u32 polynomial = 0x04C11DB7;
    std::array<u32, 256> table{};
    for (u32 byte = 0; byte < table.size(); ++byte) {
        u32 crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 31 ? crc << 1 ^ polynomial : crc << 1;
        }
        table[byte] = crc;
    }
    return table;
}();

s32 g_xutilinit = 0;

enum class CodeOrder { Forward, Backward, Both };

constexpr std::array codeFormats = {
    CodeOrder::Forward,  CodeOrder::Forward,  CodeOrder::Forward, CodeOrder::Forward,
    CodeOrder::Backward, CodeOrder::Backward, CodeOrder::Both,
};

char* writeCode(char* text, u32 code, CodeOrder order) {
    for (int i = 0; i < 4; ++i) {
        // The code 0x41424344 is written from its highest byte as "ABCD", and backward from its
        // lowest as "DCBA".
        const auto byte = static_cast<u8>(code >> 8 * (order == CodeOrder::Backward ? i : 3 - i));
        *text++ = byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '?';
    }
    return text;
}

}  // namespace

s32 xUtilStartup() {
    return ++g_xutilinit;
}

s32 xUtilShutdown() {
    return --g_xutilinit;
}

u32 xUtil_crc_update(u32 crc, const void* data, s32 length) {
    const auto* bytes = static_cast<const u8*>(data);
    for (s32 i = 0; i < length; ++i) {
        crc = crc << 8 ^ g_crc32_table[crc >> 24 ^ bytes[i]];
    }
    return crc;
}

const char* xUtil_idtag2string(u32 code, s32 format) {
    static char buffers[codeFormats.size()][sizeof "ABCD/DCBA"];
    // A format outside the table falls back to 0, and so also overwrites the buffer of format 0.
    if (format < 0 || format >= std::ssize(codeFormats)) {
        format = 0;
    }

    char* end = writeCode(buffers[format], code, codeFormats[format]);
    if (codeFormats[format] == CodeOrder::Both) {
        *end++ = '/';
        end = writeCode(end, code, CodeOrder::Backward);
    }
    *end = '\0';
    return buffers[format];
}

bool xUtil_yesno(float probability) {
    if (probability == 0.0f) {
        return false;
    }
    return probability == 1.0f || xurand() <= probability;
}

void xUtil_wtadjust(float* weights, s32 count, float total) {
    float sum = 0.0f;
    for (s32 i = 0; i < count; ++i) {
        weights[i] = std::fabs(weights[i]);
        sum += weights[i];
    }
    const float scale = divideOr(total, sum, 0.0f);
    for (s32 i = 0; i < count; ++i) {
        weights[i] *= scale;
    }
}

s32 chooseIndex(s32 count, const float* weights) {
    if (!weights) {
        return xRandomIndex(count);
    }
    const float draw = xurand();
    float bandEnd = 0.0f;
    for (s32 i = 0; i < count; ++i) {
        bandEnd += weights[i];
        // With weights 0.2, 0.3 and 0.5 the bands end at 0.2, 0.5 and 1, so a draw of 0.4 picks
        // index 1.
        if (draw <= bandEnd) {
            return i;
        }
    }
    return 0;
}
