/*
 * Reads files from a simulated disc through the kit's file interface and checks its open modes,
 * seeking, buffering and line reading. The fixture starts and stops the engine around each test,
 * and the tests call through its function table in between. Disc reads are counted and made to
 * fail to show when the disc is really touched.
 */
#include "foundation/system/iKitFiles.h"

#include <gtest/gtest.h>

#include "platform/console/faults.h"
#include "platform/kit/engine.h"
#include "tests/harness/BareConsole.h"

namespace {

class KitFiles : public testing::Test {
protected:
    void SetUp() override {
        const RwDeviceConfig device;
        ASSERT_TRUE(RwEngineInit(nullptr, 0, 0));
        ASSERT_TRUE(DolphinInstallFileSystem());
        ASSERT_TRUE(RwEngineOpen(&device));
    }

    void TearDown() override {
        RwEngineClose();
        EXPECT_EQ(files.open, nullptr);
        RwEngineTerm();
    }

    const BareConsole machine;
    // A reference to the live table, so TearDown can see `open` cleared by RwEngineClose.
    const RwFileFunctions& files = *RwOsGetFileInterface();
};

TEST_F(KitFiles, OpenOnlyForReading) {
    machine.putOnDisc("FILE", "text");
    const std::pair<const char*, u32> modes[] = {{"r", 1},   {"rb", 1},   {"wb", 14}, {"a", 6},
                                                 {"r+b", 3}, {"w+", 15},  {"a+b", 7}, {"rb+", 0},
                                                 {"b", 0},   {nullptr, 0}};
    for (const auto& [access, mode] : modes) {
        EXPECT_EQ(dlAccessToMode(access).raw(), mode);
        // A mode other than plain reading fails to open, and closing its result gives -1.
        EXPECT_EQ(files.close(files.open("FILE", access)), mode == 1 ? 0 : -1);
    }
    EXPECT_TRUE(files.exists("file"));
    EXPECT_FALSE(files.exists("other"));
}

TEST_F(KitFiles, ReadAndSeekAcrossTheBuffer) {
    const std::string contents = patternedBytes(40'000);
    machine.putOnDisc("FILE", contents);
    void* file = files.open("FILE", "rb");
    EXPECT_EQ(files.seek(file, 0, SEEK_CUR), 0);
    EXPECT_EQ(console::discReadCount(), 0u);

    // One byte longer than the largest read, so that buffer + 1 can serve as a misaligned target.
    alignas(32) char buffer[20'481];
    const auto expectRead = [&](char* to, std::size_t wanted, std::size_t given) {
        const int start = files.tell(file);
        ASSERT_EQ(files.read(to, 1, wanted, file), given);
        EXPECT_TRUE(std::string(to, given) == contents.substr(start, given)) << start;
    };
    expectRead(buffer, 20'480, 20'480);
    EXPECT_EQ(console::discReadCount(), 1u) << "aligned, so straight from the disc";
    files.seek(file, -100, SEEK_CUR);
    expectRead(buffer, 300, 300);
    files.seek(file, 5, SEEK_SET);
    expectRead(buffer + 1, 20'480, 20'480);
    EXPECT_EQ(files.seek(file, 1, SEEK_END), -1);
    EXPECT_EQ(files.seek(file, -1, SEEK_SET), -1);

    console::failDiscRead(1);
    EXPECT_EQ(files.seek(file, 0, SEEK_SET), -1);
    EXPECT_FALSE(files.eof(file));
    // The refused seeks left the position at 5 + 20480 = 20485, so only 19515 of the 20000 bytes
    // remain.
    expectRead(buffer, 20'000, 40'000 - 20'485);
    EXPECT_TRUE(files.eof(file));
    files.close(file);
}

TEST_F(KitFiles, ReadLines) {
    machine.putOnDisc("FILE", "ab\r\ncd");
    void* file = files.open("FILE", "r");
    char line[16];
    // The carriage return is dropped and the newline kept; the last line has none to keep.
    EXPECT_STREQ(files.gets(line, sizeof line, file), "ab\n");
    EXPECT_STREQ(files.gets(line, sizeof line, file), "cd");
    EXPECT_EQ(files.gets(line, sizeof line, file), nullptr);
    files.close(file);
}

}  // namespace
