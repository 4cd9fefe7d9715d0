/*
 * Paints the shared textures by formula: a colour function takes a point (u, v) of the tile and
 * mixes a few colours by the noise or the cell pattern there. `repeatingTextures` pairs such
 * functions with the names in `tile`, and `addCommonTextures` paints an image for each pair. The
 * palette and the round shadow are added apart from that table.
 */
#include "sample/art/textures.h"

#include <cmath>

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "effects/zEffectTextureNames.h"
#include "sample/art/colors.h"

namespace sample {
namespace {

using namespace authoring;

float fraction(float value) {
    return value - std::floor(value);
}

/// One value from 0 to 1 for each numbered plank or tile.
float shadeOf(float number) {
    // The cast drops the fraction, so a whole plank gets one shade: 3.1 and 3.9 both roll the dice
    // of 3. Numbers must stay above -1, as the cast to unsigned is undefined from there down.
    return Dice(static_cast<u32>(number)).between(0.0f, 1.0f);
}

Color moss(float u, float v) {
    const Color patches =
        mix(rgb(0x58A04C), rgb(0x86BE52), smoothStep(0.3f, 0.7f, clouds(u, v, 3)));
    const Cell tuft = cellAt(u, v, 14, 1);
    return patches * (0.93f + 0.08f * tuft.shade + 0.12f * tuft.toEdge);
}

Color earth(float u, float v) {
    const Color soil = mix(rgb(0xC29A68), rgb(0xDBB983), clouds(u, v, 4, 2));
    const Cell pebble = cellAt(u, v, 10, 3);
    return pebble.shade > 0.85f ? mix(soil, colors::oldBone, smoothStep(0.15f, 0.2f, pebble.toEdge))
                                : soil;
}

Color rock(float u, float v) {
    // Doubling v repeats the blocks twice up the tile, at half the height; the clouds below take v
    // as it is, so that the two halves need not be coloured alike.
    const Cell block = cellAt(u, fraction(v * 2.0f), 3, 4);
    const Color face = mix(rgb(0xA8988C), rgb(0xE0C8A4), 0.5f * (block.shade + clouds(u, v, 4, 5)));
    return face * (0.84f + 0.16f * smoothStep(0.0f, 0.1f, block.toEdge));
}

Color paving(float u, float v) {
    const Cell stone = cellAt(u, v, 6, 6);
    const Color face =
        mix(rgb(0xBDB3A4), rgb(0xDDD2BC), stone.shade) * (0.94f + 0.1f * noise(u, v, 24));
    return mix(rgb(0x8A8F6E), face, smoothStep(0.015f, 0.06f, stone.toEdge));
}

Color planks(float u, float v) {
    constexpr float count = 6.0f;
    const float grain = noise(fraction(u * 8.0f), v, 4, static_cast<u32>(u * count));
    const Color face = colors::wood * (0.92f + 0.2f * shadeOf(u * count) + 0.12f * grain);
    return mix(colors::darkWood, face,
               smoothStep(0.5f, 0.42f, std::abs(fraction(u * count) - 0.5f)));
}

Color plaster(float u, float v) {
    return mix(rgb(0xEBDDBF), rgb(0xFBF3E0), clouds(u, v, 4, 7));
}

/// Grey, to be tinted roof by roof.
Color shingles(float u, float v) {
    constexpr float count = 6.0f;
    const float row = std::floor(v * count);
    // Each row moves on by half a shingle, a twelfth of the tile. Six rows add up to three whole
    // shingles, so the rows still alternate where one tile meets the next above it.
    const float across = fraction(u + row * 0.5f / count) * count;
    const float seam = smoothStep(0.5f, 0.42f, std::abs(fraction(across) - 0.5f));
    const float light = 0.7f + 0.2f * fraction(v * count) + 0.1f * shadeOf(across + row * count);
    return Color{} * (light * (0.8f + 0.2f * seam));
}

Color bone(float u, float v) {
    const float pore = smoothStep(0.8f, 0.95f, noise(u, v, 28, 8));
    return mix(colors::ivory, colors::oldBone, 0.7f * clouds(u, v, 3, 9) + 0.4f * pore - 0.1f);
}

Color frost(float u, float v) {
    const Cell floe = cellAt(u, v, 4, 10);
    return mix(rgb(0xF2FBFF), mix(rgb(0x9CD6EE), rgb(0xC4EAF7), floe.shade),
               smoothStep(0.0f, 0.04f, floe.toEdge));
}

/// The shape is in the alpha.
Color roundShadow(float u, float v) {
    // The shadow is gone at 0.48 from the middle, short of the image's edge at 0.5, so that no
    // straight side shows.
    const float fromMiddle = xVec2{u - 0.5f, v - 0.5f}.length();
    return Color{}.withAlpha(1.0f - smoothStep(0.3f, 0.48f, fromMiddle));
}

constexpr struct {
    std::string_view name;
    Color (*colorAt)(float u, float v);
} repeatingTextures[] = {
    {tile::moss, moss},     {tile::earth, earth},       {tile::rock, rock},
    {tile::paving, paving}, {tile::planks, planks},     {tile::plaster, plaster},
    {tile::bone, bone},     {tile::shingles, shingles}, {tile::frost, frost},
};

}  // namespace

authoring::Mesh stainedBoards(const authoring::Mesh& mesh, float boardsEvery) {
    constexpr Color stain = rgb(0x9C8478);
    // Must equal `count` in `planks`: at 0.3 units a board, one tile then spans 1.8 units.
    constexpr int boardsInTheTexture = 6;
    return mesh.tiled(tile::planks, boardsEvery * boardsInTheTexture)
        .withMaterial({.texture = std::string(tile::planks), .color = stain});
}

void addCommonTextures(Package& package) {
    constexpr int side = 128;
    package.texture(paletteTexture, paletteImage());
    package.bareTexture(effectTexture::roundShadow, Image::painted(64, 64, roundShadow));
    for (const auto& [name, colorAt] : repeatingTextures) {
        package.texture(name, Image::painted(side, side, colorAt));
    }
}

}  // namespace sample
