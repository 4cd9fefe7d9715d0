/*
 * Models the bounce as an oscillator around `center`, with gravity already folded into that rest
 * height. The constructor derives the stiffness and the energy limit from the cord's lengths, and
 * calc_movement then carries a height and speed forward by any time step. Changing the damping
 * alters only how the motion dies away, not the centre or the limit.
 */
#include "player/bungee/BungeeSpring.h"

#include <algorithm>

#include "foundation/math/xMath.h"

namespace bungee_state {
namespace {

constexpr float mostDamping = 0.999f;
constexpr float shortestBounce = 0.01f;

float find_spring_min(float wantedTop, float bottom, float damp) {
    const float keptInHalfSwing = xexp(-pi * damp * xsqrt(1.0f - SQ(damp)));
    return (2.0f * wantedTop + (keptInHalfSwing - 1.0f) * bottom) / (1.0f + keptInHalfSwing);
}

constexpr float kinetic_energy(float speed) {
    return 0.5f * SQ(speed);
}

}  // namespace

Spring::Spring(float pull, float minDist, float maxDist, float damping) {
    damp = range_limit(damping, 0.0f, mostDamping);
    // Keeps the bottom below the wanted top even for swapped lengths: 5 and 3 give -5.01.
    bottom = -std::max(maxDist, minDist + shortestBounce);
    top = find_spring_min(-minDist, bottom, damp);
    center = 0.5f * (bottom + top);
    // Chosen so that the pull at the hook's height equals `pull`. With a pull of 10, a centre of
    // -10 and a bottom of -16, this is 1, the energy 18 and `vmax` 6.
    omega2 = -pull / center;
    setDamping(damp);
    energy = spring_potential_energy(bottom);
    // Needs `energy` to be set already; the 1 only gives the direction.
    vmax = spring_velocity({center, 1.0f});
}

void Spring::setDamping(float ratio) {
    // The cap keeps `omega_d` above zero, and calc_movement divides by it.
    damp = std::min(ratio, mostDamping);
    decay = -damp * xsqrt(omega2);
    omega_d = xsqrt(omega2 - SQ(decay));
}

void Spring::multiply_dampening(float factor) {
    setDamping(damp * factor);
}

float Spring::spring_potential_energy(float height) const {
    return 0.5f * omega2 * SQ(height - center);
}

float Spring::spring_energy(const Motion& motion) const {
    return spring_potential_energy(motion.height) + kinetic_energy(motion.speed);
}

float Spring::spring_velocity(const Motion& motion) const {
    // Beyond the reachable heights this is negative, and the speed becomes 0.
    const float kinetic = energy - spring_potential_energy(motion.height);
    const float speed = kinetic > 0.0f ? xsqrt(2.0f * kinetic) : 0.0f;
    return motion.speed >= 0.0f ? speed : -speed;
}

Spring::Motion Spring::limited(const Motion& motion) const {
    return {motion.height, spring_energy(motion) > energy ? spring_velocity(motion) : motion.speed};
}

Spring::Motion Spring::calc_movement(const Motion& from, float dt) const {
    const float x = from.height - center;
    // Chosen so that a step of zero time gives back exactly the height and speed passed in.
    const float b = (from.speed - decay * x) / omega_d;
    const float k = decay * b - omega_d * x;
    const float sine = isin(omega_d * dt);
    const float cosine = icos(omega_d * dt);
    const float kept = xexp(decay * dt);
    return {center + kept * (x * cosine + b * sine), kept * (from.speed * cosine + k * sine)};
}

}  // namespace bungee_state
