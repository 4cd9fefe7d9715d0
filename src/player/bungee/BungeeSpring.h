#pragma once

namespace bungee_state {

/// The cord, as a damped spring that is stepped by its exact solution, so that the frame time does
/// not change the bounce. Heights count up from the hook and so are mostly negative.
struct Spring {
    struct Motion {
        float height = 0.0f;
        float speed = 0.0f;
    };

    float top = 0.0f;  ///< Higher than wanted, by what the damping takes in half a swing.
    float bottom = 0.0f;
    float center = 0.0f;
    float damp = 0.0f;
    float omega2 = 0.0f;
    float decay = 0.0f;  ///< Negative.
    float omega_d = 0.0f;
    float energy = 0.0f;  ///< Of resting at the bottom. Nothing may give the hero more.
    float vmax = 0.0f;    ///< The speed at the centre with that energy.

    Spring() = default;

    /// From rest at `maxDist` below the hook, it rises to about `minDist` below. `pull` is the
    /// reference acceleration, which must be positive.
    Spring(float pull, float minDist, float maxDist, float damping);

    /// Stays just short of critical damping.
    void multiply_dampening(float factor);

    float spring_potential_energy(float height) const;
    float spring_energy(const Motion& motion) const;

    /// The speed that, at that height and in that direction, makes up the whole of `energy`.
    float spring_velocity(const Motion& motion) const;

    /// The same motion, slowed if it has more than `energy`.
    Motion limited(const Motion& motion) const;
    Motion calc_movement(const Motion& from, float dt) const;

    /// 0 at the top and 1 at the bottom.
    float depthOf(float height) const { return (height - top) / (bottom - top); }

private:
    void setDamping(float ratio);
};

}  // namespace bungee_state
