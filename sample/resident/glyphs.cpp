#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "npc/fx/zNPCTextureNames.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"
#include "world/scene/zSceneCode.h"

#include <cmath>

namespace sample {

using namespace authoring;

namespace {

/// A speech bubble that stands on its tail. It spins, so `sign` shows through both faces.
Mesh bubble(Color color, const Mesh& sign) {
    const Mesh shell =
        ellipsoid({0.29f, 0.24f, 0.1f}, 14) +
        cone(0.1f, 0.22f, 6).turnedZ(162).scaled({1, 1, 0.6f}).moved({-0.04f, -0.15f, 0});
    return (shell.painted(color) + sign)
        .moved({0.0f, 0.42f, 0.0f})
        .baked({0.0f, 1.0f, 0.0f}, rgb(0x383838), rgb(0xE8E8E8));
}

Mesh inlay(const xVec2& place, const xVec2& radii, Color color) {
    return ellipsoid({radii.x, radii.y, 0.135f}, 8).moved({place.x, place.y, 0.0f}).painted(color);
}

/// A ring of little stars over a dazed head. It spins about its width, so each star is a ball.
Mesh dazeStars() {
    Mesh ring;
    constexpr int stars = 5;
    for (int star = 0; star < stars; ++star) {
        const float angle = 6.2831853f * star / stars;
        const Color color = star % 2 ? colors::gold : colors::lampLight;
        ring += sphere(0.07f, 6)
                    .moved({0.28f * std::sin(angle), 0, 0.28f * std::cos(angle)})
                    .painted(color);
    }
    return ring.unlit();
}

}  // namespace

void addGlyphs(Disc& disc) {
    const Mesh exclamation = inlay({0.0f, 0.055f}, {0.065f, 0.14f}, colors::brick) +
                             inlay({0.0f, -0.125f}, {0.055f, 0.052f}, colors::brick);
    Mesh dots;
    for (const float x : {-0.13f, 0.0f, 0.13f}) {
        dots += inlay({x, 0.0f}, {0.055f, 0.055f}, colors::slate);
    }
    Package& boot = disc.resident(bootPackageCode);
    boot.model(npcEffectModel::glyphTalk, bubble(colors::lampLight, exclamation));
    boot.model(npcEffectModel::glyphTalkOther, bubble(colors::stone, dots));
    boot.model(npcEffectModel::glyphDazed, dazeStars());
}

}  // namespace sample
