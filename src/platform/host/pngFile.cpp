/*
 * Writes a picture's RGBA pixels to a PNG file with libpng's simplified interface.
 */
#include "platform/host/pngFile.h"

#include <png.h>

#include "platform/base/report.h"

namespace host {

void writePng(const Picture& picture, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.size.width;
    image.height = picture.size.height;
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows without gaps, so `pixels` must hold width * height * 4 bytes.
    if (!png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        reportFatal("%s: cannot write the screenshot: %s", path.c_str(), image.message);
    }
}

}  // namespace host
