/*
 * Reads files from the emulated disc through the iFile calls and checks sizes, padding, limits and
 * failures. Each test starts with a file of 150,000 patterned bytes already found, so what is read
 * can be compared with the same stretch of the pattern. Blocking reads and asynchronous requests
 * draw on the same four slots, and the fault switches of the console make chosen disc reads fail.
 */
#include "packages/disc/iFile.h"

#include <gtest/gtest.h>

#include "platform/console/faults.h"
#include "tests/harness/BareConsole.h"

namespace {

class DiscFiles : public testing::Test {
protected:
    // The lookup is made with a leading slash and in lower case, and still finds BIG. ASSERT_TRUE
    // returns from the function it stands in, which a constructor does not allow, hence SetUp().
    void SetUp() override {
        machine.putOnDisc("BIG", contents);
        ASSERT_TRUE(iFileFind("/big", &file));
    }

    const BareConsole machine;
    const std::string contents = patternedBytes(150'000);
    tag_xFile file;
};

TEST_F(DiscFiles, ReadsGoInPiecesAndStoreNoMoreThanWasAskedFor) {
    struct Case {
        s32 position;
        u32 length;
        u32 pieces;
    };
    // The number of disc reads does not follow from the length alone: 10 bytes at 0 take one, 33
    // bytes at 7 take two, and an empty read still takes one.
    for (const auto [position, length, pieces] :
         {Case{0, 10, 1}, {7, 33, 2}, {0, 100'000, 5}, {149'950, 50, 2}, {3, 0, 1}}) {
        // The 40 extra marks show whether a read writes behind the requested length.
        std::string buffer(length + 40, '?');
        const u32 readsBefore = console::discReadCount();
        iFileSeek(&file, position, SeekFrom::Start);
        EXPECT_EQ(iFileRead(&file, buffer.data(), length), length);
        EXPECT_TRUE(buffer == contents.substr(position, length) + std::string(40, '?')) << length;
        EXPECT_EQ(console::discReadCount() - readsBefore, pieces) << length;
        // Reading does not advance the position, so a caller that reads on has to seek.
        EXPECT_EQ(file.position, position);
    }
}

TEST_F(DiscFiles, AReadPastTheEndIsCutThereButCountsInFull) {
    std::string buffer(200, '?');
    EXPECT_EQ(iFileSeek(&file, 50, SeekFrom::End), 149'950);
    EXPECT_EQ(iFileRead(&file, buffer.data(), 200), 200u);
    // The 50 bytes left in the file are followed by 14 zeros, up to 64, the next multiple of 32.
    // The other 136 bytes stay untouched, although the call returns the full 200.
    EXPECT_EQ(buffer, contents.substr(149'950) + std::string(14, '\0') + std::string(136, '?'));
    // Seeking from the end counts backwards and stops at the start of the file.
    EXPECT_EQ(iFileSeek(&file, 200'000, SeekFrom::End), 0);
}

TEST_F(DiscFiles, FourRequestsRunAtOnceAndTheirIdsExpire) {
    std::array<tag_xFile, 5> files = {file, file, file, file, file};
    char buffer[64];
    std::vector<s32> ids;
    // The reference matters: the pending request is noted in the tag_xFile itself, and each copy
    // has its own.
    for (tag_xFile& each : files) {
        ids.push_back(iFileReadAsync(&each, buffer, sizeof buffer, nullptr, 0));
    }
    EXPECT_EQ(ids, (std::vector<s32>{4, 9, 14, 19, iFileNoRequest}));
    // A file with a request under way cannot be moved.
    EXPECT_EQ(iFileSeek(&files[0], 1, SeekFrom::Current), -1);

    u32 bytes = 0;
    // Asking for the status also moves the request on: the first call still finds it issued, the
    // second finds it done and frees the file for another.
    EXPECT_EQ(iFileReadAsyncStatus(9), FileReadStatus::Issued);
    EXPECT_EQ(iFileReadAsyncStatus(9, &bytes), FileReadStatus::Done);
    EXPECT_EQ(bytes, 64u);
    EXPECT_EQ(files[1].pendingRequest, iFileNoRequest);

    for (int i = 0; i < 4; ++i) {
        iFileReadAsync(&files[i], buffer, sizeof buffer, nullptr, 0);
    }
    // Newer requests have taken the slot, so the old id is told apart from them and not mistaken
    // for one.
    EXPECT_EQ(iFileReadAsyncStatus(4), FileReadStatus::Expired);
    EXPECT_EQ(iFileRead(&file, buffer, 8), 8u) << "waits for a free slot";
}

TEST_F(DiscFiles, FailedAndCancelledReadsSaySo) {
    std::string buffer(100, '?');
    // The read takes two pieces. Whichever of them fails, the result is 0 and not the length of
    // the part that arrived.
    for (const u32 piece : {1, 2}) {
        console::failDiscRead(piece);
        EXPECT_EQ(iFileRead(&file, buffer.data(), 100), 0u);
    }
    const s32 id = iFileReadAsync(&file, buffer.data(), 100, nullptr, 0);
    iFileReadStop();
    iFileAsyncService();
    EXPECT_EQ(iFileReadAsyncStatus(id), FileReadStatus::Failed);

    iFileSeek(&file, -5, SeekFrom::Start);
    EXPECT_EQ(iFileRead(&file, buffer.data(), 100), 0u);
    console::failDiscRead(3);
    EXPECT_EQ(iFileLoad("BIG", nullptr, nullptr), nullptr);
}

TEST_F(DiscFiles, AWholeFileIsLoadedPaddedWithZeros) {
    machine.putOnDisc("SMALL", contents.substr(0, 100));
    // The 7 shows that a failed load leaves the size alone.
    u32 size = 7;
    EXPECT_EQ(iFileLoad("MISSING", nullptr, &size), nullptr);
    EXPECT_EQ(iFileLoad(("SMALL" + std::string(200, '/')).c_str(), nullptr, &size), nullptr);
    EXPECT_EQ(size, 7u);

    char* loaded = static_cast<char*>(iFileLoad("small", nullptr, &size));
    ASSERT_NE(loaded, nullptr);
    // The reported size includes the padding: 100 bytes become 128, a multiple of 32.
    EXPECT_EQ(std::string(loaded, size), contents.substr(0, 100) + std::string(28, '\0'));
    // Without a buffer from the caller, iFileLoad() allocates one from the current heap, and the
    // caller has to free it.
    OSFreeToHeap(osGetCurrentHeap(), loaded);
}

}  // namespace
