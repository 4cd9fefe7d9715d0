/*
 * Handles glove dust and storm rain, two families of one row that share a row type and the update
 * in updateDrifting. Mode 0 picks the single row, at birth for the start values and again at the
 * updates for size and alpha. The two update functions differ only in the table they hand over.
 */
#include "npc/fx/nparRules.h"

namespace {

constexpr float dustAspect = 2.5f;
constexpr en_nparmode onlyMode = {};

/// They drift as thrown, without gravity: the rows' accelerations are never applied.
void updateDrifting(NPARMgmt& mgmt, float dt, const std::array<NPARParmGloveDust, 1>& rows) {
    npcParticleUpdateParty(mgmt, dt, NparBlend::Normal, [&](NPARData& par, float t, float age) {
        const NPARParmGloveDust& row = npcParticleRowOf(rows, par);
        par.pos += par.vel * dt;
        // Full height comes at a fifth of the life: glove dust, which lives 0.4 seconds, is 0.5
        // high and 1.25 wide after 0.08 seconds.
        par.height = npcParticleGrowToFull(row.sizeFirst, row.sizeFull, age);
        par.width = dustAspect * par.height;
        par.color.a = npcParticleAlphaOf(t, row.color.a);
    });
}

}  // namespace

const std::array<NPARParmGloveDust, 1> g_parm_glovedust = {{
    {0.4f, {64, 32, 0, 128}, 0.1f, 0.5f, {0, -2.33f, 0}},
}};

const std::array<NPARParmGloveDust, 1> g_parm_monsoonrain = {{
    {0.2f, {160, 128, 64, 255}, 0.1f, 0.2f, {0, -0.33f, 0}},
}};

void NPARParmGloveDust::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                                  const xVec3* vel) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeFirst, color);
}

void NPAR_Upd_GloveDust(NPARMgmt& mgmt, float dt) {
    updateDrifting(mgmt, dt, g_parm_glovedust);
}

void NPAR_Upd_MonsoonRain(NPARMgmt& mgmt, float dt) {
    updateDrifting(mgmt, dt, g_parm_monsoonrain);
}

void NPAR_EmitGloveDust(const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::GloveDust, g_parm_glovedust, onlyMode, pos, &vel);
}
