// The three cards that open the game, and the one that the title screen falls back on when idle.

#include <cmath>

#include "authoring/art/noise.h"
#include "authoring/cinema/MovieWriter.h"
#include "authoring/sound/Tune.h"
#include "authoring/text/Typeface.h"
#include "sample/art/colors.h"
#include "sample/audio/timbres.h"
#include "sample/resident/resident.h"

namespace sample {
namespace {

using namespace authoring;

// Also sizes the array of hill tops in backdrop, so it must stay a compile-time constant.
constexpr int width = 640;
constexpr int height = 480;
constexpr int framesPerSecond = 20;
// Seconds that the iris takes to open, and again to close, so a card has to last longer than twice
// this.
constexpr float revealTime = 0.4f;

struct Card {
    const char* file;
    float seconds;
    std::string_view heading;
    std::string_view line;
    Color skyTop;
    Color skyBottom;
    std::string_view chords;
    std::string_view melody;
};

constexpr Card cards[] = {
    {"FMV/PellLogo.bik", 2.5f, "Long ago", "something very large lay down", rgb(0x14162E),
     colors::plum, "Am", "A4 . C5 . E5 - - -"},
    {"FMV/ORNLogo.bik", 2.5f, "Moss grew", "and small folk moved in", rgb(0x1D4A5C), colors::rose,
     "F", "F4 A4 C5 . F5 - - -"},
    {"FMV/RWLogo.bik", 2.5f, "Marrowdeep", "was all that they ever wanted", rgb(0x2F7FC0),
     colors::lampLight, "C", "G4 C5 E5 G5 C6 - - -"},
    {"FMV/demo1.bik", 4.5f, "Marrowdeep", "needs three friends. Press START!", rgb(0x2F7FC0),
     colors::amber, "C G", "E5 G5 C6 . G5 . E5 . | D5 G5 B5 . G5 - - -"},
};

/// Lays a shape that is kept in alpha over the picture, in one colour.
void stamp(Image& picture, const Image& shape, int left, int top, iColor_tag color) {
    // Both loops skip what falls outside the picture, as when a glow drifts past an edge. With top
    // at 475, only rows 0 to 4 of a 16-row glow are drawn.
    for (int y = std::max(0, -top); y < std::min(shape.height, picture.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(shape.width, picture.width - left); ++x) {
            const int cover = shape.at(x, y).a;
            iColor_tag& pixel = picture.at(left + x, top + y);
            // The difference may be negative. Cover 0 changes nothing and 255 gives the colour
            // exactly; from 100 towards 200 at cover 128, the step is 100 * 128 / 255 = 50.
            pixel.r += (color.r - pixel.r) * cover / 255;
            pixel.g += (color.g - pixel.g) * cover / 255;
            pixel.b += (color.b - pixel.b) * cover / 255;
        }
    }
}

void writeCentred(Image& picture, std::string_view text, float size, int baseline) {
    const Typeface face({headingTypefaceFile, size});
    // Serves both as the space between letters and as the drop of the shadow: 5 pixels at size 76,
    // 1 at size 27.
    const int gap = static_cast<int>(size / 14);
    std::vector<std::pair<int, Glyph>> glyphs;
    int length = 0;
    for (const char letter : text) {
        if (letter == ' ') {
            length += static_cast<int>(size / 3);
        } else {
            glyphs.emplace_back(length, face.draw(letter));
            length += glyphs.back().second.image.width + gap;
        }
    }
    // The ink shadow of the whole line is stamped before the first ivory letter, so no shadow
    // darkens a neighbouring letter.
    for (const auto& [color, drop] : {std::pair(colors::ink, gap), std::pair(colors::ivory, 0)}) {
        for (const auto& [offset, glyph] : glyphs) {
            stamp(picture, glyph.image, (width - length) / 2 + offset,
                  baseline - glyph.ascent + drop, color.bytes());
        }
    }
}

/// Hills under the sky, with a row of ribs standing on them.
Image backdrop(const Card& card) {
    std::array<float, width> hillTop;
    for (int x = 0; x < width; ++x) {
        hillTop[x] = 0.8f + 0.08f * clouds(static_cast<float>(x) / width, 0.0f, 3);
    }
    const Color ground = mix(card.skyTop, colors::deepMoss, 0.55f);
    const Color bone = mix(colors::ivory, card.skyBottom, 0.25f);
    // Painted from back to front: sky, ribs, then ground, which hides the feet of the ribs. The
    // amounts given to mix run far below 0 and above 1, so the picture relies on mix clamping
    // them.
    Image picture = Image::painted(width, height, [&](float u, float v) {
        Color color = mix(card.skyTop, card.skyBottom, v * v * 1.4f);
        for (const float radius : {0.2f, 0.28f, 0.36f}) {
            const float fromRib = std::abs(xVec2{(u - 0.5f) * 1.7f, v - 0.9f}.length() - radius);
            // At u = 0.5 this is -0.002, so each ring breaks at its top into a pair of ribs. They
            // thicken outwards to 0.018, which they reach a third of the radius from the middle.
            const float thickness = std::min(0.06f * std::abs(u - 0.5f) / radius, 0.02f) - 0.002f;
            color = mix(color, bone, (thickness - fromRib) * height);
        }
        return mix(color, ground, (v - hillTop[static_cast<int>(u * width)]) * height);
    });
    writeCentred(picture, card.heading, 76.0f, 150);
    writeCentred(picture, card.line, 27.0f, 212);
    return picture;
}

void addFireflies(Image& picture, const Image& glow, float time) {
    // The same seed on each call gives every frame the same fireflies, so that only time moves
    // them. Changing the order or number of the draws below rearranges them.
    Dice dice(7);
    for (int firefly = 0; firefly < 16; ++firefly) {
        const float x = dice.between(0, width) + 14.0f * std::sin(2.0f * time + firefly);
        const float y = dice.between(height * 0.55f, height);
        const float rise = dice.between(15.0f, 45.0f) * time;
        stamp(picture, glow, static_cast<int>(x), static_cast<int>(y - rise),
              colors::lampLight.bytes());
    }
}

/// Black outside a circle about the middle; at 1 none is left.
void closeIris(Image& picture, float opening) {
    const float radius = opening * std::hypot(width, height) / 2.0f;
    for (int y = 0; y < height; ++y) {
        const float fromMiddle = y - height / 2.0f;
        // At opening 1 the radius is 400, so row 0 gets a reach of 320 and no margin. Rows that
        // miss the circle get a reach of 0, and their two margins of 320 meet.
        const float reach = std::sqrt(std::max(0.0f, radius * radius - fromMiddle * fromMiddle));
        const int margin = std::max(0, static_cast<int>(width / 2.0f - reach));
        std::fill_n(&picture.at(0, y), margin, iColor_tag{});
        std::fill_n(&picture.at(0, y) + width - margin, margin, iColor_tag{});
    }
}

Bytes movieOf(const Card& card) {
    const Image still = backdrop(card);
    const Image glow = Image::painted(16, 16, [](float u, float v) {
        return Color{}.withAlpha(smoothStep(0.5f, 0.05f, std::hypot(u - 0.5f, v - 0.5f)));
    });
    const auto pictureAt = [&](float time) {
        // Each frame starts from a fresh copy, or the fireflies would leave trails.
        Image picture = still;
        addFireflies(picture, glow, time);
        // The 0.05 is one frame at 20 a second, so the iris is shut again by the last picture, at
        // 2.45 of 2.5 seconds. It has to change along with framesPerSecond.
        closeIris(picture,
                  smoothStep(0.0f, revealTime, std::min(time, card.seconds - time - 0.05f)));
        return picture;
    };
    Wave jingle = Tune({.tempo = 132}, card.chords)
                      .melody(timbres::flute, 1.0f, card.melody)
                      .accompany(timbres::harp, 0.6f, "C3", "1 5 8 0 135 - - -")
                      .wave();
    return writeMovie(card.seconds, framesPerSecond, pictureAt, jingle.normalize(0.45f));
}

}  // namespace

void addMovies(Disc& disc) {
    for (const Card& card : cards) {
        disc.file(card.file, movieOf(card));
    }
}

}  // namespace sample
