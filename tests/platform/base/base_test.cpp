/*
 * Checks the bytes in which values of a fixed byte order are stored, and how floats that do not
 * fit become integers.
 */
#include <gmock/gmock.h>

#include "platform/base/convert.h"
#include "platform/base/endian.h"
#include "platform/base/vectors.h"

namespace {

using testing::ElementsAre;

enum class Lamp : u16 { Lit = 0x0001, Broken = 0x0100 };

// The bytes as they lie in memory; bit_cast takes only trivially copyable types.
template <class T>
auto bytesOf(const T& value) {
    return std::bit_cast<std::array<u8, sizeof(T)>>(value);
}

TEST(StoredValues, LieInTheirByteOrderWordByWord) {
    EXPECT_THAT(bytesOf(be<u32>(0x01020304)), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(bytesOf(le<u16>(0x0102)), ElementsAre(2, 1));
    // Each float is swapped by itself; reversing all eight bytes would put -2 first.
    EXPECT_THAT(bytesOf(be<xVec2>({1.0f, -2.0f})), ElementsAre(0x3F, 0x80, 0, 0, 0xC0, 0, 0, 0));
    EXPECT_EQ(be<xVec3>({1, 2, 3}).get(), (xVec3{1, 2, 3}));
}

TEST(StoredValues, FlagsChangeInPlace) {
    be<Flags<Lamp>> lamp = Lamp::Lit;
    lamp.set(Lamp::Broken);
    EXPECT_TRUE(lamp.has({Lamp::Lit, Lamp::Broken}));
    lamp.clear(Lamp::Lit);
    // Broken is still set, but has() asks for all the flags it is given.
    EXPECT_FALSE(lamp.has({Lamp::Lit, Lamp::Broken}));
    EXPECT_THAT(bytesOf(lamp), ElementsAre(1, 0));
}

TEST(Saturate, TruncatesClampsAndTakesNanAsZero) {
    EXPECT_EQ(saturate<s32>(-2.9f), -2);
    // This is 2^31, one more than an s32 holds.
    EXPECT_EQ(saturate<s32>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturate<s32>(-INFINITY), INT32_MIN);
    EXPECT_EQ(saturate<u32>(-1.0f), 0u);
    EXPECT_EQ(saturate<u8>(300.0f), 255);
    EXPECT_EQ(saturate<s32>(NAN), 0);
}

}  // namespace
