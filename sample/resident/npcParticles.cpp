// The pictures of the particles that robots, their hazards and fireworks give off. The particles
// tint them, so they are white, and show their shape by alpha. Some are sheets of cells.

#include <cmath>

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCTextureNames.h"
#include "sample/resident/resident.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color white;

/// 0 in the middle of a square of side 1 about (0.5, 0.5), and 1 in the middle of its edges.
float radiusAt(float u, float v) {
    return 2.0f * std::hypot(u - 0.5f, v - 0.5f);
}

/// Soft-edged disc of `radius`, in the units of `radiusAt`.
float disc(float radius, float edge, float at) {
    return smoothStep(radius, radius - edge, at);
}

/// A sheet of `columns` x `rows` cells, each painted by `cell(column, row, u, v)` over its own
/// square of side 1.
template <class Cell>
Color sheet(float u, float v, int columns, int rows, const Cell& cell) {
    const float across = u * columns;
    const float down = v * rows;
    const int column = std::min(static_cast<int>(across), columns - 1);
    const int row = std::min(static_cast<int>(down), rows - 1);
    return cell(column, row, across - column, down - row);
}

/// A film with a bright rim and a glint.
Color oilBubble(float u, float v) {
    const float radius = radiusAt(u, v);
    const float rim = 0.25f + 0.75f * SQ(smoothStep(0.4f, 0.92f, radius));
    const float glint = std::exp(-SQ(std::hypot(u - 0.35f, v - 0.32f) / 0.08f));
    return white.withAlpha(disc(1.0f, 0.08f, radius) * std::min(1.0f, rim + glint));
}

/// A tongue of flame, hot at its foot, flickering at its top.
Color flame(float u, float v) {
    const float height = 1.0f - v;
    const float width = 0.42f * (1.0f - height) + 0.04f;
    const float wobble = 0.06f * (noise(u, v, 5, 41) - 0.5f);
    const float body = smoothStep(width, width * 0.4f, std::fabs(u - 0.5f + wobble));
    return white.withAlpha(body * smoothStep(1.0f, 0.55f, height) *
                           smoothStep(0.0f, 0.08f, height));
}

/// Four shapes a row: squares, diamonds, discs and stars, the second row turned a little.
Color confetti(float u, float v) {
    return sheet(u, v, 4, 2, [](int column, int row, float x, float y) {
        const float turn = row * 0.6f;
        const float cx = x - 0.5f;
        const float cy = y - 0.5f;
        const float a = cx * std::cos(turn) - cy * std::sin(turn);
        const float b = cx * std::sin(turn) + cy * std::cos(turn);
        float inside = 0.0f;
        switch (column) {
            case 0:
                inside = smoothStep(0.34f, 0.3f, std::max(std::fabs(a), std::fabs(b) * 1.6f));
                break;
            case 1:
                inside = smoothStep(0.4f, 0.36f, std::fabs(a) + std::fabs(b));
                break;
            case 2:
                inside = smoothStep(0.34f, 0.3f, std::hypot(a, b));
                break;
            default: {
                const float angle = std::atan2(b, a);
                const float reach = 0.22f + 0.14f * std::cos(5.0f * angle);
                inside = smoothStep(reach, reach - 0.04f, std::hypot(a, b));
            }
        }
        return white.withAlpha(inside);
    });
}

/// A soft, lumpy puff.
Color puff(float u, float v, u32 seed) {
    const float lumps = 0.55f + 0.45f * clouds(u, v, 4, seed);
    return white.withAlpha(disc(1.0f, 0.6f, radiusAt(u, v)) * lumps);
}

Color gloveDust(float u, float v) {
    return puff(u, v, 43);
}

Color breath(float u, float v) {
    return puff(u, v, 47);
}

/// A long drop falling down the picture.
Color rain(float u, float v) {
    const float across = std::fabs(u - 0.5f) / (0.08f + 0.1f * v);
    return white.withAlpha(smoothStep(1.0f, 0.5f, across) * smoothStep(0.0f, 0.3f, v));
}

/// A sleepy letter Z, drawn with three strokes.
Color zee(float u, float v) {
    const auto stroke = [](float distance) { return smoothStep(0.09f, 0.05f, distance); };
    const bool between = u > 0.2f && u < 0.8f;
    const float top = between ? std::fabs(v - 0.22f) : 1.0f;
    const float bottom = between ? std::fabs(v - 0.78f) : 1.0f;
    const float slant =
        v > 0.22f && v < 0.78f ? std::fabs((u - 0.8f) + (v - 0.22f)) * 0.7071f : 1.0f;
    return white.withAlpha(std::max({stroke(top), stroke(bottom), stroke(slant)}));
}

/// Two by two: unused, a falling streak; a round blob, a drop.
Color dripDrop(float u, float v) {
    return sheet(u, v, 2, 2, [](int column, int row, float x, float y) {
        if (row == 0 && column == 0) {
            return white.withAlpha(0.0f);
        }
        if (row == 0) {
            return rain(x, y);
        }
        if (column == 0) {
            return white.withAlpha(disc(0.8f, 0.2f, radiusAt(x, y)));
        }
        // Round below, pointed above.
        const float widthAt = y > 0.55f ? 0.3f : 0.3f * smoothStep(0.1f, 0.55f, y);
        const float below = std::hypot(x - 0.5f, std::max(0.0f, y - 0.6f));
        return white.withAlpha(smoothStep(widthAt, widthAt - 0.06f, below));
    });
}

/// A sticky smudge with a darker edge.
Color gunk(float u, float v) {
    const float radius = radiusAt(u, v) * (0.85f + 0.3f * noise(u, v, 3, 53));
    return (white * (0.7f + 0.3f * smoothStep(0.9f, 0.3f, radius)))
        .withAlpha(disc(0.9f, 0.15f, radius));
}

/// A burst of droplets.
Color splash(float u, float v) {
    float droplets = 0.0f;
    Dice dice(59);
    for (int drop = 0; drop < 9; ++drop) {
        const float x = dice.between(0.2f, 0.8f);
        const float y = dice.between(0.2f, 0.8f);
        const float size = dice.between(0.05f, 0.12f);
        droplets = std::max(droplets, smoothStep(size, size * 0.6f, std::hypot(u - x, v - y)));
    }
    return white.withAlpha(droplets);
}

/// A four-pointed spark with a glow.
Color spark(float u, float v) {
    const float x = std::fabs(u - 0.5f);
    const float y = std::fabs(v - 0.5f);
    const float rays = std::exp(-x * y * 260.0f) * smoothStep(0.5f, 0.1f, std::max(x, y));
    const float glow = std::exp(-SQ(radiusAt(u, v) / 0.35f));
    return white.withAlpha(std::min(1.0f, rays + glow));
}

struct Picture {
    const char* name;
    int width;
    int height;
    Color (*colorAt)(float u, float v);
};

constexpr Picture pictures[] = {
    {npcTexture::oilBubble, 32, 32, oilBubble},      {npcTexture::tubeletFlame, 32, 32, flame},
    {npcTexture::tubeletConfetti, 64, 32, confetti}, {npcTexture::gloveDust, 32, 32, gloveDust},
    {npcTexture::monsoonRain, 16, 16, rain},         {npcTexture::doraroZeez, 32, 32, zee},
    {npcTexture::chuckDripDrop, 64, 64, dripDrop},   {npcTexture::tartarGunk, 32, 32, gunk},
    {npcTexture::chomperBreath, 32, 32, breath},     {npcTexture::visSplash, 32, 32, splash},
    {effectTexture::firework, 32, 32, spark},
};

}  // namespace

void addNpcParticleArt(Disc& disc) {
    for (const Picture& picture : pictures) {
        disc.resident(bootPackageCode)
            .bareTexture(picture.name,
                         Image::painted(picture.width, picture.height, picture.colorAt));
    }
}

}  // namespace sample
