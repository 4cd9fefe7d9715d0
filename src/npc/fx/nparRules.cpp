/*
 * Holds the arithmetic that NPC particles share for birth, motion, growth, fading and harm to the
 * player. The random factor drawn at birth stays in the particle: it shortens the life once, then
 * scales the acceleration at each step.
 */
#include "npc/fx/nparRules.h"

#include <algorithm>

#include "foundation/math/xMath.h"
#include "player/zEntPlayerDamage.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"

namespace {

/// The share of the life over which the flames and dust grow.
constexpr float growthShare = 0.2f;

/// Fainter particles never hurt.
constexpr u8 faintestHurting = 32;

constexpr float flutterSpeed = 6.0f;

float randomSign() {
    constexpr u32 highBit = 0x80000000;
    return (xrand() & highBit) ? 1.0f : -1.0f;
}

}  // namespace

void npcParticleBorn(NPARData* par, en_nparmode mode, const xVec3* pos, const xVec3* vel,
                     float life, float size, RwRGBA color) {
    const float r = 0.5f + 0.5f * xurand();
    par->randFactor = r;
    par->life = life * r;
    // Taken from the shortened life, not the argument, so timeLeft and life start equal. With r at
    // 0.75, a life of 2 gives 1.5 in both.
    par->timeLeft = par->life;
    par->pos = *pos;
    par->vel = vel ? *vel : g_O3;
    par->width = size;
    par->height = size;
    par->color = color;
    par->mode = mode;
}

void npcParticleDampedMotion(NPARData& par, const xVec3& acc, float dampingPercent, float dt,
                             bool flutters) {
    const float dtr = dt * par.randFactor;
    const float damping = std::clamp(dampingPercent / 100.0f, 0.0f, 100.0f);
    // The position uses the velocity from before this step and the plain dt. Damping comes before
    // the acceleration, so what is added in this step is not damped until the next.
    par.pos += par.vel * dt;
    par.vel *= damping;
    par.vel += acc * dtr;
    if (flutters) {
        par.vel.x += randomSign() * flutterSpeed * dtr;
        par.vel.z += randomSign() * flutterSpeed * dtr;
    }
}

float npcParticleGrowToFull(float sizeFirst, float sizeFull, float age) {
    if (age >= growthShare) {
        return sizeFull;
    }
    return sizeFirst + EASE(age / growthShare) * (sizeFull - sizeFirst);
}

u8 npcParticleAlphaOf(float share, u8 alpha) {
    // Cut, not rounded: 0.5 of 255 is 127.5 and gives 127. The share should lie within 0 to 1 for
    // the result to fit a byte.
    return static_cast<u8>(static_cast<int>(share * alpha));
}

void npcParticleHurtPlayerIfNear(const NPARData& par, float age, float ageLimit, float reachSq) {
    const zPlayerRecord& player = globals.player;
    if (player.damageCooldown > 0.0f || player.health == 0) {
        return;
    }
    if (age <= 0.0f || age >= ageLimit || par.color.a <= faintestHurting) {
        return;
    }
    // Compares squares to avoid a root, so a reach of 2 is passed as 4.
    if (xVec3Dist2(par.pos, xEntGetCenter(&player.ent)) < reachSq) {
        zEntPlayer_DamageNPCKnockBack(nullptr, 1, par.pos);
    }
}
