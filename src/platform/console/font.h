#pragma once

/// The console's built-in bitmap font: printable ASCII, and the trademark sign at 0x99.

#include "platform/base/types.h"

enum class OSFontEncoding : u16 { Western = 0, Japanese = 1 };

/// The start of the font's data. One sheet follows, a byte of coverage a texel, top row first.
struct OSFontHeader {
    s32 cellWidth;
    s32 cellHeight;
    s32 sheetWidth;
    s32 sheetHeight;
};

struct OSFontGlyph {
    const u8* sheet = nullptr;
    s32 cellX = 0;
    s32 cellY = 0;
    s32 advance = 0;
};

/// The room that `OSInitFont` needs, in bytes.
constexpr u32 osFontSizeWestern = 131'360;
constexpr u32 osFontSizeJapanese = 1'183'488;

OSFontEncoding OSGetFontEncode();

/// Unpacks the font into `data`, which must outlive its use.
void OSInitFont(OSFontHeader* data);

/// Looks up the first character of `text`, and returns the rest. One that the font lacks is blank.
const char* OSGetFontTexture(const char* text, OSFontGlyph& glyph);
