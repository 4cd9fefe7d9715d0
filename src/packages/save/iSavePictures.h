#pragma once

/// The picture files of the banner and the icon that a game file carries, read once after loading.

#include <span>
#include <vector>

#include "packages/AssetView.h"
#include "platform/base/endian.h"

/// A picture file on the disc. Offsets count from its start; pixels are 16 bits each.
struct TplHeader {
    static constexpr u32 expectedMagic = 0x0020AF30;

    be<u32> magic = expectedMagic;
    be<u32> imageCount;
    be<u32> tableOffset;
};

struct TplTableEntry {
    be<u32> imageOffset;
    be<u32> paletteOffset;  ///< Always 0.
};

struct TplImage {
    be<u16> height;
    be<u16> width;
    be<u32> format;
    be<u32> dataOffset;
};

/// A picture file, and the pixels of each of its images that a game file shows. An image that the
/// file cannot give has no pixels, and is saved blank.
struct PictureFile {
    AssetView file;
    std::vector<std::span<const u8>> pixels;
};

/// Finds the pixels of the first `count` images of a loaded file, each `size` bytes, once: after
/// this they are only copied.
void iSG_tpl_unpack(PictureFile& pictures, const char* path, u32 count, std::size_t size);
