// One step of a thrown object.

#include <algorithm>
#include <utility>

#include "collision/movers/xEntBoulder.h"
#include "collision/response/xEntCollis.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xSweptSphere.h"
#include "collision/surfaces/zSurface.h"
#include "effects/game/zFXBubbles.h"
#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommon.h"
#include "player/thrown/zThrownRecord.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

/// Every contact restarts it, so an object is heard when it lands but not while it slides.
float sSNDLandTimer = 0.0f;

/// The sphere that lies on the bottom of a box.
xSphere sphereIn(const xBound& bound) {
    // The smaller level half extent is the radius, so the sphere does not stick out of the box
    // sideways. Half extents of 1, 2 and 0.5 with the bottom at y = 0 give a radius of 0.5 and a
    // centre at y = 0.5.
    const xVec3 half = bound.box.halfExtents();
    const float radius = std::min(half.x, half.z);
    const xVec3 center = bound.box.center().horizontal() + g_Y3 * (bound.box.lower.y + radius);
    // An oriented box is kept in the space of its matrix, so its centre has to be taken to the
    // world; the radius is used unscaled.
    return {bound.kind == XBOUND_OBB ? xMat4x3Toworld(*bound.mat, center) : center, radius};
}

/// For as long as this lives, the object collides as a character does: as a sphere that falls.
class FlyingBody {
public:
    // Each exchange saves the entity's own value and puts the one for the flight in its place.
    // With no bound update of its own, the entity has its bound placed by `moveBoundToFrame`.
    FlyingBody(zThrownStruct& thrown, xEntCollis& collis)
        : thrown_(thrown),
          ent_(*thrown.ent),
          collis_(std::exchange(ent_.collis, &collis)),
          class_(std::exchange(ent_.collisionClass, CollisionClass::Player)),
          physics_(std::exchange(ent_.physicsFlags, ent_.physicsFlags | PhysicsFlag::Gravity)),
          boundUpdate_(std::exchange(ent_.boundUpdate, nullptr)),
          bound_(ent_.bound) {
        xSphere& sphere = ent_.bound.sphere;
        if (bound_.kind == XBOUND_BOX || bound_.kind == XBOUND_OBB) {
            ent_.bound.kind = XBOUND_SPHERE;
            sphere = sphereIn(bound_);
        }
        if (thrown.stackTarget) {
            // The centre goes down by what the radius loses, so the lowest point stays put: a
            // centre at 1.0 with radius 0.4 becomes 0.9 with 0.3, and both reach down to 0.6. The
            // centre must change first, while the radius is still whole.
            sphere.center.y -= stackingShrink * sphere.r;
            sphere.r -= stackingShrink * sphere.r;
        }
    }

    FlyingBody(const FlyingBody&) = delete;

    ~FlyingBody() {
        // The flight's collision record is a local of `zThrown_Update`, so the entity must not go
        // on pointing to it.
        ent_.collis = collis_;
        ent_.collisionClass = class_;
        ent_.physicsFlags = physics_;
        ent_.boundUpdate = boundUpdate_;
        restoreBound();
    }

private:
    static constexpr float stackingShrink = 0.25f;

    void restoreBound() const {
        xBound& bound = ent_.bound;
        if (bound_.kind == XBOUND_OBB) {
            bound = bound_;
        } else if (bound_.kind == XBOUND_BOX) {
            // The box is stood on the sphere's lowest point, where the flight left it. With the
            // centre at y = 3, radius 0.5 and a half height of 2, its centre goes to 4.5 and its
            // bottom to 2.5. Only the current radius counts, so a shrunk sphere gives the same
            // result.
            const xVec3 half = bound_.box.halfExtents();
            bound.kind = XBOUND_BOX;
            bound.center().y += half.y - bound.sphere.r;
            bound.box = {bound.center() + half, bound.center() - half};
        } else if (thrown_.stackTarget) {
            bound.sphere.r = bound_.sphere.r;
            bound.sphere.center.y += stackingShrink * bound.sphere.r;
        }
    }

    const zThrownStruct& thrown_;
    // Members are initialised in this order, so `ent_` must stay above those that read it.
    // `bound_` is copied before the constructor's body rewrites the bound.
    xEnt& ent_;
    xEntCollis* const collis_;
    const CollisionClass class_;
    const Flags<PhysicsFlag> physics_;
    const xEntBoundUpdateCB boundUpdate_;
    const xBound bound_;
};

/// An NPC thinks and animates as ever, but does not move itself.
void letNpcAnimate(const zThrownStruct& thrown, xScene* scene, float dt) {
    xEnt* ent = thrown.ent;
    // The update may move the NPC, so its position is saved first and then written back to both
    // the entity and its frame, from which the flight goes on.
    const xVec3 position = xEntGetPos(ent);
    thrown.oldUpdate(ent, scene, dt);
    xEntGetPos(ent) = position;
    if (ent->frame) {
        ent->frame->mat.pos = position;
    }
}

void clearTheThrower(zThrownStruct& thrown, float dt) {
    // Zero means that the wait is over, so the player's class is added once. With 0.03 left and
    // steps of 0.02, the timer goes to 0.01, then below zero, and is pinned to 0.
    if (thrown.noPlayerCollideTimer != 0.0f && (thrown.noPlayerCollideTimer -= dt) <= 0.0f) {
        thrown.noPlayerCollideTimer = 0.0f;
        thrown.ent->gatheredBy.set(CollisionClass::Player);
    }
}

void fall(xEnt* ent, xScene* scene, float dt) {
    // Thrown objects have a gravity of their own. It is lent to the scene for this one call and
    // must be taken back before another entity falls by it.
    const float sceneGravity = std::exchange(scene->gravity, -globals.carry.throwGravity);
    xEntApplyPhysics(ent, scene, dt);
    scene->gravity = sceneGravity;
}

/// At its nearest to the fruit that it is to land on, it drops straight down or gives up.
void dropOntoStack(zThrownStruct& thrown) {
    xEntFrame& frame = *thrown.ent->frame;
    const xVec3 toTarget = (xEntGetPos(thrown.stackTarget) - frame.mat.pos).horizontal();
    // A positive product means that it is still getting nearer, and nothing is decided yet.
    if (frame.vel.dot(toTarget) > 0.0f) {
        return;
    }
    const xVec3 heading = frame.vel.horizontal().normal();
    const xVec3 toNearest = heading * heading.dot(toTarget);
    // What is compared is the square of the sideways miss. Flying along x with the target at
    // (-0.3, 0, 0.1), it misses by 0.1, or 0.01 squared, so it is put back by 0.3 and drops. A
    // miss of 0.2 gives 0.04, which is too far.
    if (xVec3Dist2(toNearest, toTarget) < 0.02f) {
        frame.mat.pos += toNearest;
        frame.vel.x = frame.vel.z = 0.0f;
    } else if (heading != g_O3) {
        // Without level speed there is no heading and no line to miss by, so an object that
        // already drops straight down keeps its target.
        thrown.stackTarget = nullptr;
    }
}

void moveBoundToFrame(xEnt* ent) {
    if (auto* boulder = objectCast<xEntBoulder>(ent)) {
        boulder->vel = {};
        xEntBoulder_RealBUpdate(boulder, ent->frame->mat.pos);
    } else {
        xEntDefaultBoundUpdate(ent, ent->frame->mat.pos);
    }
}

/// What lies on the object, or is about to, must not push it aside.
void setLoadGatheredBy(const xEnt* ent, CollisionMask mask) {
    for (const zThrownStruct& other : zThrownList) {
        if (other.restingOn == ent || other.stackTarget == ent) {
            other.ent->gatheredBy = mask;
        }
    }
}

/// Cuts a fast step short just inside the first thing in its way, where the contacts find that.
void stopAtObstacle(xEnt* ent, xScene* scene) {
    const xSphere sphere = ent->bound.sphere;
    // The entity still has its old position while its frame and bound have the new one, so this
    // must run after `moveBoundToFrame` and before the collision pass.
    const xVec3 step = ent->frame->mat.pos - xEntGetPos(ent);
    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, sphere.center - step, sphere.center, sphere.r);
    // Leaving out tiny steps also keeps the division below away from zero.
    if (sweep.sweep_dist <= 0.05f ||
        !xSweptSphereToScene(sweep, scene, ent, CollisionClass::Player)) {
        return;
    }
    // A quarter of the radius is added so that the sphere overlaps the obstacle. For a step of 2,
    // radius 0.4 and an obstacle at 0.5, it travels 0.6, which is 30% of the step.
    const float travelled = std::min(sweep.best_dist + 0.25f * sphere.r, sweep.sweep_dist);
    ent->frame->mat.pos = xEntGetPos(ent) + step * (travelled / sweep.sweep_dist);
    moveBoundToFrame(ent);
}

void playLandingSound(const xEnt* ent) {
    if (sSNDLandTimer == 0.0f) {
        xSndPlay3D(xStrHash(worldSound::tfruitLand4), 1.0f, 0.0f, 0, {}, ent, 5.0f, 30.0f,
                   sound_category::Effects, 0.0f);
    }
    // One timer serves all thrown objects. While contacts go on it is set back to 0.2 before it
    // can run out, so the next sound needs a pause without contacts.
    sSNDLandTimer = 0.2f;
}

void hurtBySurfaces(zNPCCommon& npc, const xEntCollis& collis) {
    for (const xCollis& contact : collis.contacts) {
        const xSurface* surface = contact.hit() ? zSurfaceGetSurface(contact) : nullptr;
        if (surface && surface->isOn() && zSurfaceGetDamageType(surface) != 0) {
            npc.Damage(NpcDamage::DamagingSurface, nullptr, nullptr);
        }
    }
}

xVec3 rebounded(const xVec3& velocity, const Rebound& rebound, const xEntCollis& collis) {
    // Needs at least one contact that is a hit, because the result of the search is used
    // unchecked. The first one in slot order decides.
    const xVec3& heading = std::ranges::find_if(collis.contacts, &xCollis::hit)->heading;
    // Splits the velocity into a part along the heading and the rest. For (3, -4, 0) against a
    // floor, a bounce of 0.5 and a keep of 0.8 give (2.4, 2, 0).
    const xVec3 into = heading * heading.dot(velocity);
    return into * -rebound.bounce + (velocity - into) * rebound.keep;
}

/// Moves the object and answers what it hits. True when that has stopped it.
bool fly(zThrownStruct& thrown, xEntCollis& collis, xScene* scene, float dt) {
    xEnt* ent = thrown.ent;
    xEntFrame& frame = *ent->frame;
    auto* npc = objectCast<zNPCCommon>(ent);
    // Lives until the function returns, so every way out gives the entity its own settings back.
    const FlyingBody body(thrown, collis);

    frame.vel = thrown.vel;
    xEntBeginUpdate(ent, scene, npc ? 0.0f : dt);
    fall(ent, scene, dt);
    if (thrown.stackTarget) {
        dropOntoStack(thrown);
    }
    // The ride moves the frame before the sweep, so the sweep covers the floor's motion as well as
    // the fall.
    if (thrown.drive.driver) {
        xEntDriveUpdate(&thrown.drive, scene, dt, nullptr);
    }
    thrown.prevPos = frame.mat.pos;
    moveBoundToFrame(ent);

    // Floors and ceilings take the vertical speed away, and a bounce needs it.
    const xVec3 impactVelocity = frame.vel;
    // The empty mask must hold for both the sweep and the collision pass. Afterwards the load gets
    // `characterClasses`, whatever mask it had before.
    setLoadGatheredBy(ent, {});
    stopAtObstacle(ent, scene);
    xEntCollide(ent, scene, dt);
    setLoadGatheredBy(ent, characterClasses);
    if (collis.floor().hit()) {
        thrown.stackTarget = nullptr;
    }
    xEntEndUpdate(ent, scene, dt);

    if (collis.gathered().empty()) {
        thrown.vel = frame.vel;
        return false;
    }
    playLandingSound(ent);
    if (npc) {
        hurtBySurfaces(*npc, collis);
    }
    // The damage above may have freed the record, and then its row must not be used.
    if (thrown.ent != ent) {
        return true;
    }
    const Rebound rebound = thrown.row->collide(thrown, collis);
    thrown.vel = frame.vel = rebounded(impactVelocity, rebound, collis);
    return rebound.stops();
}

void Recurse_TranslateStack(const xEnt* ent, const xVec3& delta) {
    for (const zThrownStruct& above : zThrownList) {
        // Goes up the stack from one object to those resting on it. The `restingOn` links must not
        // form a ring, or this would never end.
        if (above.restingOn == ent) {
            Recurse_TranslateStack(above.ent, delta);
            xEntGetPos(above.ent) += delta;
        }
    }
}

void checkAgainstButtons(const xEnt* ent) {
    // The probe has a fixed radius, whatever the size of the object.
    const xSphere weight = {ent->bound.center(), 0.5f};
    for (_zEntButton& button : globals.sceneCur->block<_zEntButton>()) {
        xCollis contact;
        if (xSphereHitsModel(weight, button.model, contact)) {
            zEntButton_Hold(&button, ButtonHit::ThrowableLying);
        }
    }
}

/// It takes a few steps on a moving floor to start riding it, and a few off it to stop.
void rideFloor(zThrownStruct& thrown, const xCollis& contact) {
    xEnt* floor = contact.hit() ? contact.object : nullptr;
    if (thrown.drive.driver) {
        thrown.mountCount = floor == thrown.drive.driver ? 0 : thrown.mountCount + 1;
        if (thrown.mountCount > 4) {
            xEntDriveDismount(&thrown.drive, 0.3f);
        }
    } else {
        // The first step on a floor only records it. The three after that count 1, 2 and 3, so the
        // ride starts on the fourth step in a row, and an upward speed starts the count again.
        const bool rests = floor && floor == thrown.lastFloor && floor->frame && thrown.vel.y <= 0;
        thrown.mountCount = rests ? thrown.mountCount + 1 : 0;
        if (thrown.mountCount > 2) {
            xEntDriveMount(&thrown.drive, floor, 0.1f, nullptr);
        }
    }
    thrown.lastFloor = floor;
}

void comeToRest(const zThrownStruct& thrown) {
    // A fruit that rests on no other object keeps its present update, so it can still fall or be
    // carried off by a moving floor.
    if (!thrown.row->isFruit()) {
        zThrown_Remove(thrown.ent);
    } else if (thrown.restingOn) {
        thrown.ent->update = zFruit_Update;
    }
}

}  // namespace

// An NPC's own update, and any event that a collision sends, may take the object off the list.
void zThrown_Update(xEnt* ent, xScene* scene, float dt) {
    // The object must have a record, since the result is not checked for null.
    zThrownStruct& thrown = *zThrownFind(ent);
    if (ent->baseType == BaseType::Npc) {
        letNpcAnimate(thrown, scene, dt);
    }
    if (thrown.ent != ent) {
        return;
    }
    clearTheThrower(thrown, dt);

    const xVec3 start = xEntGetPos(ent);
    xEntCollis collis = {.check_mask = solidClasses, .push_mask = solidClasses};
    const bool stopped = fly(thrown, collis, scene, dt);
    // The stack follows the distance really covered, after collisions have cut the step short.
    Recurse_TranslateStack(ent, xEntGetPos(ent) - start);
    if (thrown.ent != ent || zFruitAge(thrown, dt)) {
        return;
    }

    checkAgainstButtons(ent);
    zFX_SpawnBubbleTrail(xEntGetPos(ent), 1);
    zEntRefreshBound(ent);
    rideFloor(thrown, collis.floor());
    sSNDLandTimer = std::max(sSNDLandTimer - dt, 0.0f);
    if (stopped) {
        comeToRest(thrown);
    }
}
