/*
 * Runs the one boulder that the player bowls with, and the streak behind it. Init hands that
 * boulder over once, and it then waits, killed, until a throw resets, activates and aims it from
 * the hero's frame. The streak's id is shared state: a throw starts the streak,
 * xEntBoulderExtendStreak lengthens it, and xEntBoulder_Kill stops it through
 * xEntBoulderStopStreak.
 */
#include "collision/movers/xEntBoulderBowl.h"

#include <optional>

#include "collision/level/iCollide.h"
#include "effects/materials/xFXMaterial.h"
#include "effects/trails/xFXStreak.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "sound/zWorldSoundNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

// Empty while no streak runs, which makes extending or stopping one harmless at such times.
std::optional<u32> sBubbleStreak;

// A destructible object decides for itself. Otherwise NPCs count, and so does whatever is marked
// Hittable, except simple objects.
bool isWorthHitting(xEnt& ent) {
    if (const auto* destructible = objectCast<zEntDestructObj>(&ent)) {
        return zEntDestructObj_GetHit(destructible, DestructHit::Boulder);
    }
    return ent.baseType == BaseType::Npc ||
           (ent.moreFlags.has(MoreFlag::Hittable) && ent.baseType != BaseType::SimpleObject);
}

/// Whether a ball at `pos` would have come out on the far side of something.
bool isWalledOff(const xVec3& pos) {
    const xSphere& body = globals.player.ent.bound.sphere;
    // The ray starts just outside the player's own sphere and ends at the ball, so only what lies
    // between them can count.
    xRay3 ray = {
        .origin = body.center, .minT = body.r + 0.01f, .flags = {RayFlag::HasMin, RayFlag::HasMax}};
    ray.maxT = xVec3Hdng(ray.dir, body.center, pos);

    xCollis hit;
    if (!xRayHitsScene(globals.sceneCur, ray, hit)) {
        return false;
    }
    // A hit without an entity counts as a wall. Something worth hitting does not, so the ball can
    // still strike a target at close range.
    xEnt* obstacle = hit.object;
    if (!obstacle) {
        return true;
    }
    if (isWorthHitting(*obstacle)) {
        return false;
    }
    // An entity that collides by its triangles blocks the ball only if the ray meets its model
    // too.
    return obstacle->collisionLevel != CollisionLevel::Triangles ||
           iRayHitsModel(ray, obstacle->modelForCollision(), hit);
}

}  // namespace

bool xEntBoulder::isBowl() const {
    return this == globals.player.bowlBoulder;
}

void xEntBoulderBecomeBowl(xEntBoulder* boulder) {
    // Forgotten before the kill, so that the kill cannot stop a streak by an old id.
    sBubbleStreak.reset();
    xEntBoulder_Kill(boulder);
    boulder->model->data->renderCallBack = xFXBubbleRender;
    globals.player.bowlBoulder = boulder;
}

void xEntBoulderExtendStreak(const xEntBoulder* bowl) {
    if (sBubbleStreak) {
        const xSphere& ball = bowl->bound.sphere;
        const xVec3 toSide = bowl->rollAxis * ball.r;
        xFXStreakUpdate(*sBubbleStreak, ball.center - toSide, ball.center + toSide);
    }
}

void xEntBoulderStopStreak() {
    if (sBubbleStreak) {
        xFXStreakStop(*sBubbleStreak);
        sBubbleStreak.reset();
    }
}

void xEntBoulder_BubbleBowl(float speed) {
    xEntBoulder* bowl = globals.player.bowlBoulder;
    if (!bowl) {
        return;
    }
    // A ball still rolling is ended by the event, so it bursts before it is used again.
    if (bowl->isActive()) {
        zEntEvent(bowl, Event::Kill);
    }
    xEntBoulder_Reset(bowl, globals.sceneCur);
    xEntBoulderActivate(bowl);
    xEntBoulderStopStreak();

    const zGlobalSettings& g = globals.g;
    const xMat4x3& hero = xEntGetFrame(&globals.player.ent);
    const xVec3 pos = xMat4x3Toworld(
        hero, {g.BubbleBowlLaunchPosLeft, g.BubbleBowlLaunchPosUp, g.BubbleBowlLaunchPosAt});
    const xVec3 launch = {g.BubbleBowlLaunchVelLeft, g.BubbleBowlLaunchVelUp,
                          g.BubbleBowlLaunchVelAt};
    // All three are set together because the bound callback does nothing, and the physics moves
    // the bound first.
    xEntGetPos(bowl) = bowl->frame->mat.pos = bowl->bound.center() = pos;
    bowl->vel = xMat3x3RMulVec(hero, launch) * speed;
    bowl->rollAxis = hero.right;
    bowl->spin = 10.0f * speed;

    if (isWalledOff(pos)) {
        constexpr float untilFirstUpdate = 0.0001f;
        // Must follow the reset, which sets lifeLeft itself. The ball is still thrown, but with
        // less than a frame to live.
        bowl->lifeLeft = untilFirstUpdate;
    }
    bowl->sinceContact = 0.0f;
    bowl->bounceSoundID = xStrHash(worldSound::bubbleBowlLoop);
    sBubbleStreak = xFXStreakStart(0.01f, 4.0f, 1.0f, 0, nullptr, nullptr, false);
}
