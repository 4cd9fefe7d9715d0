// What else flies: Rir's bone and the smoke where it lands, the junk a dying robot scatters, and
// the bits that a respawning robot throws.

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMath.h"
#include "npc/hazard/zNPCHazardKinds.h"

namespace {

/// Each shared by all hazards of its kind.
s32 boneBubbleCount = 0;
s32 fragmentBubbleCount = 0;
s32 bitsWakeCount = 0;
constexpr s32 trailPeriod = 4;

/// Bits reach their full size in the first quarter of their flight.
constexpr float bitsGrowingShare = 0.25f;

}  // namespace

void NPCHazard::Upd_BoneFlight(float dt) {
    if (lifeLeft < dt) {
        const bool onTheLevel = flags.has(HAZ_FLAG_GROUNDHIT);
        if (onTheLevel) {
            pos = hazardPathEndPos(*this);
        }
        if (onTheLevel && !flags.has(HAZ_FLAG_HITSOLID)) {
            ReconArfBone();
        } else {
            MarkForRecycle();
        }
        return;
    }
    if (hazardIsFirstStep(*this)) {
        hazardLaunchArc(*this);
    }
    hazardPlaceOnPath(*this);
    if (hazPaced(boneBubbleCount, trailPeriod)) {
        zFX_SpawnBubbleTrail(pos, 1);
    }
    if (hazardHurtTest(*this, scaleNow)) {
        MarkForRecycle();
    } else {
        StaggeredCollide();
    }
}

void NPCHazard::ReconArfBone() {
    Reconfigure(NPC_HAZ_BONEBLAST);
    Start(nullptr, -1.0f);
}

void NPCHazard::Upd_BoneBlast(float dt) {
    scaleNow = LERP(progress, scaleStart, scaleEnd);
    hazardHurtTest(*this, scaleNow);
    hazardEmitCloud(pos, dt);
}

void NPCHazard::Upd_FunFrag(float) {
    const bool first = hazardIsFirstStep(*this);
    if (first) {
        arc.velocity = {2.5f * hazSpread(), 4.0f + 5.0f * xurand(), 2.5f * hazSpread()};
    }
    scaleNow = LERP(progress, scaleStart, scaleEnd);
    if (first) {
        PreCollide();
    }
    hazardPlaceOnPath(*this);
    if (hazPaced(fragmentBubbleCount, trailPeriod)) {
        zFX_SpawnBubbleTrail(pos, 1);
    }
}

void NPCHazard::Upd_RoboBits(float) {
    scaleNow = progress > bitsGrowingShare
                   ? scaleEnd
                   : LERP(progress / bitsGrowingShare, scaleStart, scaleEnd);
    if (hazardIsFirstStep(*this)) {
        // They fly the time they were given, through whatever the path meets.
        const float flightTime = lifeLeft;
        hazardLaunchArc(*this);
        lifeLeft = flightTime;
        lifeTotal = flightTime;
    }
    hazardPlaceOnPath(*this);
    if (hazPaced(bitsWakeCount, trailPeriod)) {
        DisperseBubWake(scaleNow, arc.velocity);
    }
}
