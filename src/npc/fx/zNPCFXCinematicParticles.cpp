/// Cinematic particles of the NPC families: smoke from Zez-Ira's gun and the tube robot's fire
/// spiral. Families that no robot of the scene set up show nothing.

#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/fx/zNPCSupplement.h"
#include "render/cinema/zCutsceneMgr.h"

namespace {

/// Cutscene seconds in which the gun fires, and the smoke is thrown along the blast.
constexpr float gunFires = 22.0f;
constexpr float gunFiring = 1.1667f;
constexpr float smokeRise = 2.0f;  ///< Units a second up the bone, give or take as much.
constexpr float blastLeast = 0.5f;
constexpr float blastMost = 15.0f;  ///< More than the least, at the start of the blast.

constexpr s32 spiralModel = 3;
constexpr s32 spiralBone = 26;
constexpr float spiralSpeed = 5.0f;
constexpr float spiralShortest = 0.25f;
constexpr float spiralLongest = 1.0f;

/// How hard the gun blows the smoke along its blast at that time.
float blastStrength(float time) {
    if (time < gunFires || time > gunFires + gunFiring) {
        return 0.0f;
    }
    const float fired = range_limit((time - gunFires) / gunFiring, 0.0f, 1.0f);
    const float jitter = 1.0f + 0.25f * (xurand() - 0.5f);
    return (blastLeast + blastMost * ARCH3(1.0f - fired)) * jitter;
}

}  // namespace

void NCIN_TTGunSmoke_AR(const zCutsceneMgr* manager, NCINEntry* entry, RpAtomic* model,
                        xMat4x3* matrices, u32 modelOrdinal, u32) {
    if (!ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    const xVec3 pos = xMat4x3Toworld(bone, entry->posA[0]);
    const float rise = smokeRise + smokeRise * (xurand() - 0.5f);
    const xVec3 vel = g_Y3 * rise + entry->posB[0] * blastStrength(manager->cutscene->time);
    NPAR_EmitZivZivSmoke(pos, vel);
}

void NCIN_FireSpiral_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (!closing) {
        return;
    }
    if (NPARMgmt* flames = NPAR_FindParty(en_nparptyp::TubeSpiral)) {
        flames->KillAll();
    }
    entry->finish();
}

void NCIN_FireSpiral_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                        u32 modelOrdinal, u32) {
    if (!ncin::isModel(spiralModel, modelOrdinal)) {
        return;
    }
    const xVec3 flame = ncin::bonePoint(model, matrices, spiralBone, {});
    const xVec3 outward = (flame - matrices[0].pos).horizontal();
    const float life = range_limit(entry->window(), spiralShortest, spiralLongest);
    NPAR_EmitTubeSpiralCin(flame, xVec3Normalized(outward) * spiralSpeed, life);
}
