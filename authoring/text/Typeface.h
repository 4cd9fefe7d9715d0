#pragma once

/// Lettering for textures, drawn from the DejaVu fonts.

#include <memory>

#include "authoring/art/Image.h"

struct font_asset;

namespace authoring {

struct Lettering {
    std::string_view file;  ///< Such as "DejaVuSans-Bold.ttf".
    float pixelsPerEm = 16.0f;
    float narrowing = 1.0f;  ///< The share of their own width that glyphs keep.
    int outline = 0;         ///< Pixels of black around each glyph, whatever the text's colour.
};

/// White, with its shape in alpha, and cut to that shape.
struct Glyph {
    Image image;
    int ascent = 0;  ///< Its rows above the baseline.
};

class Typeface {
public:
    explicit Typeface(const Lettering& lettering);
    ~Typeface();

    /// A glyph that would be wider or rise higher than that is squeezed.
    Glyph draw(char32_t character, int maxWidth = 1024, int maxAscent = 1024) const;

private:
    struct Face;

    Glyph drawScaled(char32_t character, const xVec2& scale) const;

    std::unique_ptr<Face> face_;
    Lettering lettering_;
};

/// The size, in screen units, at which a pixel of one of the game's fonts is one of the picture.
xVec2 naturalFontSize(u32 fontID);

/// A texture for `drawFont` to draw on.
Image blankFontSheet(int width, int height);

/// Fills the cells of one of the game's fonts. Glyphs stand `baseline` pixels below the top of
/// their cells, and are measured `gap` pixels wider than they look.
void drawFont(Image& sheet, const font_asset& font, const Lettering& lettering, int baseline,
              int gap);

}  // namespace authoring
