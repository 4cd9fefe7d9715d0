// How each kind is drawn: its alpha over its life and the shape that its model is stretched to.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "render/model/xModel.h"

namespace {

/// What a draw rule answers: the alpha, or none to leave it as it is.
using HazAlpha = float (*)(NPCHazard& hazard);

struct HazDraw {
    HazAlpha alpha = nullptr;
    xVec3 shape = {1.0f, 1.0f, 1.0f};
    float factor = 0.0f;  ///< Times `scaleNow`; 0 draws nothing, or leaves it to the kind.
};

/// A projectile that will end in the air fades over its last moments, in the translucent pass.
float fadeInTheAir(NPCHazard& hazard, float fadeSeconds) {
    if (!hazard.flags.has(HAZ_FLAG_GROUNDHIT) && hazard.lifeLeft < fadeSeconds) {
        hazard.flags.clear(HAZ_FLAG_OPAQUE);
        return hazard.lifeLeft / fadeSeconds;
    }
    return hazard.model->alpha;
}

/// `most` until `lifeLeft` falls to `seconds`, then down to 0 with it.
float fadeAtEnd(const NPCHazard& hazard, float most, float seconds) {
    return hazard.lifeLeft > seconds ? most : std::max(most * hazard.lifeLeft / seconds, 0.0f);
}

/// A splash's alpha and the height of its ring: nothing at either end of its life, 1 in between.
float splashSwell(NPCHazard& hazard) {
    return std::min(std::fabs(std::sin(pi * hazard.progress)), 1.0f);
}

/// The column of a splash shoots up at once and falls back slowly.
float splashColumn(float t) {
    constexpr float rise = 0.15f;
    return t <= rise ? EASE(t / rise) : EASE(1.0f - (t - rise) / (1.0f - rise));
}

xVec3 globShape(float t) {
    constexpr xVec3 squat = {0.75f, 0.1f, 0.5f};
    constexpr xVec3 tall = {0.25f, 1.5f, 0.25f};
    constexpr xVec3 spread = {1.5f, 0.75f, 1.5f};
    constexpr float rise = 0.25f;
    return t <= rise ? LERP(EASE(t / rise), squat, tall)
                     : LERP(EASE((t - rise) / (1.0f - rise)), tall, spread);
}

void drawAt(NPCHazard& hazard, const xVec3& scale) {
    hazard.model->scale = scale;
    xModelRender(hazard.model);
}

void renderPuppyNuke(NPCHazard& hazard) {
    const float size = 2.0f * hazard.scaleNow;
    drawAt(hazard, xVec3{1.0f, 0.7f, 1.0f} * size);
    drawAt(hazard, xVec3{0.5f, 2.0f, 0.5f} * size);
}

/// A flat ring on the water and a column in its middle.
void renderSplash(NPCHazard& hazard) {
    const float size = hazard.scaleNow;
    drawAt(hazard, xVec3{2.0f, 1.2f * splashSwell(hazard), 2.0f} * size);
    drawAt(hazard, xVec3{1.0f, 3.75f * splashColumn(hazard.progress), 1.0f} * size);
}

void renderGlob(NPCHazard& hazard) {
    drawAt(hazard, globShape(hazard.progress) * (2.0f * hazard.scaleNow));
}

// clang-format off
/// In the order of `en_npchaz`, from `NPC_HAZ_BOOMSMOKE` on.
const HazDraw draws[] = {
    {[](NPCHazard& h) { return 0.25f * ARCH(h.progress); }, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return 0.25f * ARCH(h.progress); }, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return 0.35f * (1.0f - h.progress); }, {1, 1.5f, 1}, 2},
    {[](NPCHazard&) { return 0.6f; }, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return 1.0f - h.progress; }, {1, 2, 1}, 2},
    {[](NPCHazard& h) { return 0.2f * ARCH(h.progress); }},
    {[](NPCHazard& h) { return 0.2f * (1.0f - h.progress); }, {1, 2, 1}, 2},
    {},
    {},
    {[](NPCHazard& h) { return fadeInTheAir(h, 0.25f); }, {1, 1, 1}, 6},
    {[](NPCHazard& h) {
         if (h.lifeLeft > 1.0f) {
             return 1.0f;
         }
         h.flags.clear(HAZ_FLAG_OPAQUE);
         return h.lifeLeft;
     }, {1, 1, 1}, 2},
    {nullptr, {0.75f, 0.5f, 0.75f}, 2},
    {[](NPCHazard& h) { return fadeInTheAir(h, 0.25f); }, {1, 1, 1}, 1},
    {splashSwell},
    {[](NPCHazard& h) { return fadeAtEnd(h, 0.25f, 0.8f); }, {2, 3.5f, 2}, 2},
    {[](NPCHazard& h) { return fadeInTheAir(h, 0.2f); }, {1, 1, 1}, 6},
    {},
    {[](NPCHazard&) { return 0.75f; }, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return fadeAtEnd(h, 0.75f, 0.5f); }, {1, 1, 1}, 1},
    {[](NPCHazard& h) { return 0.75f * (1.0f - h.progress); }, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return fadeAtEnd(h, 0.75f, 0.35f); }},
    {},
    {nullptr, {1, 1, 1}, 2},
    {[](NPCHazard& h) { return 0.5f * (1.0f - h.progress); }, {1, 1.75f, 1}, 2},
    {[](NPCHazard&) { return 1.0f; }, {1, 1, 1}, 1},
    {splashSwell},
};
// clang-format on
static_assert(std::size(draws) == NPC_HAZ_NOMORE - 1);

}  // namespace

void NPCHazard::Render() {
    if (!model || kind == NPC_HAZ_NONE || kind >= NPC_HAZ_NOMORE) {
        return;
    }
    const HazDraw& rule = draws[kind - 1];
    if (rule.alpha) {
        SetAlpha(rule.alpha(*this));
    }
    switch (kind) {
        case NPC_HAZ_MUSHROOM:
        case NPC_HAZ_DECOY:
        case NPC_HAZ_BONEBLAST:
            return;
        case NPC_HAZ_PUPPYNUKE:
            renderPuppyNuke(*this);
            return;
        case NPC_HAZ_CHUCKBLAST:
        case NPC_HAZ_VISSPLASH:
            renderSplash(*this);
            return;
        case NPC_HAZ_OILGLOB:
            renderGlob(*this);
            return;
        case NPC_HAZ_MONCLOUD:
            renderMonCloud();
            return;
        default:
            drawAt(*this, rule.shape * (rule.factor * scaleNow));
            return;
    }
}
