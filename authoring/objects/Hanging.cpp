/*
 * Fills the asset records of hangables and bungee hooks, and adds bungee drop-off points to a
 * package as plain records. The constructors run the classes' own setters for most defaults, so a
 * later call by the scene's author simply overwrites the fields it covers. The hook's spring is
 * derived from its bounce distances and its period together, so a change to either recomputes it.
 */
#include "authoring/objects/Hanging.h"

#include "foundation/math/xMath.h"

namespace authoring {

Hangable& Scene::hangable(Name name, Name model) {
    return place<Hangable>(std::move(name), model);
}

Hangable::Hangable(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Hangable, BaseType::Hangable) {
    record.regrabDelay = 0.5f;
    hangs(2.0f, 2.5f).gravity(20.0f);
}

Hangable& Hangable::hangs(float pivotHeight, float length) {
    record.pivotHeight = pivotHeight;
    record.hangLength = length;
    return *this;
}

Hangable& Hangable::gravity(float acceleration) {
    record.gravity = acceleration;
    return *this;
}

BungeeHook::BungeeHook(Name name, const Name& entity, const xVec3& offset)
    : ObjectOf(std::move(name), bungee_state::hookTypeName, BaseType::BungeeHook) {
    record.entity = entity.id;
    record.center = offset;
    record.detach_accel = 1.5f;
    record.vertical.frequency = 1.0f;
    record.vertical.dive = 1.5f;
    record.camera.rest_dist = 5.0f;
    record.camera.offset = 1.2f;
    record.camera.turn_speed = 0.2f;
    record.camera.vel_scale = 1.0f;
    record.camera.roll_speed = 0.1f;
    record.collision.hit_loss = 0.3f;
    // The spring is tuned within bounces(), which needs period_; its initial 3 seconds are already
    // in place when this body runs.
    catchesWithin(2.5f).bounces(3.0f, 12.0f).damping(0.08f).sways(3.0f);
    viewedToward(0.0f).dropsWithin(15.0f).impacts(0.1f, 0.9f);
}

// A call that gives just the radius also puts the time back to its default of 0.4.
BungeeHook& BungeeHook::catchesWithin(float radius, float seconds) {
    record.attach_radius = radius;
    record.attach_zoru = seconds;
    return *this;
}

BungeeHook& BungeeHook::bounces(float nearest, float farthest) {
    record.vertical.min_dist = nearest;
    record.vertical.max_dist = farthest;
    tuneSpring();
    return *this;
}

BungeeHook& BungeeHook::period(float seconds) {
    period_ = seconds;
    tuneSpring();
    return *this;
}

/// The cord holds the hero's weight about half way down.
void BungeeHook::tuneSpring() {
    const float middle = 0.5f * (record.vertical.min_dist + record.vertical.max_dist);
    // A weight that stretches a spring by d at rest bounces with a period of 2 pi times the root
    // of d / g, solved here for g. The first defaults, 3 and 12 with 3 seconds, give a middle of
    // 7.5 and a gravity of about 32.9. The period must not be zero.
    record.vertical.gravity = middle * SQ(twoPi / period_);
}

BungeeHook& BungeeHook::damping(float ratio) {
    record.vertical.damp = ratio;
    return *this;
}

BungeeHook& BungeeHook::sways(float halfWidth) {
    record.horizontal.max_dist = halfWidth;
    return *this;
}

BungeeHook& BungeeHook::viewedToward(float yaw) {
    record.camera.view_angle = yaw;
    // Any earlier offset direction is dropped along with the old heading.
    record.camera.offset_dir = 0.0f;
    return *this;
}

BungeeHook& BungeeHook::dropsWithin(float radius, float flightSeconds) {
    record.drop_radius = radius;
    record.drop_zoru = flightSeconds;
    return *this;
}

BungeeHook& BungeeHook::impacts(float hitShare, float hurtShare) {
    record.collision.hit_vel = hitShare;
    record.collision.damage_vel = hurtShare;
    return *this;
}

void addBungeeDropOff(Package& package, const Name& name, const xVec3& position) {
    bungee_state::drop_asset drop{};
    drop.id = name.id;
    drop.type = xStrHash(bungee_state::dropTypeName);
    // The drop record has no position of its own here: it refers by id to a marker made for it.
    drop.marker = package.marker(name.text + " MARKER", position).id;
    package.add(AssetType::Dynamic, name, Bytes::of(drop));
}

}  // namespace authoring
