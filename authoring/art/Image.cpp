/*
 * Fills images from a function of the texture coordinates, and makes a 256 by 256 palette together
 * with the lookup into it. paletteImage and paletteCoordinates must number the colours alike: red
 * counts slowest, then green, then blue, row by row.
 */
#include "authoring/art/Image.h"

#include <cmath>

namespace authoring {
namespace {

// The palette is every colour of 5 bits red, 6 green and 5 blue, in counting order.
constexpr int paletteSide = 256;
// The three counts multiply to 65536, exactly the pixels of the palette, so none can change alone.
constexpr int redLevels = 32;
constexpr int greenLevels = 64;
constexpr int blueLevels = 32;

int nearestLevel(float channel, int levels) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * (levels - 1)));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width),
      height(height),
      pixels(static_cast<std::size_t>(width) * height, fill.bytes()) {}

Image Image::painted(int width, int height, const std::function<Color(float u, float v)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = colorAt((x + 0.5f) / width, (y + 0.5f) / height).bytes();
        }
    }
    return image;
}

Image paletteImage() {
    Image image(paletteSide, paletteSide);
    for (int index = 0; index < paletteSide * paletteSide; ++index) {
        // The divisions before the last are whole-number ones and pick out the level.
        const Color color = {index / (greenLevels * blueLevels) / (redLevels - 1.0f),
                             index / blueLevels % greenLevels / (greenLevels - 1.0f),
                             index % blueLevels / (blueLevels - 1.0f)};
        image.pixels[index] = color.bytes();
    }
    return image;
}

xVec2 paletteCoordinates(Color color) {
    const int redGreen =
        nearestLevel(color.r, redLevels) * greenLevels + nearestLevel(color.g, greenLevels);
    const int index = redGreen * blueLevels + nearestLevel(color.b, blueLevels);
    const int column = index % paletteSide;
    const int row = index / paletteSide;
    // Half a pixel is added to hit the middle, away from the neighbouring colours. Pure red is
    // index 31 * 64 * 32 = 63488, at column 0 and row 248.
    return {(column + 0.5f) / paletteSide, (row + 0.5f) / paletteSide};
}

}  // namespace authoring
