#pragma once

/// Where the glyphs of the built-in fonts lie in their textures. The glyphs' own sizes are stored
/// nowhere: they are measured from the pixels.

#include <string_view>

#include "foundation/math/basic_rect.h"
#include "foundation/text/xStrHash.h"
#include "platform/base/Flags.h"

enum class FontFlag : u32 {
    UpperCaseOnly = 0x1,  ///< Lower-case letters use the upper-case glyphs.
    LowerCaseOnly = 0x2,
    ColumnsFirst = 0x4,
    FixedWidth = 0x8,
};

/// All in pixels.
struct font_asset {
    std::string_view tex;  ///< The texture asset's name.
    u16 u = 0;             ///< The first cell's corner.
    u16 v = 0;
    u8 du = 0;  ///< A cell's size.
    u8 dv = 0;
    u8 line_size = 1;  ///< Cells in a row, or in a column.
    s16 space_x = 0;
    s16 space_y = 0;
    Flags<FontFlag> flags;
    std::string_view char_set;  ///< Latin-1, in the order of the cells.

    constexpr basic_rect<int> cell(int index) const {
        const bool columnsFirst = flags.has(FontFlag::ColumnsFirst);
        const int column = columnsFirst ? index / line_size : index % line_size;
        const int row = columnsFirst ? index % line_size : index / line_size;
        return {u + du * column, v + dv * row, du, dv};
    }
};

/// Font ids, provided that all three textures are there.
namespace fontId {
inline constexpr u32 heading = 0;
inline constexpr u32 body = 1;
inline constexpr u32 tiny = 2;
inline constexpr u32 numbers = 3;
}  // namespace fontId

// clang-format off
inline constexpr font_asset defaultFontAssets[] = {
    {.tex = "font1_qz", .du = 18, .dv = 22, .line_size = 14,
     .flags = FontFlag::UpperCaseOnly,
     .char_set = "~{}#ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?!.,-:_\"'&()<>/%"
                 "\xFC\xFB\xF9\xE2\xE4\xE0\xEA\xE8\xE9\xEE\xF6\xF4\xE7\xDF+"},
    {.tex = "font_qz", .du = 18, .dv = 22, .line_size = 14, .space_x = 1,
     .char_set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                 "?!.,;:+-=/&()%\"'_<>*[]"
                 "\xDC\xDB\xD9\xC2\xC4\xC0\xCA\xC8\xC9\xCE\xD6\xD4\xC7\xDF"
                 "\xFC\xFB\xF9\xE2\xE4\xE0\xEA\xE8\xE9\xEE\xF6\xF4\xE7~\xA9\xAE\x99@|"},
    {.tex = "font1_qz", .u = 148, .v = 232, .du = 6, .dv = 8, .line_size = 18,
     .flags = {FontFlag::UpperCaseOnly, FontFlag::FixedWidth},
     .char_set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ,./*+-=:;%<>[]|()_"},
    {.tex = "font_numbers", .du = 32, .dv = 32, .line_size = 4,
     .char_set = "1234567890/"},
};
// clang-format on
