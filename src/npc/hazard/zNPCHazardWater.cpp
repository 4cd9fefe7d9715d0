// Chuck's water missile, the splash column it becomes, and the blobs the splash throws.

#include <algorithm>

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSoundNames.h"
#include "sound/xSnd.h"

namespace {

constexpr const char* splashSound = npcSound::chuSplash;

/// Shared by all missiles.
s32 missileWakeCount = 0;
constexpr s32 missileWakePeriod = 4;

constexpr int blobsThrown = 7;
constexpr s32 blobTrailPeriod = 6;

/// The splash hurts only while it rises.
constexpr float harmfulShare = 0.75f;

/// A blob grows this share of its life squared, and then keeps its size.
constexpr float blobGrowingShare = 0.15f;

/// Flat enough that blobs go on the way the missile went.
constexpr float facesUp = 0.86f;

}  // namespace

void NPCHazard::Upd_ChuckBomb(float dt) {
    // The last step is caught before the missile moves again. A ground hit puts the splash at the
    // exact end of the path; otherwise it opens at the position of the step before.
    if (lifeLeft < dt) {
        if (flags.has(HAZ_FLAG_GROUNDHIT)) {
            pos = hazardPathEndPos(*this);
        }
        ReconChuck();
        return;
    }
    if (hazardIsFirstStep(*this)) {
        hazardLaunchArc(*this);
    }
    hazardPlaceOnPath(*this);
    OrientToDir(arc.velocity, true);
    if (hazPaced(missileWakeCount, missileWakePeriod)) {
        DisperseBubWake(scaleNow, arc.velocity);
    }
    // A hit turns this same hazard into the splash, so the missile's collision step must not run
    // after it.
    if (hazardHurtTest(*this, scaleNow)) {
        ReconChuck();
    } else {
        StaggeredCollide();
    }
}

void NPCHazard::DisperseBubWake(float size, const xVec3& v) {
    // Normalising `v` keeps the wake one and a half sizes behind at any speed.
    const xVec3 behind = pos - v.normal() * (1.5f * size);
    // These axes lie across the flight because the missile was turned along its velocity earlier
    // in the same step.
    const xVec3 posSpread =
        Up() * (0.5f * size * hazSpread()) + Right() * (0.5f * size * hazSpread());
    const xVec3 velSpread = Up() * (8.0f * hazSpread()) + Right() * (8.0f * hazSpread());
    zFX_SpawnBubbleTrail(behind, 16, &posSpread, &velSpread);
}

void NPCHazard::ReconChuck() {
    // Both are copied out before `Reconfigure` changes the kind, since the splash needs the normal
    // to lie on the surface and the blobs need the missile's velocity.
    const xVec3 normal = arc.impactNormal;
    const xVec3 thrown = arc.velocity;
    Reconfigure(NPC_HAZ_CHUCKBLAST);
    if (!flags.has(HAZ_FLAG_RECYCLE)) {
        hazardSplat(*this, normal);
    }
    Start(nullptr, -1.0f);
    // Room is checked once for the whole batch, so a later blob can still fail to start;
    // `KickBlooshBlob` copes with that.
    if (hazardRoomToSpare()) {
        for (int i = 0; i < blobsThrown; ++i) {
            KickBlooshBlob(thrown);
        }
    }
}

void NPCHazard::Upd_ChuckBlast(float) {
    scaleNow = LERP(progress, scaleStart, scaleEnd);
    if (progress < harmfulShare && hazardPlayerMayBeHurt(*this) &&
        ColPlyrCyl(scaleNow, 0.5f * scaleNow)) {
        HurtThePlayer();
    }
    if (hazardIsFirstStep(*this)) {
        xSndPlay3D(xStrHash(splashSound), xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, &pos,
                   5.0f, 15.0f, sound_category::Effects, 0.0f);
        WaterSplash(nullptr);
    }
    WavesOfEvil();
}

void NPCHazard::WaterSplash(const xVec3* dir) {
    HazBurstFrame frame = hazardBurstFrame(*this, nullptr);
    // A given direction replaces the whole frame. `right` comes last because it is built from the
    // other two.
    if (dir) {
        frame.up = *dir;
        frame.at = NPCC_MakePerp(*dir);
        frame.right = frame.up.cross(frame.at);
    }
    constexpr int each = 8;
    for (int i = 0; i < each; ++i) {
        // The random amounts only tilt the drip: after normalising, its speed is 10 whatever they
        // were.
        const xVec3 drip = frame.up * (1.5f + 0.5f * xurand()) +
                           frame.at * (hazSign() * (0.5f + xurand())) +
                           frame.right * (hazSign() * (0.5f + xurand()));
        NPAR_EmitH2ODrips(pos, drip.normal() * 10.0f);
    }
    for (int i = 0; i < each; ++i) {
        const xVec3 drop = frame.up + frame.at * (hazSign() * 1.5f * xurand()) +
                           frame.right * (hazSign() * 1.5f * xurand());
        NPAR_EmitH2ODrops(pos, drop.normal() * 7.0f);
    }
}

void NPCHazard::WavesOfEvil() {
    hazardSprayAcross(*this, 5.5f, NPAR_EmitH2OSpray);
}

s32 NPCHazard::KickBlooshBlob(const xVec3& v) {
    HazKick result;
    NPCHazard* const blob = hazardKickNew(*this, NPC_HAZ_CHUCKBLOOSH, result);
    if (!blob) {
        return result;
    }
    // The velocity has to be in place before `Start` sets the blob going.
    xVec3& thrown = blob->arc.velocity;
    thrown = Up() * (5.0f + 5.0f * xurand()) + At() * (hazSpread() * (2.5f + 3.5f * xurand())) +
             Right() * (hazSpread() * (2.5f + 3.5f * xurand()));
    const xVec3 onward = v.horizontal();
    const float speed = onward.length();
    // Near-level ground means a tilt of up to about 31 degrees. The minimum speed also keeps the
    // division below away from zero.
    if (Up().dot(g_Y3) > facesUp && speed > 0.5f) {
        // Adds a quarter of the missile's ground speed, at most 2.5: a speed of 6 adds 1.5, while
        // 20 would give 5 and is cut to 2.5.
        thrown += onward * (std::min(0.25f * speed, 2.5f) / speed);
    }
    const xVec3 start = pos + Up() * 0.35f;
    blob->Start(&start, -1.0f);
    return result;
}

void NPCHazard::Upd_ChuckBloosh(float) {
    // It stops growing early, well short of its end size.
    const float growth = SQ(progress / blobGrowingShare);
    // The share serves twice, as divisor and as limit. At progress 0.05 growth is 0.11 and the
    // size still follows it; at 0.06 it is 0.16, so the size stays as last set.
    if (growth <= blobGrowingShare) {
        scaleNow = LERP(growth, scaleStart, scaleEnd);
    }
    if (hazardIsFirstStep(*this)) {
        PreCollide();
    }
    hazardPlaceOnPath(*this);
    OrientToDir(arc.velocity, false);
    if (hazPaced(kindCount, blobTrailPeriod)) {
        // The velocity is not normalised here, so a faster blob leaves its trail farther behind:
        // at size 0.4 and speed 10, 2 units.
        NPAR_EmitH2OTrail(pos - arc.velocity * (0.5f * scaleNow));
    }
}
