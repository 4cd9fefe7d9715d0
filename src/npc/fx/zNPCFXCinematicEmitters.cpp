/// Cinematic particle emitters of the scene: the boss's jets and flames driven from a cutscene
/// model's bone, the landing shockwave's growing ring and the goo that a lever lets flow.

#include <algorithm>

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/xParEmitterShapes.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/particles/xParGroup.h"
#include "effects/particles/xParSys.h"
#include "foundation/math/xVec3.h"
#include "npc/fx/zNPCFXCinematicEffects.h"
#include "world/flow/zGlobals.h"

namespace {

/// No bone moved this far: until the first emission, the last position lies beyond it.
constexpr float farAway = 1e9f;

/// A bone that moves farther than this between two emissions has jumped, not moved.
constexpr float maxBoneStep = 5.0f;

constexpr const char* shockwaveEmitter = emitterName::shockwave;
constexpr float shockwaveStartRadius = 1.0f;
constexpr float shockwaveLastRadius = 10.0f;
constexpr float shockwaveGrowth = 20.0f;  ///< Units a second at radius 1, slower as it grows.

constexpr const char* gooEmitter = emitterName::fudgeEmit;
constexpr float gooFlow = 400.0f;  ///< Particles a second as the lever's bone points down.

void switchOn(xParEmitter* emitter, bool on) {
    emitter->flags.set(ParEmitterFlag::On, on);
}

/// The first value of the rate, which the property asset keeps for all emitters that share it.
void setRate(xParEmitter& emitter, float perSecond) {
    xParInterp rate = emitter.prop->rate;
    rate.a = perSecond;
    emitter.prop->rate = rate;
}

xParEmitter* heldEmitter(NCINEntry& entry) {
    const NCINEmitter* const held = std::get_if<NCINEmitter>(&entry.state);
    return held ? held->emitter : nullptr;
}

/// Finds the bone emitter on the first update and takes its bone when the entry asks for it.
void boneParticles(NCINEntry* entry, bool closing, const char* emitterName) {
    if (closing) {
        entry->finish();
        return;
    }
    if (!entry->isFirstUpdate()) {
        return;
    }
    xParEmitter* const emitter = zParEmitterFind(emitterName);
    if (!emitter || !emitter->asset || emitter->asset->shape != EmitterShape::EntityBone) {
        entry->finish();
        return;
    }
    entry->state = NCINEmitter{emitter};
    // Written into the table: a second play starts from where the first left off.
    if (entry->posA[1].y < 0.0f) {
        entry->posA[1].y = emitter->asset->shapeAs<xPEEntBone>().bone + 0.1f;
        entry->posB[0] = xVec3::create(farAway);
    }
}

void emitOne(xParEmitter& emitter, const xMat4x3& bone, const xVec3& pos, const xVec3& vel,
             float dt) {
    xPar* const particle = xParGroupAddPar(emitter.system->group);
    if (!particle) {
        return;
    }
    xParEmitterGiveLook(&emitter, particle);
    particle->pos = pos;
    xParEmitterEmitSetTexIdxs(particle, emitter.system);
    particle->vel = vel;
    xParEmitterEmitEntBone(particle, emitter.asset, dt, bone);
}

}  // namespace

void NCIN_Par_BDORR_JET_1_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_BDORR_JET_1");
}

void NCIN_Par_BDORR_JET_2_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_BDORR_JET_2");
}

void NCIN_Par_BDORR_QZB_FLAMES_1_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_FLAMES_1");
}

void NCIN_Par_BDORR_QZB_FLAMES_2_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_FLAMES_2");
}

void NCIN_Par_BDORR_QZB_JET_1_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_JET_1");
}

void NCIN_Par_BDORR_QZB_JET_2_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_JET_2");
}

void NCIN_Par_BDORR_QZB_SMOKE_1_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_SMOKE_1");
}

void NCIN_Par_BDORR_QZB_SMOKE_2_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, "PAREMIT_QZB_SMOKE_2");
}

void NCIN_Par_CIN_BIGDUP_SMOKE_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, emitterName::cinBigdupSmoke);
}

void NCIN_Par_CIN_BIGDUP_SPAWN_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, emitterName::cinBigdupSpawn);
}

void NCIN_Par_CIN_PLATFORM_JETS_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    boneParticles(entry, closing, emitterName::cinPlatformJets);
}

/// Emits as the emitter itself would from a bone of an entity.
void NCIN_EntityBonePar_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model,
                           xMat4x3* matrices, u32 modelOrdinal, u32) {
    xParEmitter* const emitter = heldEmitter(*entry);
    if (!emitter || !emitter->system || !emitter->system->group ||
        !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    const float dt = globals.frameStep;
    const s32 due = xParEmitterWithinLimit(emitter, xParEmitterAdvance(emitter, dt));

    xMat4x3 bone;
    get_bone_matrix(bone, entry, model, matrices);
    xVec3 pos;
    xVec3 vel;
    xParEmitterTransformEntBone(pos, vel, *emitter->asset, bone);
    const xVec3 moved = pos - entry->posB[0];
    entry->posB[0] = pos;
    vel *= dt;
    if (emitter->flags.has(ParEmitterFlag::AddSourceMotion) && moved.length2() <= SQ(maxBoneStep)) {
        vel += moved;
    }
    for (s32 i = 0; i < due; ++i) {
        emitOne(*emitter, bone, pos, vel, dt);
    }
}

void NCIN_B101Shockwave_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (entry->isFirstUpdate() && !closing) {
        xParEmitter* const emitter = zParEmitterFind(shockwaveEmitter);
        if (!emitter || !emitter->asset) {
            entry->finish();
            return;
        }
        entry->state = NCINEmitter{emitter};
        if (be<float>* radius = xParEmitterShapeRadius(*emitter->asset)) {
            *radius = shockwaveStartRadius;
        }
        emitter->asset->pos = entry->posA[0];
    }
    xParEmitter* const emitter = heldEmitter(*entry);
    if (closing) {
        if (emitter) {
            switchOn(emitter, false);
        }
        entry->finish();
        return;
    }
    be<float>* const radius = xParEmitterShapeRadius(*emitter->asset);
    if (!radius) {
        switchOn(emitter, false);
        entry->finish();
        return;
    }
    const float now = *radius;
    *radius = now + shockwaveGrowth * globals.frameStep / xsqrt(now);
    switchOn(emitter, true);
    if (*radius > shockwaveLastRadius) {
        switchOn(emitter, false);
        entry->finish();
    }
}

void NCIN_GooLever_Upd(const zCutsceneMgr*, NCINEntry* entry, bool closing) {
    if (entry->isFirstUpdate() && !closing) {
        xParEmitter* const emitter = zParEmitterFind(gooEmitter);
        if (!emitter || !emitter->prop) {
            entry->finish();
            return;
        }
        entry->state = NCINEmitter{emitter};
        setRate(*emitter, 0.0f);
    }
    if (closing) {
        if (xParEmitter* emitter = heldEmitter(*entry)) {
            setRate(*emitter, 0.0f);
        }
        entry->finish();
    }
}

void NCIN_GooLever_AR(const zCutsceneMgr*, NCINEntry* entry, RpAtomic* model, xMat4x3* matrices,
                      u32 modelOrdinal, u32) {
    xParEmitter* const emitter = heldEmitter(*entry);
    if (!emitter || !ncin::isModel(entry->model(), modelOrdinal)) {
        return;
    }
    xMat4x3 lever;
    get_bone_matrix(lever, entry, model, matrices);
    setRate(*emitter, std::max(0.0f, -gooFlow * lever.at.y));
}
