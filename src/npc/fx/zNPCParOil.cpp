/*
 * Emits and updates the oil bubbles, which shrink from sizeStart to sizeEnd as they die. A mode
 * picks the row of g_parm_oilbub both at birth and in oilBubbleRule, so the rows must follow
 * OilBubbleMode. The pop, trail and vapour emitters pass a null velocity, which leaves the motion
 * of those bubbles to their row's acceleration.
 */
#include "foundation/math/xMath.h"
#include "npc/fx/nparRules.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

/// Of the velocity, kept each update.
constexpr float oilDrag = 0.9f;

void oilBubbleRule(NPARData& par, float t, float age, float dt) {
    const NPARParmOilBub& row = npcParticleRowOf(g_parm_oilbub, par);
    // The position moves by the old velocity. Since the drag applies once an update, speed settles
    // at 9 * acc * dt, where 0.9 * (v + acc * dt) equals v: 1.5 units a second for the splash row
    // at a step of 1/60.
    par.pos += par.vel * dt;
    par.vel += row.acc * dt;
    par.vel *= oilDrag;
    // t falls from 1 to 0 over the life; at 0.5 a shield pop bubble measures 0.1 + 0.5 * 0.3 =
    // 0.25.
    const float shrink = par.mode == nparMode(OilBubbleMode::Trail) ? EASE(t) : t;
    const float size = row.sizeEnd + shrink * (row.sizeStart - row.sizeEnd);
    par.width = size;
    par.height = size;
    par.color.a = npcParticleAlphaOf(ARCH(age), row.color.a);
}

}  // namespace

const std::array<NPARParmOilBub, 4> g_parm_oilbub = {{
    {1.2f, {255, 255, 255, 160}, {0, 2, 0}, 0.1f, 0.4f},
    {0.5f, {255, 255, 255, 160}, {0, -8, 0}, 0.1f, 0.8f},
    {0.8f, {255, 255, 255, 160}, {0, 3, 0}, 0.05f, 0.25f},
    {1.2f, {255, 255, 255, 255}, {0, -10, 0}, 0.2f, 0.3f},
}};

void NPARParmOilBub::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                               const xVec3* vel) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeEnd, color);
}

void NPAR_Upd_OilBubble(NPARMgmt& mgmt, float dt) {
    npcParticleUpdateParty(mgmt, dt, NparBlend::Normal, [dt](NPARData& par, float t, float age) {
        oilBubbleRule(par, t, age, dt);
    });
}

void NPAR_EmitOilBubble(en_nparmode mode, const xVec3& pos, const xVec3* vel) {
    npcParticleEmitRow(en_nparptyp::OilBubble, g_parm_oilbub, mode, pos, vel);
}

void NPAR_EmitOilShieldPop(const xVec3& pos) {
    NPAR_EmitOilBubble(nparMode(OilBubbleMode::ShieldPop), pos, nullptr);
}

void NPAR_EmitOilTrailz(const xVec3& pos) {
    NPAR_EmitOilBubble(nparMode(OilBubbleMode::Trail), pos, nullptr);
}

void NPAR_EmitOilVapors(const xVec3& pos) {
    NPAR_EmitOilBubble(nparMode(OilBubbleMode::Vapour), pos, nullptr);
}

void NPAR_EmitOilSplash(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitOilBubble(nparMode(OilBubbleMode::Splash), pos, &vel);
}
