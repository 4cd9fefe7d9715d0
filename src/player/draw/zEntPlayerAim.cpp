// What shows the player where a move will go: the target reticle and the bowling lane.

#include <algorithm>

#include "foundation/math/xMath3.h"
#include "npc/common/zNPCCommon.h"
#include "player/zEntPlayerRender.h"
#include "player/zPlayerState.h"
#include "render/shadow/xShadow.h"

namespace {

/// The flying robot's bound lies off his body by so much, along his right, up and facing.
constexpr xVec3 offsetChuck = {0.3f, -0.55f, 0.5f};

void drawHand(RpAtomic* hand, xMat4x3 placement) {
    if (!iModelCull(hand, placement)) {
        iModelRender(hand, &placement);
    }
}

}  // namespace

// The sign tells whether the target lies on the camera's side of the entity. With the entity at 0,
// the camera at z 5 and the target at z 2, the product is 10 and the answer true; a target at z -2
// gives -10 and false.
bool zEntPlayerReticleIsInFront(const xEnt* ent) {
    const xVec3& pos = xEntGetPos(ent);
    return gReticleTarget &&
           (globals.camera.matrix.pos - pos).dot(xEntGetPos(gReticleTarget) - pos) > 0.0f;
}

void zEntPlayer_ReticleRender(xEnt*) {
    RpAtomic* hand = sPlayer.assets.sReticleModel;
    const float alpha = sPlayer.target.sReticleAlpha;
    if (!gReticleTarget || !hand || alpha < 1.0f / 255.0f) {
        return;
    }
    iModelSetMaterialAlpha(hand, saturate<u8>(255.0f * alpha));

    // It keeps its size on the screen, and shrinks onto a new target as it fades in.
    const xMat4x3& camera = globals.camera.matrix;
    const float distance = xVec3Dist(xEntGetPos(gReticleTarget), camera.pos);
    // At full alpha and a distance of 10 the size is 2; at alpha 0.5 it is 6. The floor of 1 takes
    // over nearer than 5 at full alpha, where the hands stop shrinking.
    const float size = std::max(1.0f, (1.0f + 4.0f * (1.0f - alpha)) * 0.2f * distance);

    xVec3 center;
    float radius = 0.0f;
    get_reticle_bound(center, radius);
    // The absolute value makes the hands bounce outwards by up to 0.3 and never dip inside the
    // bound.
    const xVec3 standOff = g_Y3 * (radius + std::fabs(0.3f * isin(sPlayer.target.sReticleRot)));

    // The camera's right axis turned a quarter about the vertical, with no height, so the hands
    // stay upright however the camera pitches.
    const xVec3 at = xVec3{-camera.right.z, 0.0f, camera.right.x}.normal() * size;
    const xVec3 right = {at.z, 0.0f, -at.x};
    const xVec3 up = g_Y3 * size;
    drawHand(hand, {{.right = right, .up = up, .at = at}, center + standOff});
    // Right and up are both negated, which is a half turn about the facing axis and not a mirror
    // image, so the faces keep their winding.
    drawHand(hand, {{.right = -right, .up = -up, .at = at}, center - standOff});
}

// Needs a target, as gReticleTarget is read before any test; zEntPlayer_ReticleRender returns
// early without one.
void get_reticle_bound(xVec3& center, float& radius) {
    xEnt* target = gReticleTarget;
    const xBound& bound = target->bound;
    const xMat4x3& placement = xEntGetFrame(target);
    const zNPCCommon* npc = objectCast<zNPCCommon>(target);

    if (target == grimwake_reticle_ent) {
        center = grimwake_reticle_center;
        radius = grimwake_reticle_radius;
    } else if (npc && npc->SelfType() == NpcType::Doraro) {
        // Half the box's height serves as the radius, so the hands sit at its top and bottom
        // however wide it is.
        center = bound.box.center();
        radius = bound.box.halfExtents().y;
    } else if (npc && npc->SelfType() == NpcType::Chuck) {
        center = bound.sphere.center + xMat3x3RMulVec(placement, offsetChuck);
        radius = 1.2f * bound.sphere.r;
    } else {
        const xSphere local = xModelGetLocalSBound(target->model);
        center = placement.pos + g_Y3 * local.center.y;
        // The model's radius is unscaled, and the length of the up axis supplies the scale: 0.5
        // under a scale of 2 gives 1.
        radius = local.r * placement.up.length();
    }
}

void zEntPlayer_BubbleBowlLaneRender(xEnt* ent) {
    RwRaster* lane = sPlayer.assets.sBowlingLaneRast;
    if (!lane) {
        return;
    }
    // Full growth comes when the timer reaches 4/7. At 0.2 it is 0.35, which puts the centre 4.85
    // ahead of the hero with a radius of 0.875.
    const float grown = range_limit(1.75f * sPlayer.hero.sBubbleBowlTimer, 0.0f, 1.0f);
    const xMat4x3& hero = xEntGetFrame(ent);
    const xVec3 center = hero.pos + hero.up * 2.0f + hero.at * (4.5f + grown);
    const float radius = 0.5f * grown + 0.7f;

    xShadowCache ground;
    xShadowVertical_FillCache(ground, center, radius, 6.0f, 0.65f);
    // The projection looks down along the hero, and its up axis is his facing, so the lane's
    // picture points the way he will bowl.
    const xMat4x3 projector = {{.right = hero.right, .up = hero.at, .at = -hero.up}, center};
    gShadowObjectRadius = radius;
    xShadowVertical_DrawCache(ground, grown, 0.0f, ShadowBlend::Alpha, &projector, lane);
    for (xEnt* receiver : std::span(ground.ent, ground.entCount)) {
        if (xShadowReceiveShadowSetup(receiver)) {
            xShadowReceiveShadow(receiver, grown, ShadowBlend::Alpha, &projector, lane);
        }
    }
}
