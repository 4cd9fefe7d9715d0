/*
 * Gives robots their shared particle effects and the confetti burst. ROBO_InitEffects looks up one
 * emitter for each table row and fills the settings that go with it; robotEmit then picks both by
 * the effect's number, writes position and velocity into the settings and emits. The table, the
 * emitter list and the settings list are therefore parallel and must keep the order of
 * RobotEffect. The confetti uses none of them and goes straight to its own particle and bubble
 * calls.
 */
#include "enemies/robot/zNPCRobotEffects.h"

#include "effects/emitters/xParEmitter.h"
#include "effects/game/zFXBubbles.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCParticleFamilies.h"

#include <iterator>

namespace {

using enum ParCustomFlag;

struct EffectRow {
    const char* emitterName;
    Flags<ParCustomFlag> flags;
    xVec3 velocity;
    float life = 0.0f;  ///< Of each particle, where `Life` is given.
};

/// In the order of `RobotEffect`.
constexpr EffectRow effectRows[] = {
    {"PAREMIT_ROBO_DMGSMOKE", Position, {}},
    {"PAREMIT_ROBO_DMGSPARK", Position, {}},
    {"PAREMIT_ROBO_TELEPORT", {Position, Velocity}, {0.0f, 0.3f, 0.0f}},
    {"PAREMIT_ROBO_WAKE", {Position, Velocity}, {}},
    {"PAREMIT_ROHAM_EXHAUST", {Position, Velocity}, {0.0f, 0.5f, 0.0f}},
    {"PAREMIT_ROTUB_STEAM", {Position, Velocity, Life}, {}, 1.0f},
};
// Checks the number of rows but not their order, and not the two lists below: a new effect needs
// an entry at the same place in all three.
static_assert(std::size(effectRows) == static_cast<size_t>(RobotEffect::Count));

// These point at emitters of the current scene, so each scene's ROBO_InitEffects has to replace
// them before robotEmit is used.
xParEmitter* g_pemit_smoke = nullptr;
xParEmitter* g_pemit_flame = nullptr;
xParEmitter* g_pemit_trek = nullptr;
xParEmitter* g_pemit_propwash = nullptr;
xParEmitter* g_pemit_exhaust = nullptr;
xParEmitter* g_pemit_steam = nullptr;

xParEmitterCustomSettings g_parf_smoke;
xParEmitterCustomSettings g_parf_spark;
xParEmitterCustomSettings g_parf_trek;
xParEmitterCustomSettings g_parf_propwash;
xParEmitterCustomSettings g_parf_exhaust;
xParEmitterCustomSettings g_parf_steam;

/// In the order of `RobotEffect`.
xParEmitter** const emitters[] = {&g_pemit_smoke,    &g_pemit_flame,   &g_pemit_trek,
                                  &g_pemit_propwash, &g_pemit_exhaust, &g_pemit_steam};
xParEmitterCustomSettings* const settings[] = {&g_parf_smoke,    &g_parf_spark,   &g_parf_trek,
                                               &g_parf_propwash, &g_parf_exhaust, &g_parf_steam};

constexpr int confettiCount = 32;
constexpr float confettiSpeed = 12.0f;

}  // namespace

void ROBO_InitEffects() {
    for (size_t index = 0; index < std::size(effectRows); ++index) {
        const EffectRow& row = effectRows[index];
        *emitters[index] = zParEmitterFind(row.emitterName);
        xParEmitterCustomSettings& custom = *settings[index];
        // Cleared first, so that nothing written by robotEmit in an earlier scene is carried over.
        custom = {};
        custom.flags = row.flags;
        custom.vel = row.velocity;
        custom.life.a = row.life;
        custom.life.b = row.life;
    }
}

// Flags and life stay as ROBO_InitEffects left them; position and velocity are shared by all
// robots and written anew for each burst.
void robotEmit(RobotEffect effect, float dt, const xVec3& pos, const xVec3& velocity) {
    const auto index = static_cast<size_t>(effect);
    xParEmitter* emitter = *emitters[index];
    if (!emitter) {
        return;
    }
    xParEmitterCustomSettings& custom = *settings[index];
    custom.pos = pos;
    custom.vel = velocity;
    xParEmitterEmitCustom(emitter, dt, &custom);
}

void zNPCRobot_TubeConfetti(const xVec3& pos) {
    for (int piece = 0; piece < confettiCount; ++piece) {
        const float across = xurand();
        const float along = xurand();
        // The fixed upward part of 0.5 keeps the vector from being zero before it is normalised,
        // and sends each piece upwards. Both draws at 0.5 give straight up at 12 units a second;
        // along at 1 and across at 0.5 give (1, 0.5, 0), which becomes about (10.7, 5.4, 0).
        const xVec3 velocity =
            xVec3{2.0f * (along - 0.5f), 0.5f, 2.0f * (across - 0.5f)}.normal() * confettiSpeed;
        NPAR_EmitTubeConfetti(pos, velocity);
    }
    zFX_SpawnBubbleSlam(pos, 64, pi, 2.0f, 2.0f);
}

// A null position means the robot's own centre.
void zNPCRobot::ShowerConfetti(const xVec3* pos) {
    zNPCRobot_TubeConfetti(pos ? *pos : Center());
}

void zNPCRobot::VFXStarTrek(float dt, const xVec3& pos, const xVec3& velocity) {
    robotEmit(RobotEffect::Teleport, dt, pos, velocity);
}
