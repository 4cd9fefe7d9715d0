// The Zudiduz's storm cloud: it drifts to a point over the player's head, keeps clear of its owner,
// flashes warnings at the ground while the player is elsewhere, and strikes a player who stands
// under it for a second. It thins when it hides the player, and throws a shadow.

#include <algorithm>
#include <cmath>

#include "collision/shapes/xCollis.h"
#include "effects/lightning/zLightning.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCCommon.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/zNPCGeometry.h"
#include "platform/kit/renderState.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

/// How far above the player's feet the cloud would sit.
constexpr float hoverHeight = 4.0f;

/// Squared distances across: under the cloud, and clear of the player or the owner.
constexpr float underCloud2 = 1.0f;
constexpr float clearOf2 = 2.0f;
/// Up or down from the cloud, the player is too far to be struck.
constexpr float strikeReach = 10.0f;

/// Seconds under the cloud before a strike, and until the next count begins.
constexpr float strikeAfter = 1.0f;
constexpr float strikeLasts = 0.25f;
constexpr float boltSeconds = 1.5f;

/// How far down a warning bolt reaches.
constexpr float warnDrop = 7.0f;
constexpr float warnSight = 10.0f;

/// The cloud ends within this once it has no reason to stay.
constexpr float lingering = 1.0f;

/// Of the size: growing in and shrinking out.
constexpr float sizeRamp = 0.25f;

/// All clouds between them refill their shadow's ground once in this many draws.
s32 shadowRefillCount = 0;
constexpr s32 shadowRefillPeriod = 14;

xVec3 playerPos() {
    return xEntGetPos(&globals.player.ent);
}

/// The owner's say in the cloud's life. False when the cloud is to go at once.
bool heedOwner(NPCHazard& cloud, float& ownerDist2, xVec3& fromOwner) {
    const zNPCCommon* const owner = cloud.owner;
    if (!owner) {
        ownerDist2 = -1.0f;
        return true;
    }
    ownerDist2 = owner->XZDstSqToPos(cloud.pos, &fromOwner);
    if (ownerDist2 < hazSmallLength) {
        fromOwner = NPCC_rightDir(owner);
        ownerDist2 = 1.0f;
    }
    const HazCloudData& data = cloud.cloud;
    const bool offLeash = xVec3Dist2(cloud.pos, data.anchor) > SQ(data.leash);
    if (!owner->IsHealthy() || offLeash) {
        cloud.lifeLeft = std::min(cloud.lifeLeft, lingering);
    } else if (!xEntIsVisible(owner) || npcCutsceneIsPlaying()) {
        cloud.lifeLeft = -1.0f;
        cloud.MarkForRecycle();
        return false;
    }
    return true;
}

void driftToPlayer(NPCHazard& cloud, float ownerDist2, const xVec3& fromOwner, float dt) {
    const xVec3 toHover = playerPos() + xVec3{0.0f, hoverHeight, 0.0f} - cloud.pos;
    const float distance = toHover.length();
    const float speed = cloud.cloud.speed;
    if (ownerDist2 >= 0.0f && ownerDist2 < clearOf2) {
        cloud.pos += fromOwner * (speed * dt / std::sqrt(ownerDist2));
    } else if (distance > 0.1f) {
        cloud.pos += toHover * (speed * dt / distance);
    } else {
        // Close enough: it eases across, and its height, as it always has, jumps.
        cloud.pos += {toHover.x * 0.75f * dt, toHover.y, toHover.z * 0.75f * dt};
    }
}

float grownSize(const NPCHazard& cloud) {
    const float elapsed = cloud.lifeTotal - cloud.lifeLeft;
    const float size = cloud.scaleEnd - cloud.scaleStart;
    if (elapsed < sizeRamp) {
        return elapsed / sizeRamp * size;
    }
    return cloud.lifeLeft > sizeRamp ? cloud.scaleEnd : cloud.lifeLeft / sizeRamp * size;
}

void countTimeUnder(NPCHazard& cloud, const xVec3& toPlayer, float across2, float dt) {
    HazCloudData& data = cloud.cloud;
    if (across2 > underCloud2 && !data.strike) {
        data.underZoru = 0.0f;
    } else if (std::fabs(toPlayer.y) > strikeReach) {
        data.underZoru = 0.0f;
    } else {
        data.underZoru += dt;
    }
}

void flashWarning(NPCHazard& cloud, float dt) {
    HazCloudData& data = cloud.cloud;
    if (data.warn) {
        zLightningModifyEndpoints(data.warn, &cloud.pos, &data.warnTarget);
        hazardEmitZapWarn(data.warnTarget, dt);
        return;
    }
    if (cloud.owner) {
        cloud.owner->SndPlayRandom(NpcSound::Lightning);
    }
    const float reach = cloud.scaleNow;
    data.warnTarget = cloud.pos + xVec3{reach * hazSpread(), -warnDrop, reach * hazSpread()};
    xCollis blocked = {.flags = xCollisAllVectors};
    if (!NPCC_HaveLOSToPos(cloud.pos, data.warnTarget, warnSight, nullptr, &blocked)) {
        data.warnTarget.y += warnDrop - blocked.dist;
    }
    data.warn = hazardStartBolt(en_npclyt::StormWarning, cloud.pos, data.warnTarget, boltSeconds);
}

void endWarning(HazCloudData& data) {
    hazardKillBolt(data.warn);
    data.warnTarget = g_O3;
}

/// Warnings flash in the odd seconds of its age, while the player is not under it.
void warnTheGround(NPCHazard& cloud, float across2, float ownerDist2, float dt) {
    HazCloudData& data = cloud.cloud;
    if (data.strike) {
        return;
    }
    const bool oddSecond = static_cast<s32>(cloud.lifeTotal - cloud.lifeLeft) % 2 == 1;
    if (across2 > clearOf2 && ownerDist2 > clearOf2 && oddSecond) {
        flashWarning(cloud, dt);
    } else {
        endWarning(data);
    }
}

void strikePlayer(NPCHazard& cloud, float ownerDist2) {
    HazCloudData& data = cloud.cloud;
    if (data.underZoru <= strikeAfter) {
        return;
    }
    if (data.strike) {
        if (data.underZoru > strikeAfter + strikeLasts) {
            hazardKillBolt(data.strike);
            data.underZoru = 0.0f;
        }
        return;
    }
    if (ownerDist2 > clearOf2) {
        const xVec3 target = playerPos();
        data.strike = hazardStartBolt(en_npclyt::StormStrike, cloud.pos, target, boltSeconds);
        cloud.HurtThePlayer();
    }
}

/// Thinner when it hides the player, and when the camera is close.
float cameraFade(const NPCHazard& cloud, float cameraDist2) {
    constexpr float nearest2 = 16.0f;
    constexpr float near2 = 36.0f;
    constexpr float hidesAbove = 0.86f;
    constexpr float thinnest = 0.7f;
    float alpha = 1.0f;
    if (cameraDist2 >= nearest2) {
        const xVec3& camera = globals.camera.matrix.pos;
        const float lineUp = (playerPos() - camera).normal().dot((cloud.pos - camera).normal());
        if (lineUp > hidesAbove) {
            const float k =
                std::clamp(1.0f - (lineUp - hidesAbove) / (1.0f - hidesAbove), 0.0f, 1.0f);
            alpha = LERP(EASE(k), thinnest, 1.0f);
        }
    }
    if (cameraDist2 < nearest2) {
        return thinnest;
    }
    if (cameraDist2 < near2) {
        return LERP(EASE((cameraDist2 - nearest2) / (near2 - nearest2)), thinnest, alpha);
    }
    return alpha;
}

float lifeFade(float t) {
    constexpr float ramp = 0.15f;
    if (t < ramp) {
        return t / ramp;
    }
    return t < 1.0f - ramp ? 1.0f : (1.0f - t) / ramp;
}

void castShadow(NPCHazard& cloud, float cameraDist2) {
    constexpr float shadowRange2 = 400.0f;
    RwRaster* const raster = hazardShadowRaster(en_hazmodel::Cloud);
    if (!raster || !cloud.shadowCache || cameraDist2 >= shadowRange2) {
        return;
    }
    const bool refill = hazPaced(shadowRefillCount, shadowRefillPeriod);
    const float intensity = std::clamp(0.3f + 1.0f - cameraDist2 / shadowRange2, 0.0f, 1.0f);
    // This kit projects along the frame's at axis: straight down, with the picture turned as the
    // cloud is.
    xMat4x3 projector;
    projector.right = cloud.Right();
    projector.up = cloud.At();
    projector.at = g_NY3;
    projector.pos = cloud.pos;
    NPCC_RenderProjTexture(raster, intensity, projector, 1.2f, 10.0f, cloud.shadowCache, refill,
                           nullptr);
}

}  // namespace

void NPCHazard::Upd_MonCloud(float dt) {
    float ownerDist2 = -1.0f;
    xVec3 fromOwner;
    if (!heedOwner(*this, ownerDist2, fromOwner)) {
        return;
    }
    if (globals.player.health < 1) {
        lifeLeft = std::min(lifeLeft, lingering);
    }
    driftToPlayer(*this, ownerDist2, fromOwner, dt);
    scaleNow = grownSize(*this);
    hazardHurtTest(*this, scaleNow);

    const xVec3 toPlayer = playerPos() - pos;
    const float across2 = SQ(toPlayer.x) + SQ(toPlayer.z);
    countTimeUnder(*this, toPlayer, across2, dt);
    warnTheGround(*this, across2, ownerDist2, dt);
    strikePlayer(*this, ownerDist2);
}

void NPCHazard::renderMonCloud() {
    const float cameraDist2 = NPCC_ds2_toCam(pos);
    SetAlpha(LERP(EASE(lifeFade(progress)), 0.0f, cameraFade(*this, cameraDist2)));

    // The inside first, so that it shows behind the outside.
    model->scale = xVec3::create(2.0f * scaleNow);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Front);
    xModelRender(model);
    RwRenderStateSet(rwState::cullMode, RwCullMode::Back);
    xModelRender(model);

    castShadow(*this, cameraDist2);
}
