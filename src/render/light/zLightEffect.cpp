/*
 * Animates the colours of lights by effects looked up in a small table. Setting an effect clears
 * the timer, and each update counts it down and draws new random colours when it runs out. The
 * flickers jump to the new colour, while the cauldron moves towards it a little each frame. Both
 * rely on the light's effect data, without which no effect is ever set here.
 */
#include "render/light/zLightEffect.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float iLightColor::*channels[] = {&iLightColor::r, &iLightColor::g, &iLightColor::b};

/// From 0 to 1. Not by `xurand`, so that lights leave the game's own sequence alone.
float randomShare() {
    // Sixteen bits are kept, so dividing by 65535 can reach both 0 and 1.
    return static_cast<float>(std::rand() & 0xFFFF) / 65535.0f;
}

/// Dims each channel a little, anew after `base` to `base + range` seconds.
void EffectFlicker(_zLight& light, float dt, float base, float range) {
    float& timer = light.effectData->timer;
    timer -= dt;
    if (timer > 0.0f) {
        return;
    }
    timer = base + range * randomShare();

    const iLightColor full = light.tasset->color;
    iLightColor& color = light.light.color;
    for (const auto channel : channels) {
        // This starts from the asset's colour and not the current one, or the dimming would add up
        // to black. A channel of 1.0 lands between 0.7 and 0.9, and one of 0.05 is held at 0.
        color.*channel = std::clamp(full.*channel - (0.1f + 0.2f * randomShare()), 0.0f, 1.0f);
    }
    iLightSetColor(&light.light, color);
}

void zLightEffectFlickerSlow(_zLight& light, float dt) {
    EffectFlicker(light, dt, 0.2f, 0.3f);
}

void zLightEffectFlicker(_zLight& light, float dt) {
    EffectFlicker(light, dt, 0.05f, 0.2f);
}

void zLightEffectFlickerErratic(_zLight& light, float dt) {
    EffectFlicker(light, dt, 0.0f, 0.1f);
}

void leBlendToCol(iLightColor& color, const iLightColor& target, float step) {
    for (const auto channel : channels) {
        const float now = color.*channel;
        const float goal = target.*channel;
        // The goal bounds the step, so the colour cannot overshoot: from 0.9 to 0.5 by steps of
        // 0.3 it goes to 0.6, then 0.5.
        color.*channel = now > goal ? std::max(now - step, goal) : std::min(now + step, goal);
    }
}

/// Drifts between shades of green.
void zLightEffectCauldron(_zLight& light, float dt) {
    zLightEffectData& data = *light.effectData;
    data.timer -= dt;
    if (data.timer <= 0.0f) {
        data.timer = 0.25f;
        data.target.r = 0.5f * randomShare();
        data.target.g = 0.6f + 0.4f * randomShare();
        data.target.b = 0.5f * randomShare();
    }
    leBlendToCol(light.light.color, data.target, 3.0f * dt);
    iLightSetColor(&light.light, light.light.color);
}

struct EffectRow {
    LightEffect effect;
    void (*update)(_zLight& light, float dt);
};

/// Every other effect leaves its light as it is.
constexpr EffectRow sEffectFuncs[] = {
    {LightEffect::FlickerSlow, zLightEffectFlickerSlow},
    {LightEffect::Flicker, zLightEffectFlicker},
    {LightEffect::FlickerErratic, zLightEffectFlickerErratic},
    {LightEffect::Cauldron, zLightEffectCauldron},
};

const EffectRow* findEffect(LightEffect effect) {
    const EffectRow* row = std::ranges::find(sEffectFuncs, effect, &EffectRow::effect);
    return row != std::end(sEffectFuncs) ? row : nullptr;
}

}  // namespace

void zLightEffectSet(_zLight* light, LightEffect effect) {
    if (!light->effectData) {
        return;
    }
    light->effect = effect;
    if (findEffect(effect)) {
        // A timer at 0 makes the next update draw a colour at once.
        light->effectData->timer = 0.0f;
        zLightOn(light, true);
    }
}

void zLightEffectUpdate(_zLight* light, float dt) {
    if (const EffectRow* row = findEffect(light->effect)) {
        row->update(*light, dt);
    }
}
