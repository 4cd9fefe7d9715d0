#include "packages/save/iSaveIcons.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "packages/AssetView.h"
#include "packages/disc/iFile.h"
#include "platform/base/report.h"
#include "platform/console/os.h"

namespace {

constexpr std::string_view titleText = "Marrowdeep - saved games";
constexpr std::string_view ownershipMarker = "MARROWDEEP: ALL GOOD THINGS LIE BENEATH";
static_assert(titleText.size() == 24 && ownershipMarker.size() == 39);

constexpr u8 iconFrameSpeed = 2;

/// A picture file, and the pixels of each of its images that a game file shows. An image that the
/// file cannot give has no pixels, and is saved blank.
struct PictureFile {
    AssetView file;
    std::vector<std::span<const u8>> pixels;
};

PictureFile bannerFile;
PictureFile iconFile;

/// The header of a picture file with at least `count` images, or null, with the failed check
/// told, when the file is not that.
const TplHeader* pictureHeader(const AssetView& file, const char* path, u32 count) {
    if (!file) {
        reportProblem("%s: missing; games are saved without this picture", path);
        return nullptr;
    }
    const auto* header = file.record<TplHeader>();
    if (!header) {
        reportProblem(
            "%s: its %u bytes are fewer than its head's %zu; games are saved without "
            "this picture",
            path, file.size(), sizeof(TplHeader));
        return nullptr;
    }
    if (header->magic != TplHeader::expectedMagic) {
        reportProblem(
            "%s: its magic %08X is not a picture file's; games are saved without this "
            "picture",
            path, u32{header->magic});
        return nullptr;
    }
    if (header->imageCount < count) {
        reportProblem(
            "%s: it has %u images, fewer than the %u that are saved; games are saved "
            "without this picture",
            path, u32{header->imageCount}, count);
        return nullptr;
    }
    return header;
}

/// The first `size` bytes of an image's pixels, or none, with the failed check told, when the
/// file does not have them.
std::span<const u8> imagePixels(const AssetView& file, const char* path, const TplHeader& header,
                                u32 index, std::size_t size) {
    const std::size_t entryOffset = header.tableOffset + std::size_t{index} * sizeof(TplTableEntry);
    const auto* entry = file.record<TplTableEntry>(entryOffset);
    if (!entry) {
        reportProblem(
            "%s: the table entry of image %u, at byte %zu, runs past its %u bytes; that "
            "image is saved blank",
            path, index, entryOffset, file.size());
        return {};
    }
    const auto* image = file.record<TplImage>(entry->imageOffset);
    if (!image) {
        reportProblem(
            "%s: the head of image %u, at byte %u, runs past its %u bytes; that image is "
            "saved blank",
            path, index, u32{entry->imageOffset}, file.size());
        return {};
    }
    const auto pixels = file.array<u8>(image->dataOffset, size);
    if (!pixels) {
        reportProblem(
            "%s: the %zu bytes of pixels of image %u, at byte %u, run past its %u "
            "bytes; that image is saved blank",
            path, size, index, u32{image->dataOffset}, file.size());
        return {};
    }
    return *pixels;
}

/// Finds the pixels of the first `count` images of a loaded file, each `size` bytes, once: after
/// this they are only copied.
void iSG_tpl_unpack(PictureFile& pictures, const char* path, u32 count, std::size_t size) {
    pictures.pixels.assign(count, {});
    if (const TplHeader* header = pictureHeader(pictures.file, path, count)) {
        for (u32 index = 0; index < count; ++index) {
            pictures.pixels[index] = imagePixels(pictures.file, path, *header, index, size);
        }
    }
}

PictureFile loadPictures(const char* path, u32 count, std::size_t size) {
    u32 fileSize = 0;
    void* data = iFileLoad(path, nullptr, &fileSize);
    PictureFile pictures = {AssetView(0, AssetType::Raw, data, fileSize)};
    iSG_tpl_unpack(pictures, path, count, size);
    return pictures;
}

/// Image `index` of the file, all of it or nothing.
std::span<const u8> iSG_tpl_TEXGet(const PictureFile& pictures, u32 index) {
    return index < pictures.pixels.size() ? pictures.pixels[index] : std::span<const u8>();
}

/// Leaves the image blank when the file could not give it.
template <std::size_t size>
void copyPixels(const PictureFile& pictures, u32 index, u8 (&image)[size]) {
    const std::span<const u8> pixels = iSG_tpl_TEXGet(pictures, index);
    assert(pixels.empty() || pixels.size() == size);
    std::ranges::copy(pixels, image);
}

/// All but the last character count.
bool startsWithMostOf(const char* stored, std::string_view expected) {
    return std::equal(expected.begin(), expected.end() - 1, stored);
}

}  // namespace

void iSG_load_icondata() {
    iconFile = loadPictures("/QZGCIcon.tpl", CARDIconFrames, iconFrameBytes);
    bannerFile = loadPictures("/QZGCBanner.tpl", 1, bannerBytes);
}

void iSG_discard_icondata() {
    for (PictureFile* pictures : {&iconFile, &bannerFile}) {
        if (pictures->file) {
            OSFreeToHeap(OSGetCurrentHeap(), pictures->file.bytes().data());
        }
        *pictures = {};
    }
}

void iSG_bfr_icondata(IconArea& area, std::string_view comment) {
    titleText.copy(area.title, sizeof area.title - 1);
    comment.copy(area.comment, sizeof area.comment - 1);
    copyPixels(bannerFile, 0, area.banner);
    for (u32 frame = 0; frame < CARDIconFrames; ++frame) {
        copyPixels(iconFile, frame, area.icon[frame]);
    }
    ownershipMarker.copy(area.marker, sizeof area.marker - 1);
}

void iSG_upd_icostat(CARDStat& status) {
    status.commentAddress = offsetof(IconArea, title);
    status.iconAddress = offsetof(IconArea, banner);
    status.bannerFormat = CardImageFormat::RGB5A3;
    status.iconAnimation = CardIconAnimation::Loop;
    status.iconFormats.fill(CardImageFormat::RGB5A3);
    status.iconSpeeds.fill(iconFrameSpeed);
}

bool iSG_isOwnIconArea(const IconArea& area) {
    return startsWithMostOf(area.marker, ownershipMarker) &&
           startsWithMostOf(area.title, titleText);
}
