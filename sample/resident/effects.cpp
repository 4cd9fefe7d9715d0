// The pictures that the effects look up by name, and the countdown of frozen goo.

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "authoring/objects/Talk.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"
#include "ui/text/xFontAsset.h"
#include "ui/text/zTextBoxNames.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color white;
constexpr Color black = rgb(0x000000);

/// 0 in the middle of the picture, and 1 in the middle of its edges.
float radiusAt(float u, float v) {
    return 2.0f * std::hypot(u - 0.5f, v - 0.5f);
}

/// 1 where `offset` is 0, and a third of that at `width`.
float bell(float offset, float width) {
    return std::exp(-SQ(offset / width));
}

/// The pale colours of a soap film, once round for each whole `thickness`.
Color film(float thickness) {
    const auto channel = [&](float shift) {
        return 0.66f + 0.34f * std::cos(twoPi * (thickness + shift));
    };
    return {channel(0.0f), channel(0.33f), channel(0.67f)};
}

/// A white-hot thread in a halo, with a fainter one winding about it. It runs along u.
Color lightning(float u, float v) {
    const float across = v - 0.5f;
    const float stray = 0.22f * std::sin(twoPi * u) * noise(u, 0.0f, 4, 7);
    const float thread = bell(across, 0.09f) + 0.45f * bell(across - stray, 0.04f);
    const float halo = 0.55f * SQ(smoothStep(0.52f, 0.0f, std::fabs(across)));
    return white.withAlpha(thread + halo);
}

/// Around a ring is along u. It is brightest near its foot, at v = 0.
Color rainbowFilm(float u, float v) {
    const float edges = smoothStep(0.0f, 0.15f, v) * smoothStep(1.0f, 0.45f, v);
    return film(u + 0.7f * v + 0.12f * std::sin(2.0f * twoPi * u)).withAlpha(edges);
}

/// Two of these turn against each other, so that the rays seem to flicker.
Color aura(float u, float v) {
    const float radius = radiusAt(u, v);
    const float angle = std::atan2(v - 0.5f, u - 0.5f);
    const float rays = SQ(0.5f + 0.35f * std::sin(9.0f * angle) + 0.15f * std::sin(14.0f * angle));
    return white.withAlpha(0.7f * bell(radius, 0.36f) +
                           0.7f * rays * smoothStep(1.0f, 0.2f, radius));
}

/// The tip of the swung thing is at v = 0. Nothing changes along u, since every segment shows all.
Color streak(float, float v) {
    const float body = smoothStep(0.0f, 0.08f, v) * smoothStep(1.0f, 0.1f, v);
    return white.withAlpha(body * (0.8f + 0.2f * std::cos(5.0f * twoPi * v)));
}

Color radialGradient(float u, float v) {
    const float radius = radiusAt(u, v);
    return white.withAlpha((0.45f + 0.55f * bell(radius, 0.35f)) * smoothStep(1.0f, 0.1f, radius));
}

/// Reflections are pictures of a mirror ball. This one is a bubble's: a rainbow rim and two glints.
Color glossEdge(float u, float v) {
    const float radius = radiusAt(u, v);
    const float rim = 0.1f + 0.9f * SQ(smoothStep(0.3f, 1.0f, radius));
    const float glints = bell(std::hypot(u - 0.34f, v - 0.3f), 0.075f) +
                         0.45f * bell(std::hypot(u - 0.69f, v - 0.72f), 0.05f);
    return film(1.3f * radius + 0.4f * v) * rim + white * (1.2f * glints);
}

/// The hollow in a mirror ball: sky, a bright horizon and mossy ground.
Color surroundings(float u, float v) {
    const float horizon = 0.52f + 0.07f * (noise(u, 0.0f, 6, 3) - 0.5f);
    const Color sky = mix(rgb(0x24467C), rgb(0xB4C8D8), SQ(v / horizon));
    const Color ground = mix(black, colors::deepMoss * 0.7f, (v - horizon) * 3.0f);
    const Color sun = colors::lampLight * bell(std::hypot(u - 0.33f, v - 0.26f), 0.07f);
    return mix(sky, ground, smoothStep(-0.02f, 0.02f, v - horizon)) + sun;
}

/// Plates of ice with white seams, through which a little of the goo shows.
Color ice(float u, float v) {
    const Cell plate = cellAt(u, v, 4, 21);
    const float rime = 0.45f * plate.shade + 0.55f * clouds(u, v, 6, 22);
    const Color sheet = mix(rgb(0x8CC4EC, 0.82f), rgb(0xE4F6FF, 0.95f), rime);
    return mix(white, sheet, smoothStep(0.0f, 0.05f, plate.toEdge));
}

struct Picture {
    const char* name;
    int size;
    Color (*colorAt)(float u, float v);
};

constexpr Picture pictures[] = {
    {effectTexture::lightning, 64, lightning},
    {effectTexture::rainbowFilm, 32, rainbowFilm},
    {effectTexture::aura, 128, aura},
    {effectTexture::streak, 32, streak},
    {effectTexture::radialGradient, 64, radialGradient},
    {effectTexture::glossEdge, 64, glossEdge},
    {effectTexture::defaultEnvMap, 64, surroundings},
    {effectTexture::ice, 128, ice},
};

}  // namespace

void addEffectArt(Disc& disc) {
    for (const Picture& picture : pictures) {
        disc.resident(bootPackageCode)
            .bareTexture(picture.name, Image::painted(picture.size, picture.size, picture.colorAt));
    }
    // For bubbles and chrome: under this name a material's reflection follows the camera.
    disc.resident(bootPackageCode).texture(effectTexture::cameraReflection, Image(4, 4, white));

    disc.resident(mnu5PackageCode)
        .place<TextBox>(textBoxName::freezyTimer)
        .at({276.0f, 64.0f, 88.0f, 60.0f})
        .margins(0.0f, 6.0f)
        .font(fontId::body, 2.2f)
        .colored(rgb(0xDCF4FF))
        .centered()
        .backdrop(rgb(0x24467C, 0.6f));
}

}  // namespace sample
