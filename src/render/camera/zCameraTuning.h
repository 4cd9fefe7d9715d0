#pragma once

/// The game camera's tuning values. The configuration file overrides each under its own name.
/// Distances and heights are from the player; angles are radians.

inline float xcam_collis_radius = 0.4f;     ///< Not used by the camera.
inline float xcam_collis_stiffness = 0.3f;  ///< Likewise.

// Per unit of stick deflection, in sixtieths.
inline float zcam_pad_pyaw_scale = 0.18124573f;
inline float zcam_pad_pitch_scale = 0.01923077f;

// The two views between which the player switches.
inline float zcam_near_d = 3.0f, zcam_near_h = 1.8f, zcam_near_pitch = 0.17453294f;
inline float zcam_far_d = 5.0f, zcam_far_h = 3.0f, zcam_far_pitch = 0.2617994f;

// The two ends of free look.
inline float zcam_above_d = 0.2f, zcam_above_h = 2.2f, zcam_above_pitch = 1.2217306f;
inline float zcam_below_d = 0.6f, zcam_below_h = 0.2f, zcam_below_pitch = -1.2217306f;

inline float zcam_wall_d = 7.5f, zcam_wall_h = 2.0f, zcam_wall_pitch = 0.31415927f;
inline float zcam_highbounce_d = 0.2f, zcam_highbounce_h = 5.0f, zcam_highbounce_pitch = 1.553343f;

// Over-rotation swings the camera in behind a running player. It acts between the `min` and `max`
// angles of the run to the view, most at `mid`, and ramps in with running time and with speed.
inline float zcam_overrot_min = 0.4363323f;
inline float zcam_overrot_mid = 1.5707964f;
inline float zcam_overrot_max = 2.9670596f;
inline float zcam_overrot_rate = 0.1f;
inline float zcam_overrot_tstart = 1.5f, zcam_overrot_tend = 2.5f;
inline float zcam_overrot_velmin = 3.0f, zcam_overrot_velmax = 5.0f;
inline float zcam_overrot_tmanual = 1.5f;  ///< Seconds for which the stick holds it off.

/// Seconds of a fly-through that cannot be skipped.
inline float gSkipZoruFlythrough = 1.0f;
