/*
 * Runs a fixed pool of 48 bolts and hands each to the Func or the chain code by its type.
 * zLightningAdd takes a free slot, zLightningUpdate counts down the time and updates the shape,
 * and zLightningRender draws the bolts that are both active and visible. zLightningInit comes
 * first, since it empties the pool and looks up the texture and the spark emitter.
 */
#include "effects/lightning/zLightning.h"

#include <algorithm>

#include "effects/effectDrawing.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/lightning/zLightningShapes.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/renderState.h"

namespace {

/// Both times of a bolt that has no timer, so that it draws at full strength.
constexpr float standingTime = 0.1f;

std::array<zLightning, 48> sLightning;
RwRaster* sLightningRaster = nullptr;
xParEmitter* sSparkEmitter = nullptr;

bool isActive(const zLightning& bolt) {
    return bolt.flags.has(LightningFlag::Active);
}

zLightning* FindFreeLightning() {
    const auto bolt = std::ranges::find_if_not(sLightning, isActive);
    return bolt != sLightning.end() ? &*bolt : nullptr;
}

void countDown(zLightning& bolt, float dt) {
    // A bolt without a timer keeps its 0.1 seconds and so does not expire.
    if (!bolt.flags.has(LightningFlag::NoTimer)) {
        bolt.timeLeft -= dt;
    }
    if (bolt.timeLeft > 0.0f) {
        return;
    }
    if (bolt.flags.has(LightningFlag::Keep)) {
        // The slot stays taken, so the holder's pointer still means this bolt until
        // zLightningKill.
        bolt.timeLeft = 0.0f;
        bolt.flags.clear(LightningFlag::Visible);
    } else {
        // From here zLightningAdd may give the slot to another bolt, so an old pointer to it no
        // longer holds.
        bolt.flags.clear(LightningFlag::Active);
    }
}

/// They are born white and die in the bolt's colour.
void throwSparks(const zLightning& bolt, float dt) {
    const bool restingFrame = xrand() % 4 == 0;
    if (restingFrame) {
        return;
    }
    using enum ParCustomFlag;
    xParEmitterCustomSettings sparks;
    sparks.flags = {ThisCallOnly, Position, ColorBirth, ColorDeath};
    // The chain needs at least one point, or the remainder has a divisor of 0.
    sparks.pos = bolt.chain.points[xrand() % bolt.chain.totalPoints];
    const u8 deathColor[] = {bolt.color.r, bolt.color.g, bolt.color.b, 0};
    for (int channel = 0; channel < 4; ++channel) {
        sparks.colorBirth[channel].set(255.0f);
        sparks.colorDeath[channel].set(deathColor[channel]);
    }
    xParEmitterEmitCustom(sSparkEmitter, dt, &sparks);
}

void UpdateLightning(zLightning& bolt, float dt) {
    // A bolt that expires here is still updated this once, but no longer drawn.
    countDown(bolt, dt);
    if (bolt.type == LightningType::Func) {
        zLightningFuncUpdate(bolt, dt);
        return;
    }
    zLightningChainUpdate(bolt, dt);
    if (bolt.flags.has(LightningFlag::Sparks) && sSparkEmitter) {
        throwSparks(bolt, dt);
    }
}

void RenderLightning(const zLightning& bolt) {
    if (bolt.type == LightningType::Func) {
        zLightningFunc_Render(bolt);
    } else {
        zLightningChainRender(bolt);
    }
}

}  // namespace

xVec3 lightningNormal(const xVec3& direction) {
    if (std::fabs(direction.y) > 0.999f) {
        return g_X3;
    }
    const auto [x, y, z] = direction;
    // This is up with its part along the direction taken out, which needs a direction of length 1:
    // (0.6, 0.8, 0) gives (-0.48, 0.36, 0), normalized to (-0.8, 0.6, 0). Near the vertical it
    // would shrink towards 0, hence the case above.
    return xVec3Normalized({-x * y, x * x + z * z, -z * y});
}

void zLightningInit() {
    sLightning = {};
    sLightningRaster = rasterOf(findEffectTexture(xStrHash(effectTexture::lightning)));
    sSparkEmitter = zParEmitterFind(emitterName::egSpark);
    zLightningFuncInitShared();
}

zLightning* zLightningAdd(const _tagLightningAdd& description) {
    zLightning* bolt = FindFreeLightning();
    if (!bolt) {
        return nullptr;
    }
    bolt->type = description.type;
    bolt->flags = description.flags | LightningFlag::Active | LightningFlag::Visible;
    bolt->color = description.color;
    if (bolt->type == LightningType::Func) {
        zLightningFuncCreate(*bolt, description);
    } else {
        zLightningChainCreate(*bolt, description);
    }
    bolt->totalTime = bolt->flags.has(LightningFlag::NoTimer) ? standingTime : description.time;
    bolt->timeLeft = bolt->totalTime;
    return bolt;
}

void zLightningModifyEndpoints(zLightning* bolt, const xVec3* start, const xVec3* end) {
    if (bolt->type == LightningType::Func) {
        // Both pointers must be set for a Func bolt, as they are read here; a chain is handed the
        // pointers themselves.
        zLightningFuncPlace(*bolt, *start, *end);
    } else {
        zLightningChainPlace(*bolt, start, end);
    }
}

void zLightningShow(zLightning* bolt, bool show) {
    bolt->flags.set(LightningFlag::Visible, show);
}

void zLightningKill(zLightning* bolt) {
    // Frees the slot at once, without waiting for the next update.
    bolt->flags.clear({LightningFlag::Active, LightningFlag::Keep});
}

void zLightningUpdate(float dt) {
    for (zLightning& bolt : sLightning) {
        if (isActive(bolt)) {
            UpdateLightning(bolt, dt);
        }
    }
    // Runs once per call, whether or not a Func bolt is active.
    zLightningFuncUpdateShared(dt);
}

void zLightningRender() {
    if (sLightningRaster) {
        RwRenderStateSet(rwState::textureRaster, sLightningRaster);
    }
    blendAdditively();
    for (const zLightning& bolt : sLightning) {
        if (isActive(bolt) && bolt.flags.has(LightningFlag::Visible)) {
            RenderLightning(bolt);
        }
    }
}
