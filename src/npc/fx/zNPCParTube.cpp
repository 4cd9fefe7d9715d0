/*
 * Emits and updates the tube flames, which hurt a player who is near and change colour on special
 * days. The emitter gives the life, as the rows have none. The party update then runs flameRule,
 * which moves, grows, recolours and fades a flame before testing the player's distance. Special
 * colours come from magicColor by way of NPAR_TubeSpiralMagic, which copies red, green and blue.
 * Motion and ageing both take the fixed flameStep, so the frame's own time is ignored.
 */
#include <algorithm>
#include <array>

#include "npc/fx/nparRules.h"
#include "world/flow/zFrameClock.h"

namespace {

/// The flames step by this whatever the frame's time, so that their spirals keep their shape.
constexpr float flameStep = nominalFrameStep;
constexpr float flameAspect = 2.5f;

// Hurting: younger than this share of the life, and nearer than the root of this.
constexpr float flameHurtAge = 0.9f;
constexpr float flameReachSq = 0.5f;

struct RGB {
    u8 r, g, b;
};

constexpr RGB neonRed = {255, 32, 0};
constexpr RGB red = {221, 0, 0};
constexpr RGB white = {204, 204, 204};
constexpr RGB blue = {0, 0, 221};
constexpr RGB maroon = {128, 0, 0};
constexpr RGB orange = {255, 165, 0};
constexpr RGB pink = {204, 96, 204};

/// One after another over a new year's or birthday flame.
constexpr std::array<RGB, 10> partyColors = {{
    neonRed,
    {255, 255, 0},
    {32, 255, 0},
    {32, 32, 255},
    {188, 64, 153},
    {240, 128, 128},
    maroon,
    {128, 204, 153},
    {240, 230, 140},
    {0, 255, 255},
}};

/// A flame that runs through bands of colour: each holds until the age passes its end.
struct Band {
    // A share of the life, itself outside the band. The ends must ascend within a table, as bandAt
    // stops at the first match.
    float endAge;
    RGB color;
};

constexpr std::array<Band, 3> flagBands = {
    {{2.0f / 7.0f, red}, {4.0f / 7.0f, white}, {1.0f, blue}}};
constexpr std::array<Band, 5> anthemBands = {
    {{0.125f, maroon}, {0.25f, red}, {0.375f, white}, {0.5f, blue}, {1.0f, {25, 25, 112}}}};
constexpr std::array<Band, 5> summerBands = {{{0.25f, {255, 0, 0}},
                                              {0.375f, orange},
                                              {0.5f, {0, 255, 0}},
                                              {0.625f, {0, 0, 255}},
                                              {1.0f, {198, 9, 233}}}};

// Takes the first band that ends beyond the age, so an age equal to an end belongs to the next
// band: in anthemBands 0.2 gives red and 0.25 white. An age of 1 passes them all and gets the last
// colour. The array must not be empty.
template <std::size_t count>
RGB bandAt(const std::array<Band, count>& bands, float age) {
    for (const Band& band : bands) {
        if (age < band.endAge) {
            return band.color;
        }
    }
    return bands.back().color;
}

// The order of the tests is the priority when several days are set. On false, the colour has not
// been written.
bool magicColor(Flags<DateFlag> day, float age, RGB& color) {
    using enum DateFlag;
    if (day.hasAny({NewYear, Birthday})) {
        // Ten equal steps, so age 0.35 gives index 3. The clamp catches age 1, which would give
        // 10; both numbers must follow the size of partyColors.
        color = partyColors[std::clamp(static_cast<int>(10.0f * age), 0, 9)];
    } else if (day.has(Fireworks)) {
        color = bandAt(flagBands, age);
    } else if (day.has(Green)) {
        color = {10, 127, 3};
    } else if (day.has(Anthem)) {
        color = bandAt(anthemBands, age);
    } else if (day.has(Spooky)) {
        color = orange;
    } else if (day.has(EarlyJune)) {
        color = bandAt(summerBands, age);
    } else if (day.has(AprilFool)) {
        color = pink;
    } else {
        return false;
    }
    return true;
}

void flameRule(NPARData& par, float t, float age) {
    const NPARParmTubeSpiral& row = npcParticleRowOf(g_parm_tubespiral, par);
    par.pos += par.vel * flameStep;
    par.height = npcParticleGrowToFull(row.sizeFirst, row.sizeFull, age);
    par.width = flameAspect * par.height;
    if (g_isSpecialDay.any()) {
        NPAR_TubeSpiralMagic(&par.color, g_isSpecialDay, age);
    }
    par.color.a = npcParticleAlphaOf(t, row.color.a);
    npcParticleHurtPlayerIfNear(par, age, flameHurtAge, flameReachSq);
}

}  // namespace

// In the order of TubeSpiralMode. The cinematic row differs from the robot one only in its full
// size, which makes it 0.625 wide instead of 2.5.
const std::array<NPARParmTubeSpiral, 4> g_parm_tubespiral = {{
    {{204, 96, 204, 255}, 0.1f, 1.0f},
    {{255, 100, 70, 255}, 0.1f, 1.0f},
    {{204, 96, 204, 255}, 0.1f, 0.25f},
    {{255, 100, 70, 255}, 0.1f, 0.25f},
}};

void NPARParmTubeSpiral::ConfigPar(NPARData* par, en_nparmode mode, const xVec3* pos,
                                   const xVec3* vel, float life) const {
    npcParticleBorn(par, mode, pos, vel, life, sizeFirst, color);
    // Life and time left start out equal, so the share of life gone begins at zero.
    par->life = life;
    par->timeLeft = life;
}

void NPAR_TubeSpiralMagic(RwRGBA* color, Flags<DateFlag> specialDay, float age) {
    // Has no value until magicColor returns true, so it may be read only in that branch.
    RGB magic;
    if (magicColor(specialDay, age, magic)) {
        color->r = magic.r;
        color->g = magic.g;
        color->b = magic.b;
    }
}

void NPAR_Upd_TubeSpiral(NPARMgmt& mgmt, float /*dt*/) {
    npcParticleUpdateParty(mgmt, flameStep, NparBlend::Additive, flameRule);
}

void NPAR_EmitTubeSpiral(const xVec3& pos, const xVec3& vel, float life) {
    npcParticleEmitRow(en_nparptyp::TubeSpiral, g_parm_tubespiral, nparMode(TubeSpiralMode::Robot),
                       pos, &vel, life);
}

void NPAR_EmitTubeSpiralCin(const xVec3& pos, const xVec3& vel, float life) {
    npcParticleEmitRow(en_nparptyp::TubeSpiral, g_parm_tubespiral,
                       nparMode(TubeSpiralMode::Cinematic), pos, &vel, life);
}
