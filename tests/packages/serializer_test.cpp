/*
 * Checks how bit streams, each kept under a 32-bit id, are packed, read back, bounded and listed.
 * Making a stream for an id gives that id a client, and the tests look at the client's words
 * directly as bytes. Setting the client again takes a stream back to its first bit.
 */
#include <gmock/gmock.h>

#include "packages/xSerial.h"
#include "packages/xSerialStreams.h"
#include "sample/scenes/sceneCodes.h"

namespace {

using testing::ElementsAre;

constexpr u32 scene = fourCC(sample::sceneCode::town);

struct Serializer : testing::Test {
    Serializer() {
        xMemInit();
        xSerialStartup(128, g_xser_sizeinfo);
    }

    /// As they go into a saved game.
    static std::span<const u8> firstBytes(std::size_t count) {
        return {reinterpret_cast<const u8*>(xSerialFindOrAddClient(scene)->words.data()), count};
    }
};

TEST_F(Serializer, LaysBitsOutAsSavedGamesHoldThem) {
    EXPECT_EQ(g_xserdata.mainBuffer.size_bytes(), 51208u);
    xSerial stream(scene);
    stream.Write(u32{0x11223344});
    stream.Write_b1(1);
    stream.Write_b7(0xFF40);
    stream.Write(s16{0x5566});
    // The two flags share the low byte, 1 | 0x40 << 1 = 0x81, which is stored last in its word.
    // The short takes the next 16 bits with its bytes swapped, and the top byte is still unused.
    EXPECT_THAT(firstBytes(8), ElementsAre(0x44, 0x33, 0x22, 0x11, 0x00, 0x66, 0x55, 0x81));
}

TEST_F(Serializer, ReadsBackAcrossWordsAndLeavesOtherBitsAlone) {
    const s16 shorts[] = {-2, 300};
    const u32 field[] = {0x80000001, 0x5};
    xSerial stream(scene);
    stream.Write_b1(1);
    stream.Write(-1.5f);
    EXPECT_EQ(stream.Write(shorts, 2, 2), 32);
    // A negative count is one of bits: 35 takes a whole word and three bits of the next.
    EXPECT_EQ(stream.Write(field, 4, -35), 35);

    s32 bit = 6;
    float number = 0;
    s16 shortsBack[2] = {};
    u32 fieldBack[] = {0, 0xFA};
    stream.setClient(scene);
    stream.Read_b1(&bit);
    stream.Read(&number);
    stream.Read(shortsBack, 2, 2);
    stream.Read(fieldBack, 4, -35);
    EXPECT_EQ(bit, 7);
    EXPECT_EQ(number, -1.5f);
    EXPECT_THAT(shortsBack, ElementsAre(-2, 300));
    // Only the low three bits are replaced: 0xFA ends in 010, and 101 makes it 0xFD.
    EXPECT_THAT(fieldBack, ElementsAre(0x80000001, 0xFDu));

    xSerialWipeMainBuffer();
    EXPECT_THAT(firstBytes(16), testing::Each(0));
}

TEST_F(Serializer, AFullStreamDoesNotSpillIntoTheNext) {
    xSerial stream(scene);
    xSerial neighbour(scene + 1);
    for (int word = 0; word < 100; ++word) {
        stream.Write(s32{-1});
    }
    EXPECT_FALSE(stream.overran());
    stream.Write_b1(1);
    EXPECT_TRUE(stream.overran());

    s32 first = -1;
    neighbour.Read(&first);
    EXPECT_EQ(first, 0);
}

TEST_F(Serializer, VisitsClientsInUnsignedOrderAndRefusesOneTooMany) {
    static std::vector<u32> visited;
    xSerial(0xF0000000);
    xSerial(0xF0000001);
    // Braces, because xSerial(scene) as a statement would declare a variable named scene.
    xSerial{scene};
    xSerialTraverse([](u32 id, xSerial*) {
        visited.push_back(id);
        return id != 0xF0000000;
    });
    // Compared as signed numbers, 0xF0000000 would come first. The callback returns false there,
    // so 0xF0000001 is not visited.
    EXPECT_THAT(visited, ElementsAre(fourCC("CNTR"), scene, fourCC("PLYR"), 0xF0000000));

    // CNTR, PLYR, the three added above and these 123 make 128, the number given at startup.
    for (u32 id = 1; id <= 123; ++id) {
        ASSERT_NE(xSerialFindOrAddClient(id), nullptr);
    }
    xSerial surplus(999);
    surplus.Write_b1(1);
    EXPECT_TRUE(surplus.overran());
}

}  // namespace
