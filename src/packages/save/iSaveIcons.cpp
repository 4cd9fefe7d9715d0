#include "packages/save/iSaveIcons.h"

#include <algorithm>
#include <cstddef>

#include "packages/AssetView.h"
#include "packages/disc/iFile.h"
#include "platform/base/report.h"
#include "platform/console/os.h"

namespace {

constexpr std::string_view titleText = "Marrowdeep - saved games";
constexpr std::string_view ownershipMarker = "MARROWDEEP: ALL GOOD THINGS LIE BENEATH";
static_assert(titleText.size() == 24 && ownershipMarker.size() == 39);

constexpr u8 iconFrameSpeed = 2;

AssetView bannerFile;
AssetView iconFile;

/// The first `size` bytes of an image's pixels, or none when the file does not have them.
std::span<const u8> iSG_tpl_TEXGet(const AssetView& file, u32 index, std::size_t size) {
    const auto* header = file.record<TplHeader>();
    if (!header || header->magic != TplHeader::expectedMagic || index >= header->imageCount) {
        return {};
    }
    const auto* entry =
        file.record<TplTableEntry>(header->tableOffset + index * sizeof(TplTableEntry));
    const auto* image = entry ? file.record<TplImage>(entry->imageOffset) : nullptr;
    return image ? file.array<u8>(image->dataOffset, size).value_or(std::span<u8>())
                 : std::span<u8>();
}

AssetView loadPictures(const char* path, u32 count, std::size_t size) {
    u32 fileSize = 0;
    void* data = iFileLoad(path, nullptr, &fileSize);
    const AssetView file(0, AssetType::Raw, data, fileSize);
    if (iSG_tpl_TEXGet(file, count - 1, size).empty()) {
        reportProblem("%s: missing or damaged; games are saved without this picture", path);
    }
    return file;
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
    for (AssetView* file : {&iconFile, &bannerFile}) {
        if (*file) {
            OSFreeToHeap(OSGetCurrentHeap(), file->bytes().data());
        }
        *file = {};
    }
}

void iSG_bfr_icondata(IconArea& area, std::string_view comment) {
    titleText.copy(area.title, sizeof area.title - 1);
    comment.copy(area.comment, sizeof area.comment - 1);
    std::ranges::copy(iSG_tpl_TEXGet(bannerFile, 0, bannerBytes), area.banner);
    for (u32 frame = 0; frame < CARDIconFrames; ++frame) {
        std::ranges::copy(iSG_tpl_TEXGet(iconFile, frame, iconFrameBytes), area.icon[frame]);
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
