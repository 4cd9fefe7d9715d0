/// Parts of the level that hurt: damaging surfaces and electric arcs.

#include "foundation/input/zRumble.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "world/objects/zEGenerator.h"
#include "world/scene/zScene.h"

namespace {

// Hurts the player through surfaces and through the arcs of running generators. The surface pass
// waits for the damage cooldown, then goes through the contacts from the floor slot on and stops
// at the first whose surface does anything. Depending on its kind, that surface kills, takes one
// point, or takes one point and knocks the player away. The arc pass tests the player's sphere
// against each generator's arc and sets a cooldown of its own.
constexpr float arcRadius = 0.1f;

zPlayerRecord& player = globals.player;

float ownOr(float own, float setting) {
    // A setting of 0 on the surface means that it has none, and the global one applies.
    return own != 0.0f ? own : setting;
}

void hurtAtOnce(xSurface* surface, u32 amount) {
    if (player.health != 0) {
        player.damageCooldown = 0.0f;
        zEntPlayer_Damage(surface, amount);
    }
}

void pushAwayFrom(const xCollis& contact, xVec3& velocity) {
    const xVec3 toward = contact.to_hit.horizontal();
    const float length = toward.length();
    // Too short a direction, as from a floor straight below, gives no push and would make the
    // division blow up.
    if (length > 0.01f) {
        velocity = toward * (-sPlayerNPC_KnockBackVel / length);
        player.knockBackTimer = sPlayerNPC_KnockBackZoru;
        player.knockAirTimer = 0.0f;
    }
}

void hurtAndKnock(xEnt& ent, const xCollis& contact, xSurface* surface) {
    // Refused or deadly damage ends here, with no knock and no new cooldown.
    if (!zEntPlayer_Damage(surface, 1) || player.health == 0) {
        return;
    }
    const zSurfAssetBase& asset = *surface->props->asset;
    player.damageCooldown = ownOr(asset.damageCooldown, globals.g.DamageZoruSurface);

    const float height = asset.damageKnockHeight;
    // Compares addresses, so the contact must be the one in the entity's own array. Only a plain
    // floor without a knock height pushes sideways.
    if (player.trackFlags.any() || &contact != &ent.collis->floor() || height != 0.0f) {
        zEntPlayer_DamageKnockIntoAir(ownOr(height, globals.g.DamageSurfKnock));
    } else {
        pushAwayFrom(contact, ent.frame->vel);
    }
}

/// Whether the contact's surface is one that does anything.
bool takeSurfaceDamage(xEnt& ent, const xCollis& contact) {
    xSurface* surface = zSurfaceGetSurface(contact);
    switch (damageOf(contact)) {
        case SurfaceDamage::FatalWhileLive:
            // Only a generator that is off spares the player. Any other object falls through to
            // the deadly cases.
            if (const auto* generator = objectCast<zEGenerator>(contact.object);
                generator && !generator->isOn()) {
                return false;
            }
            [[fallthrough]];
        case SurfaceDamage::Fatal:
        case SurfaceDamage::FatalSpare:
        case SurfaceDamage::FatalToBoulders:
            hurtAtOnce(surface, player.health);
            return true;
        case SurfaceDamage::Knock:
        case SurfaceDamage::KnockSpare:
            hurtAndKnock(ent, contact, surface);
            return true;
        case SurfaceDamage::Graze:
            hurtAtOnce(surface, 1);
            return true;
        default:
            return false;
    }
}

bool touchesArc(const xSphere& body, const zEGenerator& generator) {
    xIsect isect;
    xLine3VecDist2(generator.arcSource, generator.arcTarget, body.center, isect);
    // Both sides are squared: a body radius of 0.5 touches below 0.36.
    return isect.dist < SQ(body.r + arcRadius);
}

}  // namespace

void zEntPlayerSurfDamageUpdate(xEnt* ent, xScene*, float) {
    if (player.damageCooldown > 0.0f) {
        return;
    }
    for (const xCollis& contact : ent->collis->slots(SideFloor, ent->collis->next_slot)) {
        if (contact.hit() && takeSurfaceDamage(*ent, contact)) {
            return;
        }
    }
}

void zEntPlayerEGenUpdate(xEnt* ent, xScene* scene, float) {
    for (zEGenerator& generator : static_cast<zScene*>(scene)->block<zEGenerator>()) {
        // The damage call comes last, so it runs only for an arc that touches, and a refused hit
        // causes no rumble.
        if (!generator.isOn() || !touchesArc(ent->bound.sphere, generator) ||
            !zEntPlayer_Damage(&generator, 1)) {
            continue;
        }
        if (player.health != 0) {
            player.damageCooldown = globals.g.DamageZoruEGen;
        }
        zRumbleStart(_tagTWRumbleType::Bump);
    }
}
