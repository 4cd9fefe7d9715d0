// A picture file read as the icon's frames and as the banner, each image's pixels then copied as a
// game file's icon area copies them: all of an image, or none of it.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "packages/save/iSaveIcons.h"
#include "packages/save/iSavePictures.h"

namespace {

template <std::size_t size>
void copyImage(const PictureFile& pictures, u32 index, u8 (&image)[size]) {
    const std::span<const u8> pixels = pictures.pixels.at(index);
    if (!pixels.empty() && pixels.size() != size) {
        std::abort();
    }
    std::ranges::copy(pixels, image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView file(0, AssetType::Raw, bytes.data(), static_cast<u32>(size));
    PictureFile icon = {file};
    iSG_tpl_unpack(icon, "/icon", cardIconFrames, iconFrameBytes);
    PictureFile banner = {file};
    iSG_tpl_unpack(banner, "/banner", 1, bannerBytes);

    static IconArea area;
    copyImage(banner, 0, area.banner);
    for (u32 frame = 0; frame < cardIconFrames; ++frame) {
        copyImage(icon, frame, area.icon[frame]);
    }
    return 0;
}
