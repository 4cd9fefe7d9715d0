/// Flying debris: its launch, its bounces off the level, and its drawing.

#include <algorithm>

#include "collision/shapes/xCollis.h"
#include "effects/game/zFXBubbles.h"
#include "effects/particles/parRandom.h"
#include "effects/shrapnel/zFragInternal.h"
#include "foundation/math/shapes.h"
#include "foundation/math/xCurveAsset.h"
#include "foundation/math/xMatrix.h"
#include "packages/xST.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnvAsset.h"
#include "world/scene/zEnv.h"
#include "world/scene/zScene.h"

namespace {

using enum ProjectileFlag;

/// How far ahead the path is tested against the level at a time, in seconds.
constexpr float lookAhead = 1.0f;

/// The square of the shortest vector that has a direction.
constexpr float leastLength2 = 0.00001f;

// Uses the scale taken over at launch and not the one that changes over life, so the radius stays
// the same throughout the flight.
float radiusOf(const zFragProjectile& projectile) {
    return xModelGetLocalSBound(projectile.model).r * projectile.launchScale;
}

xVec3 velocityNow(const zFragProjectile& projectile) {
    xVec3 velocity;
    xParabolaEvalVel(projectile.path, velocity, projectile.pathTime);
    return velocity;
}

/// Takes the scale out of a matrix, and returns it.
float removeScale(xMat4x3& mat) {
    constexpr float tolerance = 0.0001f;
    const float scale = xVec3Length(mat.right);
    // A scale near 1 needs no work, and one near 0 cannot be divided by; both leave the matrix
    // alone and report 1. A `right` of length 2 is halved and reports 2. That one axis stands for
    // all three.
    if (std::fabs(scale - 1.0f) <= tolerance || scale <= tolerance) {
        return 1.0f;
    }
    xMat3x3SMul(mat, mat, 1.0f / scale);
    return scale;
}

void zFrag_ProjectileSetupPath(zFrag* frag) {
    const xModelInstance* const parent = frag->parent[0];
    if (!parent) {
        return;
    }
    zFragProjectile& projectile = frag->projectile;
    const zFragProjectileAsset& asset = *projectile.asset;
    xMat4x3& mat = xModelGetFrame(projectile.model);
    mat = zFragLoc_InitMat(zFragLocSetup(asset.launch, parent));
    // The frame is kept free of scale because zFrag_ProjectileRenderer applies `launchScale`
    // through the model's own scale.
    projectile.launchScale = removeScale(mat);

    projectile.pathTime = 0.0f;
    projectile.path.start = mat.pos;
    projectile.path.velocity = asset.flags.has(Aimed)
                                   ? zFragLoc_InitDir(zFragLocSetup(asset.direction, parent))
                                   : zFragTossVelocity(mat.pos, parent->mat[0].pos, 3.0f, 3.0f);
    // Needs the velocity set above, from which it derives axis and spin.
    zFragProjectileOrient(projectile);
    projectile.path.gravity = asset.gravity;
}

/// A piece that starts near the ground has its underside below it, and must not bounce down.
bool risesOutOfFloor(const xParabola& path, const xCollis& contact) {
    xVec3 velocity;
    xParabolaEvalVel(path, velocity, contact.dist);
    // `contact.dist` is a time on the path. Walls and ceilings never pass this test, and a floor
    // does when the piece is moving away from it at that moment.
    return contact.normal.y > 0.0f && contact.normal.dot(velocity) > 0.0f;
}

/// Finds where its underside next meets the level, within the path's span of time.
void zFrag_ProjectileCollData(zFragProjectile& projectile) {
    // The level is tested with a single point, one radius below the centre: radius 0.5 and a start
    // at height 2 give a path from 1.5.
    xParabola underside = projectile.path;
    underside.start.y -= radiusOf(projectile);

    xCollis contact;
    // Stands for no hit, as `pathTime` never gets past it.
    projectile.hitTime = hugeFloat;
    while (xParabolaHitsEnv(underside, globals.sceneCur->env, contact)) {
        if (!risesOutOfFloor(underside, contact)) {
            projectile.hitTime = contact.dist;
            projectile.hitNormal = contact.normal;
            return;
        }
        // Goes on from the next representable time, so the same contact is not found again and the
        // loop moves forward.
        underside.startTime = std::nextafter(contact.dist, hugeFloat);
    }
}

// Span and hit time belong together: a hit time is valid for the span it was tested with, so the
// span is changed here along with a new test.
void testSpan(zFragProjectile& projectile, float from, float to) {
    projectile.path.startTime = from;
    projectile.path.endTime = to;
    zFrag_ProjectileCollData(projectile);
}

void zFrag_DefaultProjectileUpdate(zFrag* frag) {
    zFragProjectile& projectile = frag->projectile;
    // The parent's pose is read now, after the delay, and not at zFragProjectileInit.
    if (projectile.asset->flags.has(LateLaunch)) {
        zFrag_ProjectileSetupPath(frag);
    }
    if (projectile.asset->flags.has(Bounces)) {
        testSpan(projectile, 0.0f, lookAhead);
        projectile.pathTime = 0.0f;
    }
}

void bounce(zFragProjectile& projectile, float lifeLeft) {
    xParabola& path = projectile.path;
    const xVec3 normal = projectile.hitNormal;
    const float restitution = projectile.asset->restitution;

    // From here on time 0 of the path is the moment of the hit, and its velocity is the one at
    // impact.
    xParabolaRecenter(path, projectile.hitTime);
    const float impactSpeed = normal.dot(path.velocity);
    // Reverses the part along the normal and scales it by the restitution. An impact speed of -10
    // with restitution 0.5 adds 15 and leaves 5 away from the surface; the part along the surface
    // is kept.
    path.velocity -= normal * ((1.0f + restitution) * impactSpeed);
    // Carries the piece in a straight line through the rest of the frame after the hit, so the
    // path now starts at the present moment and `pathTime` can go back to 0.
    path.start += path.velocity * (projectile.pathTime - projectile.hitTime);

    if (!projectile.asset->flags.has(FacesPath)) {
        // Cancels the rebound, leaving the motion along the surface: in the example above, 5 - 10
        // * 0.5 is 0 along the normal.
        const xVec3 alongSurface = path.velocity + normal * (impactSpeed * restitution);
        projectile.axis = xVec3Normalized(normal.cross(path.velocity));
        // Spins like a ball that rolls without slipping: 4 units a second at radius 0.5 gives 8
        // radians a second.
        projectile.spin = divideOr(xVec3Length(alongSurface), radiusOf(projectile), 0.0f);
    }
    // Covers the whole remaining life, unlike the first test. It overwrites hit time and normal,
    // so it has to come last.
    testSpan(projectile, 0.0f, lifeLeft);
    projectile.pathTime = 0.0f;
}

/// False at one bounce too many.
bool collide(zFragProjectile& projectile, float lifeLeft) {
    if (projectile.pathTime > projectile.hitTime) {
        const s32 maxBounces = projectile.asset->maxBounces;
        // A negative limit means endless bounces, and 0 ends the flight at the first hit. With a
        // limit of 2 the third hit ends it.
        if (++projectile.bounceCount > maxBounces && maxBounces >= 0) {
            // zFrag_DeleteProjectile passes the path's velocity on to the impact shrapnel, which
            // is thus spared the speed of the flight.
            projectile.path.velocity = {};
            return false;
        }
        bounce(projectile, lifeLeft);
    } else if (projectile.pathTime > projectile.path.endTime) {
        // The next span begins where the last one ended, so no stretch goes untested: after 0 to 1
        // comes 1 to 2.
        testSpan(projectile, projectile.path.endTime, projectile.path.endTime + lookAhead);
    }
    return true;
}

void updateScale(zFrag& frag) {
    zFragProjectile& projectile = frag.projectile;
    const zFragProjectileAsset& asset = *projectile.asset;
    // The share of the full life that is over: age 1 with 3 seconds left gives 0.25, so a scale
    // from 1 to 2 stands at 1.25. A life of no length counts as 0.
    const float lifeUsed = divideOr(frag.age, frag.age + frag.lifetime, 0.0f);
    projectile.scale = LERP(lifeUsed, asset.startScale.get(), asset.endScale.get());
    if (projectile.scaleCurve) {
        // The curve is read either by that share, from 0 to 1, or by age in seconds.
        const float time = asset.flags.has(CurveOverLife) ? lifeUsed : frag.age;
        projectile.scale *= xCurveAssetEvaluate(projectile.scaleCurve, time);
    }
}

bool changesScale(const zFragProjectile& projectile) {
    return projectile.scaleCurve || projectile.asset->startScale != projectile.asset->endScale;
}

void fly(zFragProjectile& projectile, float dt) {
    xMat4x3& mat = xModelGetFrame(projectile.model);
    const xVec3 before = mat.pos;
    xParabolaEvalPos(projectile.path, mat.pos, projectile.pathTime);

    if (!projectile.asset->flags.has(FacesPath)) {
        xMat3x3 turn;
        xMat3x3Rot(turn, projectile.axis, projectile.spin * dt);
        xMat3x3Mul(mat, mat, turn);
    } else if (xVec3Dist2(mat.pos, before) > leastLength2) {
        projectile.axis = (mat.pos - before).normal();
        xMat3x3LookVec(mat, -projectile.axis);
    }
}

void leaveBubbles(const zFragProjectile& projectile) {
    // One bubble for every 5 units a second, and at least one even at rest.
    const u32 count = saturate<u32>(0.2f * xVec3Length(velocityNow(projectile)));
    zFX_SpawnBubbleTrail(xModelGetFrame(projectile.model).pos, std::max(count, 1u));
}

}  // namespace

xLightKit* zFragLightKit() {
    return xLightKitFromAsset(xSTFindAsset(globals.sceneCur->zen->asset->objectLightKit));
}

xVec3 zFragTossVelocity(const xVec3& pos, const xVec3& origin, float extraLift, float spread) {
    xVec3 velocity = (pos - origin) * 0.25f;
    // A piece below the origin is not thrown down: 8 units below gives -2, which is raised to 0
    // before the lift of 4 or more is added.
    velocity.y = std::max(velocity.y, 0.0f) + 4.0f + extraLift * xurand();
    velocity.x += randomWithin(spread);
    velocity.z += randomWithin(spread);
    return velocity;
}

void zFragProjectileOrient(zFragProjectile& projectile) {
    const xVec3& velocity = projectile.path.velocity;
    if (projectile.asset->flags.has(FacesPath)) {
        projectile.axis = velocity.length2() > leastLength2 ? velocity.normal() : g_NY3;
        xMat3x3LookVec(xModelGetFrame(projectile.model), -projectile.axis);
        return;
    }
    // A nearly vertical throw has no ground direction to take an axis from, so it gets a fixed
    // axis and spin.
    if (std::fabs(velocity.x) < 0.01f && std::fabs(velocity.z) < 0.01f) {
        projectile.axis = g_X3;
        projectile.spin = 5.0f;
    } else {
        // The axis is level and at right angles to the ground direction, so the piece tumbles the
        // way it flies. Velocity x 3 and z 4 give a ground speed of 5 and a spin of 19, before the
        // random factor.
        const float groundSpeed = xVec3Normalize(projectile.axis, {velocity.z, 0.0f, -velocity.x});
        projectile.spin = 3.0f * groundSpeed + 4.0f;
    }
    projectile.spin *= 0.5f + xurand();
}

bool zFragProjectileInit(zFrag* frag, RpAtomic* debris) {
    zFragProjectile& projectile = frag->projectile;
    auto* const asset = static_cast<zFragProjectileAsset*>(frag->asset);
    if (!debris) {
        debris = xSTFindAsset(asset->modelID).object<RpAtomic>(AssetType::Model);
    }
    projectile.model = debris ? xModelInstanceAlloc(debris) : nullptr;
    if (!projectile.model) {
        return false;
    }
    frag->update = zFrag_DefaultProjectileUpdate;
    projectile.asset = asset;
    projectile.model->lightKit = zFragLightKit();
    projectile.impactShrapnel = xSTFindAsset(asset->impactShrapnelID).ofType(AssetType::Shrapnel);
    projectile.scaleCurve =
        xSTFindAsset(asset->scaleCurveID).ofType(AssetType::Curve).record<xCurveAsset>();
    // Reads the asset and the curve, so both have to be set by now.
    updateScale(*frag);
    if (!asset->flags.has(LateLaunch)) {
        zFrag_ProjectileSetupPath(frag);
    }
    return true;
}

bool zFrag_ProjectileManager(zFrag* frag, float dt) {
    zFragProjectile& projectile = frag->projectile;
    projectile.pathTime += dt;
    // Runs between advancing the time and `fly`, so a bounce corrects the path before the piece is
    // placed and it is not shown beyond the surface.
    if (projectile.asset->flags.has(Bounces) && !collide(projectile, frag->lifetime)) {
        return false;
    }
    if (changesScale(projectile)) {
        updateScale(*frag);
    }
    fly(projectile, dt);
    if (projectile.asset->flags.has(BubbleTrail)) {
        leaveBubbles(projectile);
    }
    return true;
}

void zFrag_DeleteProjectile(zFrag* frag) {
    const zFragProjectile& projectile = frag->projectile;
    const xVec3 velocity = velocityNow(projectile);
    // Launched before the free, so that fragments which take this model as their parent keep it
    // from being freed with the projectile.
    zShrapnelLaunch(projectile.impactShrapnel, projectile.model, &velocity);
    zFrag_Free(frag);
}

void zFrag_ProjectileRenderer(const zFrag* frag) {
    const zFragProjectile& projectile = frag->projectile;
    const float scale = projectile.scale * projectile.launchScale;
    // A model takes scale 0 to mean its full size.
    if (projectile.asset->flags.has(NotDrawn) || scale == 0.0f) {
        return;
    }
    // Without impact shrapnel to take its place, the piece fades over its last second: 0.25
    // seconds left gives a quarter of its alpha.
    const float fade = projectile.impactShrapnel ? 1.0f : std::min(frag->lifetime, 1.0f);
    projectile.model->scale = xVec3::create(scale);
    projectile.model->alpha = projectile.alpha * fade;
    xModelRender(projectile.model);
}
