// Dodav's oil: the bubble it lobs with its dark streak, the puddle where it lands, the burst that
// the puddle throws up, and the globs that rise from it. Oil makes the player slip.

#include <algorithm>

#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCSupplement.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSoundNames.h"
#include "sound/xSnd.h"

namespace {

constexpr const char* burstSound = npcSound::zivSaucehit;

/// Shared by all oil bubbles.
s32 bubbleTrailCount = 0;
constexpr s32 bubbleTrailPeriod = 4;

constexpr float streakWidth = 0.35f;
constexpr s32 vapourPeriod = 11;

/// Seconds between globs, give or take an eighth.
constexpr float globInterval = 1.5f;
/// A puddle throws no glob in its last second.
constexpr float globsUntil = 1.0f;
constexpr float globLongest = 2.0f;

/// A glob grows this share of its life squared, and then keeps its size.
constexpr float globGrowingShare = 0.25f;

/// A bubble and a burst hurt within this share of their size.
constexpr float oilReach = 0.75f;

void slipOnContact(NPCHazard& oil) {
    if (hazardPlayerMayBeHurt(oil) && oil.ColPlyrSphere(oil.scaleNow)) {
        NPCC_Slick_MakePlayerSlip(oil.owner);
    }
}

void giveOffVapours(NPCHazard& oil) {
    if (hazPaced(oil.kindCount, vapourPeriod)) {
        NPAR_EmitOilVapors(hazardAcrossFace(oil, 0.75f, 0.1f));
    }
}

/// The puddle spreads fast, stays, and shrinks back at the end.
float puddleSize(const NPCHazard& puddle) {
    constexpr float spreading = 0.15f;
    constexpr float shrinking = 0.75f;
    const float t = puddle.progress;
    const float spread = puddle.scaleEnd - puddle.scaleStart;
    if (t <= spreading) {
        return puddle.scaleStart + spread * EASE(t / spreading);
    }
    if (t >= shrinking) {
        return puddle.scaleStart + spread * EASE(1.0f - (t - shrinking) / (1.0f - shrinking));
    }
    return puddle.scaleEnd;
}

void land(NPCHazard& bubble) {
    bubble.pos = hazardPathEndPos(bubble);
    const xVec3 normal = bubble.arc.impactNormal;
    if (normal.length2() > 0.1f) {
        bubble.OilSplash(&normal);
    }
    if (bubble.flags.has(HAZ_FLAG_HITSOLID)) {
        bubble.MarkForRecycle();
    } else {
        bubble.ReconSlickOil();
    }
}

void endInTheAir(NPCHazard& bubble) {
    const xVec3 back = hazardBackFromEnd(bubble);
    bubble.OilSplash(&back);
    bubble.MarkForRecycle();
}

}  // namespace

void NPCHazard::Upd_OilBubble(float) {
    if (!hazardFly(*this, land, endInTheAir)) {
        return;
    }
    if (hazardIsFirstStep(*this)) {
        arc.streak = NPCC_StreakCreate(en_npcstreak::OilBubble);
    }
    if (arc.streak != HAZ_NOSTREAK) {
        StreakUpdate(arc.streak, streakWidth);
    }
    if (hazPaced(bubbleTrailCount, bubbleTrailPeriod)) {
        NPAR_EmitOilTrailz(pos + Up() * (scaleNow * hazSpread()) +
                           Right() * (scaleNow * hazSpread()));
    }
    if (hazardHurtTest(*this, oilReach * scaleNow)) {
        NPCC_Slick_MakePlayerSlip(owner);
        const xVec3 back = -hazardPathEndVel(*this);
        OilSplash(&back);
        MarkForRecycle();
    } else {
        StaggeredCollide();
    }
}

void NPCHazard::StreakUpdate(u32 streakID, float width) {
    const xVec3 edge = Up() * width + At() * (0.5f * width);
    const xVec3 middle = framePos();
    xFXStreakUpdate(streakID, middle - edge, middle + edge);
}

void NPCHazard::ReconSlickOil() {
    const xVec3 normal = arc.impactNormal;
    Reconfigure(NPC_HAZ_OILOOZE);
    if (!flags.has(HAZ_FLAG_RECYCLE)) {
        hazardSplat(*this, normal);
    }
    Start(nullptr, -1.0f);
}

void NPCHazard::OilSplash(const xVec3* dir) {
    hazardSplashOut(*this, dir, NPAR_EmitOilSplash);
}

void NPCHazard::Upd_OilOoze(float dt) {
    scaleNow = puddleSize(*this);
    if (hazardIsFirstStep(*this)) {
        if (hazardRoomToSpare()) {
            KickOilBurst();
        }
        kindTimer = jittered(globInterval);
    }
    if (kindTimer < 0.0f && lifeLeft > globsUntil) {
        KickOilGlobby();
        kindTimer = jittered(globInterval);
    }
    countDown(kindTimer, dt);
    slipOnContact(*this);
    giveOffVapours(*this);
}

s32 NPCHazard::KickOilBurst() {
    return hazardKick(*this, NPC_HAZ_OILBURST, pos + Up() * 0.4f, -1.0f);
}

s32 NPCHazard::KickOilGlobby() {
    return hazardKick(*this, NPC_HAZ_OILGLOB, hazardAcrossFace(*this, 0.5f),
                      std::min(globLongest, lifeLeft));
}

void NPCHazard::Upd_OilBurst(float) {
    scaleNow = LERP(progress, scaleStart, scaleEnd);
    hazardHurtTest(*this, oilReach * scaleNow);
    if (hazardIsFirstStep(*this)) {
        xSndPlay3D(xStrHash(burstSound), xSndEffectVolume, 0.0f, xSndPriorityNormal, {}, &pos, 3.0f,
                   15.0f, sound_category::Effects, 0.0f);
    }
}

void NPCHazard::Upd_OilGlob(float dt) {
    // It stops growing early, well short of its end size.
    const float growth = SQ(progress / globGrowingShare);
    if (growth <= globGrowingShare) {
        scaleNow = LERP(growth, scaleStart, scaleEnd);
    }
    pos += drift.driftVel * dt;
    drift.driftVel += drift.driftAccel * dt;
    slipOnContact(*this);
    giveOffVapours(*this);
}
