/*
 * Paints the particle sheet pixel by pixel from formulas. A table pairs each group of cells with a
 * shape function; `particleAtlas` calls it once a cell, passing the cell's index as variant or
 * animation frame, and copies the result into the sheet. `atlasSystem` turns the same kind of cell
 * group into the part of the sheet a particle system shows. The shape functions keep no state.
 */
#include "sample/art/particleAtlas.h"

#include "authoring/art/noise.h"
#include "foundation/math/xMath.h"
#include "sample/art/colors.h"

namespace sample {
namespace {

using namespace authoring;

constexpr int cellPixels = 32;

// Each shape gets a point from -1 to 1, with y running down, and the number of its cell.

Color white(float alpha) {
    return Color{}.withAlpha(alpha);
}

float angleOf(xVec2 p) {
    return std::atan2(p.y, p.x);
}

/// 1 on the line where `distance` is 0, and 0 from `width` away.
float line(float distance, float width) {
    // The edges run from high to low, here and in the shapes below, so the step falls as the
    // distance grows.
    return smoothStep(width, 0.0f, std::abs(distance));
}

Color puff(xVec2 p, int variant) {
    const float lumps = clouds(0.5f + 0.5f * p.x, 0.5f + 0.5f * p.y, 3, variant);
    const float body = smoothStep(0.95f, 0.3f, p.length() + 0.5f * (0.6f - lumps));
    const float light = 0.86f - 0.12f * p.y + 0.25f * (lumps - 0.5f);
    // Where the noise is above 0.6 the body swells past its usual rim; the second step still
    // brings alpha to 0 by 0.95, short of the cell's border.
    return (Color{} * light).withAlpha(body * smoothStep(0.95f, 0.75f, p.length()));
}

Color glow(xVec2 p, int) {
    const float halo = smoothStep(0.95f, 0.0f, p.length());
    return white(0.6f * halo * halo + smoothStep(0.35f, 0.1f, p.length()));
}

Color ring(xVec2 p, int) {
    return white(line(p.length() - 0.75f, 0.18f));
}

Color streak(xVec2 p, int) {
    return white(line(p.x, 0.9f) * smoothStep(-0.95f, 0.7f, p.y) * smoothStep(0.95f, 0.75f, p.y));
}

Color droplet(xVec2 p, int) {
    const float glint = smoothStep(0.4f, 0.1f, (p - xVec2{-0.25f, -0.25f}).length());
    return (Color{} * (0.85f + 0.15f * glint))
        .withAlpha(smoothStep(0.85f, 0.55f, p.length()) * (0.7f + 0.3f * glint));
}

Color web(xVec2 p, int variant) {
    // The sine of three times the angle crosses 0 six times a round, which makes six spokes. A
    // whole factor also keeps the pattern unbroken where `atan2` jumps from pi to -pi.
    const float turn = 3.0f * angleOf(p) + static_cast<float>(variant);
    const float spokes = line(std::sin(turn) * p.length(), 0.22f);
    // The added term is greatest midway between spokes, so each thread sags inward there by up to
    // 0.8 / 9, about 0.09.
    const float threads = line(std::sin(9.0f * p.length() + 0.8f * std::abs(std::sin(turn))), 0.5f);
    return white(std::max(spokes, 0.8f * threads) * smoothStep(0.95f, 0.6f, p.length()));
}

Color leaf(xVec2 p, int variant) {
    constexpr Color hues[] = {colors::amber, colors::moss, colors::brick, colors::gold};
    // Eight variants are four hues, each bent one way and then the other: 1 and 5 are both moss.
    const float across = p.x + (variant < 4 ? 0.2f : -0.2f) * p.y * p.y;
    const float halfWidth = (0.5f + 0.15f * p.y) * (1.0f - SQ(p.y / 0.9f));
    const float shade = (across > 0.0f ? 1.0f : 0.85f) - 0.25f * line(across, 0.09f);
    return (hues[variant % 4] * shade)
        .withAlpha(smoothStep(0.0f, 0.08f, halfWidth - std::abs(across)));
}

Color flame(xVec2 p, int frame) {
    const float up = 0.5f - 0.5f * p.y;
    // Scaled by height, so the foot stays put while the tip swings; frame 8 would equal frame 0,
    // so the loop has no jump.
    const float sway = 0.25f * up * std::sin(4.0f * up + twoPi * static_cast<float>(frame) / 8.0f);
    const xVec2 shaped = {(p.x - sway) * (0.9f + 2.2f * up * up), p.y};
    return white(smoothStep(0.92f, 0.15f, shaped.length()));
}

/// A star of four rays that flares up and dies down.
Color sparkle(xVec2 p, int frame) {
    const float reach = 0.35f + 0.6f * std::sin(pi * (static_cast<float>(frame) + 0.8f) / 9.0f);
    const float rays = std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y));
    const float halo = 0.35f * smoothStep(0.8f * reach, 0.0f, p.length());
    return white(smoothStep(1.15f, 0.7f, rays / std::sqrt(reach)) + halo);
}

/// A soap film that wobbles.
Color bubble(xVec2 p, int frame) {
    // One wobble takes four frames, so a row of eight holds two.
    const float squash = 1.0f + 0.05f * std::sin(twoPi * static_cast<float>(frame) / 4.0f);
    const xVec2 q = xVec2{p.x * squash, p.y / squash} / 0.88f;
    const float film = (0.25f + 0.75f * smoothStep(0.55f, 0.9f, q.length())) *
                       smoothStep(1.03f, 0.92f, q.length());
    const float glint = smoothStep(0.3f, 0.12f, (q - xVec2{-0.35f, -0.4f}).length());
    const Color sheen = mix(rgb(0xB8F4FF), rgb(0xFFD0F4), 0.5f + 0.5f * std::sin(2 * angleOf(p)));
    return mix(sheen.withAlpha(film), {}, glint);
}

Color grit(xVec2 p, int variant) {
    const float turn = angleOf(p) + static_cast<float>(variant);
    const float edge = 0.62f + 0.13f * std::sin(3.0f * turn) + 0.08f * std::sin(5.0f * turn + 1.0f);
    // Does not turn with the variant, so the upper left is the lighter side of every grain.
    const float facet = p.x + p.y < 0.1f ? 1.0f : 0.72f;
    return (Color{} * facet).withAlpha(smoothStep(0.05f, -0.05f, p.length() - edge));
}

Color snowflake(xVec2 p, int variant) {
    const float arms = 0.5f + 0.5f * std::cos(6.0f * angleOf(p) + static_cast<float>(variant));
    // Even variants are six-armed stars, odd ones the same round flake.
    const float edge = variant % 2 == 0 ? 0.5f + 0.45f * arms : 0.75f;
    return white(smoothStep(edge, 0.35f * edge, p.length()));
}

struct Painter {
    AtlasCells cells;
    Color (*shape)(xVec2 point, int variant);
};

// Entries must not share cells, since a later one would paint over an earlier.
constexpr Painter painters[] = {
    {atlas::puffs, puff},     {atlas::glow, glow},       {atlas::ring, ring},
    {atlas::streak, streak},  {atlas::droplet, droplet}, {atlas::webs, web},
    {atlas::leaves, leaf},    {atlas::flames, flame},    {atlas::sparkles, sparkle},
    {atlas::bubbles, bubble}, {atlas::grit, grit},       {atlas::snowflakes, snowflake},
};

Image paint(Color (*shape)(xVec2, int), int variant, int pixels) {
    return Image::painted(pixels, pixels, [&](float u, float v) {
        return shape({2.0f * u - 1.0f, 2.0f * v - 1.0f}, variant);
    });
}

// The cell's own size sets the offset, so all cells of a sheet must be equally large and lie
// within it.
void paste(Image& sheet, const Image& cell, int column, int row) {
    for (int y = 0; y < cell.height; ++y) {
        std::copy_n(&cell.at(0, y), cell.width,
                    &sheet.at(column * cell.width, row * cell.height + y));
    }
}

}  // namespace

Image particleAtlas() {
    Image sheet(atlas::cellsAcross * cellPixels, atlas::cellsAcross * cellPixels, white(0.0f));
    for (const auto& [cells, shape] : painters) {
        for (int i = 0; i < cells.count; ++i) {
            paste(sheet, paint(shape, i, cellPixels), cells.first + i, cells.row);
        }
    }
    return sheet;
}

Image cloudImage() {
    return paint(puff, 0, 64);
}

ParticleSystem& atlasSystem(Scene& scene, const Name& name, const AtlasCells& cells) {
    const auto corner = [](int column, int row) {
        return xVec2{static_cast<float>(column), static_cast<float>(row)} / atlas::cellsAcross;
    };
    // Corners are shares of the sheet, the second one past the last cell: webs run from (0.5,
    // 0.125) to (1, 0.25).
    return scene.particleSystem(name)
        .textured(atlas::name)
        .cells(corner(cells.first, cells.row), corner(cells.first + cells.count, cells.row + 1),
               static_cast<u8>(cells.count));
}

}  // namespace sample
