// The banner and the icon that a saved game shows on the console's own card screen.

#include <cmath>

#include "authoring/art/Image.h"
#include "packages/save/iSaveIcons.h"
#include "packages/save/iSavePictures.h"
#include "platform/console/card.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"

namespace sample {
namespace {

using namespace authoring;

/// Opaque pixels: the top bit, then five bits of each colour.
Bytes pixelsOf(const Image& image) {
    Bytes bytes;
    for (const iColor_tag pixel : image.pixels) {
        // Keeps the top five bits of each colour, so 255 becomes 31, and ignores the pixel's own
        // alpha.
        bytes.add(be<u16>(0x8000 | pixel.r >> 3 << 10 | pixel.g >> 3 << 5 | pixel.b >> 3));
    }
    return bytes;
}

// Lays out the header, then the table with one entry per image, then each image's own header with
// its pixels straight after it. Offsets count from the start of the file.
Bytes pictureFile(const std::vector<Image>& images) {
    const auto count = static_cast<u32>(images.size());
    Bytes file = Bytes::of(TplHeader{.imageCount = count, .tableOffset = sizeof(TplHeader)});
    // The table is reserved before any image is added, because an entry can be filled in only once
    // the file has grown to where its image begins.
    file.addZeros(count * sizeof(TplTableEntry));
    for (u32 index = 0; index < count; ++index) {
        const Image& image = images[index];
        const auto offset = static_cast<u32>(file.size());
        file.at<TplTableEntry>(sizeof(TplHeader) + index * sizeof(TplTableEntry)).imageOffset =
            offset;
        file.add(TplImage{.height = static_cast<u16>(image.height),
                          .width = static_cast<u16>(image.width),
                          .dataOffset = offset + u32{sizeof(TplImage)}});
        file.add(pixelsOf(image));
    }
    return file;
}

/// A rib arch on a green hill, with a bubble at that height.
Color emblem(float u, float v, float bubbleHeight) {
    // A ring of radius 0.1, tested first so that it covers both hill and arch. v grows downward,
    // so a height of 0.2 puts its centre at v = 0.8.
    if (std::abs(std::hypot(u - 0.5f, v - 1.0f + bubbleHeight) - 0.1f) < 0.03f) {
        return {};
    }
    if (v > 0.85f) {
        return colors::moss;
    }
    // Stretching u by 1.8 narrows the circle to an arch with its crown at v = 0.2 and its sides
    // near u = 0.11 and 0.89.
    const float fromArch = std::abs(std::hypot((u - 0.5f) * 1.8f, v - 0.9f) - 0.7f);
    return fromArch < 0.08f ? colors::ivory : mix(colors::teal, colors::amber, v * v);
}

}  // namespace

void addCardPictures(Disc& disc) {
    const auto threeArches = [](float u, float v) {
        // Wraps u three times across the banner, so each emblem fills a square of 32 by 32 pixels.
        return emblem(std::fmod(u * 3.0f, 1.0f), v, 0.45f);
    };
    disc.file(bannerFileName, pictureFile({Image::painted(96, 32, threeArches)}));

    std::vector<Image> frames;
    for (int frame = 0; frame < cardIconFrames; ++frame) {
        frames.push_back(Image::painted(
            32, 32, [=](float u, float v) { return emblem(u, v, 0.2f + 0.1f * frame); }));
    }
    disc.file(iconFileName, pictureFile(frames));
}

}  // namespace sample
