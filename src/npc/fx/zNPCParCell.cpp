/*
 * Runs the four particle families whose rows describe texture cells: confetti, sleepy letters,
 * gunk and fireworks. An emitter's mode picks a row, and NparCellRow::ConfigPar sets up the
 * newborn particle from it, with a cell kept for life in mode 0 or a first cell otherwise. The
 * party updates share updateCells, which finds the row again by the particle's mode, moves, sizes
 * and fades the particle, and turns the flip-book in the other modes. They differ in table and
 * blending.
 */
#include <cmath>

#include "foundation/math/xMath.h"
#include "npc/fx/nparRules.h"
#include "npc/fx/zNPCSupplement.h"

namespace {

// Mode 0 is the confetti, the letters, the plain gunk and the plain firework.
constexpr en_nparmode fixedCellMode = {};

/// Mode 0 keeps one cell, picked by the particle's random factor. Rows and columns stand crosswise
/// here, unlike in the flip-book, so a cell can lie past the texture's bottom edge.
void pickFixedCell(NPARData& par, const NparCellRow& row) {
    // A random factor of 0.75 gives a pick of 0.5. With the confetti's 4 columns and 2 rows that
    // makes u = 1 / 4 and v = 2 / 2, which is a cell past the bottom edge.
    const float pick = 2.0f * (par.randFactor - 0.5f);
    const float columns = row.columns;
    const float rows = row.rows;
    par.uv.topLeft = {static_cast<float>(static_cast<int>(pick * rows)) / columns,
                      (row.rowFirst + static_cast<float>(static_cast<int>(pick * columns))) / rows};
    par.uv.bottomRight = {par.uv.topLeft.u + 1.0f / columns, par.uv.topLeft.v + 1.0f / rows};
    // Keeps updateCells from replacing the cell with a flip-book one.
    par.flags.set(NparDataFlag::CellFixed);
}

/// The cell for the share of life gone.
void flipCell(NPARData& par, const NparCellRow& row, float age) {
    // With 4 columns and 2 rows, age 0.6 gives 4.8, so index 4: column 0 of row 1. The corners
    // step by du and dv, which a row states apart from its counts; the sparklies' dv of 0.25 puts
    // that cell at v = 0.25.
    const int index = static_cast<int>(std::floor(age * row.columns * row.rows));
    const int column = index % row.columns;
    const int rowIndex = index / row.columns;
    par.uv.topLeft = {column * row.du, (row.rowFirst + rowIndex) * row.dv};
    par.uv.bottomRight = {par.uv.topLeft.u + row.du, par.uv.topLeft.v + row.dv};
}

// Row may be NparCellRow or a type derived from it, such as the confetti's, because the lambda
// reads it through a reference to the base.
template <class Row, std::size_t rowCount>
void updateCells(NPARMgmt& mgmt, float dt, NparBlend blend, const std::array<Row, rowCount>& rows) {
    npcParticleUpdateParty(mgmt, dt, blend, [&](NPARData& par, float t, float age) {
        const NparCellRow& row = npcParticleRowOf(rows, par);
        const bool fixedMode = par.mode == fixedCellMode;
        npcParticleDampedMotion(par, row.acc, row.damping, dt, fixedMode);
        const float size = row.sizeFirst + ARCH(age) * (row.sizeMiddle - row.sizeFirst);
        par.width = size;
        par.height = size;
        // Goes by t, the share of life left, so the fade runs towards death, while the size above
        // peaks at half life.
        par.color.a = npcParticleAlphaOf(t, row.color.a);
        if (!fixedMode && !par.flags.has(NparDataFlag::CellFixed)) {
            flipCell(par, row, age);
        }
    });
}

}  // namespace

// The second pair of braces in a row fills the NparCellRow base. The mode indexes the table, so
// the rows follow TubeConfettiMode.
const std::array<NPARParmTubeConfetti, 2> g_parm_tubeconfetti = {{
    {{2.5f, {255, 255, 255, 255}, 0.3f, 0.5f, {0, -2.5f, 0}, 0.25f, 0.25f, 0, 4, 2, 85}},
    {{1.0f, {255, 255, 255, 255}, 0.1f, 0.15f, {0, -3.5f, 0}, 0.25f, 0.25f, 0, 4, 2, 97}},
}};

const std::array<NPARParmDoraroZeez, 1> g_parm_sleepyzeez = {{
    {2.0f, {221, 221, 221, 255}, 0.1f, 1.2f, {0, 0.33f, 0}, 0.5f, 0.5f, 0, 1, 1, 100},
}};

// In the order of ZivZivGunkMode. One column, one row and a du and dv of 1 make the flip-book
// modes show the whole texture as well.
const std::array<NPARParmZivZivGunk, 6> g_parm_tartargunk = {{
    {0.25f, {240, 240, 64, 255}, 0.05f, 0.6f, {0, -10, 0}, 1, 1, 0, 1, 1, 100},
    {0.3f, {200, 255, 255, 128}, 0.5f, 2.1f, {0, 10, 0}, 1, 1, 0, 1, 1, 100},
    {0.75f, {200, 255, 255, 128}, 0.2f, 1.0f, {0, 0, 0}, 1, 1, 0, 1, 1, 100},
    {0.5f, {200, 255, 255, 128}, 0.5f, 0.5f, {0, -60, 0}, 1, 1, 0, 1, 1, 80},
    {0.5f, {200, 255, 255, 128}, 0.05f, 0.2f, {0, 3, 0}, 1, 1, 0, 1, 1, 90},
    {1.5f, {200, 255, 255, 128}, 0.3f, 0.7f, {0, 20, 0}, 1, 1, 0, 1, 1, 50},
}};

const std::array<NPARParmFahrwerkz, 4> g_parm_fahrwerkz = {{
    {0.25f, {240, 240, 64, 255}, 0.1f, 0.1f, {0, 0, 0}, 1, 1, 0, 1, 1, 100},
    {0.3f, {200, 255, 255, 128}, 0.1f, 0.1f, {0, 0, 0}, 1, 1, 0, 1, 1, 100},
    {0.75f, {200, 255, 255, 128}, 0.1f, 0.1f, {0, 0, 0}, 1, 1, 0, 1, 1, 100},
    {0.5f, {200, 255, 255, 128}, 0.1f, 0.1f, {0, 0, 0}, 1, 1, 0, 1, 1, 80},
}};

void NparCellRow::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                            const xVec3* vel) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeFirst, color);
    if (mode == fixedCellMode) {
        pickFixedCell(*par, *this);
    } else {
        // A first cell, shown until the next update puts the one from flipCell in its place.
        par->uv.topLeft = {0.0f, static_cast<float>(rowFirst) / rows};
        par->uv.bottomRight = {1.0f / columns, 1.0f / rows};
    }
}

void NPARParmTubeConfetti::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                                     const xVec3* vel) const {
    // Must come first: it writes the row's colour, which the random one below then replaces,
    // leaving the alpha as the row has it.
    NparCellRow::ConfigPar(par, mode, pos, vel);
    if (mode == nparMode(TubeConfettiMode::Confetti)) {
        const auto light = [] {
            // From 160 up to 255, so a draw of 0.5 gives 207. Red, green and blue are drawn apart,
            // which tints the pieces instead of greying them.
            return static_cast<u8>(static_cast<int>(160.0f + 95.0f * xurand()));
        };
        par->color.r = light();
        par->color.g = light();
        par->color.b = light();
    }
}

void NPAR_Upd_TubeConfetti(NPARMgmt& mgmt, float dt) {
    updateCells(mgmt, dt, NparBlend::Normal, g_parm_tubeconfetti);
}

void NPAR_Upd_DoraroZeez(NPARMgmt& mgmt, float dt) {
    updateCells(mgmt, dt, NparBlend::Additive, g_parm_sleepyzeez);
}

void NPAR_Upd_ZivZivGunk(NPARMgmt& mgmt, float dt) {
    updateCells(mgmt, dt, NparBlend::Normal, g_parm_tartargunk);
}

void NPAR_Upd_Fireworks(NPARMgmt& mgmt, float dt) {
    updateCells(mgmt, dt, NparBlend::Additive, g_parm_fahrwerkz);
}

void NPAR_EmitTubeConfetti(const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::TubeConfetti, g_parm_tubeconfetti,
                       nparMode(TubeConfettiMode::Confetti), pos, &vel);
}

void NPAR_EmitTubeSparklies(const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::TubeConfetti, g_parm_tubeconfetti,
                       nparMode(TubeConfettiMode::Sparklies), pos, &vel);
}

void NPAR_EmitDoraroZeez(const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::DoraroZeez, g_parm_sleepyzeez,
                       nparMode(DoraroZeezMode::Letters), pos, &vel);
}

void NPAR_EmitZivZivGunk(en_nparmode mode, const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::ZivZivGunk, g_parm_tartargunk, mode, pos, &vel);
}

void NPAR_EmitZivZivNozzle(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitZivZivGunk(nparMode(ZivZivGunkMode::Nozzle), pos, vel);
}

void NPAR_EmitZivZivTrail(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitZivZivGunk(nparMode(ZivZivGunkMode::Trail), pos, vel);
}

void NPAR_EmitZivZivSplash(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitZivZivGunk(nparMode(ZivZivGunkMode::Splash), pos, vel);
}

void NPAR_EmitZivZivSpoil(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitZivZivGunk(nparMode(ZivZivGunkMode::Spoil), pos, vel);
}

void NPAR_EmitZivZivSmoke(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitZivZivGunk(nparMode(ZivZivGunkMode::Smoke), pos, vel);
}

void NPAR_EmitFireworks(en_nparmode mode, const xVec3& pos, const xVec3& vel) {
    npcParticleEmitRow(en_nparptyp::Firework, g_parm_fahrwerkz, mode, pos, &vel);
}

void NPAR_EmitFWExhaust(const xVec3& pos, const xVec3& vel) {
    NPAR_EmitFireworks(nparMode(FireworkMode::Exhaust), pos, vel);
}
