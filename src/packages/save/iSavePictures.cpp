/*
 * Checks a loaded picture file step by step and finds where the pixels of each wanted image lie in
 * it. A file that fails the header checks leaves every image blank, while a bad table entry, image
 * head or pixel range blanks that image alone. Nothing is copied: the spans point into the file's
 * memory and last no longer than it does.
 */
#include "packages/save/iSavePictures.h"

#include "platform/base/report.h"

namespace {

/// The header of a picture file with at least `count` images, or null, with the failed check
/// told, when the file is not that.
const TplHeader* pictureHeader(const AssetView& file, const char* path, u32 count) {
    // Each check makes the next one possible: the magic and the image count can be read only once
    // the file is known to hold a whole header.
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
    // With the table at byte 12 and entries of 8 bytes, image 2 has its entry at 12 + 2 * 8 = 28.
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
    // The image's head gives only the place of the pixels; how many bytes to take comes from
    // `size`.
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

}  // namespace

void iSG_tpl_unpack(PictureFile& pictures, const char* path, u32 count, std::size_t size) {
    // Every index below `count` gets an empty span first, so a refused header still leaves `count`
    // entries, all blank.
    pictures.pixels.assign(count, {});
    if (const TplHeader* header = pictureHeader(pictures.file, path, count)) {
        for (u32 index = 0; index < count; ++index) {
            pictures.pixels[index] = imagePixels(pictures.file, path, *header, index, size);
        }
    }
}
