/*
 * Drives packages from their bytes on the disc to assets in memory, at four levels: the writer,
 * the xST calls for scenes, the package reader, and the chunk and binary readers beneath it. One
 * package is spelled out byte by byte and also serves, changed or cut short, as the damaged input.
 * The fixture's load() preloads a scene, steps it to the end and disconnects, leaving the assets
 * in memory until the scene is unloaded. The model reader and unloader log to one global list,
 * which nothing here clears, so tests that compare the whole list count on a fresh process.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "authoring/Error.h"
#include "authoring/PackageWriter.h"
#include "foundation/memory/xMemHeap.h"
#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "packages/reader/xKavLoad.h"
#include "packages/reader/xPackage.h"
#include "platform/console/faults.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/BareConsole.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace std::string_view_literals;
using authoring::Bytes;
using authoring::PackedAsset;
using authoring::PackedLayer;
using testing::ElementsAre;
using testing::ExitedWithCode;
using Layer = en_LAYER_TYPE;

constexpr u32 town = fourCC(sample::sceneCode::town);
constexpr u32 boot = fourCC(bootPackageCode);

// clang-format off
/// Format 1, with unknown chunks, the layer table first and the assets out of order.
constexpr std::string_view handWritten =
    "KAVA" "\0\0\0\0"
    "PACK" "\0\0\0\x3A"
        "PCNT" "\0\0\0\x14" "\0\0\0\2" "\0\0\0\1" "\0\0\0\0" "\0\0\0\0" "\0\0\0\0"
        "ODDS" "\0\0\0\5" "12345" "\0"
        "PVER" "\0\0\0\x08" "\0\0\0\1" "\0\0\0\x2A"
    "DICT" "\0\0\0\x7A"
        "LTOC" "\0\0\0\x18"
            "LHDR" "\0\0\0\x10" "\0\0\0\0" "\0\0\0\2" "\xF0\0\0\1" "\0\0\0\7"
        "ATOC" "\0\0\0\x52"
            "AHDR" "\0\0\0\x2A" "\xF0\0\0\1" "TEXT" "\0\0\0\xDC" "\0\0\0\5" "\0\0\0\2" "\0\0\0\0"
                "ADBG" "\0\0\0\x0A" "\0\0\0\0" "AB\0\0" "\0\0"
            "AHDR" "\0\0\0\x18" "\0\0\0\7" "TEXT" "\0\0\0\xE3" "\0\0\0\3" "\0\0\0\0" "\0\0\0\0"
    "STRM" "\0\0\0\x12"
        "DPAK" "\0\0\0\x0A" "hello..sea"sv;
// clang-format on

// clang-format off
/// What the writer must make of one asset "A" of the text "hi" in a default layer, for client
/// version 7, with its checksum left as zeros.
constexpr std::string_view oneAssetPackage =
    "KAVA" "\0\0\0\0"
    "PACK" "\0\0\0\x84"
        "PVER" "\0\0\0\x0C" "\0\0\0\2" "\0\0\0\7" "\0\0\0\1"
        "PFLG" "\0\0\0\4" "\0\0\0\0"
        "PCNT" "\0\0\0\x14" "\0\0\0\1" "\0\0\0\1" "\0\0\0\2" "\0\0\0\2" "\0\0\0\0"
        "PCRT" "\0\0\0\6" "\0\0\0\0" "\0\0"
        "PMOD" "\0\0\0\4" "\0\0\0\0"
        "PLAT" "\0\0\0\x26" "\0\0\0\0" "GameCube\0\0" "NTSC\0\0" "US Common\0" "Corvel\0\0"
    "DICT" "\0\0\0\x7C"
        "ATOC" "\0\0\0\x40"
            "AINF" "\0\0\0\4" "\0\0\0\0"
            "AHDR" "\0\0\0\x2C" "\0\0\0\1" "TEXT" "\0\0\1\x40" "\0\0\0\2" "\0\0\0\0" "\0\0\0\0"
                "ADBG" "\0\0\0\x0C" "\0\0\0\x10" "A\0" "\0\0" "\0\0\0\0"
        "LTOC" "\0\0\0\x2C"
            "LINF" "\0\0\0\4" "\0\0\0\0"
            "LHDR" "\0\0\0\x18" "\0\0\0\0" "\0\0\0\1" "\0\0\0\1"
                "LDBG" "\0\0\0\4" "\0\0\0\0"
    "STRM" "\0\0\0\x22"
        "DHDR" "\0\0\0\4" "\0\0\0\0"
        "DPAK" "\0\0\0\x0E" "\0\0\0\0\0\0\0\0\0\0\0\0" "hi"sv;
// clang-format on

std::vector<std::string> calls;

// The length comes from the asset, as packed text has no terminating zero. The view is good only
// while the asset stays loaded.
std::string_view textOf(AssetView asset) {
    return {asset.object<char>(asset.type()), asset.bytes().size()};
}

/// Makes a string of the asset, and nothing of one that says "bad".
void* readModel(void*, u32, void* data, u32 size, u32* outSize) {
    const std::string_view text(static_cast<char*>(data), size);
    calls.push_back("read " + std::string(text));
    *outSize = text == "bad" ? 0 : sizeof(std::string);
    // The string belongs to whoever holds the asset, until unloadModel() deletes it. An asset that
    // says "bad" yields null and a size of 0, which the loader takes as a failed read.
    return *outSize > 0 ? new std::string(text) : nullptr;
}

// Takes the string over and deletes it on return. Null is expected too, for assets whose read
// failed or never came about, and is logged as "nothing".
void unloadModel(void* data, u32) {
    const std::unique_ptr<std::string> model(static_cast<std::string*>(data));
    calls.push_back("unload " + (model ? *model : "nothing"));
}

// Text and Sound have no reader, so their packed bytes are the asset. Model and AnimTable share
// their functions and differ in readsIntoGameHeap, which decides whether an asset may sit in a
// layer whose memory is given back.
constexpr st_PACKER_ASSETTYPE types[] = {{AssetType::Text},
                                         {AssetType::Sound},
                                         {AssetType::Model, readModel, unloadModel},
                                         {.typetag = AssetType::AnimTable,
                                          .read = readModel,
                                          .unload = unloadModel,
                                          .readsIntoGameHeap = true}};

PackedAsset asset(u32 id, std::string_view text, AssetType type = AssetType::Text) {
    return {id, type, "NAME", Bytes().addText(text)};
}

struct Packages : testing::Test {
    Packages() {
        xMemInit();
        xSTStartup(types);
    }
    ~Packages() override { xSTUnLoadScene(0, PackageKind::Kav); }

    void put(const std::string& path, std::string_view bytes) { machine.putOnDisc(path, bytes); }
    void pack(const std::string& path, const std::vector<PackedLayer>& layers, u32 version = 1) {
        authoring::writePackage(layers, version).writeTo(machine.disc() / path);
    }

    // The code 0 works here whichever scene was preloaded.
    static void finishLoading() {
        while (xSTLoadStep(0) < 1.0f) {
        }
    }
    // Returns the client version found by the preload. Disconnecting ends the use of the file, but
    // the assets can still be looked up afterwards.
    static s32 load(u32 code, PackageKind kind = PackageKind::Kav) {
        const s32 version = xSTPreLoadScene(code, nullptr, kind);
        finishLoading();
        xSTDisconnect(code, kind);
        return version;
    }

    BareConsole machine;
};

// The offsets in the table count from the start of the file: "hello" lies at 0xDC, or 220, and its
// 5 bytes and 2 of padding lead to "sea" at 227. The version 42 is the 0x2A in PVER. Asset 7 has
// no ADBG chunk and so no name, which differs from asset 8, which does not exist at all.
TEST_F(Packages, LoadsOneWrittenOutByHand) {
    put("MD01.KAV", handWritten);
    EXPECT_EQ(load(town), 42);
    EXPECT_EQ(textOf(xSTFindAsset(0xF0000001)), "hello");
    EXPECT_EQ(textOf(xSTFindAssetByType(AssetType::Text, 1)), "sea");
    EXPECT_STREQ(xSTAssetName(7), "<unknown>");
    EXPECT_EQ(xSTAssetName(8), nullptr);
    EXPECT_TRUE(xSTSwitchScene(town, nullptr, nullptr));
}

TEST_F(Packages, TheWriterPutsEveryByteWhereTheFormatSays) {
    const PackedLayer layer = {Layer::Default, {{1, AssetType::Text, "A", Bytes().addText("hi")}}};
    Bytes written = authoring::writePackage({&layer, 1}, 7);
    // Adds up to 224: the KAVA chunk, the whole PACK chunk, the heads of DICT and ATOC, the AINF
    // chunk, the head of AHDR with its six numbers, then the head of ADBG, the alignment and the
    // padded name.
    constexpr std::size_t checksumAt = 8 + 140 + 8 + 8 + 12 + 8 + 24 + 8 + 4 + 4;
    ASSERT_EQ(written.size(), oneAssetPackage.size());
    EXPECT_EQ(written.at<be<u32>>(checksumAt), xUtil_crc_update(xUtil_crc_init(), "hi", 2));
    // With the checksum checked and set to zero, the rest can be compared as one piece.
    written.at<be<u32>>(checksumAt) = 0;
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(written.data()), written.size()),
              oneAssetPackage);
}

// Text in a model layer goes away with the layer's memory, sound in the Sram layer is not kept in
// main memory, and an empty asset cannot be found. The model survives because its reader made an
// object of its own.
TEST_F(Packages, EachLayerTypeGoesWhereItBelongs) {
    pack("MD/MD01.KAV", {{Layer::Model, {asset(1, "rock", AssetType::Model), asset(2, "lost")}},
                         {Layer::Sram, {asset(3, "beep", AssetType::Sound)}},
                         {Layer::Animation, {asset(4, ""), asset(5, "walk")}}});
    xSTPreLoadScene(town, nullptr, PackageKind::Kav);
    // The preload opens the package, but the layers arrive with the steps.
    EXPECT_FALSE(xSTFindAsset(5));
    finishLoading();

    EXPECT_EQ(*xSTFindAsset(1).object<std::string>(AssetType::Model), "rock");
    EXPECT_FALSE(xSTFindAsset(2) || xSTFindAsset(3) || xSTFindAsset(4));
    EXPECT_EQ(textOf(xSTFindAsset(5)), "walk");
    // Both checks show that the temporary memory of the layers has been given back.
    EXPECT_EQ(xMemGetBase(), 0);
    EXPECT_EQ(gxHeap[0].state[0].used, 0u);

    st_PKR_ASSET_TOCINFO info;
    // The package is known by the hash of the path it was opened under, folder included.
    EXPECT_FALSE(xSTGetAssetInfoInKavKoz(3, info, xStrHash("MD01.KAV")));
    ASSERT_TRUE(xSTGetAssetInfoInKavKoz(3, info, xStrHash("MD/MD01.KAV")));
    const auto file = xBinioLoadCreate(xST_xAssetID_KAVFullPath(3));
    char sample[5] = {};
    // The sector counts from the start of the disc and the reader from the start of the file,
    // hence the subtraction. A sector is 32 bytes, and plusOffset is the remainder within it.
    file->ReadSeek((info.sector - file->basePosition()) * 32 + info.plusOffset);
    file->ReadBytes(sample, info.size);
    EXPECT_STREQ(sample, "beep");
}

// The reader of an AnimTable may leave its result pointing into the layer, so one in a model layer
// is passed over without being read.
TEST_F(Packages, WhatWouldGoWithItsLayersMemoryIsLeftOut) {
    pack("MD01.KAV", {{Layer::Model, {asset(1, "misplaced", AssetType::AnimTable)}},
                      {Layer::Default, {asset(2, "kept", AssetType::AnimTable)}}});
    load(town);
    EXPECT_FALSE(xSTFindAsset(1));
    EXPECT_THAT(calls, ElementsAre("read kept"));
}

// Asset 1 is already there from the boot package, so "new" is never read and "old" outlives the
// town. The id neverShared is the exception: both copies are kept, and a lookup by id gives the
// earlier.
TEST_F(Packages, LaterOnesLeaveSharedAssetsToEarlierOnesAndUnloadInReverse) {
    constexpr u32 neverShared = 0x7AB6743A;
    pack("BOOT.KAV",
         {{Layer::Default, {asset(1, "old", AssetType::Model), asset(neverShared, "a")}},
          {Layer::Sram, {asset(9, "beep", AssetType::Sound)}}});
    pack("BO/BOOT.KAV", {});
    pack("MD01.KAV",
         {{Layer::Model, {asset(1, "new", AssetType::Model), asset(2, "two", AssetType::Model)}},
          {Layer::Default, {asset(3, "bad", AssetType::Model), asset(neverShared, "b")}},
          {Layer::Sram, {asset(9, "beep", AssetType::Sound)}}});
    load(boot);
    load(town);

    EXPECT_EQ(xSTAssetCountByType(AssetType::Sound), 1);
    // AssetType::None counts each listed asset, 3 of the first package and 5 of the second,
    // including those that were left out or failed.
    EXPECT_EQ(xSTAssetCountByType(AssetType::None), 8);
    EXPECT_EQ(textOf(xSTFindAsset(neverShared)), "a");
    EXPECT_EQ(textOf(xSTFindAssetByType(AssetType::Text, 1)), "b");
    EXPECT_FALSE(xSTFindAssetByType(AssetType::Text, 2) || xSTFindAsset(3));

    xSTUnLoadScene(town, PackageKind::Kav);
    // Unloading runs from the last asset to the first, so the failed asset 3 comes before asset 2.
    EXPECT_THAT(calls,
                ElementsAre("read old", "read two", "read bad", "unload nothing", "unload two"));
    EXPECT_TRUE(xSTFindAsset(1));
}

TEST_F(Packages, OnlyTheSiblingMayBeMissing) {
    pack("MD/MD01.KOZ", {}, 0);
    // Twenty tries are more than the eight binary readers that can be open at once, so a reader
    // left open by each would make the later loads fail.
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_EQ(load(town, PackageKind::Koz), 0);
    }
    pack("MD01.KOZ", {}, 7);
    // With a package on both paths, the one at the root with a valid version is taken.
    EXPECT_EQ(load(town, PackageKind::Koz), 7);
    EXPECT_FALSE(xSTQueueSceneAssets(town, PackageKind::Kav));
    // A missing KOZ gives version 0, but a missing KAV stops the program, naming the path in the
    // folder.
    EXPECT_EXIT(load(town), ExitedWithCode(1), "MD/MD01.KAV: the disc has no such package");
    pack("MD01.KAV", {}, 0);
    EXPECT_EXIT(load(town), ExitedWithCode(1), "MD01.KAV: its client version is 0");
}

TEST_F(Packages, OneTooLargeToBeReadIsCalledThat) {
    // 2,147,483,648 bytes, one more than a signed 32-bit size can hold.
    constexpr std::uintmax_t largerThanADisc = std::uintmax_t{1} << 31;
    for (const char* path : {"MD/MD01.KAV", "MD/MD01.KOZ"}) {
        std::filesystem::create_directories(machine.disc() / "MD");
        std::ofstream(machine.disc() / path).put('K');
        // Resizing extends the one-byte file without writing the rest.
        std::filesystem::resize_file(machine.disc() / path, largerThanADisc);
    }
    EXPECT_EXIT(load(town), ExitedWithCode(1), "MD/MD01.KAV: it is too large to be read");
    EXPECT_EXIT(load(town, PackageKind::Koz), ExitedWithCode(1),
                "MD/MD01.KOZ: it is too large to be read");
    pack("MD01.KAV", {}, 7);
    EXPECT_EQ(load(town), 7) << "another path has it";
}

TEST_F(Packages, FailedReadsAreTriedAgainButNotForEver) {
    pack("MD01.KAV", {{Layer::Model, {asset(1, "rock", AssetType::Model)}}});
    // The first read of the preload fails, and the preload still goes through.
    console::failDiscRead(1);
    xSTPreLoadScene(town, nullptr, PackageKind::Kav);

    const auto failAlways = [] {
        // The failure is armed anew before each step, so no retry can succeed.
        do {
            console::failDiscRead(1);
        } while (xSTLoadStep(town) < 1.0f);
    };
    EXPECT_EXIT(failAlways(), ExitedWithCode(1), "MD01.KAV: a layer cannot be read");

    // The failures above happened in the child process. Here the load is still under way, and a
    // single failure is overcome without reading the model twice.
    console::failDiscRead(1);
    finishLoading();
    EXPECT_THAT(calls, ElementsAre("read rock"));
    EXPECT_EQ(xMemGetBase(), 0);
}

TEST_F(Packages, ALayerWithoutMemoryStopsTheProgram) {
    pack("MD01.KAV", {{Layer::Default, {asset(1, "text")}}});
    // Leaves less than 1000 bytes of the game heap, while the four letters of text need a layer of
    // 2048.
    xMemAlloc(gActiveHeap, gameHeapSize - 1000);
    EXPECT_EXIT(load(town), ExitedWithCode(1), "MD01.KAV: no memory for a layer of 2048 bytes");
}

TEST_F(Packages, ClosingInMidLoadGivesEverythingBack) {
    pack("MD01.KAV", {{Layer::Model, {asset(1, "rock", AssetType::Model)}}});
    xSTPreLoadScene(town, nullptr, PackageKind::Kav);
    // A single step is enough to take the layer's temporary memory, but not to read the model.
    PKRLoadStep();
    ASSERT_EQ(xMemGetBase(), 1);
    xSTUnLoadScene(town, PackageKind::Kav);
    EXPECT_EQ(xMemGetBase(), 0);

    load(town);
    // The unload function ran for the model that was never read, with null, and the package could
    // then be loaded afresh.
    EXPECT_THAT(calls, ElementsAre("unload nothing", "read rock"));
}

TEST_F(Packages, DamagedOnesAreRefusedByName) {
    struct Damage {
        std::string_view from, to;
        const char* problem;
    };
    // Each entry changes the first match in the handwritten package. In order: an offset of
    // 0x7F0000E3, an offset of 16, which is in the file but before the layer's data, a layer that
    // names asset 8, one that names asset 7 twice, a layer with a huge asset count, a header that
    // counts one asset where two follow, and two renamed chunks. Literals with zeros in them need
    // the sv suffix, or they would end at the first zero.
    constexpr Damage damages[] = {
        {"TEXT\0\0\0\xE3"sv, "TEXT\x7F\0\0\xE3"sv, "beyond the end of the file"},
        {"TEXT\0\0\0\xE3"sv, "TEXT\0\0\0\x10"sv, "outside its layer"},
        {"\xF0\0\0\1\0\0\0\7"sv, "\xF0\0\0\1\0\0\0\x08"sv, "does not have"},
        {"\xF0\0\0\1\0\0\0\7"sv, "\0\0\0\7\0\0\0\7"sv, "listed twice"},
        {"\0\0\0\2\xF0"sv, "\xFF\0\0\2\xF0"sv, "cut short"},
        {"\x14\0\0\0\2"sv, "\x14\0\0\0\1"sv, "more than its header counts"},
        {"LTOC", "XTOC", "no layer table"},
        {"DICT", "XICT", "no table of contents"},
    };
    for (const Damage& damage : damages) {
        std::string bytes(handWritten);
        put("MD01.KAV", bytes.replace(bytes.find(damage.from), damage.from.size(), damage.to));
        EXPECT_EXIT(load(town), ExitedWithCode(1), std::string("MD01.KAV: .*") + damage.problem);
    }

    // A file that does not begin with KAVA is no fatal error: the load ends with no assets at all.
    put("MD01.KAV", std::string(handWritten).replace(0, 4, "PACK"));
    load(town);
    EXPECT_EQ(xSTAssetCountByType(AssetType::None), 0);
}

// The whole package has 230 bytes, so even the longest piece lacks the last letter of "sea".
TEST_F(Packages, NoTruncatedOneIsTakenForWhole) {
    for (std::size_t length = 0; length < handWritten.size(); ++length) {
        const std::string path = std::to_string(length);
        put(path, handWritten.substr(0, length));
        // Opened below the xST level, where a problem is returned and does not end the program, so
        // all lengths fit in one process.
        const PackageOpening opening = PKR_ReadInit(nullptr, path.c_str(), types);
        EXPECT_NE(opening.problem, nullptr) << length;
        PKR_ReadDone(opening.package);
    }
}

TEST_F(Packages, TheWriterAlignsAssetsAndRefusesClashes) {
    std::vector<PackedLayer> layers = {{Layer::Default, {asset(1, "odd"), asset(2, "wide")}}};
    layers[0].assets[1].alignment = 64;
    pack("MD01.KAV", layers);
    load(town);
    // The alignment has to hold for the address in memory, not just for the offset in the file.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(xSTFindAsset(2).bytes().data()) % 64, 0u);
    EXPECT_EQ(textOf(xSTFindAsset(2)), "wide");

    // The id 2 is now in two layers of one package, which the writer refuses.
    layers.push_back({Layer::Model, {asset(2, "twin")}});
    EXPECT_THROW(authoring::writePackage(layers), authoring::Error);
}

TEST_F(Packages, TheBinaryReaderReadsWholeElementsInEitherOrder) {
    put("DATA", "\1\2\3\4\1\2\3\4\5\6");
    std::vector<std::unique_ptr<st_FILELOADINFO>> readers;
    // Ends when no reader is left to hand out.
    while (auto reader = xBinioLoadCreate("DATA")) {
        readers.push_back(std::move(reader));
    }
    ASSERT_EQ(readers.size(), 8u);

    st_FILELOADINFO& file = *readers[0];
    u8 buffer[6];
    s32 values[3] = {};
    file.SetBuffer(buffer);
    // The ten bytes are used up in turn: four as a little-endian number, four as a big-endian one,
    // and the last two by ReadBytes(). The second big-endian number is not whole, so it is neither
    // counted nor stored.
    EXPECT_EQ(file.ReadILongs(values, 1), 1);
    EXPECT_EQ(file.ReadMLongs(values + 1, 2), 1);
    EXPECT_THAT(values, ElementsAre(0x04030201, 0x01020304, 0));

    const u32 discReads = console::discReadCount();
    EXPECT_EQ(file.ReadBytes(values, 4), 2);
    // Those two bytes came out of the reader's buffer.
    EXPECT_EQ(console::discReadCount(), discReads);

    // One asynchronous read can be under way at a time, across all readers.
    EXPECT_TRUE(file.AsyncMRead(0, values, 4));
    EXPECT_FALSE(readers[1]->AsyncMRead(0, buffer, 4));
    while (file.AsyncReadStatus() == BinaryReadStatus::InFlight) {
    }

    console::failDiscRead(1);
    readers[1]->ReadBytes(values, 4);
    EXPECT_EQ(readers[1]->error(), BinaryReadError::ShortRead);
    // After an error the reader refuses to go on, even to seek.
    EXPECT_FALSE(readers[1]->ReadSeek(0));
}

// The string takes 12 bytes of the chunk, with its zero and padding, however few fit into the
// buffer. That leaves 6 of the 18, enough for one whole number, and leaving the block skips the
// last two.
TEST_F(Packages, TheChunkReaderCutsLongStringsAndKeepsItsPlace) {
    put("DATA",
        "TEXT\0\0\0\x12"
        "long text!\0\0"
        "\0\0\0\7\0\0"
        "NEXT\0\0\0\0"sv);
    const auto reader = KAVLCreate("DATA", {});
    ASSERT_EQ(KAVLBlockEnter(reader.get()), fourCC("TEXT"));
    char text[5];
    EXPECT_EQ(KAVLReadString(reader.get(), text), 10);
    EXPECT_STREQ(text, "long");

    // Bypass allows raw reads from anywhere in the file. Once it is off, reading resumes behind
    // the string, where it had stopped.
    KAVLSetBypass(reader.get(), true, false);
    KAVLSetSpot(reader.get(), 0);
    KAVLReadBytes(reader.get(), text, 4);
    EXPECT_STREQ(text, "TEXT");
    KAVLSetBypass(reader.get(), false, false);

    s32 values[2] = {};
    EXPECT_EQ(KAVLReadLongs(reader.get(), values, 2), 1);
    EXPECT_EQ(values[0], 7);
    KAVLBlockExit(reader.get());
    EXPECT_EQ(KAVLBlockEnter(reader.get()), fourCC("NEXT"));
}

}  // namespace
