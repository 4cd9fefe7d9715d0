// The conveyor boss's goo globs, which fly, land and ride the belts; the wooden boxes; the boss
// camera; and the boss's extra drawing: globs, splats and the frozen player.

#include <cmath>

#include "bosses/conveyor/grumboSounds.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "collision/grid/zGrid.h"
#include "collision/movers/zPlatform.h"
#include "collision/shapes/xCollis.h"
#include "collision/shapes/xQuickCull.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "platform/kit/atomic.h"
#include "platform/kit/renderState.h"
#include "render/camera/zCamera.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr float globGravity = 10.0f;
// The longest a glob may stay in the air before it vanishes.
constexpr float globFlightSeconds = 2.0f;
constexpr float splatSeconds = 1.0f;
// The least upward part of a surface normal on which a glob can lie, which allows slopes up to
// about 41 degrees.
constexpr float flatEnough = 0.75f;
constexpr float tinyLength = 0.00001f;
// Later than any real hit time, so the first hit found always replaces it. It also means "never"
// for a belt that stands still.
constexpr float noHitYet = 1.0e38f;

/// Where belts carry globs; one that lands on a belt outside splats at once.
constexpr float beltAreaHalfWidth = 18.5f;
constexpr float beltAreaNear = -20.0f;

constexpr float splatSoundGap = 0.25f;
constexpr float boxSoundGap = 0.5f;
constexpr float boxGravity = 10.0f;
/// A box above this height is out of the boss's reach.
constexpr float boxBreakHeight = 8.5f;
// Squared, so the boss breaks boxes within two units.
constexpr float boxBreakReach2 = 4.0f;
constexpr float landingAboveGoo = 0.45f;
constexpr float boxParkingHeight = 20.0f;

constexpr u8 globAlpha = 215;

// The span of path searched at a time, from 1 to 1.33 seconds. The random part spreads the
// searches of globs thrown together over several frames.
float extraFlightSeconds() {
    return 1.0f + 0.33f * xurand();
}

/// A point's place along a belt's right and at axes, in the box's own units.
struct BeltPlace {
    // Compared with the box's x limits, as `w` is with its z limits.
    float s;
    float w;
};

// Dividing by the squared length removes the axis's scale. If `right` is 2 long and the point lies
// 6 along it, the dot product is 12 and the place 12 / 4 = 3. An axis of no length gives 0.
BeltPlace beltPlace(const zPlatform& belt, const xVec3& point) {
    const xMat4x3& frame = *belt.bound.mat;
    const xVec3 offset = point - frame.pos;
    const float right2 = frame.right.length2();
    const float at2 = frame.at.length2();
    return {right2 > 0.0f ? offset.dot(frame.right) / right2 : 0.0f,
            at2 > 0.0f ? offset.dot(frame.at) / at2 : 0.0f};
}

// Measured in lengths of the belt's `right` axis per second, so it can be used directly with
// `BeltPlace::s`.
float beltSpeed(const zPlatform& belt) {
    return belt.platformAsset->conveyor().speed;
}

/// Tests one root of a belt's height against the path and the belt's top face.
void tryBeltRoot(const zPlatform& belt, const xParabola& path, float t, xCollis& contact) {
    // Keeps the earliest hit, because a root must come before the one already in `contact`. The
    // path's end itself is excluded.
    if (t < path.startTime || t >= path.endTime || t >= contact.dist) {
        return;
    }
    xVec3 point;
    xParabolaEvalPos(path, point, t);
    const BeltPlace place = beltPlace(belt, point);
    const xBox& box = belt.bound.box;
    if (place.s > box.lower.x && place.s < box.upper.x && place.w > box.lower.z &&
        place.w < box.upper.z) {
        contact.flags.set(XCOLLIS_HIT);
        contact.to_hit = point;
        // A time along the path, not a length; `findLanding` uses it as the new end time.
        contact.dist = t;
        contact.object = const_cast<zPlatform*>(&belt);
    }
}

// Looks for the ground first and then for belts. The ground hit shortens the path, so a belt
// counts only if the glob reaches it sooner. With no hit, `LandingFound` stays clear and
// `updateGlob` searches further on.
void findLanding(zNPCBGrumbo& boss, bossGrumGlob& glob) {
    xCollis contact;
    contact.flags = {XCOLLIS_DIST, XCOLLIS_NORMAL};
    contact.dist = noHitYet;
    if (xParabolaHitsEnv(glob.path, globals.sceneCur->env, contact) && contact.hit()) {
        glob.path.endTime = contact.dist;
        glob.norm = contact.normal;
        glob.flags.set(GlobFlag::LandingFound);
    }
    // `ParabolaHitsConveyors` returns this flag, so a ground hit left in it would pass for a belt.
    contact.flags.clear(XCOLLIS_HIT);
    if (!ParabolaHitsConveyors(boss, glob.path, contact)) {
        return;
    }
    glob.path.endTime = contact.dist;
    glob.flags.set(GlobFlag::LandingFound);
    const xVec3& at = contact.to_hit;
    if (at.x > -beltAreaHalfWidth && at.x < beltAreaHalfWidth && at.z > beltAreaNear) {
        auto* belt = static_cast<zPlatform*>(contact.object);
        glob.flags.set(GlobFlag::OnBelt);
        glob.norm = {0, 1, 0};
        glob.conv = belt;
        glob.convVel = belt->bound.mat->right * beltSpeed(*belt);
    } else {
        // A downward normal fails the flatness test in `updateGlob`, which makes the glob splat
        // and disappear instead of lying there.
        glob.norm = {0, -1, 0};
    }
}

bool outsideArena(const xVec3& point, const xVec3& extent) {
    return point.x > extent.x || point.z > extent.z || point.x < -extent.x || point.z < -extent.z;
}

// Turns a flying glob into a puddle. From here `path.start` is its place and `age` counts from the
// landing.
void landGlob(zNPCBGrumbo& boss, bossGrumGlob& glob) {
    glob.flags.set(GlobFlag::Landed);
    xParabolaRecenter(glob.path, glob.path.endTime);
    glob.age = 0.0f;
    xVec3 push = glob.path.velocity;
    push.y = 0.0f;
    if (push.length() > tinyLength && boss.splatModel) {
        // Scales the push to the splat model's diameter along the flight direction. A glob that
        // came straight down has almost no push to scale.
        push = push.normal() * (2.0f * boss.splatModel->boundingSphere.radius);
    }
    if (outsideArena(glob.path.start, boss.arenaExtent)) {
        glob.path.start += push;
    }
    glob.pos = glob.path.start;
    boss.playSplat(glob.path.start);
    if (glob.flags.has(GlobFlag::OnBelt)) {
        const float left = ConveyorZoruLeft(*glob.conv, glob.path.start);
        // A still belt reports an enormous time left, which makes the difference hugely negative;
        // `max` then keeps the age at 0.
        glob.age = std::max(glob.age, globFlightSeconds - left);
    }
}

/// The frame in which a glob is drawn: `at` and `right` given, the rest made, doubled in size.
xMat4x3 globFrame(const xVec3& pos, const xVec3& at, const xVec3& right, const xVec3& up) {
    xMat4x3 frame;
    frame.right = right * 2.0f;
    frame.up = up * 2.0f;
    frame.at = at * 2.0f;
    frame.pos = pos;
    return frame;
}

// The cull test saves drawing what is out of view.
void drawAtomic(RpAtomic* atomic, xMat4x3& frame) {
    if (!iModelCull(atomic, frame)) {
        iModelRender(atomic, &frame);
    }
}

// Multiplying by 0, 1, 0 removes red and blue. The change stays on the shared model until
// `iModelResetMaterial`.
void tintGreen(RpAtomic* atomic) {
    iModelSetMaterialAlpha(atomic, globAlpha);
    iModelMaterialMul(atomic, 0.0f, 1.0f, 0.0f);
}

// Draws a model at the player's place by overwriting the model's own matrix. Each call sets all
// three render states, so neither call depends on what the other left behind.
void drawWith(xModelInstance* model, const xMat4x3& playerFrame, RwBlendFunction destBlend,
              bool depthWrite) {
    if (!model) {
        return;
    }
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, destBlend);
    RwRenderStateSet(rwState::depthWrite, depthWrite);
    *model->mat = playerFrame;
    xModelRender(model);
}

}  // namespace

// Globs.

bossGrumGlob& zNPCBGrumbo::getNextFreeGlob() {
    // The slots are used in a ring without asking whether one is still busy, so when all are in
    // use the glob launched longest ago is replaced.
    bossGrumGlob& glob = globs[nextGlob];
    nextGlob = (nextGlob + 1) % grumGlobCount;
    // Assigning instead of setting also clears the landing flags of the slot's former glob.
    glob.flags = GlobFlag::Active;
    return glob;
}

// The path must be complete before `findLanding`, which reads all of it and may shorten its end.
void zNPCBGrumbo::launchGlob(const xVec3& start, const xVec3& vel) {
    bossGrumGlob& glob = getNextFreeGlob();
    glob.age = 0.0f;
    glob.path.startTime = 0.0f;
    glob.path.endTime = extraFlightSeconds();
    glob.path.gravity = globGravity;
    glob.path.start = start;
    glob.pos = start;
    glob.path.velocity = vel;
    findLanding(*this, glob);
}

void zNPCBGrumbo::playSplat(const xVec3& point) {
    if (splatTimer <= splatSoundGap) {
        return;
    }
    splatTimer = 0.0f;
    constexpr const char* spurts[] = {grumboSound::b201RgSpinSpurt1, grumboSound::b201RgSpinSpurt2,
                                      grumboSound::b201RgSpinSpurt3, grumboSound::b201RgSpinSpurt4,
                                      grumboSound::b201RgSpinSpurt5, grumboSound::b201RgSpinSpurt6};
    // A draw of 0.5 gives 2.975 and so entry 2. The `min` keeps the index within the six sounds.
    const int pick = std::min(static_cast<int>(5.95f * xurand()), 5);
    grumSoundAt(point, spurts[pick], 0.539f, 2, 40);
}

// Ages a glob in one of two ways: a landed one lies for a second and may ride its belt, while a
// flying one waits until its searched path ends.
void zNPCBGrumbo::updateGlob(bossGrumGlob& glob, float dt) {
    if (glob.flags.has(GlobFlag::Landed)) {
        glob.age += dt;
        if (glob.age > splatSeconds) {
            glob.flags = {};
        } else if (glob.flags.has(GlobFlag::OnBelt)) {
            // `path.start` moves too, because the drawing takes a puddle's place from it.
            glob.path.start += glob.convVel * dt;
            glob.pos = glob.path.start;
        }
        return;
    }
    glob.age += dt;
    if (glob.age > globFlightSeconds) {
        glob.flags = {};
        return;
    }
    if (glob.age <= glob.path.endTime) {
        return;
    }
    if (!glob.flags.has(GlobFlag::LandingFound)) {
        // The next span begins a little before the old end, so a surface right at the seam is not
        // missed. Each span lasts at least a second, so two cover the whole flight time.
        glob.path.startTime = glob.path.endTime - 0.01f;
        glob.path.endTime += extraFlightSeconds();
        findLanding(*this, glob);
    } else if (glob.norm.y > flatEnough) {
        landGlob(*this, glob);
    } else {
        // Reached for walls, steep ground and belts outside the area: the glob is gone and leaves
        // only the sound.
        glob.flags = {};
        playSplat(glob.pos);
    }
}

// Solves the path's height against each belt's top. The caller must clear the hit flag and put the
// latest allowed time in `contact.dist`.
bool ParabolaHitsConveyors(const zNPCBGrumbo& boss, const xParabola& path, xCollis& contact) {
    const float a = -path.gravity / 2.0f;
    const float b = path.velocity.y;
    for (const zPlatform* belt : boss.belts) {
        if (!belt || !belt->bound.mat) {
            continue;
        }
        const xMat4x3& frame = *belt->bound.mat;
        const float top = frame.up.y * belt->bound.box.upper.y + frame.pos.y;
        const float c = path.start.y - top;
        // With gravity 10, a rise of 5 and a start 10 above the belt, a is -5, b is 5 and c is 10.
        // The discriminant is 225 and the roots are -1 and 2; the first lies before the path's
        // start, so 2 is the landing time.
        const float discriminant = b * b - 4.0f * a * c;
        // A negative value means that the glob never gets as high as the belt, and a zero `a`
        // would divide by zero.
        if (discriminant < 0.0f || a == 0.0f) {
            continue;
        }
        const float root = std::sqrt(discriminant);
        tryBeltRoot(*belt, path, (-b + root) / (2.0f * a), contact);
        tryBeltRoot(*belt, path, (-b - root) / (2.0f * a), contact);
    }
    return contact.hit();
}

float ConveyorZoruLeft(const zPlatform& belt, const xVec3& point) {
    const float speed = beltSpeed(belt);
    // A still belt never carries it off.
    if (speed == 0.0f) {
        return noHitYet;
    }
    // The belt's direction picks the end it runs towards, so distance and speed have the same
    // sign. From place 1, speed 2 with an upper end of 3 takes 1 second; speed -2 with a lower end
    // of -3 takes 2.
    const float end = speed < 0.0f ? belt.bound.box.lower.x : belt.bound.box.upper.x;
    return (end - beltPlace(belt, point).s) / speed;
}

// Boxes.

void bossGrumBoxCheckCollide(zNPCBGrumbo& boss, bossGrumBox& box) {
    if (!box.ent || !box.flags.has(BoxFlag::Released) || box.height >= boxBreakHeight) {
        return;
    }
    xVec3 apart = boss.Pos() - box.ent->model->mat->pos;
    // Only the horizontal distance counts here, as the height was tested above.
    apart.y = 0.0f;
    if (apart.length2() >= boxBreakReach2) {
        return;
    }
    // Launched while the model still stands where the box broke.
    zShrapnelLaunch(boss.boxShrapnel, box.ent->model);
    box.vel = 0.0f;
    box.flags = {};
    // Without its flags the box hangs here, high above its rest, until a hook releases it again.
    box.height = box.restHeight + boxParkingHeight;
}

void bossGrumBoxUpdate(zNPCBGrumbo& boss, bossGrumBox& box, float dt) {
    if (!box.ent) {
        return;
    }
    // The splinters fly at each splash, but the sound is shared by all boxes and kept half a
    // second apart.
    const auto splash = [&] {
        zShrapnelLaunch(boss.boxSplashShrapnel, box.ent->model);
        if (boss.boxSplashTimer > boxSoundGap) {
            grumSound(box.ent, grumboSound::b201BoxSplash, 0.5005f, 2, 40);
            boss.boxSplashTimer = 0.0f;
        }
    };
    if (box.flags.has(BoxFlag::Released)) {
        box.vel -= boxGravity * dt;
        box.height += box.vel * dt;
        // The goo is tested before the rest height, so a box floats wherever the goo has risen
        // above its resting place, and rises with it.
        if (box.height < boss.gooHeight) {
            box.height = boss.gooHeight;
            box.vel = 0.0f;
            // `Landed` keeps the splash to one per drop, since a resting box sinks a little and is
            // lifted back every frame.
            if (!box.flags.has(BoxFlag::Landed)) {
                box.flags.set(BoxFlag::Landed);
                splash();
            }
        } else if (box.height < box.restHeight) {
            if (!box.flags.has(BoxFlag::Landed)) {
                box.flags.set(BoxFlag::Landed);
                // Decides between a thud and a splash. With goo at 0.5, a rest height of 0.9 is
                // below 0.95 and still splashes.
                if (box.restHeight > boss.gooHeight + landingAboveGoo) {
                    if (boss.boxLandingTimer > boxSoundGap) {
                        grumSound(box.ent, grumboSound::b201BoxLanding, 0.5005f, 2, 40);
                        boss.boxLandingTimer = 0.0f;
                    }
                } else {
                    splash();
                }
            }
            box.height = box.restHeight;
            box.vel = 0.0f;
        }
        // The player's collision gathers the box only once it has landed, not while it falls.
        box.ent->gatheredBy.set(CollisionClass::Player, box.flags.has(BoxFlag::Landed));
    }
    xVec3& pos = box.ent->model->mat->pos;
    pos.y = box.height;
    if (box.ent->boundUpdate) {
        box.ent->boundUpdate(box.ent, pos);
    }
    // The culling data and grid entry follow the bound, so they come after its update.
    xQuickCullForBound(box.ent->bound.cull, box.ent->bound);
    zGridUpdateEnt(box.ent);
}

// The camera.

void UpdateGrumboBossCam(zNPCBGrumbo& boss, float dt) {
    // Must be read before the next line, which makes it true.
    const bool wasDisabled = zCameraIsTrackingDisabled().has(CameraOwner::Boss);
    zCameraDisableTracking(CameraOwner::Boss);
    // Reset has already taken the tracking, so a camera not yet started is started here too:
    // otherwise the fight's first step would find tracking off and never start it.
    if (!wasDisabled || !boss.bossCam.camera) {
        boss.bossCam.start(&globals.camera);
    }
    boss.bossCam.set_targets(&xEntGetPos(&globals.player.ent), &boss.model->mat->pos, 2.0f);
    float& margin = boss.bossCam.config.margin;
    constexpr float widestMargin = -0.4f;
    // Tested before the cutscene flag and cleared at once, so the margin is reset for one frame
    // and then widens again.
    if (boss.has(GrumFlag::RecenterCamera)) {
        margin = -1.0f;
        boss.bossFlags.clear(GrumFlag::RecenterCamera);
    } else if (boss.has(GrumFlag::InCutscene)) {
        margin = -1.0f;
    } else {
        // Widens by one unit a second, so from -1 it takes 0.6 seconds to reach -0.4.
        margin = std::min(margin + dt, widestMargin);
    }
    boss.bossCam.update(dt);
}

// Drawing.

void zNPCBGrumbo::RenderExtra() {
    zNPCCommon::RenderExtra();
    // Remembered because the drawing below changes blend and depth states directly; the preset is
    // put back at the end.
    const RenderPreset previous = zRenderStateCurrent();
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::One);
    RenderGlobs();
    if (has(GrumFlag::PlayerFrozen)) {
        RenderFrozenPlayer();
    }
    zRenderState(RenderPreset::Plain);
    zRenderState(previous);
}

void zNPCBGrumbo::RenderGlobs() {
    if (!spitModel || !splatModel) {
        return;
    }
    // All globs share these two models, so they are tinted once before the loop and reset after
    // it.
    tintGreen(spitModel);
    tintGreen(splatModel);
    const xVec3 up = {0, 1, 0};
    for (bossGrumGlob& glob : globs) {
        if (!glob.flags.has(GlobFlag::Active)) {
            continue;
        }
        if (glob.flags.has(GlobFlag::Landed)) {
            glob.pos = glob.path.start;
            xVec3 at = {-glob.path.velocity.x, 0, -glob.path.velocity.z};
            if (at.length() > tinyLength) {
                at = at.normal();
            }
            xMat4x3 frame = globFrame(glob.pos, at, up.cross(at), up);
            drawAtomic(splatModel, frame);
            continue;
        }
        xVec3 pos;
        xParabolaEvalPos(glob.path, pos, glob.age);
        // A glob that sinks below the goo ends here, in the drawing, and not in `updateGlob`.
        if (pos.y < gooHeight) {
            glob.flags = {};
            playSplat(pos);
            continue;
        }
        // `findHarm` tests this position, and for a flying glob it is brought up to date here.
        // Leaving out this drawing would also freeze the place where the glob can hurt.
        glob.pos = pos;
        xVec3 vel;
        xParabolaEvalVel(glob.path, vel, glob.age);
        xVec3 at = {0, -1, 0};
        xVec3 right = {1, 0, 0};
        if (vel.length() >= tinyLength) {
            at = vel.normal();
            // A level vector at right angles to the flight. For `at` along z it is the x axis, and
            // the cross product below then gives y as up.
            right = xVec3{at.z, 0, -at.x}.normal();
        }
        xMat4x3 frame = globFrame(pos, at, right, at.cross(right));
        drawAtomic(spitModel, frame);
    }
    iModelResetMaterial(spitModel);
    iModelResetMaterial(splatModel);
}

void zNPCBGrumbo::RenderFrozenPlayer() {
    // The ice and its shake share this point, which circles the player at a radius of
    // `shakeAmount`.
    const xVec3 base =
        xEntGetPos(&globals.player.ent) +
        xVec3{shakeAmount * std::sin(shakePhase), 0, shakeAmount * std::cos(shakePhase)};
    if (iceShardModel) {
        for (const GrumIceShard& shard : shards) {
            if (shard.scale <= 0.0f) {
                continue;
            }
            xMat4x3 frame;
            xMat3x3Rot(frame, shard.axis, shard.angle);
            frame.pos = base;
            xMat3x3SMul(frame, frame, shard.scale);
            if (!iModelCull(iceShardModel, frame)) {
                // Opacity follows growth: with a target of 0.8, a scale of 0.3 gives 50, and a
                // full-grown shard gives 100.
                const float alpha = 100.0f * (1.0f - shard.targetScale + shard.scale);
                iModelSetMaterialAlpha(iceShardModel, static_cast<u8>(saturate<s32>(alpha)));
                iModelRender(iceShardModel, &frame);
            }
        }
        iModelResetMaterial(iceShardModel);
    }
    const xModelInstance* playerModel = globals.player.ent.model;
    if (!playerModel) {
        return;
    }
    // The real player is hidden while frozen, so this model is drawn in his place. The ice shell
    // comes second, added over it without writing depth.
    drawWith(frozenPlayer, *playerModel->mat, RwBlendFunction::InvSrcAlpha, true);
    drawWith(iceShell, *playerModel->mat, RwBlendFunction::One, false);
}
