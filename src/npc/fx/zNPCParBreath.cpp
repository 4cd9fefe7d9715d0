/*
 * Moves, sizes, fades and emits the dog breath particles. An emitter passes a mode, which picks a
 * row of g_parm_dogbreath; the row sets up the newborn particle, and the party update later runs
 * breathRule on it with the same row. The rule also hurts a player who is near, except in the
 * wisps mode.
 */
#include "npc/fx/nparRules.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

// Hurting: any age within the life, and nearer than 0.5.
constexpr float breathHurtAge = 1.0f;
constexpr float breathReachSq = 0.25f;

void breathRule(NPARData& par, float age, float dt) {
    const NPARParmDogBreath& row = npcParticleRowOf(g_parm_dogbreath, par);
    npcParticleDampedMotion(par, row.acc, row.damping, dt, false);
    // ARCH peaks at half life, so a plain particle swells from 0.05 to 0.6 and shrinks back. The
    // alpha below follows the same curve, fading in as well as out.
    const float size = row.sizeFirst + ARCH(age) * (row.sizeMiddle - row.sizeFirst);
    par.width = size;
    par.height = size;
    par.color.a = npcParticleAlphaOf(ARCH(age), row.color.a);
    if (par.mode != nparMode(DogBreathMode::Wisps)) {
        npcParticleHurtPlayerIfNear(par, age, breathHurtAge, breathReachSq);
    }
}

}  // namespace

// Indexed by mode, so the rows must keep the order of DogBreathMode.
const std::array<NPARParmDogBreath, 3> g_parm_dogbreath = {{
    {5.0f, {101, 132, 0, 128}, 0.05f, 0.6f, {0, 5, 0}, 100},
    {0.5f, {101, 132, 0, 128}, 0.06f, 0.2f, {0, 30, 0}, 60},
    {1.5f, {101, 132, 0, 200}, 0.05f, 1.4f, {0, 10, 0}, 85},
}};

void NPARParmDogBreath::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                                  const xVec3* vel) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeFirst, color);
}

void NPAR_Upd_DogBreath(NPARMgmt& mgmt, float dt) {
    npcParticleUpdateParty(mgmt, dt, NparBlend::Normal,
                           [dt](NPARData& par, float, float age) { breathRule(par, age, dt); });
}

void NPAR_EmitDoggyBreath(en_nparmode mode, const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::DogBreath, g_parm_dogbreath, mode, pos, &vel);
}

void NPAR_EmitDoggyWisps(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitDoggyBreath(nparMode(DogBreathMode::Wisps), pos, vel);
}

void NPAR_EmitDoggyAttack(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitDoggyBreath(nparMode(DogBreathMode::Attack), pos, vel);
}
