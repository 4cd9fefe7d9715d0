/*
 * Keeps a fixed pool of glow records and draws each as two additive squares that turn opposite
 * ways. An aura is added again in each frame under its owner's address, and the frame number
 * stamped on it decides whether it shows. The update moves the one turn and pulse that all auras
 * share, and frees records not added in the current frame. Rendering draws all glows first and
 * then the pickups that own one, so that these lie over the light. Without the texture nothing is
 * updated or drawn.
 */
#include "effects/bursts/xFXAura.h"

#include <algorithm>
#include <functional>

#include "effects/effectDrawing.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/camera.h"
#include "platform/kit/renderState.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntPickupRender.h"
#include "world/scene/zScene.h"

namespace {

constexpr float turnSpeed = 0.5f;
constexpr float pulseSpeeds[] = {2.0f, 2.3f};
constexpr float pulseDepth = 0.1f;

/// A glow is drawn this much nearer than it is, so that the ground does not cut it.
constexpr float pullToCamera = 2.0f;

struct Aura {
    xVec3 pos;
    iColor_tag color;
    float size = 0.0f;
    void* owner = nullptr;  ///< Null for a free record.
    u32 frame = 0;          ///< Of the last add.
};

struct _xFXAuraAngle {
    float angle = 0.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
};

std::array<Aura, 32> sAura;
RwTexture* gAuraTex = nullptr;

std::array<_xFXAuraAngle, 2> sAuraAngle;  ///< Of the two layers, which turn opposite ways.
std::array<float, 2> sAuraPulse;          ///< Of the width and of the height.
std::array<float, 2> sAuraPulseAng;

bool isShown(const Aura& aura) {
    return aura.frame == gFrameCount;
}

/// Null for an owner that is anything else.
zEntPickup* asPickup(void* owner) {
    const std::span<zEntPickup> pickups = globals.sceneCur->block<zEntPickup>();
    // The owner can be any address, so it is only compared here and not read. std::less orders
    // unrelated pointers reliably, which the plain operator does not promise.
    const std::less<const void*> before;
    const bool inBlock =
        !before(owner, pickups.data()) && before(owner, pickups.data() + pickups.size());
    return inBlock ? static_cast<zEntPickup*>(owner) : nullptr;
}

void RenderRotatedBillboard(const xVec3& pos, const _xFXAuraAngle& turn, float width, float height,
                            iColor_tag color, bool flip) {
    const RwCamera* camera = rwEngineGetCurrentCamera();
    if (!camera || !camera->frame) {
        return;
    }
    const xMat4x3& view = camera->frame->matrix;
    // A little beyond the near plane, so that a glow pulled towards the camera is not clipped.
    const float nearest = camera->nearPlane + 0.1f;
    const float distance = xVec3Dist(pos, view.pos);
    if (distance < nearest) {
        return;
    }
    // Position and size shrink by the same factor, so the glow looks as large as before. At
    // distance 10 it is drawn at 8 and at 0.8 of its size. Close by, the lower limit holds: at 2.5
    // with a nearest of 0.6, it is drawn at 0.6.
    const float scale = std::max(distance - pullToCamera, nearest) / distance;
    const xVec3 center = xVec3Lerp(view.pos, pos, scale);
    const xVec3 right = view.right * (0.5f * width * (1.0f + sAuraPulse[0]) * scale);
    const xVec3 up = view.up * (0.5f * height * (1.0f + sAuraPulse[1]) * scale);
    // These run from the centre to the corners, so the size is measured from corner to corner. At
    // angle 0 the first points up and the second right, and the square stands on its tip.
    const xVec3 diagonal = right * turn.sine + up * turn.cosine;
    const xVec3 crossDiagonal = right * turn.cosine - up * turn.sine;

    constexpr float textureEdge = 0.999f;
    // Flipping swaps the ends of both texture axes, which turns the picture by half a turn, so the
    // two layers do not show the same image.
    const float from = flip ? textureEdge : 0.0f;
    const float to = textureEdge - from;
    TriangleBatch().addQuad(effectVertex(center - diagonal, color, from, from),
                            effectVertex(center + crossDiagonal, color, to, from),
                            effectVertex(center - crossDiagonal, color, from, to),
                            effectVertex(center + diagonal, color, to, to));
}

void renderGlows() {
    // Fog is put back afterwards as it was found; the other states are left at fixed values.
    const bool fog = rwRenderStateGet(rwState::fogEnable);
    RwRenderStateSet(rwState::textureRaster, rasterOf(gAuraTex));
    RwRenderStateSet(rwState::vertexAlpha, true);
    blendAdditively();
    RwRenderStateSet(rwState::depthTest, true);
    // The two layers and neighbouring glows overlap, and must not hide one another or the pickups
    // drawn later. The depth test stays on, so nearer things still cover them.
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::fogEnable, false);

    for (const Aura& aura : sAura) {
        if (isShown(aura)) {
            RenderRotatedBillboard(aura.pos, sAuraAngle[0], aura.size, aura.size, aura.color,
                                   false);
            RenderRotatedBillboard(aura.pos, sAuraAngle[1], aura.size, aura.size, aura.color, true);
        }
    }

    blendNormally();
    RwRenderStateSet(rwState::depthWrite, true);
    RwRenderStateSet(rwState::fogEnable, fog);
}

}  // namespace

void xFXAuraInit() {
    if (!gAuraTex) {
        xFXAuraSetup();
    }
    sAura = {};
}

void xFXAuraSetup() {
    gAuraTex = findEffectTexture(xStrHash(effectTexture::aura));
}

void xFXAuraSceneExit() {
    // Cleared so that the next xFXAuraInit looks the texture up again; it does so only when there
    // is none.
    gAuraTex = nullptr;
    sAura = {};
}

void xFXAuraAdd(void* owner, const xVec3& pos, iColor_tag color, float size) {
    // An owner keeps its record, so a second add in the same frame replaces the first. The owner
    // must not be null, which marks a free record. When all 32 are taken, a new owner's aura is
    // left out.
    auto aura = std::ranges::find(sAura, owner, &Aura::owner);
    if (aura == sAura.end()) {
        aura = std::ranges::find(sAura, nullptr, &Aura::owner);
    }
    if (aura != sAura.end()) {
        *aura = {pos, color, size, owner, gFrameCount};
    }
}

void xFXAuraUpdate(float dt) {
    if (!gAuraTex) {
        return;
    }
    for (std::size_t i = 0; i < sAuraPulse.size(); ++i) {
        // The two speeds differ, so width and height drift out of step. Each changes by a tenth at
        // most.
        sAuraPulseAng[i] = xAngleClampFast(sAuraPulseAng[i] + pulseSpeeds[i] * dt);
        sAuraPulse[i] = pulseDepth * isin(sAuraPulseAng[i]);
    }
    const float angle = xDangleClamp(sAuraAngle[0].angle + turnSpeed * dt);
    sAuraAngle[0] = {angle, icos(angle), isin(angle)};
    // The opposite angle has the same cosine and the negated sine.
    sAuraAngle[1] = {-angle, icos(angle), -isin(angle)};

    for (Aura& aura : sAura) {
        if (!isShown(aura)) {
            aura.owner = nullptr;
        }
    }
}

void xFXAuraRender() {
    if (!gAuraTex) {
        return;
    }
    renderGlows();
    for (const Aura& aura : sAura) {
        if (zEntPickup* pickup = isShown(aura) ? asPickup(aura.owner) : nullptr) {
            zEntPickup_RenderOne(pickup);
        }
    }
}
