/*
 * Fills the record of an invisible region: the shape methods hand shaped() two vectors whose
 * meaning depends on the shape, while the others add a flag or event links.
 */
#include "authoring/objects/Trigger.h"

#include "authoring/Scene.h"

namespace authoring {

Trigger& Scene::trigger(Name name) {
    return place<Trigger>(std::move(name));
}

Trigger& Trigger::shaped(TriggerShape shape, const xVec3& first, const xVec3& second) {
    record.subtype = static_cast<u8>(shape);
    record.points[0] = first;
    record.points[1] = second;
    return at(first);
}

Trigger& Trigger::box(const xVec3& lower, const xVec3& upper) {
    // shaped() has just put the trigger at its lower corner, so this at() must come second to move
    // it to the middle: {-2, 0, 8} and {2, 3, 10} give {0, 1.5, 9}.
    return shaped(TriggerShape::Box, lower, upper).at((lower + upper) * 0.5f);
}

Trigger& Trigger::sphere(const xVec3& center, float radius) {
    return shaped(TriggerShape::Sphere, center, {radius, 0.0f, 0.0f});
}

Trigger& Trigger::cylinder(const xVec3& center, float radius, float halfHeight) {
    // The second point holds sizes, not a place: the radius in x and the half height in y.
    return shaped(TriggerShape::Cylinder, center, {radius, halfHeight, 0.0f});
}

Trigger& Trigger::circle(const xVec3& center, float radius) {
    return shaped(TriggerShape::Circle, center, {radius, 0.0f, 0.0f});
}

Trigger& Trigger::oneSided(const xVec3& direction) {
    record.direction = direction;
    record.triggerFlags.set(TriggerFlag::OneSided);
    return *this;
}

Trigger& Trigger::onEntering(Name entity, Name target, Event action, EventParams params) {
    return link({Event::EnterEntity, std::move(target), action, params, {}, std::move(entity)});
}

Trigger& Trigger::onLeaving(Name entity, Name target, Event action, EventParams params) {
    return link({Event::ExitEntity, std::move(target), action, params, {}, std::move(entity)});
}

}  // namespace authoring
