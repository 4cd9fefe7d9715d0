/*
 * Carries one blow through three collision grids and gives each eligible entity that the sphere
 * overlaps the reaction for its kind. A single MeleeAttack goes by reference through the whole
 * sweep, holding the attacker, the sphere and the latest result. Each candidate is filtered, then
 * takes either the NPC path or the object path, and paddles get a ray test of their own on top.
 * Who is striking is read from gCurrentPlayer, while the positions come from the attacker that was
 * passed in.
 */
#include "player/anim/zPlayerMelee.h"

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/movers/xEntBoulder.h"
#include "collision/movers/zPlatform.h"
#include "collision/shapes/xCollide.h"
#include "effects/game/zFXBubbles.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xVec3.h"
#include "foundation/system/xDebug.h"
#include "npc/common/zNPCCommon.h"
#include "player/thrown/zThrown.h"
#include "player/zPlayerState.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntDestructObj.h"

namespace {

struct MeleeAttack {
    xEnt& attacker;
    const xBound& bound;
    // Overwritten by each struck entity, not accumulated: a button hit and then a paddle that
    // refuses the blow leave false. Entities filtered out before the strike leave it as it was.
    bool lastHit = false;
};

/// What a character's blow is to the things that tell the three apart.
struct Blow {
    ButtonHit onButton;
    PaddleFlag onPaddle;
};

// Indexed by the numeric value of Character, so the rows must stay in the order of that enum.
constexpr Blow blowByCharacter[characterCount] = {
    {ButtonHit::HeroMelee, PaddleFlag::BySpin},
    {ButtonHit::GrumboMelee, PaddleFlag::ByGrumbo},
    {ButtonHit::TewlaMelee, PaddleFlag::ByTewla},
};

constexpr float boulderShove = 10.0f;

const Blow& currentBlow() {
    return blowByCharacter[static_cast<int>(gCurrentPlayer)];
}

void strikeNpc(zNPCCommon& npc) {
    if (familyOf(npc.SelfType()) == NpcFamily::Robot) {
        constexpr iColor_tag white = {255, 255, 255, 255};
        constexpr iColor_tag yellow = {255, 255, 0, 255};
        xFXShineStart(npc.model->mat->pos, 1.0f, 0.5f, 0.01f, 0.1f, 0, &white, &yellow, 0.1f, 0);
    }
    // Any time left on the sundae timer turns the blow into an instant kill, whatever the kind of
    // NPC.
    const bool poweredUp = globals.player.sundaeTimer > 0.0f;
    npc.Damage(poweredUp ? NpcDamage::Instakill : NpcDamage::Melee, &globals.player.ent, nullptr);
}

void strikeBoulder(const MeleeAttack& attack, xEntBoulder& boulder) {
    if (boulder.assetHas(BoulderFlag::Hittable)) {
        zEntEvent(&boulder, Event::Hit);
    }
    // Normalizing makes the push equally strong at any distance: a boulder 3 along x and 4 along z
    // from the attacker gets (6, 0, 8).
    const xVec3 away = xVec3Normalized(boulder.model->mat->pos - attack.attacker.model->mat->pos);
    xEntBoulder_AddForce(&boulder, away * boulderShove);
}

/// The line along which the blow travels: the hero's wand sweeps round him, while the other two
/// strike straight ahead.
xRay3 lineOfBlow(const MeleeAttack& attack) {
    const xSphere& reach = attack.bound.sphere;
    const xMat4x3& body = *attack.attacker.model->mat;

    xRay3 ray;
    ray.flags = {RayFlag::HasMin, RayFlag::HasMax};
    if (gCurrentPlayer == Character::Corvel) {
        // The hero's ray starts above his own position by the radius of his bound, and xVec3Hdng
        // fills in the direction to the sphere's centre. With that centre 2 away and a radius of
        // 0.5, the ray ends at 2.5, the far side of the sphere.
        ray.origin = body.pos + g_Y3 * attack.attacker.bound.sphere.r;
        ray.maxT = xVec3Hdng(ray.dir, ray.origin, reach.center) + reach.r;
    } else {
        // Negative when the sphere is ahead of the body. A centre 1.5 in front gives -1.5, which
        // starts the ray level with the body, so a paddle between the two is still met. With the
        // sphere behind, the ray starts one radius back instead.
        const float toBody = body.at.dot(body.pos - reach.center);
        ray.origin = reach.center;
        ray.dir = body.at;
        ray.minT = toBody > 0.0f ? -reach.r : toBody;
    }
    return ray;
}

bool strikePaddle(const MeleeAttack& attack, zPlatform& paddle) {
    if (!paddle.platformAsset->paddle().flags.get().has(currentBlow().onPaddle)) {
        return false;
    }
    const xRay3 ray = lineOfBlow(attack);
    xDrawSetColor({255, 0, 255, 255});
    xDrawLine(ray.origin, attack.bound.center());

    xCollis contact;
    contact.flags = XCOLLIS_NORMAL;
    // The ray goes first, and the sphere is tried only when it misses. The paddle code is told
    // which of the two made the contact.
    const bool bySphere = !iRayHitsModel(ray, paddle.model, contact);
    if (bySphere && !xSphereHitsModel(attack.bound.sphere, paddle.model, contact)) {
        return false;
    }
    contact.object = &paddle;
    return zPlatform_PaddleCollide(contact, attack.attacker.model->mat->pos, ray.dir, bySphere);
}

/// Whether the blow told.
bool strikeObject(const MeleeAttack& attack, xEnt& object) {
    xFXShineStart(object.model->mat->pos, 1.0f, 0.3f, 0.01f, 0.1f, 0, nullptr, nullptr, 0.1f, 0);
    // Sent before the kind is known, so even a paddle that then refuses the blow has received
    // HitMelee.
    zEntEvent(&object, Event::HitMelee);

    auto* const platform = objectCast<zPlatform>(&object);
    if (platform && platform->type() == PlatformType::Paddle) {
        return strikePaddle(attack, *platform);
    }
    switch (object.baseType) {
        case BaseType::Boulder:
            strikeBoulder(attack, static_cast<xEntBoulder&>(object));
            break;
        case BaseType::Button:
            zEntButton_Press(static_cast<_zEntButton*>(&object), currentBlow().onButton);
            break;
        case BaseType::Destructible:
            zEntDestructObj_Hit(static_cast<zEntDestructObj*>(&object), DestructHit::Melee);
            break;
        default:
            zEntEvent(&object, Event::Hit);
            break;
    }
    return true;
}

void CheckObjectAgainstMeleeBound(xEnt& object, MeleeAttack& attack) {
    if (!object.baseFlags.has(BaseFlag::Entity) || !object.flags.has(EntFlag::Visible) ||
        !object.model) {
        return;
    }
    // For a fruit, the coarse overlap that the grid found is enough.
    const bool isFruit =
        object.baseType == BaseType::SimpleObject && zThrown_IsFruit(&object, nullptr);
    // Fruit skips the Hittable test and is used up here, before the exact overlap test that
    // decides whether it also gets the events and the bubbles.
    if (isFruit) {
        zThrown_AddFruit(&object);
        zThrown_KillFruit(&object);
    } else if (!object.moreFlags.has(MoreFlag::Hittable)) {
        return;
    }
    if (!xBoundHitsBound(attack.bound, object.bound)) {
        return;
    }

    if (auto* const npc = objectCast<zNPCCommon>(&object)) {
        strikeNpc(*npc);
        attack.lastHit = true;
    } else {
        attack.lastHit = strikeObject(attack, object);
    }
    if (attack.lastHit) {
        zFX_SpawnBubbleHit(attack.bound.center(), 10);
    }
}

}  // namespace

bool MeleeAttackBoundCollide(xEnt* attacker, zScene*, const xBound& bound) {
    MeleeAttack attack = {*attacker, bound};
    // One attack serves all three grids, so the result returned is that of the last strike in the
    // whole sweep.
    for (xGrid* const grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xGridCheckPosition(grid, bound.center(), bound.cull, [&](xEnt* object) {
            CheckObjectAgainstMeleeBound(*object, attack);
            return true;
        });
    }
    return attack.lastHit;
}
