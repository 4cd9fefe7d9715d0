/// The fonts, and what the game must be able to say before any other package is loaded.

#include "authoring/text/Text.h"
#include "authoring/text/Typeface.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"
#include "ui/text/xFontAsset.h"
#include "world/scene/zSceneCode.h"

namespace sample {

using namespace authoring;

namespace {

constexpr std::string_view boldSans = "DejaVuSans-Bold.ttf";

// Draws three sheets and registers each under the texture name that its font asset holds, so the
// sheets follow `defaultFontAssets` and no name is repeated here. Each sheet starts blank, so
// glyphs of one sheet do not carry over to the next.
void addFontTextures(Package& package) {
    const font_asset& heading = defaultFontAssets[fontId::heading];
    const font_asset& body = defaultFontAssets[fontId::body];
    const font_asset& numbers = defaultFontAssets[fontId::numbers];

    Image sheet = blankFontSheet(256, 256);
    drawFont(sheet, heading, {headingTypefaceFile, 20.0f, 0.92f}, 17, 1);
    // The tiny font shares the heading's sheet, so it has to be drawn before the sheet is handed
    // over. Only `heading.tex` is registered for the pair.
    drawFont(sheet, defaultFontAssets[fontId::tiny], {"DejaVuSansMono.ttf", 9.0f}, 7, 0);
    package.bareTexture(heading.tex, sheet);

    sheet = blankFontSheet(256, 256);
    drawFont(sheet, body, {boldSans, 18.0f, 0.92f}, 17, 0);
    package.bareTexture(body.tex, sheet);

    sheet = blankFontSheet(128, 128);
    drawFont(sheet, numbers, {boldSans, 33.0f, 0.92f, 2}, 28, 0);
    package.bareTexture(numbers.tex, sheet);
}

struct ButtonPicture {
    const char* name;
    char32_t label;
    Color color;
    float squareness;  ///< 0 for a round button.
};

// Each name gets the prefix "button_" to become the name of a text. The card messages below refer
// to A, B and X in that way, so renaming an entry means changing them too.
constexpr ButtonPicture buttonPictures[] = {
    {"A", 'A', rgb(0x3FA34D), 0.0f},         {"B", 'B', colors::brick, 0.0f},
    {"X", 'X', rgb(0x3F7FC8), 0.0f},         {"Y", 'Y', rgb(0xD08A1E), 0.0f},
    {"Z", 'Z', colors::plum, 0.5f},          {"L", 'L', colors::slate, 0.5f},
    {"R", 'R', colors::slate, 0.5f},         {"START", U'\u2261', colors::slate, 0.0f},
    {"PAD", U'\u271A', colors::slate, 0.5f}, {"STICK", U'\u25C9', colors::slate, 0.0f},
    {"CAMERA", 'C', colors::teal, 0.0f},
};

// Shades each pixel by its depth inside a rounded square, then blends the label over the result. A
// squareness of 0.5 gives straight sides reaching 7.5 pixels either way from the middle and
// corners of radius 7.5; 0 gives a circle of radius 15.
Image paintButton(const ButtonPicture& button, const Typeface& typeface) {
    constexpr int side = 32;
    constexpr float radius = 15.0f;
    Image image = Image::painted(side, side, [&](float u, float v) {
        const float flat = radius * button.squareness;
        // How many pixels a coordinate lies past the straight part of a side, or 0 alongside it.
        const auto beyondFlat = [&](float at) {
            return std::max(std::abs(at - 0.5f) * side - flat, 0.0f);
        };
        // Depth in pixels: positive within the outline, 0 on it and negative outside. Halfway
        // along an edge of a button with squareness 0.5, 15 pixels from the middle, it is 15 - 7.5
        // - 7.5 = 0.
        const float inside = radius - flat - xVec2{beyondFlat(u), beyondFlat(v)}.length();
        const Color face = button.color * (1.15f - 0.35f * v);
        // The rim is ivory to a depth of 1.5 and has turned into the face by 2.5. Alpha climbs
        // from 0 to 1 between depths -0.5 and 0.5, which smooths the outline.
        return mix(colors::ivory, face, inside - 1.5f).withAlpha(inside + 0.5f);
    });

    // Only the alpha of the glyph is used, as coverage. The glyph must fit in the 32 pixels of the
    // button, since its offset is half the difference: one 18 wide starts at x = 7.
    const Image label = typeface.draw(button.label).image;
    for (int y = 0; y < label.height; ++y) {
        for (int x = 0; x < label.width; ++x) {
            iColor_tag& pixel =
                image.at((side - label.width) / 2 + x, (side - label.height) / 2 + y);
            // Moves each channel towards white by the coverage: 100 under an alpha of 128 becomes
            // 100 + 155 * 128 / 255 = 177. The button's own alpha stays, so the label cannot
            // change its outline.
            for (u8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel += (255 - *channel) * label.at(x, y).a / 255;
            }
        }
    }
    return image;
}

/// A text shows a button with "{i:button_A}". That sets the colour back to the text box's own.
void addButtonPictures(Package& package) {
    const Typeface typeface({boldSans, 22.0f});
    for (const ButtonPicture& button : buttonPictures) {
        const std::string name = std::string("button_") + button.name;
        // The picture comes first because the text below embeds the name that registering it
        // returns.
        const Name picture = package.bareTexture(name + "_picture", paintButton(button, typeface));
        addText(package, name,
                "{r=1}{g=1}{b=1}{~:tex}{tex:" + picture.text +
                    ";scale=font_height;off=1,0.8;dst=0,-0.03,1,1}{~:tex}{~:c}");
    }
}

struct CardText {
    const char* name;
    const char* message;
    const char* repair = nullptr;  ///< What X does.
};

/// Each is followed by the choices that the card check offers.
constexpr CardText cardProblems[] = {
    {"no_card", "There is no memory card in slot A or B, so your game cannot be saved."},
    {"wrong_device", "What is in slot {var:BadCard} is not a memory card."},
    {"damaged_card", "The memory card in slot {var:BadCard} is damaged and cannot be used."},
    {"no_format",
     "The memory card in slot {var:BadCard} must be formatted before it can be used. "
     "Formatting erases all that is on it.",
     "Format the card"},
    {"corrupt_file",
     "These files on the memory card in slot {var:BadCard} cannot be read:\n{var:CorruptFileName}",
     "Delete them"},
    {"no_space",
     "The memory card in slot {var:BadCard} has no room for another file. A saved game needs "
     "one file and {var:BadCardNeeded} blocks.",
     "Quit, to make room"},
    {"no_space_no_save",
     "The memory card in slot {var:BadCard} is too full to save on. A saved game needs one file "
     "and {var:BadCardNeeded} blocks; {var:BadCardAvailable} are free.",
     "Quit, to make room"},
    {"no_space_overwrite",
     "The memory card in slot {var:BadCard} has no room for a new saved game, but you can save "
     "over an old one.",
     "Quit, to make room"},
    {"format_failed", "The memory card could not be formatted.", "Format it again"},
    {"format_failed_yanked", "The memory card was taken out while it was being formatted."},
};

// Builds each problem's text from its message, the two choices that all of them share, and a third
// if there is a repair. The entry "no_format" becomes "text_mem_card_no_format" and ends with
// "Format the card".
void addCardTexts(Package& package) {
    const std::string prefix = "text_mem_card_";
    for (const CardText& problem : cardProblems) {
        std::string text = problem.message;
        text += "\n\n{i:button_A} Play on as it is\n{i:button_B} Check again";
        // Without a repair, as for "no_card", the text offers no X at all.
        if (problem.repair) {
            text += std::string("\n{i:button_X} ") + problem.repair;
        }
        addText(package, prefix + problem.name, text);
    }
    // The texts from here on are complete as written and offer no choices, so they stay out of the
    // table.
    addText(package, prefix + "formatting", "Formatting. Leave the memory card in its slot.\n");
    addText(package, prefix + "deleting_file", "Deleting. Leave the memory card in its slot.");
    addText(package, prefix + "delete_failed", "The file could not be deleted.");
    addText(package, "text_retry", "Checking the memory card...");
}

}  // namespace

void addFonts(Disc& disc) {
    Package& package = disc.resident(fontPackageCode);
    addFontTextures(package);
    addButtonPictures(package);
    addCardTexts(package);
}

}  // namespace sample
