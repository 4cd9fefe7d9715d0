// What is seen of the burst: a ball of bubbles, a flash, and a spray of droplets.

#include "effects/game/zFXBubbles.h"
#include "effects/marks/xDecal.h"
#include "effects/shrapnel/zFrag.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xVec3.h"
#include "player/cruise/DropletCells.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"

namespace cruise_bubble {
namespace {

// Each node holds a share of the decal's life, a colour and a size. The flash stays opaque for the
// first half while it grows to 2.55, then fades to nothing on its way to 5.
constexpr xDecalEmitter::curve_node explode_curve[] = {
    {0.0f, {255, 255, 255, 255}, 0.1f},
    {0.5f, {255, 255, 255, 255}, 2.55f},
    {1.0f, {255, 255, 255, 0}, 5.0f},
};

constexpr xDecalEmitter::curve_node cheat_explode_curve[] = {
    {0.0f, {255, 255, 255, 255}, 0.1f},
    {0.5f, {255, 255, 255, 255}, 3.55f},
    {1.0f, {255, 255, 255, 0}, 7.0f},
};

xDecalEmitter explode_decal;
DropletCells qzone;

void cb_droplet(zFrag* frag, zFragAsset*) {
    // Only a projectile has the fields set below; other kinds of fragment stay as they were
    // launched.
    if (frag->type != FragType::Projectile) {
        return;
    }
    const auto& tuning = current_tweak->droplet;
    zFragProjectile& droplet = frag->projectile;
    // These flags go into the asset that the droplet points to, not into the droplet itself.
    droplet.asset->flags.set({ProjectileFlag::BubbleTrail, ProjectileFlag::FacesPath});

    // The cube root spreads them through the shell's volume, not along its radius.
    const xVec3 dir = perturb_direction(shared.impact_normal, qzone.get_next_quadrant());
    const float distance = LERP(std::cbrt(xurand()), tuning.dist_min, tuning.dist_max);
    droplet.path.start = get_missle_mat().pos + dir * distance;

    droplet.path.velocity = dir * LERP(xurand(), tuning.vel_min, tuning.vel_max);
    // Each axis gets between -0.5 and 0.5, so a vel_perturb of 0.25 shifts it by at most 0.125.
    const xVec3 jitter = {xurand() - 0.5f, xurand() - 0.5f, xurand() - 0.5f};
    droplet.path.velocity += jitter * tuning.vel_perturb;
    droplet.spin = tuning.rot_vel_max * xurand();
    droplet.alpha = 0.25f;
}

void sprayDroplets() {
    const auto& tuning = current_tweak->droplet;
    // The upper end is exclusive: 10 and 20 give 10 to 19 droplets. When emit_min is not below
    // emit_max the count is emit_max, which also keeps randomBelow from dividing by zero.
    const u32 count = tuning.emit_min < tuning.emit_max
                          ? tuning.emit_min + randomBelow(tuning.emit_max - tuning.emit_min)
                          : tuning.emit_max;
    if (count > 0) {
        // Must come before the launches, since cb_droplet draws each direction from these cells.
        qzone.reset_quadrants(count, tuning.vel_angle);
    }
    for (u32 i = 0; i < count; ++i) {
        zShrapnelLaunch(shared.droplet_asset, shared.missile_instance, nullptr, cb_droplet);
    }
}

}  // namespace

void init_explode_decal() {
    explode_decal.init(1, "Cruise Bubble Explosion");
    reset_explode_decal();
}

// The curve is chosen when this runs, so a change of Flag::Cheat shows only after another call.
// refresh_config comes last, once the settings, curve and texture are in place.
void reset_explode_decal() {
    explode_decal.cfg = {.flags = {DecalFlag::NoDepthTest, DecalFlag::FaceCamera},
                         .life = 0.5f,
                         .srcBlend = RwBlendFunction::SrcAlpha,
                         .destBlend = RwBlendFunction::One};
    explode_decal.set_curve(shared.flags.has(Flag::Cheat) ? cheat_explode_curve : explode_curve);
    explode_decal.set_texture(effectTexture::cruiseExplode);
    explode_decal.refresh_config();
}

void start_effects() {
    const auto& blast = current_tweak->blast;
    // Position and orientation are read now, so the missile's frame must still be that of the
    // burst, and shared.impact_normal must already be set for the droplets.
    const xMat4x3& frame = get_missle_mat();
    zFX_SpawnBubbleBlast(frame.pos, blast.emit, blast.radius, blast.vel, blast.rand_vel);
    explode_decal.emit(frame, g_Onez);
    if (shared.droplet_asset) {
        sprayDroplets();
    }
}

}  // namespace cruise_bubble
