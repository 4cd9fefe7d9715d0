/*
 * Paints the textures of the menus pixel by pixel. Shape functions give a signed distance, `fill`
 * turns that distance into a soft-edged cover, and `paint` runs a drawing function over an image,
 * with the layers laid from back to front. Pictures of fixed size are all stored by
 * `addMenuPictures`, while panels and highlights are made for the size asked for and then found
 * again by name. The title is built differently, from the alpha of typeface glyphs, but ends in
 * the same `fill`.
 */
#include "sample/menus/pictures.h"

#include <cmath>

#include "authoring/art/noise.h"
#include "authoring/text/Typeface.h"
#include "sample/resident/resident.h"
#include "world/flow/zScreens.h"

namespace sample {

using namespace authoring;

namespace {

// Shapes are distances from their outline, in pixels and negative inside.

float disc(const xVec2& at, const xVec2& centre, float radius) {
    return (at - centre).length() - radius;
}

// The inner box, smaller by `radius`, is measured first and then grown back, which rounds the
// corners. The first term counts outside the inner box, the second inside it. For a half size of
// 14 by 14 and a radius of 5, the centre gives 0 - 9 - 5 = -14, and a point 14 to the right gives
// 5 + 0 - 5 = 0, on the outline.
float roundedBox(const xVec2& at, const xVec2& centre, const xVec2& halfSize, float radius) {
    const float x = std::abs(at.x - centre.x) - halfSize.x + radius;
    const float y = std::abs(at.y - centre.y) - halfSize.y + radius;
    return xVec2{std::max(x, 0.0f), std::max(y, 0.0f)}.length() + std::min(std::max(x, y), 0.0f) -
           radius;
}

// A line with round ends: the distance to the nearest point between `from` and `to`, less the
// radius. The two ends must differ, because the squared length between them is a divisor.
float stroke(const xVec2& at, const xVec2& from, const xVec2& to, float radius) {
    const xVec2 way = to - from;
    const float along = std::clamp((at - from).dot(way) / way.dot(way), 0.0f, 1.0f);
    return disc(at, from + way * along, radius);
}

// A band centred on the old outline: a thickness of 5 covers 2.5 pixels on either side.
float outlineOf(float shape, float thickness) {
    return std::abs(shape) - thickness / 2.0f;
}

/// Lays the shape over what is there.
void fill(Color& pixel, float shape, const Color& color) {
    // The edge is one pixel wide: a distance of -0.5 or less covers fully, 0 covers half, and 0.5
    // or more covers nothing.
    const float cover = std::clamp(0.5f - shape, 0.0f, 1.0f) * color.a;
    const float alpha = cover + pixel.a * (1.0f - cover);
    // The test also keeps `alpha` from being zero as a divisor. Dividing by it stops a clear pixel
    // from tinting the edge: half cover over a clear pixel gives 0.5 / 0.5 = 1, so the new colour
    // is taken whole, at alpha 0.5.
    if (cover > 0.0f) {
        pixel = mix(pixel, color, cover / alpha).withAlpha(alpha);
    }
}

/// `draw` gets each pixel, clear at first, and its place.
Image paint(int width, int height, const auto& draw) {
    return Image::painted(width, height, [&](float u, float v) {
        Color pixel = colors::ink.withAlpha(0.0f);
        draw(pixel, xVec2{u * width, v * height});
        return pixel;
    });
}

// The name is the key to reuse, and holds the package's code, the kind and the whole-number size,
// such as "320 by 350". When it is already there, `draw` is not called, so two different drawings
// must not share a `kind`. Fractions of a pixel are dropped, so areas that differ only by those
// share a texture.
Name sizedTexture(Package& package, const char* kind, const ScreenRect& area, const auto& draw) {
    const auto width = static_cast<int>(area.width);
    const auto height = static_cast<int>(area.height);
    const Name name =
        package.code() + kind + std::to_string(width) + " by " + std::to_string(height);
    return package.has(name) ? name : package.bareTexture(name, paint(width, height, draw));
}

constexpr int iconSide = 96;
constexpr xVec2 iconCentre = {48, 48};

// The face is 4 pixels smaller in radius than the rim and is laid over it. Its brightness falls
// from about 1.13 at the top, y 14, to 0.79 at the bottom, y 82.
void drawMedal(Color& pixel, const xVec2& at, const Color& face, const Color& rim) {
    fill(pixel, disc(at, iconCentre, 38), rim);
    fill(pixel, disc(at, iconCentre, 34), face * (1.2f - at.y / 200.0f));
}

float spatulaShape(const xVec2& at) {
    const float blade = roundedBox(at, {48, 36}, {14, 14}, 5);
    // Taking the distance from x 48 without its sign mirrors one slot into two, at x 43 and 53.
    const float slots = stroke({std::abs(at.x - 48), at.y}, {5, 29}, {5, 42}, 2);
    // The greater of the blade and the negated slots cuts the slots out; the lesser of that and
    // the last stroke joins the handle on.
    return std::min(std::max(blade, -slots), stroke(at, {48, 48}, {48, 72}, 4));
}

void drawLockedTask(Color& pixel, const xVec2& at) {
    drawMedal(pixel, at, colors::ink, colors::slate);
    fill(pixel, outlineOf(stroke(at, {48, 38}, {48, 50}, 10), 5), colors::slate);
    // Laid after the ring above it, the box hides the ring's lower part, which reaches below y 42.
    fill(pixel, roundedBox(at, {48, 55}, {16, 13}, 4), colors::stone);
    fill(pixel, stroke(at, {48, 52}, {48, 59}, 3), colors::ink);
}

void drawOpenTask(Color& pixel, const xVec2& at) {
    drawMedal(pixel, at, colors::slate, colors::oldBone);
    fill(pixel, spatulaShape(at), colors::ink);
}

void drawDoneTask(Color& pixel, const xVec2& at) {
    drawMedal(pixel, at, colors::deepMoss, colors::gold);
    // Subtracting 1.5 grows the shape by that many pixels, which leaves a dark border around the
    // lighter one laid next.
    fill(pixel, spatulaShape(at) - 1.5f, colors::darkWood);
    fill(pixel, spatulaShape(at), mix(colors::lampLight, colors::amber, (at.y - 20) / 50));
}

void drawTaskGlow(Color& pixel, const xVec2& at) {
    // The edges are given in falling order, so the glow is full up to 36 pixels from the centre
    // and gone at 47, just short of the icon's side at 48.
    pixel = colors::gold.withAlpha(smoothStep(47, 36, (at - iconCentre).length()));
}

void drawSock(Color& pixel, const xVec2& at) {
    const float sock =
        std::min(stroke(at, {58, 22}, {58, 60}, 16), stroke(at, {58, 60}, {28, 74}, 15));
    const bool stripe = at.y < 50 && static_cast<int>(at.y / 12) % 2 == 0;
    // The term 14 - y cuts the leg flat at y 14, where its round end would reach up to y 6. The
    // stripe from 0 to 12 is lost with it, leaving moss from 24 to 36 and from 48 to 50.
    fill(pixel, std::max(sock, 14 - at.y), stripe ? colors::moss : colors::ivory);
}

void drawMemoryCard(Color& pixel, const xVec2& at) {
    const float card = roundedBox(at, iconCentre, {32, 42}, 8);
    fill(pixel, card - 3, colors::ink);
    fill(pixel, card, colors::teal * (1.2f - at.y / 220.0f));
    fill(pixel, roundedBox(at, {48, 36}, {23, 21}, 4), colors::ivory);
    // The greater of the two keeps just the half of the disc above y 38.
    fill(pixel, std::max(disc(at, {48, 38}, 15), at.y - 38), colors::brick);
    fill(pixel, stroke(at, {48, 41}, {48, 49}, 3.5f), colors::clay);
    for (const float x : {30.0f, 42.0f, 54.0f, 66.0f}) {
        fill(pixel, roundedBox(at, {x, 77}, {3.5f, 8}, 1.5f), colors::gold);
    }
}

/// Little bones and bubbles, to be repeated.
void drawLoadingPattern(Color& pixel, const xVec2& at) {
    constexpr float cell = 64.0f;
    const float shade = noise(at.x / 256.0f, at.y / 256.0f, 3);
    pixel = mix(colors::deepMoss, colors::teal, shade);
    // Bones and bubbles alternate like a chessboard. At 256 pixels the texture has four cells each
    // way, an even number, so the alternation carries on across the edges when it repeats.
    const bool odd = static_cast<int>(at.x / cell + std::floor(at.y / cell)) % 2 != 0;
    const xVec2 local = {std::fmod(at.x, cell) - 32, std::fmod(at.y, cell) - 32};
    // Turns the cell by 45 degrees and folds its four quarters onto one. Half a shaft and a single
    // knob therefore draw a whole slanting bone, with two knobs at each end.
    const xVec2 folded = {std::abs(local.x + local.y) * 0.707f,
                          std::abs(local.x - local.y) * 0.707f};
    const float bone = std::min(stroke(folded, {0, 0}, {15, 0}, 4), disc(folded, {17, 4.5f}, 5.5f));
    fill(pixel, odd ? bone : outlineOf(disc(local, {}, 9), 2.5f), colors::ivory.withAlpha(0.3f));
}

void drawLandmark(Color& pixel, const xVec2& at, Landmark landmark) {
    for (int index = 0; index < 4; ++index) {
        const float x = 36.0f + 56.0f * index;
        // The four copies stand at x 36, 92, 148 and 204. Multiplying by 3 and wrapping at 4 gives
        // 0, 3, 2, 1, so the tops are at 70, 103, 92 and 81 and do not rise in an even stair.
        const float top = 70.0f + 22.0f * (index * 3 % 4) / 2.0f;
        const float stem = stroke(at, {x, top}, {x + 4, 170}, 2);
        switch (landmark) {
            case Landmark::Ribs: {
                const float radius = 34.0f + 16.0f * index;
                const float rib = outlineOf(disc(at, {120, 140}, radius), 5.0f + index);
                const float gap = 3.0f + index - std::abs(at.x - 120);
                // The greatest of the three keeps what lies in all of them: the ring, clear of a
                // strip around x 120, and above a line that drops by 9 for each larger ring.
                fill(pixel, std::max({rib, gap, at.y - 128 - 9 * index}),
                     mix(colors::oldBone, colors::ivory, index / 3.0f));
                break;
            }
            case Landmark::Flowers: {
                // Six waves around the circle move the radius of 17 by up to 4 either way, which
                // makes six petals.
                const float petals = 4.0f * std::cos(6.0f * std::atan2(at.y - top, at.x - x));
                fill(pixel, stem, colors::deepMoss);
                fill(pixel, disc(at, {x, top}, 17 + petals),
                     index % 2 ? colors::rose : colors::ivory);
                fill(pixel, disc(at, {x, top}, 7), colors::amber);
                break;
            }
            case Landmark::Reeds:
                fill(pixel, roundedBox(at, {x + 26, 150.0f - 14 * (index % 2)}, {17, 4}, 4),
                     colors::moss);
                fill(pixel, stem, colors::ink);
                fill(pixel, stroke(at, {x, top}, {x + 1, top + 22}, 5), colors::darkWood);
                break;
            case Landmark::Dunes:
                // The centre's y and the half height add up to 158 whatever `top` is, so all four
                // stand on one line though their heights differ. The half width grows with y,
                // which makes them broader towards the foot.
                fill(pixel,
                     roundedBox(at, {x, top + 36}, {9.0f + (at.y - top) / 9, 102 - top + 20}, 7),
                     colors::brick * (0.8f + 0.08f * std::sin(at.y * 0.5f)));
                break;
            case Landmark::Ring:
                fill(pixel, stroke(at, {x, 112}, {x, 158}, 4), colors::gold);
                fill(pixel,
                     stroke(at, {x + 2, 118.0f + 12 * (index % 3)},
                            {x + 54, 118.0f + 12 * (index % 3)}, 2),
                     index % 2 ? colors::ivory : colors::rose);
                break;
            case Landmark::Belts: {
                const float belt = roundedBox(at, {120, 150.0f - 16 * index}, {100, 5}, 4);
                // Distance from the belt's middle line counts twice along x, which bends the
                // stripes into points. Of every 18 pixels, 8 are amber.
                const bool chevron =
                    std::fmod(at.x + std::abs(at.y - 150 + 16 * index) * 2, 18) < 8;
                fill(pixel, belt, chevron ? colors::amber : colors::ink);
                break;
            }
            case Landmark::Graves:
                fill(pixel, roundedBox(at, {x, top + 52}, {11, 24}, 10), colors::stone);
                fill(pixel, stroke(at, {x - 5, top + 46}, {x + 5, top + 46}, 1.5f), colors::slate);
                fill(pixel, stroke(at, {x, top + 40}, {x, top + 56}, 1.5f), colors::slate);
                break;
            case Landmark::Stars:
                fill(pixel, disc(at, {x + 12, 26.0f + 17 * (index * 3 % 4)}, 3), colors::ivory);
                fill(pixel, disc(at, {x - 8, 62.0f + 11 * (index % 3)}, 2), colors::lampLight);
                fill(pixel, stroke(at, {x, top + 30}, {x + 3, 160}, 5), colors::plum);
                break;
            case Landmark::Cages:
                for (const float bar : {-12.0f, -4.0f, 4.0f, 12.0f}) {
                    fill(pixel, stroke(at, {x + bar, 108}, {x + bar, 158}, 1.5f), colors::slate);
                }
                fill(pixel, roundedBox(at, {x, 108}, {15, 2.5f}, 1), colors::slate);
                fill(pixel, disc(at, {x, 146}, 5), colors::gold);
                break;
        }
    }
}

Image thumbnail(const World& world) {
    return paint(240, 180, [&](Color& pixel, const xVec2& at) {
        // The height of the hill's line less the pixel's y, so everything below the line is
        // negative and gets filled.
        const auto hill = [&](float level, float phase) {
            return level + 9.0f * std::sin(at.x * 0.03f + phase) - at.y;
        };
        pixel = mix(world.sky, colors::lampLight, at.y / 140.0f);
        fill(pixel, disc(at, {192, 40}, 17), colors::ivory);
        // Mixing in nearly half of the sky makes the farthest hill look faint. The landmark comes
        // after the middle hill and before the nearest, which can cover its foot.
        fill(pixel, hill(100, 1.0f), mix(world.land, world.sky, 0.45f));
        fill(pixel, hill(122, 3.5f), world.land);
        drawLandmark(pixel, at, world.landmark);
        fill(pixel, hill(164, 5.0f), world.land * 0.7f);

        const float frame = roundedBox(at, {120, 90}, {118, 88}, 14);
        // Negating the frame selects what is outside it, and the 4 moves that edge inwards, so the
        // border takes the last 4 pixels within the frame.
        fill(pixel, -frame - 4, colors::oldBone);
        // The sky has already coloured the corners, and `fill` cannot take cover away, so alpha is
        // set outright to clear them.
        pixel.a = 0.5f - frame;
    });
}

/// Each pixel's alpha becomes the greatest within `reach` of it.
Image thickened(const Image& image, int reach) {
    Image result = image;
    for (int step = 0; step < reach; ++step) {
        // Neighbours are read from a copy. Read from `result`, a raised alpha would be picked up
        // again by the next pixel and run across the image in a single step.
        const Image before = result;
        // The outermost pixels are left as they are, since they lack neighbours on one side.
        for (int y = 1; y + 1 < image.height; ++y) {
            for (int x = 1; x + 1 < image.width; ++x) {
                // Straight and slanting steps in turn keep the corners nearly round.
                const int slant = step % 3 == 1;
                // With `slant` at 1 the four neighbours are the diagonal ones. A reach of 7 takes
                // five straight steps and two slanting ones.
                result.at(x, y).a =
                    std::max({before.at(x, y).a, before.at(x - 1, y - slant).a,
                              before.at(x + 1, y + slant).a, before.at(x + slant, y - 1).a,
                              before.at(x - slant, y + 1).a});
            }
        }
    }
    return result;
}

/// In alpha alone, on a baseline that arches like a rib.
Image setWord(std::string_view word, int width, int height) {
    constexpr int spacing = 5;
    const Typeface typeface({headingTypefaceFile, 124.0f, 0.86f});
    std::vector<Glyph> glyphs;
    // Starting below zero cancels the gap after the last letter: three letters 10 wide give -5 + 3
    // * 15 = 40, which is 30 and two gaps.
    int length = -spacing;
    for (const char letter : word) {
        glyphs.push_back(typeface.draw(static_cast<char32_t>(letter)));
        length += glyphs.back().image.width + spacing;
    }

    Image sheet(width, height, Color{}.withAlpha(0.0f));
    int left = (width - length) / 2;
    for (const auto& [glyph, ascent] : glyphs) {
        // Runs from -1 at the sheet's left edge to 1 at its right. Its square lowers the baseline
        // from 0.56 of the height in the middle to 0.70 at the edges, or from y 116 to 145 on a
        // sheet 208 high.
        const float offCentre = (left + glyph.width / 2.0f) / width * 2.0f - 1.0f;
        const int top = static_cast<int>(height * (0.56f + 0.14f * offCentre * offCentre)) - ascent;
        for (int y = 0; y < glyph.height; ++y) {
            // Rows are copied without clipping, so the sheet must have room for the whole word.
            std::copy_n(&glyph.at(0, y), glyph.width, &sheet.at(left, top + y));
        }
        left += glyph.width + spacing;
    }
    return sheet;
}

}  // namespace

// Both the storing and the finding of a picture go by this name, so worlds need different
// prefixes.
Name thumbnailOf(const World& world) {
    return "ThumbIcon" + std::string(world.prefix);
}

void addMenuPictures(Package& package) {
    package.bareTexture(pictures::veil, Image(1, 1, rgb(0x0E1A24, 0.55f)));
    package.bareTexture(pictures::memoryCard, paint(iconSide, iconSide, drawMemoryCard));
    package.bareTexture(pictures::taskLocked, paint(iconSide, iconSide, drawLockedTask));
    package.bareTexture(pictures::taskOpen, paint(iconSide, iconSide, drawOpenTask));
    package.bareTexture(pictures::taskDone, paint(iconSide, iconSide, drawDoneTask));
    package.bareTexture(pictures::taskGlow, paint(iconSide, iconSide, drawTaskGlow));
    package.bareTexture(pictures::sock, paint(iconSide, iconSide, drawSock));
    package.bareTexture(loadingBackgroundName, paint(256, 256, drawLoadingPattern));
    for (const World& world : worlds) {
        package.bareTexture(thumbnailOf(world), thumbnail(world));
    }
}

Name panelTexture(Package& package, const ScreenRect& area) {
    const xVec2 half = {area.width / 2.0f, area.height / 2.0f};
    return sizedTexture(package, " panel ", area, [&](Color& pixel, const xVec2& at) {
        // Adding 2 draws the outline in by 2 pixels, so that its soft edge is not cut off by the
        // texture's border.
        const float edge = roundedBox(at, half, half, 24) + 2.0f;
        fill(pixel, edge, mix(rgb(0x21423F), rgb(0x162630), at.y / area.height).withAlpha(0.95f));
        // The bright line lies from 2 to 5 pixels inside the edge, and the faint one is centred 9
        // inside.
        fill(pixel, outlineOf(edge + 3.5f, 3), colors::oldBone);
        fill(pixel, outlineOf(edge + 9.0f, 1), colors::oldBone.withAlpha(0.3f));
    });
}

Name highlightTexture(Package& package, const ScreenRect& area) {
    const xVec2 half = {area.width / 2.0f, area.height / 2.0f};
    return sizedTexture(package, " highlight ", area, [&](Color& pixel, const xVec2& at) {
        const float edge = roundedBox(at, half, half, 14) + 1.0f;
        fill(pixel, edge, colors::gold);
        // The green begins 1.5 pixels further in than the gold, which leaves the gold as a thin
        // border.
        fill(pixel, edge + 1.5f, colors::deepMoss * (1.1f - 0.35f * at.y / area.height));
    });
}

Image titleLettering() {
    constexpr int width = 832;
    constexpr int height = width / 4;
    constexpr int shadowDrop = 7;
    const Image letters = setWord("Marrowdeep", width, height);
    const Image rim = thickened(letters, 7);
    return paint(width, height, [&](Color& pixel, const xVec2& at) {
        // Turns a mask's alpha into a distance that `fill` turns back into the same cover: 255
        // gives -0.5, fully covered, and 0 gives 0.5, not covered. A positive `drop` moves the
        // mask down, and the clamp keeps the row within the image.
        const auto shapeOf = [&](const Image& mask, int drop) {
            const int y = std::clamp(static_cast<int>(at.y) - drop, 0, height - 1);
            return 0.5f - mask.at(static_cast<int>(at.x), y).a / 255.0f;
        };
        // From back to front: the shadow 7 pixels down, the rim, a moss copy 2 pixels up that
        // shows along the upper edges, and the letters, which go from ivory at y 70 to gold at y
        // 150.
        fill(pixel, shapeOf(rim, shadowDrop), colors::ink.withAlpha(0.5f));
        fill(pixel, shapeOf(rim, 0), rgb(0x1F3F3A));
        fill(pixel, shapeOf(letters, -2), colors::moss);
        fill(pixel, shapeOf(letters, 0), mix(colors::ivory, colors::gold, (at.y - 70) / 80));
    });
}

}  // namespace sample
