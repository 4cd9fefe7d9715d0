#pragma once

/// The tuning keys that several bosses spell alike. Each boss reads them from its own model
/// information, into the field of its tuning that is spelt the same.
namespace bossTuningKey {

// How the boss turns (`bossTurnStep`).
inline constexpr const char* turnAccel = "turn_accel";
inline constexpr const char* turnMaxVel = "turn_max_vel";

// Where it moves.
inline constexpr const char* accel = "accel";
inline constexpr const char* maxVel = "max_vel";
inline constexpr const char* groundY = "ground_y";
inline constexpr const char* groundRadius = "ground_radius";
inline constexpr const char* moveRadius = "move_radius";
inline constexpr const char* repelRadius = "repel_radius";
inline constexpr const char* huntHeight = "hunt.height";

inline constexpr const char* beamKnockBack = "beam.knock_back";

}  // namespace bossTuningKey

/// The rows of the bosses' sound tables that several bosses name alike: each reads its row's
/// tuning as "sound[" + the name + "]." + the field.
namespace bossSoundKey {

inline constexpr const char* charge = "SOUND_CHARGE";
inline constexpr const char* hit = "SOUND_HIT";
inline constexpr const char* taunt = "SOUND_TAUNT";

}  // namespace bossSoundKey
