/*
 * Flies bolts in straight lines, finds what they hit and draws them as fading streaks. A bolt is
 * an origin, a direction and a distance flown, from which its place, its tail, its collision rays
 * and its quad are all worked out. Emitting looks once for fixed obstacles, while updating moves
 * the bolts, deals damage and looks for moving objects by turns. Both run the effects attached to
 * the stages of a flight. Bolts are queued newest first, which lets an update drop the far ones
 * together. `refresh_config` must follow a change of the fade or kill distance.
 */
#include "effects/marks/xLaserBolt.h"

#include <algorithm>

#include "collision/shapes/xCollis.h"
#include "effects/effectDrawing.h"
#include "effects/effectRandom.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/marks/xDecal.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommon.h"
#include "platform/kit/renderState.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntDestructObj.h"
#include "world/scene/zScene.h"

namespace {

using Bolt = xLaserBoltEmitter::bolt;
using Effect = xLaserBoltEmitter::effect_data;
using Orientation = xLaserBoltEmitter::Orientation;

xVec3 perturb_dir(const xVec3& dir, float spread) {
    xMat3x3 turn;
    xMat3x3Euler(turn, randomInCube(spread));
    return xMat3x3RMulVec(turn, dir);
}

// The ray starts at the bolt's origin whatever the stretch, so the distance of a contact can be
// compared directly with the bolt's own distances.
xRay3 stretchOf(const Bolt& b, float from, float to) {
    return {b.origin, b.dir, from, to, {RayFlag::HasMin, RayFlag::HasMax}};
}

xCollis askingForNormal() {
    xCollis contact;
    contact.flags = XCOLLIS_DIST | XCOLLIS_NORMAL;
    return contact;
}

void stopAt(Bolt& b, const xCollis& contact, xEnt* object) {
    b.hitDist = contact.dist;
    b.hitNormal = contact.normal;
    b.hitObject = object;
}

// The bolt is changed only on a hit, so an earlier and farther stop stands when nothing is found.
void stopAtNearest(Bolt& b, const xRay3& ray, CollisionMask classes) {
    xCollis contact = askingForNormal();
    if (xRayHitsSceneFlags(globals.sceneCur, ray, contact, CollisionClass::Player, classes)) {
        stopAt(b, contact, contact.object);
    }
}

// For the aimed cases only the upward part counts, as a speed: 5 along a direction of (1, 0, 0)
// gives (5, 0, 0).
xVec3 aimedVelocity(const Bolt& b, Orientation orientation, const xVec3& velocity) {
    const float speed = velocity.y;
    switch (orientation) {
        case Orientation::Forward:
            return b.dir * speed;
        case Orientation::Backward:
            return b.dir * -speed;
        case Orientation::HitNormal:
            return b.hitNormal * speed;
        default:
            return velocity;
    }
}

/// The emitter's upward speed is the one that gets aimed, so only that needs putting back.
void emit_particle(const Effect& effect, const Bolt& b, float from, float to, float dt) {
    xParEmitterAsset& asset = *effect.particles->asset;
    const xVec3 ownVelocity = asset.vel;
    const xVec3 velocity = aimedVelocity(b, effect.orientation, ownVelocity);
    asset.vel = velocity;
    if (asset.shape == EmitterShape::Line) {
        asset.shapeAs<xPELine>().start = b.pointAt(from);
        asset.shapeAs<xPELine>().end = b.pointAt(to);
        xParEmitterEmit(effect.particles, dt);
    } else {
        // The emitter's own position serves as an offset from the point on the bolt. It has to be
        // put back, or the next emission would add to the sum.
        const xVec3 ownPos = asset.pos;
        asset.pos = ownPos + b.pointAt(to);
        xParEmitterEmit(effect.particles, dt);
        asset.pos = ownPos;
    }
    asset.vel = xVec3{velocity.x, ownVelocity.y, velocity.z};
}

void emit_decal(const Effect& effect, const Bolt& b, float distance) {
    xMat4x3 placement;
    xMat3x3LookVec(placement, effect.orientation == Orientation::HitNormal ? b.hitNormal : b.dir);
    placement.pos = b.pointAt(distance);
    effect.decals->emit(placement);
}

void emit_decal_dist(const Effect& effect, Bolt& b, float from, float to) {
    // The remainder is the part of a spacing already covered, and must be read before it is
    // updated. With a rate of 2, a remainder of 0.25 and a stretch from 10 to 11.5, decals fall at
    // 10.375, 10.875 and 11.375. The remainder is 0.25 again, so the next is due at 11.875, in
    // even spacing.
    float distance = from + (1.0f - b.trailRemainder) * effect.inverseRate;
    b.trailRemainder += effect.rate * (to - from);
    const s32 due = saturate<s32>(b.trailRemainder);
    b.trailRemainder -= static_cast<float>(due);
    // Stopping at a full emitter keeps the trail from pushing out older decals. Those left over
    // are not made up later, as they have been taken off the remainder.
    for (s32 i = 0; i < due && !effect.decals->full(); ++i) {
        emit_decal(effect, b, distance);
        distance += effect.inverseRate;
    }
}

}  // namespace

// This clears the attached effects, so attach them afterwards.
void xLaserBoltEmitter::init(u32 maxBolts, const char* /*name*/) {
    raster_ = nullptr;
    effects_ = {};
    bolts_.init(maxBolts);
}

void xLaserBoltEmitter::refresh_config() {
    const float fadeLength = cfg.kill_dist - cfg.fade_dist;
    // Alpha lost per unit of distance. Fading from 50 to 75 gives 10.2, so a bolt at 60 has lost
    // 102 and is drawn with 153. Where there is no room to fade, 0 keeps the bolt opaque.
    inverseFade_ = fadeLength > 0.0f ? 255.0f / fadeLength : 0.0f;
}

void xLaserBoltEmitter::set_texture(const char* name) {
    set_texture(xStrHash(name));
}

void xLaserBoltEmitter::set_texture(u32 id) {
    set_texture(findEffectTexture(id));
}

void xLaserBoltEmitter::set_texture(RwTexture* texture) {
    set_texture(rasterOf(texture));
}

void xLaserBoltEmitter::attach_effects(fx_when_enum when, std::span<effect_data> effects) {
    effects_[when] = effects;
    reset_fx(when);
}

// To be called again when a rate changes, as trails are spaced by the reciprocal. A rate of 0 or
// less gets 0 in place of a division.
void xLaserBoltEmitter::reset_fx(fx_when_enum when) {
    for (Effect& effect : effects_[when]) {
        effect.inverseRate = effect.rate > 0.0f ? 1.0f / effect.rate : 0.0f;
    }
}

void xLaserBoltEmitter::reset() {
    for (bolt& b : bolts_) {
        // Live bolts get their kill effects before the queue is cleared. No frame time is at hand
        // here, so the nominal step stands in.
        emit_fx(FX_KILL, b, b.hitDist, b.hitDist, nominalFrameStep);
    }
    bolts_.clear();
    counter_ = 0;
    for (int when = 0; when < MAX_FX_WHEN; ++when) {
        reset_fx(static_cast<fx_when_enum>(when));
    }
}

void xLaserBoltEmitter::emit(const xVec3& origin, const xVec3& dir) {
    bolt* b = bolts_.pushFrontEvicting();
    if (!b) {
        return;
    }
    b->origin = b->loc = origin;
    b->dir = cfg.rand_ang > 0.0f ? perturb_dir(dir, cfg.rand_ang) : dir;
    // The kill distance stands for no obstacle. It must be set before `pre_collide`, whose ray
    // reaches as far as `hitDist`.
    b->hitDist = cfg.kill_dist;
    // An interval of 0 turns off this search and the one for moving objects.
    if (cfg.hit_interval > 0) {
        pre_collide(*b);
    }
    ++counter_;
    emit_fx(FX_LAUNCH, *b, 0.0f, 0.0f, nominalFrameStep);
}

void xLaserBoltEmitter::update(float dt) {
    // Spreads the tests over the frames: with an interval of 3, every third bolt is tested, and
    // the counter's step at the end of the update shifts the choice by one.
    u32 turn = counter_;
    // Whoever is hit may answer by resetting this emitter.
    for (auto b = bolts_.begin(); visible() && b != bolts_.end(); ++b) {
        // Noted before the move, so that the impact effects run only in the update in which the
        // bolt arrives.
        const bool hadArrived = b->dist >= b->hitDist;
        update(*b, dt);
        if (b->dist >= cfg.kill_dist) {
            emit_fx(FX_KILL, *b, b->hitDist, b->hitDist, dt);
            if (visible()) {
                // Bolts behind this one are older and have flown at least as far, so they go with
                // it.
                bolts_.erase(b, bolts_.end());
            }
            break;
        }
        update_fx(*b, dt);
        // An object found by `collide_update` further down waits for this step of the next update.
        // Clearing it afterwards makes the damage fall once.
        if (b->dist >= b->hitDist && b->hitObject) {
            apply_damage(*b);
            b->hitObject = nullptr;
        }
        const bool itsTurn = cfg.hit_interval > 0 && ++turn % cfg.hit_interval == 0;
        if (itsTurn && b->dist < b->hitDist && b->dist >= cfg.safe_dist) {
            collide_update(*b);
        }
        if (!hadArrived && b->dist >= b->hitDist) {
            emit_fx(FX_IMPACT, *b, b->hitDist, b->hitDist, dt);
        }
    }
    ++counter_;
}

void xLaserBoltEmitter::update(bolt& b, float dt) const {
    b.prevDist = b.dist;
    b.dist += cfg.vel * dt;
    // The distance runs on past the hit so that the tail can catch up, while the position stays at
    // the point of impact.
    b.loc = b.pointAt(std::min(b.dist, b.hitDist));
}

/// What stands still is looked for once, along the whole flight.
void xLaserBoltEmitter::pre_collide(bolt& b) const {
    stopAtNearest(b, stretchOf(b, 0.0f, b.hitDist),
                  {CollisionClass::Static, CollisionClass::Level});
}

/// What moves is looked for along the stretch that the streak has covered since the last test.
void xLaserBoltEmitter::collide_update(bolt& b) const {
    // The start lies one streak length behind the last test, but not nearer than the safe
    // distance. Last tested at 20 and now at 24, a streak 5 long is tested from 15 to 24.
    xRay3 ray = stretchOf(b, std::max(b.testedDist - cfg.length, cfg.safe_dist), b.dist);
    xEnt& player = globals.player.ent;
    xCollis contact = askingForNormal();
    if (xRayHitsBound(ray, player.bound, contact)) {
        stopAt(b, contact, &player);
        // Shortening the ray means that the scene test can replace the player only with something
        // nearer.
        ray.maxT = contact.dist;
    }
    stopAtNearest(b, ray, {CollisionClass::Dynamic, CollisionClass::Npc});
    b.testedDist = b.dist;
}

// `hitObject` must not be null. Only the last branch, for objects that are neither of the two
// kinds, passes on `cfg.damage`.
void xLaserBoltEmitter::apply_damage(const bolt& b) const {
    if (auto* npc = objectCast<zNPCCommon>(b.hitObject)) {
        npc->Damage(NpcDamage::Projectile, nullptr, &b.dir);
    } else if (auto* destructible = objectCast<zEntDestructObj>(b.hitObject)) {
        zEntDestructObj_Hit(destructible, DestructHit::LaserBolt);
    } else {
        zEntEvent(b.hitObject, Event::Hit, cfg.damage);
    }
}

// With a length of 5 and a hit at 20, a bolt at 3 runs birth and head, at 12 tail and head, and at
// 22 tail and impact hold. At 26 the tail has arrived too, and nothing runs.
void xLaserBoltEmitter::update_fx(bolt& b, float dt) const {
    const float tail = b.dist - cfg.length;
    if (b.dist < cfg.length) {
        emit_fx(FX_BIRTH, b, 0.0f, 0.0f, dt);
    } else if (tail < b.hitDist) {
        // In the first update after birth the previous tail would lie behind the origin, so it is
        // held at 0.
        emit_fx(FX_TAIL, b, std::max(b.prevDist - cfg.length, 0.0f), tail, dt);
    }
    if (b.dist < b.hitDist) {
        emit_fx(FX_HEAD, b, b.prevDist, b.dist, dt);
    } else if (tail < b.hitDist) {
        emit_fx(FX_IMPACT_HOLD, b, b.hitDist, b.hitDist, dt);
    }
}

// An effect whose target is null is passed over. Single decals use only `to`, while trails and
// line emitters use the whole stretch.
void xLaserBoltEmitter::emit_fx(fx_when_enum when, bolt& b, float from, float to, float dt) const {
    for (const Effect& effect : effects_[when]) {
        if (effect.type == EffectType::Particles && effect.particles) {
            emit_particle(effect, b, from, to, dt);
        } else if (effect.type == EffectType::Decal && effect.decals) {
            emit_decal(effect, b, to);
        } else if (effect.type == EffectType::DecalTrail && effect.decals) {
            emit_decal_dist(effect, b, from, to);
        } else if (effect.type == EffectType::Callback && effect.callback) {
            effect.callback(b, effect.context);
        }
    }
}

void xLaserBoltEmitter::render() const {
    RwRenderStateSet(rwState::textureRaster, raster_);
    TriangleBatch batch;
    for (const bolt& b : bolts_) {
        render(b, batch);
    }
}

void xLaserBoltEmitter::render(const bolt& b, TriangleBatch& batch) const {
    // The tail is taken from the previous distance, so the streak also covers the last step.
    const float tailDist = std::max(b.prevDist - cfg.length, 0.0f);
    const float headDist = std::min(b.dist, b.hitDist);
    // The tail has caught up with the head. Going on would also leave no direction to work with.
    if (tailDist >= headDist) {
        return;
    }
    const xVec3 tail = b.pointAt(tailDist);
    const xVec3 head = b.pointAt(headDist);
    const xVec3 across = (head - tail).normal().cross(globals.camera.matrix.at);
    // Seen along its flight, a bolt gives a cross product near zero, so the x axis stands in.
    // `cfg.radius` is the full width of the streak, half to each side.
    const xVec3 side = (across.length2() > 0.00001f ? across.normal() : g_X3) * (0.5f * cfg.radius);

    const float faded = std::max(b.dist - cfg.fade_dist, 0.0f) * inverseFade_;
    const iColor_tag color = {255, 255, 255, saturate<u8>(255.5f - faded)};
    const auto [low, high] = cfg.bolt_uv;
    batch.addQuad(effectVertex(tail - side, color, low.x, low.y),
                  effectVertex(head - side, color, high.x, low.y),
                  effectVertex(tail + side, color, low.x, high.y),
                  effectVertex(head + side, color, high.x, high.y));
}
