/*
 * Spins, fades and draws pickups, and feeds their auras, sparkles and shadows. Tables keyed by
 * kind decide which effects a pickup gets. One rotation and one fade level are shared:
 * zEntPickupUpdateLooks advances them, and the drawing code copies them into the pickups it
 * handles. Underwear at full health goes to the model buckets, while other visible pickups are
 * culled and drawn directly. Sparkles need the emitter stored by zEntPickupFindFX and are skipped
 * while it is null.
 */
#include "world/objects/zEntPickupRender.h"

#include <algorithm>

#include "effects/bursts/xFXAura.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/materials/xFXMaterial.h"
#include "effects/tanks/zParPTank.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "platform/base/convert.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"

namespace {

// Caps the rate at rest. Rates in flight are passed on without this cap.
constexpr float SPARKLE_MAX_RATE = 30.0f;
constexpr float sparkleRange = 30.0f;

struct Sparkle {
    PickupKind what;
    float volumeSize;
    float rateAtRest;  ///< One unit from the camera.
    // Used as it stands, whatever the distance. Zero means no sparkles in flight.
    float rateInFlight;
    iColor_tag color;
};

constexpr iColor_tag whiteSparkle = {0xFF, 0xFF, 0xFF, 0xFF};
constexpr iColor_tag goldenSparkle = {0xFF, 0xFF, 0xE0, 0xFF};

// A kind without a row neither sparkles nor gets an environment map, since zEntPickupSetupLooks
// searches this table too.
constexpr Sparkle ShinySparklyTable[] = {
    {ShinyColor::Red, 0.15f, 50.0f, 25.0f, whiteSparkle},
    {ShinyColor::Yellow, 0.2f, 50.0f, 50.0f, whiteSparkle},
    {ShinyColor::Green, 0.2f, 50.0f, 100.0f, whiteSparkle},
    {ShinyColor::Blue, 0.25f, 75.0f, 150.0f, whiteSparkle},
    {ShinyColor::Purple, 0.4f, 110.0f, 200.0f, whiteSparkle},
    {PickupItem::Spatula, 0.4f, 20.0f, 0.0f, goldenSparkle},
    {PickupItem::GoldenUnderwear, 0.15f, 10.0f, 0.0f, goldenSparkle},
};

struct Aura {
    PickupKind what;
    float size;
    float height;
    iColor_tag color;
};

constexpr Aura zPickupAuraTable[] = {
    {PickupItem::Spatula, 5.0f, 0.0f, {0xF0, 0xEB, 0xE0, 0x80}},
    {PickupItem::GoldenUnderwear, 5.0f, 0.0f, {0xF0, 0xEB, 0xE0, 0x80}},
    {PickupItem::Sock, 3.0f, 0.1f, {0xF0, 0xFF, 0xF0, 0x80}},
    {PickupItem::Ball, 3.0f, 0.0f, {0x80, 0x80, 0x80, 0x80}},
    {PickupItem::SteeringWheel, 3.0f, 0.5f, {0xC0, 0xC0, 0xC0, 0x80}},
    {PickupItem::ArtPiece, 5.0f, 0.5f, {0xC0, 0xC0, 0xC0, 0x80}},
    {PickupItem::Crystal, 5.0f, 0.3f, {0xC0, 0xB4, 0xF0, 0x80}},
};

xMat3x3 sPickupOrientation = g_I3;
float sUnderwearFade = 1.0f;
xParEmitter* gEmitShinySparkles = nullptr;

// Finds the first row for the pickup's kind, or null if there is none, so a second row for the
// same kind would never be used.
template <class Row, std::size_t count>
const Row* rowFor(const zEntPickup& pickup, const Row (&table)[count]) {
    const Row* row = std::ranges::find(table, pickup.what, &Row::what);
    return row != std::end(table) ? row : nullptr;
}

// Left squared so that range checks need no square root. Callers must compare it with a squared
// distance.
float cameraDistance2(const zEntPickup& pickup) {
    return xVec3Dist2(xEntGetPos(&pickup), globals.camera.matrix.pos);
}

bool healthIsFull() {
    return globals.player.health == globals.player.maxHealth;
}

// Effects.

void addAura(zEntPickup& pickup) {
    if (const Aura* aura = rowFor(pickup, zPickupAuraTable)) {
        xFXAuraAdd(&pickup, xEntGetPos(&pickup) + g_Y3 * aura->height, aura->color, aura->size);
    }
}

// Overrides the emitter's settings for this one call. Birth and death get the same colour, so a
// particle does not change tint as it ages.
void sparkleAround(const zEntPickup& pickup, const Sparkle& sparkle, float rate, float dt) {
    using enum ParCustomFlag;
    xParEmitterCustomSettings settings;
    settings.flags = {Rate, Position, ColorBirth, ColorDeath, Radius};
    settings.pos = xEntGetPos(&pickup);
    settings.radius = sparkle.volumeSize;
    settings.rate.set(rate, rate, 1.0f, ParInterpMode::ConstA);
    const u8 channels[] = {sparkle.color.r, sparkle.color.g, sparkle.color.b, sparkle.color.a};
    for (int i = 0; i < 4; ++i) {
        settings.colorBirth[i].set(channels[i], channels[i], 1.0f, ParInterpMode::ConstA);
        settings.colorDeath[i] = settings.colorBirth[i];
    }
    xParEmitterEmitCustom(gEmitShinySparkles, dt, &settings);
}

// Turns the rate into a particle count for one nominal frame and puts each particle on a randomly
// chosen vertex of the model. The same vertex may be chosen more than once.
void sparkleOnVertices(const zEntPickup& pickup, float rate) {
    constexpr int mostAtOnce = 64;
    const RpGeometry& geometry = *pickup.model->data->geometry;
    xParEmitterSetRate(gEmitShinySparkles, rate);
    // The upper limit is the size of the buffer below, so the span cannot run past it.
    const int count =
        std::min(zParPTankConvertEmitRate(gEmitShinySparkles, nominalFrameStep), mostAtOnce);
    // Must come before the span is made and a vertex is drawn: a negative count would become a
    // huge span length, and an empty mesh has no vertex to pick.
    if (count <= 0 || geometry.numVertices == 0) {
        return;
    }
    xVec3 buffer[mostAtOnce];
    const std::span<xVec3> points(buffer, count);
    for (xVec3& point : points) {
        const xVec3& vertex = geometry.morphTargets[0].verts[xRandomIndex(geometry.numVertices)];
        // Vertices are in model space, so they go through the pickup's frame to land on it in the
        // world.
        point = xMat4x3Toworld(xEntGetFrame(&pickup), vertex);
    }
    zParPTankSpawnSparkles(points);
}

void emitSparkles(const zEntPickup& pickup, const Sparkle& sparkle, float rate, float dt) {
    if (!gEmitShinySparkles || rate == 0.0f) {
        return;
    }
    if (gPTankDisable) {
        sparkleAround(pickup, sparkle, rate, dt);
    } else {
        sparkleOnVertices(pickup, rate);
    }
}

// Drawing.

bool isShown(const zEntPickup& pickup) {
    return xEntIsVisible(&pickup) && !pickup.model->flags.has(ModelFlag::Hidden);
}

bool isFaded(const zEntPickup& pickup) {
    return pickup.what == PickupItem::Underwear && healthIsFull();
}

// Shiny objects in flight do not count, so they keep the common spin and lose their shadow, while
// items do the opposite.
bool isFlyingItem(const zEntPickup& pickup) {
    return pickup.what.isItem() && pickup.state == PickupState::Flying;
}

void draw(zEntPickup& pickup) {
    // Pickups with animation keys and items in flight keep the rotation they already have.
    if (!pickup.anim.keys && !isFlyingItem(pickup)) {
        zEntPickupJoinSpin(&pickup);
    }
    xMat4x3& mat = xEntGetFrame(&pickup);
    // The scale is in the frame just for the render call. Without the copy back, a pickup that
    // keeps its own rotation would grow with every draw: at scale 2 it would be drawn at 2, then
    // 4, then 8.
    const xMat3x3 unscaled = mat;
    xMat3x3SMul(mat, mat, pickup.scale);
    iModelRender(pickup.model->data, pickup.model->mat);
    xMat3x3Copy(mat, unscaled);
}

/// Draws it if it is in view, and answers whether its shadow may be.
bool cullAndDraw(zEntPickup& pickup) {
    constexpr float shadowReach = 10.0f;
    const xMat4x3& mat = xEntGetFrame(&pickup);
    bool shadowCulled = true;
    // The model and its shadow are tested separately, the shadow down to ten units below. A pickup
    // out of view can therefore still answer that its shadow is needed.
    if (!iModelCullPlusShadow(pickup.model->data, mat, mat.pos - g_Y3 * shadowReach,
                              shadowCulled)) {
        draw(pickup);
    }
    return !shadowCulled;
}

bool castsShadow(const zEntPickup& pickup) {
    using enum PickupState;
    return pickup.state == Idle || pickup.state == Falling || pickup.state == Resting ||
           isFlyingItem(pickup);
}

// Alpha is 80 up to 10 units from the camera and falls to 0 at 12. At 11 units it is 40 * (12 -
// 11) = 40.
void addShadow(zEntPickup& pickup) {
    constexpr float fadeStart = 10.0f;
    constexpr float fadeEnd = 12.0f;
    constexpr float alphaPerUnit = 40.0f;
    const float distance2 = cameraDistance2(pickup);
    if (distance2 < SQ(fadeEnd)) {
        const float distance = std::max(xsqrt(distance2), fadeStart);
        pickup.shadowCache.alpha = saturate<u8>(alphaPerUnit * (fadeEnd - distance));
        xShadowSimple_Add(&pickup.shadowCache, &pickup, 0.667f, 1.0f);
    }
}

void set_alpha_blend(xModelInstance& model) {
    model.pipeFlags.setDepth(PipeDepth::Prepass)
        .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha);
}

}  // namespace

void zEntPickupSetupLooks(const zEntPickup* pickup) {
    constexpr float shininess = 0.5f;
    if (rowFor(*pickup, ShinySparklyTable)) {
        xFXAtomicEnvMapSetup(pickup->model->data, xStrHash(effectTexture::bubble), shininess);
    }
}

// The pointer is kept until the next call, so this must run again whenever the scene's emitters
// are replaced.
void zEntPickupFindFX() {
    gEmitShinySparkles = zParEmitterFind(emitterName::shinySparkles);
}

void zEntPickupUpdateLooks(float dt) {
    constexpr float faintest = 0.35f;
    constexpr float fadeRate = 0.5f;
    // Half a turn a second. Steps add up in the shared matrix, so calling this twice in a frame
    // doubles the speed.
    xMat3x3RMulRotY(sPickupOrientation, sPickupOrientation, pi * dt);
    // The level moves between 1 and 0.35 in 1.3 seconds. It climbs back while health is not full,
    // even though underwear is then drawn solid, so a quick refill resumes the fade from wherever
    // the level has reached.
    const float change = healthIsFull() ? -fadeRate * dt : fadeRate * dt;
    sUnderwearFade = std::clamp(sUnderwearFade + change, faintest, 1.0f);
}

void zEntPickupJoinSpin(zEntPickup* pickup) {
    xMat3x3Copy(xEntGetFrame(pickup), sPickupOrientation);
}

void zEntPickup_UpdateFX(zEntPickup* pickup, float dt) {
    addAura(*pickup);
    const float distance2 = cameraDistance2(*pickup);
    const Sparkle* sparkle = rowFor(*pickup, ShinySparklyTable);
    if (sparkle && distance2 < SQ(sparkleRange)) {
        // Sparkles thin out with distance: a red one gives 50 / 10 = 5 at ten units, and 50 at one
        // unit, which is cut to 30. The lower bound on the distance prevents a division by zero
        // when the camera is on the pickup.
        const float rate = sparkle->rateAtRest / std::max(xsqrt(distance2), 0.01f);
        emitSparkles(*pickup, *sparkle, std::min(rate, SPARKLE_MAX_RATE), dt);
    }
}

void zEntPickup_UpdateFlyToInterface(std::span<zEntPickup> pickups) {
    for (zEntPickup& pickup : pickups) {
        if (pickup.state != PickupState::Flying || !pickup.flightEffects) {
            continue;
        }
        addAura(pickup);
        if (const Sparkle* sparkle = rowFor(pickup, ShinySparklyTable)) {
            // There is no frame time here, so the nominal step stands in for it.
            emitSparkles(pickup, *sparkle, sparkle->rateInFlight, nominalFrameStep);
        }
    }
}

void zEntPickup_Render(std::span<zEntPickup> pickups) {
    xLightKit_Enable(globals.player.ent.lightKit, globals.world);
    for (zEntPickup& pickup : pickups) {
        // zEntPickup_RenderList tests isFaded the other way round, so a pickup is drawn by one of
        // the two, provided health does not change between them.
        if (isFaded(pickup) && isShown(pickup)) {
            set_alpha_blend(*pickup.model);
            pickup.model->alpha = sUnderwearFade;
            zEntPickupJoinSpin(&pickup);
            xModelBucket_Add(pickup.model);
        }
    }
}

void zEntPickup_RenderList(std::span<zEntPickup> pickups) {
    for (zEntPickup& pickup : pickups) {
        // The order matters, because cullAndDraw does the drawing. With castsShadow ahead of it,
        // pickups that cast no shadow would not be drawn at all.
        if (isShown(pickup) && !isFaded(pickup) && cullAndDraw(pickup) && castsShadow(pickup)) {
            addShadow(pickup);
        }
    }
}

void zEntPickup_RenderOne(xEnt* ent) {
    auto* pickup = objectCast<zEntPickup>(ent);
    if (pickup && isShown(*pickup)) {
        cullAndDraw(*pickup);
    }
}
