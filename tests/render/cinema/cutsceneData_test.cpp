/// The table of cutscenes and the chunks of one, read byte by byte: each refusal names its check.

#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "authoring/Bytes.h"
#include "packages/AssetRefusal.h"
#include "render/cinema/xCutsceneData.h"

namespace {

using authoring::Bytes;

constexpr u32 cutsceneID = 5;
// The table opens with one big-endian word, its count of cutscenes, and the first head follows
// directly.
constexpr std::size_t infoAt = sizeof(u32);
constexpr std::size_t offsetsAt = infoAt + sizeof(xCutsceneInfo);
// One chunk needs two offsets, its start and its end, so the visibility list begins two words
// after them.
constexpr std::size_t visibilityAt = offsetsAt + 2 * sizeof(u32);
constexpr u32 chunkBytes = 32;

/// A table of one cutscene of one chunk, with one visibility track of frames 0 to 31.
Bytes tableOfOne() {
    // The size counts from the head itself and not from the start of the table, hence the
    // subtraction. It takes in the offsets, the track's own head and one word of 32 bits, a bit
    // for each frame from 0 to 31.
    constexpr u32 headerSize = visibilityAt + sizeof(xCutsceneVisibility) + sizeof(u32) - infoAt;
    return Bytes::of(be<u32>(1))
        .add(xCutsceneInfo{.assetID = cutsceneID,
                           .chunkCount = 1,
                           .evenBufferSize = chunkBytes,
                           .headerSize = headerSize,
                           .visibilityCount = 1,
                           .visibilityWords = 3})
        .add(be<u32>(0))
        .add(be<u32>(chunkBytes))
        .add(xCutsceneVisibility{.lastFrame = 31, .firstFrame = 0})
        .add(be<u32>(~0u));
}

std::optional<CutsceneHeader> findIn(Bytes& bytes) {
    // A refusal is kept until it is cleared, so an earlier one would otherwise pass for the result
    // of this search.
    clearAssetRefusal();
    return xCutsceneFindHeader({1, AssetType::CutsceneTable, bytes.data(), u32(bytes.size())},
                               cutsceneID);
}

}  // namespace

TEST(CutsceneTable, ADamagedHeadIsRefusedByName) {
    struct Damage {
        std::function<void(Bytes&)> apply;
        const char* failedCheck;
    };
    const auto info = [](Bytes& bytes) -> xCutsceneInfo& {
        return bytes.at<xCutsceneInfo>(infoAt);
    };
    // Each entry breaks one rule of the valid table. With a start of 0, a chunk's end of 8 or 64
    // makes it 8 or 64 bytes long, too short for a head or too long for the buffer of 32. A last
    // frame of 40 needs 41 bits where the list has only 32.
    const Damage damages[] = {
        {[&](Bytes& bytes) {
             bytes.at<be<u32>>(0) = 2;
             // The first head must not match, or the search would end there and never reach the
             // second one, which the count promises but the bytes lack.
             info(bytes).assetID = cutsceneID + 1;
         },
         "ends before its head 1 of 2"},
        {[](Bytes& bytes) { bytes.resize(infoAt + 8); }, "ends before its head 0 of 1"},
        {[&](Bytes& bytes) { info(bytes).headerSize = 4; }, "is 4 bytes, fewer than 80"},
        {[&](Bytes& bytes) { info(bytes).headerSize = 4000; },
         "head 0 of the table of "
         "cutscenes runs past its end"},
        {[&](Bytes& bytes) { info(bytes).breakCount = 100; }, "breaks run past its head's"},
        {[&](Bytes& bytes) { info(bytes).chunkCount = 0; }, "it has no chunks"},
        {[&](Bytes& bytes) { info(bytes).evenBufferSize = 1u << 30; },
         "a buffer of more than 16777216 bytes"},
        {[&](Bytes& bytes) { bytes.at<be<u32>>(offsetsAt + 4) = 8; },
         "chunk 0 is 8 bytes, fewer than a chunk's head"},
        {[&](Bytes& bytes) { bytes.at<be<u32>>(offsetsAt + 4) = 2 * chunkBytes; },
         "chunk 0 is 64 bytes, more than its buffer's 32"},
        {[&](Bytes& bytes) { info(bytes).visibilityCount = 2; },
         "head of its visibility track 1 runs past its list"},
        {[&](Bytes& bytes) { bytes.at<xCutsceneVisibility>(visibilityAt).lastFrame = 40; },
         "frames of its visibility track 0 run past its list"},
        {[&](Bytes& bytes) { bytes.at<xCutsceneVisibility>(visibilityAt).firstFrame = 32; },
         "track 0 ends at frame 31, before its first, 32"},
    };
    // The undamaged table has to be accepted first: only then does a refusal below prove anything
    // about the damage.
    Bytes sound = tableOfOne();
    ASSERT_TRUE(findIn(sound).has_value());
    EXPECT_EQ(findIn(sound)->visibility.size(), 1u);
    for (const Damage& damage : damages) {
        Bytes bytes = tableOfOne();
        damage.apply(bytes);
        EXPECT_FALSE(findIn(bytes).has_value()) << damage.failedCheck;
        ASSERT_NE(assetRefusal(), nullptr) << damage.failedCheck;
        EXPECT_THAT(assetRefusal(), testing::HasSubstr(damage.failedCheck));
    }
}

// A cutscene that is merely absent is no damage: the result is empty, but no refusal is recorded,
// which keeps the two cases apart.
TEST(CutsceneTable, OneThatLacksTheCutsceneNamesNoCheck) {
    Bytes bytes = tableOfOne();
    bytes.at<xCutsceneInfo>(infoAt).assetID = cutsceneID + 1;
    EXPECT_FALSE(findIn(bytes).has_value());
    EXPECT_EQ(assetRefusal(), nullptr);
}

TEST(CutsceneChunk, ADamagedOneIsRefusedByName) {
    // Makes the head alone. A count of 1 without an added record is therefore already a damaged
    // chunk.
    const auto chunk = [](u32 recordCount, float endTime) {
        return Bytes::of(xCutsceneChunkHeader{.endTime = endTime, .recordCount = recordCount});
    };
    const std::pair<Bytes, const char*> damages[] = {
        {Bytes::of(be<u32>(0)), "its 4 bytes are fewer than a chunk's head"},
        {chunk(1, 1.0f), "its record 0 of 1 runs past its end"},
        {chunk(0, std::numeric_limits<float>::infinity()), "its start or end time is not finite"},
        {chunk(1, 1.0f)
             .add(xCutsceneRecordHeader{.type = CutsceneDataType::Camera, .size = 4})
             .add(be<u32>(0)),
         "its camera path of 0 keys is empty"},
    };
    // Each pair is taken by value, so the parser gets a copy and the constant table stays as it
    // was written.
    for (auto [bytes, failedCheck] : damages) {
        clearAssetRefusal();
        EXPECT_FALSE(xCutsceneParseChunk({bytes.data(), bytes.size()}).has_value()) << failedCheck;
        ASSERT_NE(assetRefusal(), nullptr) << failedCheck;
        EXPECT_THAT(assetRefusal(), testing::HasSubstr(failedCheck));
    }
    // A head with no records and a finite end time is the smallest chunk that is accepted, so the
    // refusals above are due to their damage.
    Bytes whole = chunk(0, 1.0f);
    EXPECT_TRUE(xCutsceneParseChunk({whole.data(), whole.size()}).has_value());
}
