#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "authoring/art/Color.h"

namespace authoring {

/// A picture, row by row from the top. Texture coordinate (0, 0) is its top left corner.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<iColor_tag> pixels;

    Image() = default;
    Image(int width, int height, Color fill = {});

    /// Asks `colorAt` for the middle of each pixel, with u and v running from 0 to 1.
    static Image painted(int width, int height,
                         const std::function<Color(float u, float v)>& colorAt);

    iColor_tag& at(int x, int y) { return pixels[y * width + x]; }
    const iColor_tag& at(int x, int y) const { return pixels[y * width + x]; }
};

/// One texture holds every plain colour, so that a model of many colours is still one material and
/// one draw. A disc whose meshes are `painted` keeps it in a resident package under this name.
inline constexpr std::string_view paletteTexture = "palette";
Image paletteImage();
xVec2 paletteCoordinates(Color color);

}  // namespace authoring
