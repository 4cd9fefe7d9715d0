/*
 * Passes the scene hooks on to the particle parties and the pool of ground caches, and builds the
 * bubble burst, the splash and the slip out of services that live elsewhere.
 * NPCSupplement_ScenePrepare has to run before NPCSupplement_ScenePostInit, since it clears all
 * parties and would undo the set-up of VisSplash. The effects keep nothing here: a burst is
 * emitted point by point, a splash lives on as a hazard and a slip as fields of the player record.
 */
#include "npc/fx/zNPCSupplement.h"

#include <algorithm>

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCCommon.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/hazard/zNPCHazard.h"
#include "world/flow/zGlobals.h"

namespace {

// The ball burst: rings of points stacked up a ball that stands on the centre.
constexpr int burstRings = 16;
constexpr int burstPointsPerRing = 20;
constexpr float burstRingSpacing = 0.375f;
constexpr float burstRadius = 3.0f;
constexpr float burstJitter = 0.1f;

// Splashes: from the smallest to the largest strength, the life runs between these.
constexpr float smallSplash = 1.5f;
constexpr float largeSplash = 10.0f;
constexpr float smallSplashSeconds = 0.25f;
constexpr float largeSplashSeconds = 1.15f;
constexpr float usualSplashSeconds = 0.35f;

constexpr float slipSeconds = 4.0f;
constexpr float slipFriction = 0.01f;

/// From -reach to reach.
float jitterOf(float reach) {
    return reach * 2.0f * (xurand() - 0.5f);
}

// Each step owns a slice of 18 degrees and its point falls at random inside it, so a ring looks
// uneven but has no large gaps. The jitter then shifts the point by up to 0.1 along each axis.
xVec3 burstPoint(const xVec3& center, float height, float radius, int step) {
    constexpr float stepAngle = twoPi / burstPointsPerRing;
    const float angle = range_limit(stepAngle * step + stepAngle * xurand(), 0.0f, twoPi);
    const xVec3 onRing = {radius * isin(angle), height, radius * icos(angle)};
    return center + onRing +
           xVec3{jitterOf(burstJitter), jitterOf(burstJitter), jitterOf(burstJitter)};
}

}  // namespace

void NPCSupplement_Startup() {}

void NPCSupplement_Shutdown() {}

void NPCSupplement_ScenePrepare() {
    NPAR_ScenePrepare();
    // A holder that left with the last scene never gave its cache back.
    NPCC_ShadowCacheReset();
}

void NPCSupplement_ScenePostInit() {
    NPAR_PartySetup(en_nparptyp::VisSplash);
}

// The parties stay set up, so NPCSupplement_ScenePostInit need not run again after a reset.
void NPCSupplement_SceneReset() {
    NPAR_SceneReset();
    NPCC_ShadowCacheReset();
}

void NPCSupplement_SceneFinish() {
    NPAR_SceneFinish();
}

void NPCSupplement_Timestep(float dt) {
    NPAR_Timestep(dt);
}

void NPCC_BurstBubble(en_npcburst kind, const xVec3& center) {
    for (int ring = 0; ring < burstRings; ++ring) {
        const float height = burstRingSpacing * ring;
        // ARCH3 gives the ball its outline over heights 0 to 6. Ring 0 has radius 0, ring 4 at
        // height 1.5 has 2.625, ring 8 at height 3 has the full 3, and ring 15 at 5.625 is back to
        // about 1.
        const float radius = burstRadius * ARCH3(0.5f * height / burstRadius);
        for (int step = 0; step < burstPointsPerRing; ++step) {
            const xVec3 point = burstPoint(center, height, radius, step);
            if (kind == en_npcburst::OilShieldPop) {
                NPAR_EmitOilShieldPop(point);
            } else {
                zFX_SpawnBubbleTrail(point, 1);
            }
        }
    }
}

void NPCC_MakeASplash(const xVec3& pos, float strength) {
    float life = usualSplashSeconds;
    if (strength < 0.0f) {
        strength = smallSplash;
    } else {
        // A strength of 5.75 is halfway from 1.5 to 10 and lives 0.7 s. Above 10 the life stays at
        // 1.15 s while the size goes on growing; from 0 to 1.5 both stay at their least.
        const float share =
            std::clamp((strength - smallSplash) / (largeSplash - smallSplash), 0.0f, 1.0f);
        life = LERP(share, smallSplashSeconds, largeSplashSeconds);
        strength = std::max(strength, smallSplash);
    }
    NPCHazard* const splash = HAZ_Acquire();
    if (!splash) {
        return;
    }
    if (!splash->ConfigHelper(NPC_HAZ_VISSPLASH)) {
        // The hazard is already acquired here, so it has to be given up before leaving.
        splash->Discard();
        return;
    }
    splash->SetNPCOwner(nullptr);
    splash->scaleEnd = strength;
    splash->Start(&pos, life);
}

void NPCC_Slick_MakePlayerSlip(zNPCCommon* npc) {
    zPlayerRecord& player = globals.player;
    // A longer slip already under way is not cut short, but the friction is replaced either way.
    player.forcedSlipTimer = std::max(player.forcedSlipTimer, slipSeconds);
    player.forcedSlipFriction = slipFriction;
    if (npc) {
        npc->YouOwnSlipFX();
    }
}
