// What the hanging hero runs into, and what that does to both.

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/shapes/xCollide.h"
#include "collision/surfaces/zSurface.h"
#include "npc/common/zNPCCommon.h"
#include "player/bungee/bungeeHanging.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"
#include "world/scene/xScene.h"

namespace bungee_state {
namespace {

constexpr zPlayerRecord& player = globals.player;

// The bound is tested first and spares most triangle tests. For entities with triangle collision,
// the contact then comes from the model instead of the bound.
bool sphereHitsEntity(const xSphere& sphere, const xEnt& ent, xCollis& contact) {
    return xSphereHitsBound(sphere, ent.bound, contact) &&
           (ent.collisionLevel != CollisionLevel::Triangles ||
            xSphereHitsModel(sphere, ent.modelForCollision(), contact));
}

bool hurts(const xSurface* surface) {
    return surface && surface->isOn() && zSurfaceGetDamageType(surface) != 0;
}

/// Brings the value within its limits, and returns the direction in which it was moved.
float clip_nearest(float& value, float lower, float upper) {
    // With limits of -10 and 10, a value of 12 becomes 10 and gives -1. A value within the limits
    // gives 0.
    const float direction = value > upper ? -1.0f : value < lower ? 1.0f : 0.0f;
    value = range_limit(value, lower, upper);
    return direction;
}

}  // namespace

void hanging_state_type::update_collision(const xScene& scene) {
    constexpr int maxPasses = 8;
    collide_start(scene);
    int passes = 0;
    // Being pushed out of one thing can push him into another, so passes go on until one changes
    // nothing. The cap ends the loop when he is wedged between things that push him back and
    // forth.
    while (passes < maxPasses && repath()) {
        ++passes;
    }
}

/// Gathers what lies near this frame's whole motion, for all its passes.
void hanging_state_type::collide_start(const xScene& scene) {
    xBound reach = {.kind = XBOUND_SPHERE};
    // A sphere around the middle of the path, widened by half its length, encloses him at both
    // ends. With radius 0.5 and a fall from -4 to -6, it is centered at -5 with radius 1.5.
    reach.sphere = {shared.hook_loc + (last_loc + loc) * 0.5f,
                    playerSphere().r + 0.5f * xVec3Dist(last_loc, loc)};
    xBoundUpdate(reach);

    ent_count = 0;
    for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xGridCheckBound(grid, reach, reach.cull, [&](xEnt* ent) {
            xCollis contact;
            if (ent_count < maxEnts &&
                (ent->gatheredBy & ent->pushedBy).has(CollisionClass::Player) &&
                sphereHitsEntity(reach.sphere, *ent, contact)) {
                // Starts with no hits, so first contacts are counted anew each frame. Entities
                // beyond maxEnts are left out.
                ents[ent_count++] = {ent};
            }
            return true;
        });
    }
    xCollis contact;
    env = {scene.env, iSphereHitsEnv(reach.sphere, scene.env, contact)};
}

bool hanging_state_type::repath() {
    // All three run before the results are combined, because || on the calls themselves would skip
    // the later ones. The boundary comes last, so that a pass ends with him inside it.
    const bool byEntities = ents_repath();
    const bool byLevel = env_repath();
    const bool byBoundary = boundary_repath();
    return byEntities || byLevel || byBoundary;
}

bool hanging_state_type::ents_repath() {
    bool changed = false;
    const xSphere sphere = playerSphere();
    for (ent_info& info : std::span(ents, ent_count)) {
        xCollis contact = {.flags = xCollisAllVectors};
        if (!sphereHitsEntity(sphere, *info.ent, contact)) {
            continue;
        }
        // The impact is his falling speed, weighted by how level the surface is. Falling at 20
        // gives 20 on flat ground and 0 against a wall; rising gives no positive impact.
        const float resistance = trigger_collision(info, -vel.y * std::fabs(contact.normal.y));
        if (resistance != 0.0f) {
            loc += contact.depenetration * resistance;
            vel -= contact.normal * (resistance * contact.normal.dot(vel));
            changed = true;
        }
    }
    return changed;
}

/// Returns how much the entity holds him back, from 0 to 1.
float hanging_state_type::trigger_collision(ent_info& info, float impact) {
    constexpr float solid = 1.0f;
    // Counts the passes of this frame in which they touch, so that an NPC is damaged once per
    // frame at most.
    const bool firstContact = ++info.hits == 1;
    if (dead) {
        return solid;
    }
    if (info.ent->model && hurts(info.ent->model->surf)) {
        ouchie(true);
    }

    if (impact >= tuning.hit_vel) {
        if (auto* npc = objectCast<zNPCCommon>(info.ent)) {
            if (firstContact) {
                npc->Damage(NpcDamage::Bungee, &player.ent, &vel);
            }
            // A surviving NPC stops him like a wall. A destroyed one takes the share hit_loss of
            // his motion at first contact and nothing in later passes, so he goes on through it.
            return npc->IsHealthy() ? solid : firstContact ? tuning.hit_loss : 0.0f;
        }
        if (auto* button = objectCast<_zEntButton>(info.ent)) {
            zEntButton_Press(button, ButtonHit::Bungee);
            return solid;
        }
    }
    // Not reached after a hard enough hit on an NPC or a button, so such an impact does not hurt
    // him.
    if (impact >= tuning.damage_vel) {
        ouchie(true);
    }
    return solid;
}

bool hanging_state_type::env_repath() {
    xCollis contact = {.flags = xCollisAllVectors};
    if (!env.possible || !iSphereHitsEnv(playerSphere(), env.env, contact)) {
        return false;
    }
    // Unlike with entities, this is the full speed into the surface, sideways motion included.
    // Adding it back along the normal leaves just the motion along the surface.
    const float impact = -contact.normal.dot(vel);
    loc += contact.depenetration;
    vel += contact.normal * impact;
    if (hurts(zSurfaceGetSurface(contact)) || impact >= tuning.damage_vel) {
        ouchie(true);
    }
    return true;
}

bool hanging_state_type::boundary_repath() {
    const float side = tuning.swayLimit;
    // Clips the position while it builds the direction: each coordinate is moved to its limit and
    // adds the side it was pushed to.
    const xVec3 inward =
        xVec3{clip_nearest(loc.x, -side, side), clip_nearest(loc.y, spring.bottom, spring.top),
              clip_nearest(loc.z, -side, side)}
            .normal();
    vel -= inward * inward.dot(vel);
    return inward != g_O3;
}

void hanging_state_type::ouchie(bool from_entity) {
    // The cooldown that check_damage starts gives him a time in which further contacts do no harm.
    if (player.damageCooldown > 0.0f || dead || !globals.g.TakeDamage) {
        return;
    }
    if (player.health > 0) {
        --player.health;
    }
    check_damage(from_entity);
}

/// Also notices the health that enemies have taken.
void hanging_state_type::check_damage(bool from_entity) {
    constexpr float recoveryTime = 2.0f;
    if (!dead && player.health < last_health) {
        // hit_zoru keeps the full length while hit_timer runs down; readStick returns his control
        // by their ratio.
        player.damageCooldown = hit_zoru = hit_timer = recoveryTime;
        turn_vel += twoPi * fixed.damage_rot * (xurand() - 0.5f);
        shared.anim_flags.set(AnimFlag::Hit);
        startTransition(shared.tran_hit);
        play_sound(from_entity ? Sound::HurtByEntity : Sound::Hurt);
        // Comes after the hit transition, so the hit animation plays first and then finds the
        // Death flag that leads it on.
        if (player.health == 0) {
            short_drop_sudden_stop();
        }
    }
    last_health = player.health;
}

void hanging_state_type::short_drop_sudden_stop() {
    // The fade that follows the death animation cuts this short.
    constexpr float longestWait = 20.0f;
    dead = true;
    // From here on the cooldown measures the time until the jump ends, since update() finishes
    // when he is dead and it has run out.
    player.damageCooldown = hit_timer = longestWait;
    zEntEventAll(nullptr, Event::Unknown, Event::PlayerDeath);
    // A zero hit_zoru makes readStick use a fixed small control scale instead of dividing by it.
    // The zero dive_zoru ends a push that is under way.
    hit_zoru = dive_zoru = 0.0f;
    // Makes the bouncing die down sooner. The next start() builds a new spring, so this does not
    // carry over.
    spring.multiply_dampening(5.0f);
    shared.anim_flags.set(AnimFlag::Death);
}

}  // namespace bungee_state
