/// The sleepy robot's cinematic lights: the night lamp's cone, which turns from warm to red while
/// it works its spell, and the sleep beam.

#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/support/NPCLights.h"
#include "npc/support/zNPCGeometry.h"
#include "render/cinema/zCutsceneMgr.h"

namespace {

constexpr const char* beamTexture = npcTexture::doraroBeam;

// The lamp's model only supplies the spot of light; the cone is drawn on the robot model's call,
// from that model's own place.
constexpr s32 lampModel = 2;
constexpr s32 lampRobotModel = 3;
constexpr float lampHeight = 2.0f;  ///< Above the ground that its light falls on.
constexpr float lampRadius = 3.5f;
constexpr u8 lampTopAlpha = 96;
constexpr u8 lampBottomAlpha = 16;
// Colours here run from 0 to 1; lampColor scales them to bytes.
constexpr xVec3 warmLight = {1.0f, 1.0f, 0.63f};
constexpr xVec3 spellLight = {0.5f, 0.0f, 0.0f};

/// Cutscene seconds of the spell: the light reddens from the first to the second and fades back
/// from the third to the fourth.
constexpr float spellStarts = 4.8333f;
// The four times must stay strictly ascending: the ramps divide by the gaps between them.
constexpr float spellFull = 5.3333f;
constexpr float spellFades = 11.0f;
constexpr float spellEnds = 11.6667f;

constexpr s32 beamTarget = 0;  ///< The model that the beam strikes.
constexpr s32 beamRobotModel = 2;
constexpr s32 beamBone = 16;
constexpr float beamRadius = 0.5f;
constexpr float beamScroll = 4.55f;  ///< Texture lengths a second.
constexpr u32 beamSlamBubbles = 64;
constexpr float beamSlamSpeed = 1.5f;
constexpr float beamSlamSpread = 3.0f;
// The points sit at 0/6 to 5/6 of the way, and the struck point is added apart, so a call asks for
// 7 times 4, or 28 bubbles.
constexpr int beamTrailPoints = 6;
constexpr u32 beamTrailBubbles = 4;
constexpr RwRGBA white = {255, 255, 255, 255};

/// How far the lamp has turned red, from 0 to 1.
float spellStrength(float time) {
    // Outside the spell the lamp is plain warm, which also keeps these times out of the ramps
    // below.
    if (time < spellStarts || time > spellEnds) {
        return 0.0f;
    }
    if (time >= spellFull && time <= spellFades) {
        return 1.0f;
    }
    // Past the two returns the time is on one of the ramps, so a single test chooses between them.
    // At 5.0833 the rising one gives 0.5 before easing; the falling one is then far above 1, but
    // is not used.
    const float rising = (time - spellStarts) / (spellFull - spellStarts);
    const float falling = 1.0f - (time - spellFades) / (spellEnds - spellFades);
    return EASE(range_limit(time < spellFull ? rising : falling, 0.0f, 1.0f));
}

// The spell changes the colour alone and the alpha passes through. With a strength of 0.5 the
// light is (0.75, 0.5, 0.315), or about 191, 127 and 80 in bytes.
RwRGBA lampColor(float time, u8 alpha) {
    const xVec3 light = xVec3Lerp(warmLight, spellLight, spellStrength(time)) * 255.0f;
    return {saturate<u8>(light.x), saturate<u8>(light.y), saturate<u8>(light.z), alpha};
}

float cutsceneTime(const zCutsceneMgr* manager) {
    return manager->cutscene->time;
}

}  // namespace

void NCIN_DoraroLamp_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        RwRaster* const raster = NPCC_FindRWRaster(npcTexture::doraroNightLight);
        // Stored even when the texture was not found, so the model callback tests the raster as
        // well as the state.
        entry->state = NCINLamp{.raster = raster};
        if (!raster) {
            entry->finish();
        }
    }
}

// Works over two calls, one for each model, with the ground point kept in the entry's state
// between them. The cone uses the point last stored, so if the robot's call came first it would
// use the one from the pass before.
void NCIN_DoraroLamp_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic*, xMat4x3* matrices,
                        u32 modelOrdinal, u32) {
    NCINLamp* const lamp = std::get_if<NCINLamp>(&entry->state);
    if (!lamp || !lamp->raster) {
        return;
    }
    if (ncin::isModel(lampModel, modelOrdinal)) {
        // Straight down in the world, however the lamp is tilted: a lamp at height 5 lights the
        // ground at 3.
        lamp->ground = matrices[0].pos - g_Y3 * lampHeight;
    } else if (ncin::isModel(lampRobotModel, modelOrdinal)) {
        const float time = cutsceneTime(manager);
        NPCCone cone;
        cone.RadiusSet(lampRadius);
        cone.TextureSet(lamp->raster);
        cone.UVBaseSet(0.5f, 0.0f);
        cone.UVSliceSet(1.0f, 1.0f);
        // Both ends take the same time and so the same colour; only the alpha falls, from 96 to
        // 16, so that the light thins toward the ground.
        cone.ColorSet(lampColor(time, lampTopAlpha), lampColor(time, lampBottomAlpha));
        cone.RenderCone(matrices[0].pos, lamp->ground);
    }
}

void NCIN_DoraroDRay_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (closing) {
        entry->finish();
    } else if (entry->isFirstUpdate()) {
        RwRaster* const raster = NPCC_FindRWRaster(beamTexture);
        entry->state = NCINBeam{raster};
        if (!raster) {
            entry->finish();
            return;
        }
        // Comes after the texture test, so a beam that cannot be drawn makes no slam either.
        zFX_SpawnBubbleSlam(entry->posA[0], beamSlamBubbles, twoPi, beamSlamSpeed, beamSlamSpread);
    }
}

// posA[0] is the joint of the effect: the cone runs to it from the robot's bone, and the bubbles
// run on from it to the struck model. Each part is done on its own model's call.
void NCIN_DoraroDRay_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32) {
    const NCINBeam* const beam = std::get_if<NCINBeam>(&entry->state);
    if (!beam || !beam->raster) {
        return;
    }
    const xVec3& source = entry->posA[0];
    if (ncin::isModel(beamTarget, modelOrdinal)) {
        const xVec3& struck = matrices[0].pos;
        for (int point = 0; point < beamTrailPoints; ++point) {
            // Never reaches 1; the spawn after the loop covers the struck end.
            const float share = static_cast<float>(point) / beamTrailPoints;
            zFX_SpawnBubbleTrail(xVec3Lerp(source, struck, share), beamTrailBubbles);
        }
        zFX_SpawnBubbleTrail(struck, beamTrailBubbles);
    } else if (ncin::isModel(beamRobotModel, modelOrdinal)) {
        NPCCone cone;
        cone.RadiusSet(beamRadius);
        cone.ColorSet(white, white);
        // Worked out from the time since the entry began rather than added up, so the scroll does
        // not depend on the frame rate. Two seconds in, the offset is -9.1.
        cone.UVBaseSet(0.0f, -beamScroll * (cutsceneTime(manager) - entry->tym_beg));
        cone.UVSliceSet(0.25f, 0.25f);
        cone.TextureSet(beam->raster);
        cone.RenderCone(ncin::bonePoint(model, matrices, beamBone, {}), source);
    }
}
