/*
 * Draws text glyph by glyph into a grey picture in memory and hands the finished picture to the
 * display. Init must load the font and InitDisplay set the picture's size before anything is
 * drawn. Each picture then runs from RenderBegin, which fills its pixels, to RenderEnd, which
 * gives them away; DrawTextBox makes that whole round itself.
 */
#include "foundation/system/ROMFont.h"

#include <algorithm>
#include <utility>

#include "platform/console/os.h"
#include "platform/console/vi.h"
#include "platform/host/display.h"

namespace ROMFont {
namespace {

constexpr std::size_t longestText = 256;
constexpr iColor_tag black = {0, 0, 0, 255};

OSFontHeader* font = nullptr;
const u8* sheet = nullptr;
host::Picture picture;
bool firstFrame = true;

OSFontGlyph glyphOf(char character) {
    const char text[] = {character, '\0'};
    OSFontGlyph glyph;
    OSGetFontTexture(text, glyph);
    return glyph;
}

void InitGX() {
    picture.size = host::gameScreen;
}

void InitVI() {
    VISetBlack(false);
    VIFlush();
}

void LoadSheet(const u8* image) {
    sheet = image;
}

/// White, blended by the sheet's coverage.
void DrawCell(s32 x, s32 y, s32 cellX, s32 cellY) {
    // The bounds clip the cell to the picture: at x = 630 in a width of 640 no column past 9 is
    // drawn, and at x = -5 the loop starts with column 5.
    const s32 right = std::min(font->cellWidth, picture.size.width - x);
    const s32 bottom = std::min(font->cellHeight, picture.size.height - y);
    for (s32 row = std::max(0, -y); row < bottom; ++row) {
        for (s32 column = std::max(0, -x); column < right; ++column) {
            const u8 coverage = sheet[(cellY + row) * font->sheetWidth + cellX + column];
            iColor_tag& pixel = picture.at(x + column, y + row);
            // The picture is grey throughout, so red stands for all three channels. Coverage 0
            // keeps the pixel, 128 turns black into 128 and 255 gives white.
            const u8 grey = static_cast<u8>(pixel.r + (255 - pixel.r) * coverage / 255);
            pixel = {grey, grey, grey, 255};
        }
    }
}

void SwapBuffers() {
    // The pixels are moved out, so RenderBegin must supply new ones before more is drawn.
    host::showPicture(std::move(picture));
    // True for the first picture alone, which keeps the screen black until the retrace below has
    // passed.
    VISetBlack(std::exchange(firstFrame, false));
    VIFlush();
    VIWaitForRetrace();

    // Or a message of a single frame would leave the game blacked out.
    InitVI();
}

/// Takes the first word off `text`. Empty when none is left.
std::string_view takeWord(std::string_view& text) {
    // When just blanks are left the search gives npos, and the minimum turns that into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

}  // namespace

void Init() {
    const bool japanese = OSGetFontEncode() == OSFontEncoding::Japanese;
    const u32 size = japanese ? osFontSizeJapanese : osFontSizeWestern;
    // The font lies in the current console heap, so one must be set by now, as iMemInit does.
    font = static_cast<OSFontHeader*>(OSAllocFromHeap(osGetCurrentHeap(), size));
    if (!font) {
        OSPanic("ROMFont.cpp", __LINE__, "No memory for the built-in font.\n");
    }
    OSInitFont(font);
}

void InitDisplay() {
    InitGX();
    InitVI();
}

void RenderBegin() {
    picture.pixels.assign(picture.size.width * picture.size.height, black);
}

void RenderEnd() {
    SwapBuffers();
}

s32 DrawString(s32 x, s32 y, std::string_view text) {
    s32 width = 0;
    for (const char character : text) {
        const OSFontGlyph glyph = glyphOf(character);
        LoadSheet(glyph.sheet);
        DrawCell(x + width, y, glyph.cellX, glyph.cellY);
        width += glyph.advance;
    }
    return width;
}

s32 GetWidth(std::string_view text) {
    s32 width = 0;
    for (const char character : text) {
        // Adds up the same advances as DrawString, so a word measured for wrapping takes exactly
        // that width when drawn.
        width += glyphOf(character).advance;
    }
    return width;
}

void DrawTextBox(s32 x, s32 y, s32 width, s32 height, const char* text) {
    if (!text) {
        return;
    }
    std::string_view rest = std::string_view(text).substr(0, longestText);
    s32 penX = x;
    s32 penY = y;
    RenderBegin();
    for (auto word = takeWord(rest); !word.empty() && penY < y + height; word = takeWord(rest)) {
        // A word may end exactly at the right edge: in a box from 100 to 300, a word 60 wide stays
        // on the line at 240 and wraps at 250. Words are not split, so one wider than the box runs
        // past its edge.
        if (penX + GetWidth(word) > x + width) {
            penX = x;
            penY += font->cellHeight;
        }
        penX += DrawString(penX, penY, word) + GetWidth(" ");
    }
    RenderEnd();
}

}  // namespace ROMFont
