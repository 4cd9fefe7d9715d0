// The kinds that stand in one place and grow or fade: explosion balls, bombs and blasts, the
// cattle prod, the machine's smoke and the visual water splash.

#include <cmath>

#include "effects/game/zFXBubbles.h"
#include "effects/lightning/zLightning.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCCommon.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"

namespace {

/// A blast sends its NPC blast once, this far into its life.
constexpr float blastProgress = 0.7f;

/// The prod may hurt once this many seconds have passed; its own life is shorter.
constexpr float prodHarmlessSeconds = 0.25f;

/// Shared by all tubelet blasts.
s32 tubeletSparkCount = 0;
constexpr s32 tubeletSparkPeriod = 4;

/// Hurts every living townsperson around, but not the owner or robots.
void blastOnce(NPCHazard& hazard) {
    // `kindCount` marks the blast as sent. Progress stays above the threshold for the rest of the
    // life, so without the mark the message would go out again on each later step. With a life of
    // 2 seconds it goes out just after 1.4.
    if (hazard.kindCount == 0 && hazard.owner && hazard.flags.has(HAZ_FLAG_HURTS) &&
        hazard.progress > blastProgress) {
        // The reach is the full size, not the size drawn now: a fodder bomb at 0.7 stands at
        // sin(0.7 pi), about 0.81 of the way from `scaleStart` to `scaleEnd`.
        zNPCMsg_AreaNPCExplodeNoRobo(hazard.owner, hazard.scaleEnd, &hazard.pos);
        hazard.kindCount = 1;
    }
}

float lerpScale(const NPCHazard& hazard, float t) {
    return LERP(t, hazard.scaleStart, hazard.scaleEnd);
}

// Only the height is turned over: with `about` at height 2, an end at height 5 comes back at -1,
// with x and z unchanged.
xVec3 mirroredInHeight(const xVec3& end, const xVec3& about) {
    xVec3 offset = end - about;
    offset.y = -offset.y;
    return about + offset;
}

void moveBolt(zLightning* bolt, const xVec3& start, const xVec3& end) {
    if (bolt) {
        zLightningModifyEndpoints(bolt, &start, &end);
    }
}

/// Where the prod's bolt ends: along the owner's facing in the thrust of its attack.
xVec3 prodReach(const NPCHazard& prod) {
    // The result is an offset from the prod, not a place in the world; the caller adds `pos`.
    // Outside the thrust, or without an owner, it is a fresh random offset scaled by the current
    // size, so the bolt jumps about from step to step.
    const float reach = prod.scaleNow;
    const zNPCCommon* const owner = prod.owner;
    if (owner) {
        const float animTime = owner->AnimZoruCurrent();
        if (animTime > 0.8f && animTime < 1.0f) {
            return NPCC_faceDir(owner) * reach + NPCC_rightDir(owner) * (0.2f * xurand());
        }
    }
    return xVec3::create(reach) * xVec3{xurand(), xurand(), xurand()};
}

xVec3 spreadVector(const xVec3& extent) {
    return extent * xVec3{hazSpread(), hazSpread(), hazSpread()};
}

}  // namespace

void NPCHazard::Upd_Explode(float) {
    // The size is set before the hurt test, which takes it as its radius; the other way round the
    // test would lag a step behind the drawing.
    scaleNow = lerpScale(*this, ARCH(progress));
    hazardHurtTest(*this, scaleNow);
    DeathStar();
}

void NPCHazard::DeathStar() {
    if (hazardIsFirstStep(*this)) {
        zFX_SpawnBubbleSlam(pos, 30, twoPi, 5.0f, 2.0f);
    }
    if (progress < 0.16f) {
        const xVec3 posSpread = xVec3::create(0.4f * scaleEnd);
        const xVec3 velSpread = xVec3::create(2.0f);
        zFX_SpawnBubbleTrail(pos, 20, &posSpread, &velSpread);
    }
}

void NPCHazard::Upd_FodBomb(float) {
    // The sine brings it from `scaleStart` to `scaleEnd` at half its life and back again. From 0
    // to 4, it is about 2.8 at progress 0.25, 4 at 0.5 and 2.8 at 0.75.
    scaleNow = lerpScale(*this, std::sin(pi * progress));
    hazardHurtTest(*this, scaleNow);
    blastOnce(*this);
    FodBombBubbles();
}

void NPCHazard::FodBombBubbles() {
    constexpr float ringSeconds = 0.2f;
    if (hazardIsFirstStep(*this)) {
        constexpr xVec3 posSpread = {0.1f, 2.0f, 0.1f};
        constexpr xVec3 velSpread = {2.0f, 12.0f, 2.0f};
        zFX_SpawnBubbleTrail(pos + xVec3{0.0f, -0.5f, 0.0f}, 256, &posSpread, &velSpread);
    } else if (lifeLeft < ringSeconds) {
        // The closing ring swells as the life runs out: `swell` is 0.75 with 0.2 seconds left,
        // 0.875 with 0.1 and 1 at the end, which takes the fourth argument from 3 to 4.
        const float swell = LERP(1.0f - lifeLeft / ringSeconds, 0.75f, 1.0f);
        zFX_SpawnBubbleSlam(pos, 24, pi, 4.0f * swell, swell);
    }
}

void NPCHazard::Upd_PuppyNuke(float) {
    scaleNow = lerpScale(*this, EASE(progress));
    hazardHurtTest(*this, scaleNow);
    blastOnce(*this);
    FodBombBubbles();
}

void NPCHazard::Upd_DuploBoom(float) {
    scaleNow = lerpScale(*this, progress);
    hazardHurtTest(*this, scaleNow);
    blastOnce(*this);
}

// Grows evenly like the duplo boom, but sends no blast to the NPCs around.
void NPCHazard::Upd_TikiThunder(float) {
    scaleNow = lerpScale(*this, progress);
    hazardHurtTest(*this, scaleNow);
}

void NPCHazard::Upd_CattleProd(float) {
    scaleNow = lerpScale(*this, std::sin(pi * progress));
    // Tests the seconds since the start, not progress: started with a life of 0.5, the prod begins
    // to hurt once less than 0.25 is left.
    if (lifeTotal - lifeLeft > prodHarmlessSeconds) {
        hazardHurtTest(*this, scaleNow);
    }
    if (hazardIsFirstStep(*this)) {
        // The 0.05 on each axis keeps the end away from `pos` even while `scaleNow` is 0, so the
        // bolt and its mirror do not start with no length.
        const xVec3 end = pos + xVec3::create(0.05f) +
                          xVec3::create(scaleNow) * xVec3{xurand(), xurand(), xurand()};
        const xVec3 mirrored = mirroredInHeight(end, pos);
        // The bolts are given the prod's remaining life. Either may be null, which `moveBolt`
        // allows for on later steps.
        prod.bolt = hazardStartBolt(en_npclyt::CattleProd, pos, end, lifeLeft);
        prod.boltMirror = hazardStartBolt(en_npclyt::CattleProd, pos, mirrored, lifeLeft);
        return;
    }
    const xVec3 end = pos + prodReach(*this);
    moveBolt(prod.bolt, pos, end);
    moveBolt(prod.boltMirror, pos, mirroredInHeight(end, pos));
}

void NPCHazard::Upd_TubeletBlast(float) {
    scaleNow = lerpScale(*this, progress);
    hazardHurtTest(*this, scaleNow);
    if (hazPaced(tubeletSparkCount, tubeletSparkPeriod)) {
        const xVec3 velocity = xVec3{hazSpread(), xurand(), hazSpread()} * 8.0f;
        NPAR_EmitTubeSparklies(pos + spreadVector(xVec3::create(scaleNow)), velocity);
    }
}

void NPCHazard::Upd_Mushroom(float dt) {
    // Moves by the old velocity, then changes it: at speed 1 with acceleration 2 and a `dt` of 0.5
    // it moves 0.5, and the next step starts at speed 2.
    pos += drift.driftVel * dt;
    drift.driftVel += drift.driftAccel * dt;
    scaleNow = lerpScale(*this, progress);
    hazardEmitCloud(pos, dt);
}

void NPCHazard::Upd_VisSplash(float) {
    scaleNow = lerpScale(*this, progress);
    if (hazardIsFirstStep(*this)) {
        const xVec3 up = Up();
        hazardLaunchShrapnel(HazShrapnel::WaterSplash, model, &up);
    }
    VisSplashSparklies();
}

void NPCHazard::VisSplashSparklies() {
    hazardSprayAcross(*this, 3.5f, NPAR_EmitVSSpray);
}
