/*
 * Changes or ends a group's particles by where they are relative to the player, the camera or the
 * scene's clip volumes, among a few simpler commands. A table gives each command type its block
 * size and its update function, and must be registered before systems read their assets. The
 * updates walk the group's live list and keep nothing between frames. The clip volumes are shared
 * by all systems, and have to be collected for a scene before its ClipVolumes commands run.
 */
#include "effects/particles/zParCmd.h"

#include <algorithm>
#include <cstdio>

#include "collision/surfaces/xVolume.h"
#include "effects/particles/xParCmd.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

// Only the first sClipVolumeTotal entries count. The one behind them is null after a gap, and
// later ones may still point to volumes of an earlier search.
std::array<const xVolume*, 32> sClipVolume;
std::size_t sClipVolumeTotal = 0;

const xVec3& playerPosition() {
    return xEntGetPos(&globals.player.ent);
}

/// The diagonal of the ground plane that leads away from a centre.
xVec3 awayFrom(const xVec3& toCenter) {
    // For a centre at the origin and a particle at (3, 0, -2), toCenter is (-3, 0, 2) and the
    // result (1, 1, -1). The upward part is always 1, and the length is not normalised.
    return {toCenter.x < 0.0f ? 1.0f : -1.0f, 1.0f, toCenter.z < 0.0f ? 1.0f : -1.0f};
}

void xParCmdJet_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& jet = command->block<xParCmdJet>();
    const xVec3 center = jet.option ? jet.point.get() : playerPosition();
    const xVec3 scale = jet.scale;
    const float strength = jet.strength * dt;
    for (xPar& particle : group->particles()) {
        const xVec3 toCenter = center - particle.pos;
        const float dist2 = toCenter.length2();
        // The radius is compared squared. The second test keeps the root above zero: with no bias,
        // a particle right at the centre is left alone. With strength 10, a step of 0.1 s, no bias
        // and a distance of 2, each axis gets 10 * 0.1 / 2 = 0.5 times its scale.
        if (dist2 < jet.radius2 && dist2 + jet.bias > 0.0f) {
            particle.vel += awayFrom(toCenter) * scale * (strength / xsqrt(dist2 + jet.bias));
        }
    }
}

/// On the diagonal where the two signs cancel there is no size to give, and the old one stays.
void sizeByPlayer(const xParGroup& group, float dt) {
    constexpr float reach = 4.0f;
    const xVec3 center = playerPosition();
    for (xPar& particle : group.particles()) {
        const xVec3 toCenter = center - particle.pos;
        const float dist2 = toCenter.length2();
        if (dist2 < SQ(reach)) {
            // The small addend keeps the divisor above zero for a particle right at the player.
            const float nearness = 4.0f * dt / xsqrt(dist2 + 0.001f);
            const xVec3 away = awayFrom(toCenter);
            particle.size = divideOr(1.0f, 10.0f * nearness * (away.x + away.z), particle.size);
        }
    }
}

/// Grass is trodden down fast, and grows back slowly.
void xParCmdCustom_Grass_Update(const xParGroup& group, float dt) {
    // A squared distance, so grass is trodden within about 1.41 units.
    constexpr float trampleDist2 = 2.0f;
    const xVec3 center = playerPosition();
    for (xPar& particle : group.particles()) {
        // Shrinking from 1 to 0.1 takes 0.9 / 4 = 0.225 seconds, and growing back 0.9 / 0.01 = 90
        // seconds.
        particle.size = xVec3Dist2(particle.pos, center) < trampleDist2
                            ? std::max(particle.size - 4.0f * dt, 0.1f)
                            : std::min(particle.size + 0.01f * dt, 1.0f);
    }
}

void xParCmdCustom_Update(const xParCmd* command, xParGroup* group, float dt) {
    switch (command->block<xParCmdCustom>().mode) {
        case CustomCmdMode::SizeByPlayer:
            sizeByPlayer(*group, dt);
            break;
        case CustomCmdMode::Stop:
            for (xPar& particle : group->particles()) {
                particle.vel = {};
            }
            break;
        case CustomCmdMode::Grass:
            xParCmdCustom_Grass_Update(*group, dt);
            break;
        case CustomCmdMode::Drag:
            for (xPar& particle : group->particles()) {
                // Applied once per update, whatever dt is: after 60 updates about 30% of the speed
                // is left.
                particle.vel *= 0.98f;
            }
            break;
    }
}

void xParCmdKillDistance_Update(const xParCmd* command, xParGroup* group, float) {
    const auto& block = command->block<xParCmdKillDistance>();
    const float limit = block.dist2;
    for (xPar& particle : group->particles()) {
        const float dist2 = xVec3Dist2(particle.pos, globals.camera.matrix.pos);
        // The limit is a squared distance, 25 for 5 units. A particle exactly at it survives in
        // both modes.
        if (block.killBeyond ? dist2 > limit : dist2 < limit) {
            particle.kill();
        }
    }
}

void xParCmdApplyCamMat_Update(const xParCmd* command, xParGroup* group, float dt) {
    const xMat4x3& view = globals.camera.matrix;
    // The value is given along the camera's own axes: (0, 0, 5) with a step of 0.02 s adds 0.1
    // along view.at to each velocity.
    const xVec3 along = command->block<xParCmdVector>().value.get() * dt;
    const xVec3 push = view.right * along.x + view.up * along.y + view.at * along.z;
    for (xPar& particle : group->particles()) {
        particle.vel += push;
    }
}

// The command block is not read, so every system with this command is clipped by the same volumes.
void xParCmdClipVolumes_Update(const xParCmd*, xParGroup* group, float) {
    for (const xVolume* volume : std::span(sClipVolume).first(sClipVolumeTotal)) {
        for (xPar& particle : group->particles()) {
            if (xVecHitsBound(particle.pos, volume->GetBound())) {
                particle.kill();
            }
        }
    }
}

void xParCmdAnimalMagentism_Update(const xParCmd* command, xParGroup* group, float dt) {
    constexpr float swallowDist = 0.25f;
    constexpr float brakeDist = 2.0f;
    const xVec3 target = playerPosition() + g_Y3;
    const float pull = command->block<xParCmdScalar>().value * dt;
    for (xPar& particle : group->particles()) {
        xVec3 outward;
        const float dist = xVec3Hdng(outward, target, particle.pos);
        particle.vel -= outward * pull;
        if (dist < swallowDist) {
            particle.kill();
        } else if (dist < brakeDist) {
            // Brakes harder the closer the particle is, once per update and whatever dt is: the
            // speed is multiplied by nearly 0.98 just inside 2 units, by 0.49 at 1 unit and by
            // about 0.12 at 0.25.
            particle.vel *= 0.49f * dist;
        }
    }
}

// Gives null when the list ends before the count is used up, which ends the caller's loop.
const xPar* skip(const xPar* particle, s32 count) {
    for (; particle && count > 0; --count) {
        particle = particle->next;
    }
    return particle;
}

/// A small particle counts as a point.
bool touchesPlayer(const xPar& particle) {
    const xBound& player = globals.player.ent.bound;
    if (particle.size <= 1.0f) {
        return xVecHitsBound(particle.pos, player);
    }
    xBound ball;
    ball.kind = XBOUND_SPHERE;
    ball.sphere = {particle.pos, 0.5f * particle.size};
    xQuickCullForBound(ball.cull, ball);
    return xBoundHitsBound(ball, player);
}

/// The newest particles are harmless, and so are those about to die.
void xParCmdDamagePlayer_Update(const xParCmd* command, xParGroup* group, float) {
    // At least 1, because skipping 0 particles would return the same one for ever.
    const s32 stride = std::max<s32>(command->block<xParCmdDamagePlayer>().stride, 1);
    // Skips 9 or 10 at random from the front, where the newest are. With a stride of 2, the
    // particles at odd and at even places therefore both get their turn over several frames.
    const s32 newest = 10 - static_cast<s32>(xrand() & 1);
    for (const xPar* particle = skip(group->liveHead, newest); particle;
         particle = skip(particle, stride)) {
        if (particle->life > 0.1f && touchesPlayer(*particle)) {
            zEntPlayer_Damage(nullptr, 1);
        }
    }
}

// The sizes are what readCommands steps by, so each must match the block in the asset; a wrong one
// would misplace all blocks behind it.
constexpr xParCmdInfo gameCommands[] = {
    {ParCmdType::Jet, sizeof(xParCmdJet), xParCmdJet_Update},
    {ParCmdType::PlayerCollision, 16},  // Does nothing.
    {ParCmdType::Custom, sizeof(xParCmdCustom), xParCmdCustom_Update},
    {ParCmdType::ClipVolumes, sizeof(xParCmdScalar), xParCmdClipVolumes_Update},
    {ParCmdType::Magnetism, sizeof(xParCmdScalar), xParCmdAnimalMagentism_Update},
    {ParCmdType::DamagePlayer, sizeof(xParCmdDamagePlayer), xParCmdDamagePlayer_Update},
    {ParCmdType::ApplyCamMat, sizeof(xParCmdVector), xParCmdApplyCamMat_Update},
    {ParCmdType::KillDistance, sizeof(xParCmdKillDistance), xParCmdKillDistance_Update},
};

}  // namespace

// Has to run before xParSysInit, which ends a system's command list at the first type it has no
// size for.
void zParCmdInit() {
    xParCmdInit();
    xParCmdRegister(gameCommands);
}

void zParCmdFindClipVolumes() {
    // The shared total is the loop counter itself, so the break leaves it at the number found.
    // With volumes 1, 2 and 4 in the scene it ends at 2, and 4 is not looked up.
    for (sClipVolumeTotal = 0; sClipVolumeTotal < sClipVolume.size(); ++sClipVolumeTotal) {
        char name[32];
        std::snprintf(name, sizeof name, "PARTICLE_CLIP_%d",
                      static_cast<int>(sClipVolumeTotal) + 1);
        sClipVolume[sClipVolumeTotal] = objectCast<xVolume>(zSceneFindObject(xStrHash(name)));
        if (!sClipVolume[sClipVolumeTotal]) {
            break;
        }
    }
}
