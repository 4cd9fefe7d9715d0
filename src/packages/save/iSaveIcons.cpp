/*
 * Loads the banner and icon pictures from the disc into two file-wide variables and builds from
 * them the area that opens a game file. iSG_load_icondata has to run before iSG_bfr_icondata, or
 * the pictures come out blank; discardSaveIcons frees them. The card status and the ownership
 * check need only the area's layout and texts.
 */
#include "packages/save/iSaveIcons.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>
#include <vector>

#include "packages/disc/iFile.h"
#include "packages/save/iSavePictures.h"
#include "platform/console/os.h"

namespace {

constexpr std::string_view titleText = "Marrowdeep - saved games";
constexpr std::string_view ownershipMarker = "MARROWDEEP: ALL GOOD THINGS LIE BENEATH";
static_assert(titleText.size() == 24 && ownershipMarker.size() == 39);

constexpr u8 iconFrameSpeed = 2;

PictureFile bannerFile;
PictureFile iconFile;

std::string atTheTop(const char* fileName) {
    return std::string("/") + fileName;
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
    // An empty span copies nothing, so the blank is whatever the image already held.
    std::ranges::copy(pixels, image);
}

/// All but the last character count.
bool startsWithMostOf(const char* stored, std::string_view expected) {
    return std::equal(expected.begin(), expected.end() - 1, stored);
}

}  // namespace

void iSG_load_icondata() {
    iconFile = loadPictures(atTheTop(iconFileName).c_str(), cardIconFrames, iconFrameBytes);
    bannerFile = loadPictures(atTheTop(bannerFileName).c_str(), 1, bannerBytes);
}

void discardSaveIcons() {
    // The views and spans are cleared along with the memory, as the spans point into it.
    for (PictureFile* pictures : {&iconFile, &bannerFile}) {
        if (pictures->file) {
            OSFreeToHeap(osGetCurrentHeap(), pictures->file.bytes().data());
        }
        *pictures = {};
    }
}

void iSG_bfr_icondata(IconArea& area, std::string_view comment) {
    // copy() adds no terminator: at most 31 characters go in, and the area's zeroes end the text.
    // A comment of 40 characters loses its last 9.
    titleText.copy(area.title, sizeof area.title - 1);
    comment.copy(area.comment, sizeof area.comment - 1);
    copyPixels(bannerFile, 0, area.banner);
    for (u32 frame = 0; frame < cardIconFrames; ++frame) {
        copyPixels(iconFile, frame, area.icon[frame]);
    }
    ownershipMarker.copy(area.marker, sizeof area.marker - 1);
}

void iSG_upd_icostat(CARDStat& status) {
    status.commentAddress = offsetof(IconArea, title);
    // The icon frames follow the banner without a gap, so one address serves both: 64, after two
    // texts of 32 bytes.
    status.iconAddress = offsetof(IconArea, banner);
    status.bannerFormat = CardImageFormat::RGB5A3;
    status.iconAnimation = CardIconAnimation::Loop;
    status.iconFormats.fill(CardImageFormat::RGB5A3);
    status.iconSpeeds.fill(iconFrameSpeed);
}

bool iSGIsOwnIconArea(const IconArea& area) {
    // Both must match: 38 of the marker's 39 characters and 23 of the title's 24.
    return startsWithMostOf(area.marker, ownershipMarker) &&
           startsWithMostOf(area.title, titleText);
}
