/*
 * Emits and updates the water droplets and the vis splash, which share a row type and
 * updateSplashes. A mode indexes the family's table, at birth for the start values and the texture
 * cell, and again at the updates for motion, size and alpha. The cell is not touched after birth,
 * and both families blend additively.
 */
#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "npc/fx/nparRules.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

// Mode 0 is the plain mode of the droplets but the spray mode of the vis splash, whose particles
// therefore get this motion flag and the flicker together.
constexpr en_nparmode flutterMode = {};

/// Cells of the two-by-two drip sheet.
constexpr RpPTankTexCorners dripBlob = {{0.0f, 0.5f}, {0.5f, 1.0f}};
// Corners are the top left, then the bottom right, so this is the lower right quarter of the
// sheet.
constexpr RpPTankTexCorners dripDrop = {{0.5f, 0.5f}, {1.0f, 1.0f}};
constexpr RpPTankTexCorners dripStreak = {{0.5f, 0.0f}, {1.0f, 0.5f}};
// For the vis splash, which shares the droplets' row type and so has to name a cell too.
constexpr RpPTankTexCorners wholeTexture = {{0.0f, 0.0f}, {1.0f, 1.0f}};

/// Sprays flicker: their size is drawn anew every update.
template <std::size_t rowCount>
void updateSplashes(NPARMgmt& mgmt, float dt, const std::array<NPARParmChuckSplash, rowCount>& rows,
                    en_nparmode flickerMode) {
    npcParticleUpdateParty(mgmt, dt, NparBlend::Additive, [&](NPARData& par, float t, float age) {
        const NPARParmChuckSplash& row = npcParticleRowOf(rows, par);
        npcParticleDampedMotion(par, row.acc, row.damping, dt, par.mode == flutterMode);
        // The flicker mode is a parameter because the spray is mode 3 for the droplets and 0 for
        // the vis splash. A droplet spray jumps anywhere between 0.2 and 1.0 in size; the modes
        // without flicker swell until half life and shrink back.
        const float growth = par.mode == flickerMode ? xurand() : ARCH(age);
        const float size = row.sizeFirst + growth * (row.sizeMiddle - row.sizeFirst);
        par.width = size;
        par.height = size;
        par.color.a = npcParticleAlphaOf(t, row.color.a);
    });
}

}  // namespace

// The mode indexes this table, so the rows must follow ChuckSplashMode.
const std::array<NPARParmChuckSplash, 5> g_parm_chucksplash = {{
    {0.1f, {0, 0, 255, 255}, 0.3f, 0.6f, {0, -3, 0}, 0, dripBlob},
    {0.4f, {136, 136, 255, 255}, 0.2f, 0.8f, {0, -6.5f, 0}, 90, dripDrop},
    {1.6f, {68, 68, 255, 255}, 0.2f, 1.2f, {0, -4, 0}, 90, dripDrop},
    {0.5f, {136, 136, 255, 255}, 0.2f, 1.0f, {0, -50, 0}, 102, dripDrop},
    {0.25f, {136, 136, 255, 128}, 0.05f, 0.25f, {0, -10, 0}, 100, dripStreak},
}};

const std::array<NPARParmVisSplash, 1> g_parm_vissplash = {{
    {0.25f, {136, 136, 255, 255}, 0.2f, 0.75f, {0, -20, 0}, 92, wholeTexture},
}};

void NPARParmChuckSplash::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                                    const xVec3* vel) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeFirst, color);
    par->uv = cell;
    par->flags.set(NparDataFlag::CellFixed);
}

void NPAR_Upd_ChuckSplash(NPARMgmt& mgmt, float dt) {
    updateSplashes(mgmt, dt, g_parm_chucksplash, nparMode(ChuckSplashMode::Spray));
}

void NPAR_Upd_VisSplash(NPARMgmt& mgmt, float dt) {
    updateSplashes(mgmt, dt, g_parm_vissplash, nparMode(VisSplashMode::Spray));
}

void NPAR_EmitDroplets(en_nparmode mode, const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::ChuckSplash, g_parm_chucksplash, mode, pos, &vel);
}

void NPAR_EmitH2ODrips(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitDroplets(nparMode(ChuckSplashMode::Drips), pos, vel);
}

void NPAR_EmitH2ODrops(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitDroplets(nparMode(ChuckSplashMode::Drops), pos, vel);
}

void NPAR_EmitH2OSpray(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitDroplets(nparMode(ChuckSplashMode::Spray), pos, vel);
}

void NPAR_EmitH2OTrail(const xVec3& pos) {
    // NPAR_EmitDroplets takes a reference, so there is no null to pass here as the oil emitters
    // do; the shared g_O3 stands in.
    NPAR_EmitDroplets(nparMode(ChuckSplashMode::Trail), pos, g_O3);
}

void NPAR_EmitVisSplash(en_nparmode mode, const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::VisSplash, g_parm_vissplash, mode, pos, &vel);
}

void NPAR_EmitVSSpray(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitVisSplash(nparMode(VisSplashMode::Spray), pos, vel);
}
