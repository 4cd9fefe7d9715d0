/*
 * Answers two questions about what is near the player: what Grumbo can lift, and which NPCs hurt
 * or unsettle him on touch. The search for a load goes through the scene's entities with tests of
 * reach and kind. The contact check reads what the collision pass has already gathered in the
 * player's record, so it must run after that pass. It either deals one hit and stops, or nudges an
 * idle player off a head.
 */
#include "player/zEntPlayerContact.h"

#include "collision/response/xEntCollis.h"
#include "foundation/math/xVec3.h"
#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMove.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "world/scene/zScene.h"

namespace {

bool isWithinGrab(const xMat4x3& grumbo, const xVec3& point) {
    const zCarrySettings& carry = globals.carry;
    const xVec3 offset = point - grumbo.pos;
    const float distance2 = offset.horizontal().length2();
    // All four limits are exclusive. Leaving out everything up to the minimum distance also keeps
    // the division below away from zero.
    if (distance2 >= SQ(carry.maxDist) || distance2 <= SQ(carry.minDist) ||
        offset.y >= carry.maxHeight || offset.y <= carry.minHeight) {
        return false;
    }
    // The cosine of the angle to the facing. A point as far to the side as ahead gives about 0.71,
    // and a higher limit makes the cone narrower.
    return offset.horizontal().dot(grumbo.at) / xsqrt(distance2) >= carry.maxCosAngle;
}

/// Whether Grumbo would so much as try to lift it.
bool isGrabCandidate(const xEnt* grumbo, xEnt* other) {
    const bool solid = other->baseFlags.has(BaseFlag::Entity) &&
                       other->flags.has(EntFlag::Visible) && other->model &&
                       other->gatheredBy.has(CollisionClass::Player);
    if (!solid || !isWithinGrab(xEntGetFrame(grumbo), liftingPoint(other)) ||
        other->model->scale.x != 0.0f || zThrown_IsStacked(other)) {
        return false;
    }
    // The NPC is asked last, so that only one within reach gets the call.
    zNPCCommon* npc = objectCast<zNPCCommon>(other);
    return !npc || npc->SetCarryState(CarryState::MayPickUp);
}

bool isLiftable(const xEnt& ent) {
    switch (ent.baseType) {
        case BaseType::Npc:
            // An NPC has already agreed in `isGrabCandidate`, so it needs no flag.
            return true;
        case BaseType::SimpleObject:
        case BaseType::Boulder:
        case BaseType::Destructible:
            return ent.moreFlags.has(MoreFlag::Grabbable);
        default:
            return false;
    }
}

bool isSlammingDown() {
    if (playerWears(Character::Corvel)) {
        return playerStateIs(animState::bbounceStrike01, animState::bbounceAttack01);
    }
    return playerWears(Character::Grumbo) &&
           playerStateIs(animState::stunJump, animState::stunFall, animState::stunLand);
}

/// The top of a glove robot is safe until its fists have been whirling for a moment.
bool gloveHurts(zNPCCommon& glove, const xCollis& contact) {
    xPsyche* psyche = glove.psy_instinct;
    // The normal points from the player into the glove, so 0.86 means standing on it within about
    // 31 degrees of upright.
    return -contact.normal.y >= 0.86f && psyche && psyche->GIDOfActive() == GoalId::AlertGlove &&
           psyche->TimerGet() >= 0.35f && !isSlammingDown();
}

bool isUnsteadyFooting(const zNPCCommon& npc) {
    const NpcFamily family = familyOf(npc.SelfType());
    return family == NpcFamily::Robot || family == NpcFamily::Townsfolk ||
           family == NpcFamily::Duplotron || family == NpcFamily::Ambient;
}

void slideOffHead(xEnt* ent, zNPCCommon& npc, float dt) {
    xVec3 away;
    const float distance2 = npc.XZDstSqToPlayer(&away);
    // Almost exactly above the centre there is no usable direction, so the player's right is taken
    // instead.
    away = distance2 > 0.00001f ? away.horizontal() / xsqrt(distance2) : xEntGetFrame(ent).right;
    ent->frame->mat.pos += away * (3.0f * dt);
    ent->frame->mode.set(FrameMode::PositionSet);
}

}  // namespace

xVec3 liftingPoint(const xEnt* object) {
    // A boulder is lifted by the lowest point of its sphere, so the height limits apply to its
    // underside.
    const xSphere& sphere = object->bound.sphere;
    return object->baseType == BaseType::Boulder ? sphere.center - g_Y3 * sphere.r
                                                 : xEntGetPos(object);
}

xEnt* zEntPlayer_FindGrabEnt(xEnt* ent, zScene* scene, bool* failed) {
    // The first liftable candidate in scene order is taken, not the nearest. `failed` tells about
    // the last candidate seen and is not written when there is none, so the caller must set it
    // beforehand.
    for (xEnt* other : scene->allEnts) {
        if (!isGrabCandidate(ent, other)) {
            continue;
        }
        const bool liftable = isLiftable(*other);
        if (failed) {
            *failed = !liftable;
        }
        if (liftable) {
            return other;
        }
    }
    return nullptr;
}

void zEntPlayer_CheckCritterContact(xEnt* ent, float dt) {
    // While the cooldown runs, the slide off a head is skipped too.
    if (globals.player.damageCooldown > 0.0f) {
        return;
    }
    for (const xCollis& contact : ent->collis->npcContacts()) {
        zNPCCommon* npc = objectCast<zNPCCommon>(contact.object);
        if (!npc) {
            continue;
        }
        const NpcType type = npc->SelfType();
        if (type == NpcType::Critter || (type == NpcType::Glove && gloveHurts(*npc, contact))) {
            zEntPlayer_DamageNPCKnockBack(npc, 1, xEntGetPos(npc));
            return;
        }
        if (type != NpcType::Glove && isUnsteadyFooting(*npc) && -contact.normal.y >= 0.65f &&
            zEntPlayer_MoveInfo().has(MoveInfo::Idle)) {
            slideOffHead(ent, *npc, dt);
        }
    }
}
