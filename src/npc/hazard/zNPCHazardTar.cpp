// Zez-Ira's tar: the shot, the puddle it leaves where it lands, and the steam over the puddle.

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

/// The shot grows to its full size over the first part of its flight.
constexpr float growingShare = 0.2f;

/// Shared by all tar shots.
s32 shotBubbleCount = 0;
constexpr s32 shotBubblePeriod = 5;

constexpr s32 lingerPeriod = 11;

/// The steam over a puddle ends a little before it.
constexpr float steamShorterBy = 0.25f;

xModelInstance* playerModel() {
    return globals.player.ent.model;
}

/// Where the tar lands: on the level it becomes a puddle, on anything else it is gone.
void land(NPCHazard& shot) {
    shot.pos = hazardPathEndPos(shot);
    xVec3 velocity = hazardPathEndVel(shot);
    const xVec3 normal = shot.arc.impactNormal;
    if (normal != g_O3) {
        xVec3 fall = {0.0f, velocity.y, 0.0f};
        NPCC_Bounce(fall, normal, 0.1f);
        velocity.y = fall.y;
    }
    hazardLaunchShrapnel(HazShrapnel::TarSplatter, shot.model, &velocity);
    if (normal.length2() > 0.1f) {
        shot.ZivZivSplash(&normal);
    }
    if (shot.flags.has(HAZ_FLAG_HITSOLID)) {
        shot.MarkForRecycle();
    } else {
        shot.ReconZivZiv();
    }
}

void endInTheAir(NPCHazard& shot) {
    const xVec3 back = hazardBackFromEnd(shot);
    shot.ZivZivSplash(&back);
    shot.MarkForRecycle();
}

}  // namespace

void NPCHazard::Upd_TTFlight(float) {
    if (!model) {
        MarkForRecycle();
        return;
    }
    scaleNow =
        progress < growingShare ? LERP(progress / growingShare, scaleStart, scaleEnd) : scaleEnd;
    if (!hazardFly(*this, land, endInTheAir)) {
        return;
    }
    if (hazardHurtTest(*this, scaleNow)) {
        hazardLaunchShrapnel(HazShrapnel::TarSplatter, playerModel(), &arc.velocity);
        const xVec3 back = -hazardPathEndVel(*this);
        ZivZivSplash(&back);
        MarkForRecycle();
        return;
    }
    StaggeredCollide();
    if (hazardIsFirstStep(*this)) {
        ZivZivFalumpf();
    } else {
        ZivZivGunkTrail();
    }
    if (hazPaced(shotBubbleCount, shotBubblePeriod)) {
        zFX_SpawnBubbleTrail(pos, 6);
    }
}

void NPCHazard::ReconZivZiv() {
    const xVec3 normal = arc.impactNormal;
    Reconfigure(NPC_HAZ_TTSPILL);
    if (!flags.has(HAZ_FLAG_RECYCLE)) {
        hazardStandOn(*this, normal);
    }
    Start(nullptr, -1.0f);
}

void NPCHazard::Upd_TTSpill(float) {
    if (hazardIsFirstStep(*this) && hazardRoomToSpare()) {
        KickSteamyStinky();
    }
    // The puddle dries up.
    scaleNow = LERP(progress, scaleEnd, scaleStart);
    if (hazardHurtTest(*this, scaleNow)) {
        hazardLaunchShrapnel(HazShrapnel::TarSplatter, playerModel(), nullptr);
    }
    ZivZivLinger();
}

s32 NPCHazard::KickSteamyStinky() {
    return hazardKick(*this, NPC_HAZ_TTSTINK, pos, lifeLeft - steamShorterBy);
}

void NPCHazard::Upd_TTStink(float) {
    scaleNow = LERP(1.0f - progress, scaleStart, scaleEnd);
    hazardHurtTest(*this, scaleNow);
    ZivZivLinger();
}

void NPCHazard::ZivZivFalumpf() {
    constexpr int blobs = 16;
    for (int i = 0; i < blobs; ++i) {
        const xVec3 offset = xVec3{hazSpread(), hazSpread(), hazSpread()} * scaleNow;
        NPAR_EmitZivZivNozzle(pos + offset, g_Y3);
    }
}

void NPCHazard::ZivZivGunkTrail() {
    NPAR_EmitZivZivTrail(pos, g_Y3);
}

void NPCHazard::ZivZivSplash(const xVec3* dir) {
    hazardSplashOut(*this, dir, NPAR_EmitZivZivSplash);
}

void NPCHazard::ZivZivLinger() {
    if (hazPaced(kindCount, lingerPeriod)) {
        NPAR_EmitZivZivSpoil(hazardAcrossFace(*this, 0.75f, 0.1f), g_Y3);
    }
}
