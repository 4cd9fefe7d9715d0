/// The commands that move particles or change their velocity.

#include "effects/particles/parRandom.h"
#include "effects/particles/xParCmd.h"
#include "foundation/math/xMatrix.h"

namespace {

xVec3 vectorOf(const xParCmd* command) {
    return command->block<xParCmdVector>().value;
}

float scalarOf(const xParCmd* command) {
    return command->block<xParCmdScalar>().value;
}

void moveAll(const xParGroup& group, const xVec3& step) {
    for (xPar& particle : group.particles()) {
        particle.pos += step;
    }
}

void pushAll(const xParGroup& group, const xVec3& push) {
    for (xPar& particle : group.particles()) {
        particle.vel += push;
    }
}

/// `toCenter` gives the way from a position to what it orbits.
template <class ToCenter>
void orbit(const xParGroup& group, const xParCmdPull& pull, float dt, ToCenter toCenter) {
    // Only the velocity changes here. The particles move when VelocityApply runs.
    const float strength = pull.strength * dt;
    const float bias = pull.bias;
    const float radius2 = pull.radius2;
    for (xPar& particle : group.particles()) {
        const xVec3 way = toCenter(particle.pos);
        const float dist2 = way.length2();
        if (dist2 < radius2) {
            // The way is not normalized, so with a bias of 0 the push is strength / (1 +
            // distance): half at distance 1, a quarter at 3. The fallback of 0 covers a particle
            // exactly at its center, where the divisor can be 0.
            particle.vel += way * divideOr(strength, xsqrt(dist2) + dist2 + bias, 0.0f);
        }
    }
}

// The slide is the share of sideways speed that is kept in each update on the floor.
void bounceOffFloor(const xParGroup& group, const xParCmdCollideFall& floor, float slide) {
    const float height = floor.floorHeight;
    const float bounce = floor.bounce;
    for (xPar& particle : group.particles()) {
        const float depth = height - particle.pos.y;
        if (depth < 0.0f) {
            continue;
        }
        // Mirrors the depth above the floor, scaled by the bounce. With the floor at 0 and a
        // bounce of 0.5, a particle at -0.2 goes to 0.1, and a fall of -0.4 becomes a rise of 0.2.
        particle.pos.y = height + depth * bounce;
        // A particle that is already rising keeps its speed, or it would be sent down again.
        if (particle.vel.y < 0.0f) {
            particle.vel.y *= -bounce;
        }
        particle.vel.x *= slide;
        particle.vel.z *= slide;
    }
}

}  // namespace

void xParCmdMove_Update(const xParCmd* command, xParGroup* group, float dt) {
    moveAll(*group, vectorOf(command) * dt);
}

void xParCmdMoveRandom_Update(const xParCmd* command, xParGroup* group, float dt) {
    // One draw serves the whole group, so its particles shift together and keep their distances.
    moveAll(*group, randomWithin(vectorOf(command)) * dt);
}

void xParCmdMoveRandomPar_Update(const xParCmd* command, xParGroup* group, float dt) {
    // Halved here and drawn from -0.5 to 0.5 below, so a particle strays by at most a quarter of
    // the value per second: 1 either way for a value of 4. Each has its own draw, and the y value
    // is not used.
    const xVec3 range = vectorOf(command) * (dt * 0.5f);
    for (xPar& particle : group->particles()) {
        particle.pos.x += range.x * (xurand() - 0.5f);
        particle.pos.z += range.z * (xurand() - 0.5f);
    }
}

void xParCmdAccelerate_Update(const xParCmd* command, xParGroup* group, float dt) {
    pushAll(*group, vectorOf(command) * dt);
}

// Per update, not per second: assets are tuned to it.
void xParCmdVelocityApply_Update(const xParCmd*, xParGroup* group, float) {
    for (xPar& particle : group->particles()) {
        // The position takes the velocity as it stands now, so a command that changes it later in
        // the frame shows only in the next update.
        particle.pos += particle.vel;
    }
}

void xParCmdRandomVelocityPar_Update(const xParCmd* command, xParGroup* group, float dt) {
    const xVec3 reach = vectorOf(command) * dt;
    for (xPar& particle : group->particles()) {
        // The reach serves as angles in radians. Turning the velocity changes its direction and
        // keeps the speed, which adding a random vector would not.
        const xVec3 about = randomWithin(reach);
        xMat3x3 turn;
        xMat3x3Euler(turn, about.y, about.x, about.z);
        particle.vel = xMat3x3LMulVec(turn, particle.vel);
    }
}

void xParCmdApplyWind_Update(const xParCmd* command, xParGroup* group, float dt) {
    const float gust = scalarOf(command) * dt;
    // The same push on x and z, so the wind blows along the diagonal and never lifts.
    pushAll(*group, {gust, 0.0f, gust});
}

void xParCmd_DampenSpeed_Update(const xParCmd* command, xParGroup* group, float dt) {
    if (!command->asset->enabled) {
        return;
    }
    // Negative values slow down: -6 at 60 frames a second takes off a tenth per update. A gain
    // below -1 would reverse the velocity.
    const float gain = scalarOf(command) * dt;
    for (xPar& particle : group->particles()) {
        particle.vel += particle.vel * gain;
    }
}

void xParCmdFollow_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& follow = command->block<xParCmdFollow>();
    const float strength = follow.strength * dt;
    const float bias = follow.bias;
    for (xPar& particle : group->particles()) {
        // The leader is the next older particle. The oldest has none and is not pulled, so it
        // leads the chain.
        if (const xPar* leader = particle.next) {
            const xVec3 way = leader->pos - particle.pos;
            const float dist2 = way.length2();
            // One distance in the divisor normalizes the way, so the push is strength / (squared
            // distance + bias): a fifth of the strength at distance 2 with a bias of 1. Two
            // particles at the same spot do not pull.
            particle.vel += way * divideOr(strength, xsqrt(dist2) * (dist2 + bias), 0.0f);
        }
    }
}

void xParCmdOrbitPoint_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& block = command->block<xParCmdOrbitPoint>();
    const xVec3 center = block.center;
    orbit(*group, block.pull, dt, [&](const xVec3& pos) { return center - pos; });
}

void xParCmdOrbitLine_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& block = command->block<xParCmdOrbitLine>();
    const xVec3 point = block.point;
    const xVec3 axis = block.axis;
    orbit(*group, block.pull, dt, [&](const xVec3& pos) {
        const xVec3 offset = pos - point;
        return axis.cross(offset.cross(axis)) - offset;
    });
}

void xParCmdRotateAround_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& block = command->block<xParCmdRotateAround>();
    const xVec3 center = block.center;
    // At 90 degrees per second and 60 frames a second, each update turns by 1.5 degrees.
    const float turn = degreesToRadians(block.degreesPerSecond * dt);
    const float drift = block.radialSpeed * dt;
    for (xPar& particle : group->particles()) {
        xMat3x3 outward;
        // Flattened first, so that a difference in height counts neither in the radius nor in the
        // direction.
        const float radius = xMat3x3LookVec(outward, (center - particle.pos).horizontal());
        xVec3 angles = xMat3x3GetEuler(outward);
        angles.x += turn;
        xMat3x3Euler(outward, angles);

        // The drift widens the circle a little in each update, and a negative radial speed narrows
        // it.
        const xVec3 offset = outward.at * (radius + drift);
        // The position is set directly and the velocity stays as it was. The height is left to
        // other commands.
        particle.pos.x = center.x + offset.x;
        particle.pos.z = center.z + offset.z;
    }
}

void xParCmdCollideFall_Update(const xParCmd* command, xParGroup* group, float) {
    bounceOffFloor(*group, command->block<xParCmdCollideFall>(), 1.0f);
}

void xParCmdCollideFallSticky_Update(const xParCmd* command, xParGroup* group, float) {
    const auto& floor = command->block<xParCmdCollideFallSticky>();
    // A stickiness of 0.25 keeps three quarters of the sideways speed in each update on the floor,
    // whatever the frame time, and 1 stops it at once.
    bounceOffFloor(*group, floor, 1.0f - floor.stickiness);
}
