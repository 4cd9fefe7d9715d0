/*
 * Stocks the resident boot scene for pickups. Each entry of ptranstbl gets a model, listed in the
 * pickup table under the entry's name, and each shiny colour gets a hidden reserve of ready-made
 * pickups. Two textures are computed from formulas alongside them.
 */
#include <cmath>

#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/objects/Pickup.h"
#include "effects/zEffectTextureNames.h"
#include "sample/art/collectables.h"
#include "sample/resident/resident.h"
#include "world/objects/zActionLine.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

/// A streak that thins out along u.
Color actionLine(float u, float v) {
    return Color{}.withAlpha((1.0f - u) * smoothStep(0.5f, 0.0f, std::abs(v - 0.5f)));
}

/// What shiny things reflect: dark, with a pale rim and one highlight.
Color bubbleSheen(float u, float v) {
    const float rim = smoothStep(0.3f, 0.5f, xVec2{u - 0.5f, v - 0.5f}.length());
    const float highlight = smoothStep(0.2f, 0.05f, xVec2{u - 0.35f, v - 0.3f}.length());
    // The empty braces are a default Color, plain white, so the highlight lies over both the dark
    // middle and the rim.
    return mix(mix(rgb(0x0A0C14), rgb(0x6C8CB0), rim), {}, highlight);
}

void addRewardStock(Scene& boot) {
    constexpr int stockPerColor = 10;
    for (u8 color = 0; color < shinyColorCount; ++color) {
        for (int index = 0; index < stockPerColor; ++index) {
            // Colour 2 and index 7 give 27 after the stem. The number stays two digits long only
            // while there are at most ten colours and ten of each.
            const std::string number = std::to_string(color) + std::to_string(index);
            boot.pickup(rewardPickupStem + number, nameOf(ShinyColor{color})).hidden();
        }
    }
}

}  // namespace

void addPickups(Disc& disc) {
    Scene& boot = disc.resident(bootPackageCode);
    for (const auto& [name, kind] : ptranstbl) {
        boot.table<PickupTable>().add(name, boot.model(collectableModel(kind), collectable(kind)));
    }
    addRewardStock(boot);
    boot.bareTexture(effectTexture::bubble, Image::painted(64, 64, bubbleSheen));
    boot.bareTexture(actionLineTexture, Image::painted(32, 16, actionLine));
}

}  // namespace sample
