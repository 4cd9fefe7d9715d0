/*
 * Advances an entity by one frame: gravity, friction and drag change the velocity, and the mean of
 * vel and oldVel moves the position. A downward step is limited before it is added, while the
 * velocity itself is not.
 */
#include "collision/response/xEntCollis.h"

namespace {

/// Units a second, downward and, while falling, sideways too.
constexpr float fastestFall = 0.63f * 30.0f;

xVec3 limitFall(xVec3 step, float dt) {
    const float limit = fastestFall * dt;
    const float sideways = xVec3Length(step.horizontal());
    // At dt 1/30 the limit is 0.63, so a sideways step of 1.26 is halved. Next to no movement is
    // dropped, which avoids dividing by zero.
    const float sidewaysFactor = sideways > 0.00001f ? std::min(limit / sideways, 1.0f) : 0.0f;
    step.x *= sidewaysFactor;
    step.z *= sidewaysFactor;
    step.y = std::max(step.y, -limit);
    return step;
}

}  // namespace

void xEntApplyPhysics(xEnt* ent, xScene* scene, float dt) {
    const auto applies = [&](PhysicsFlag toEntity, ScenePhysics inScene) {
        return ent->physicsFlags.has(toEntity) && scene->physicsFlags.has(inScene);
    };
    xEntFrame& frame = *ent->frame;
    if (applies(PhysicsFlag::Gravity, ScenePhysics::Gravity)) {
        frame.vel.y += scene->gravity * dt;
    }
    if (applies(PhysicsFlag::Friction, ScenePhysics::Friction)) {
        frame.vel *= 1.0f - scene->friction * dt;
    }
    if (applies(PhysicsFlag::Drag, ScenePhysics::Drag)) {
        frame.vel *= 1.0f - scene->drag * dt;
    }
    const xVec3 step = (frame.vel + frame.oldVel) * (0.5f * dt);
    frame.mat.pos += step.y < 0.0f ? limitFall(step, dt) : step;
}
